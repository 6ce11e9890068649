#pragma once

#include <string>

#include "engine/storage/PrefStore.h"

/// The preference store's file on the disk: where it is, its lock, and reads that tell a failing disk from damage.
namespace engine::store {

/// The file that the folder's store really is, followed through links, even one whose file is not there yet.
std::string StorePath(const std::string& directory);

/// A lock on the file itself, which every link to it shares. The kernel drops it with the process, so a crash leaves
/// none behind. Answers the handle that holds it.
int LockFile(const std::string& path);

/// More than any file of the player's data grows to: a longer one is none that the game wrote, and reading it would
/// only fill the memory.
constexpr long kMostBytes = 64L << 20;

/// What lies in the place of a file of the player's data is not a plain file (a directory, a pipe, a device), of which
/// a read may never end. The message is written for the player.
struct NotAFileError : StorageError {
    explicit NotAFileError(const std::string& path);
};

/// Opens a file of the player's data for reading without waiting on it; `NotAFileError` for what is not a plain file.
/// None that is missing answers -1.
int OpenForReading(const std::string& path);

/// Reads the whole file once. The check that follows tells of a page that the disk failed to read as it tells of
/// damage, and in words that do not always say which, so the disk is asked first.
void ReadThrough(int handle, const std::string& path);

/// The whole file, or nothing when there is none. A file longer than `kMostBytes` is `DamagedError`.
std::string ReadWhole(const std::string& path);

/// Makes the directory's entries survive a power cut; throws `StorageError` when the disk cannot.
void SyncDirectory(const std::string& directory);

}  // namespace engine::store
