#pragma once

#include <string>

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

/// Opens a file of the player's data for reading without waiting on it. What is not a plain file (a directory, a pipe,
/// a device) is refused, since no read of it may end: `StorageError`. None that is missing answers -1.
int OpenForReading(const std::string& path);

/// Why what lies at `path` is refused as a file of the player's data.
std::string NotAFile(const std::string& path);

/// Reads the whole file once. The check that follows tells of a page that the disk failed to read as it tells of
/// damage, and in words that do not always say which, so the disk is asked first.
void ReadThrough(int handle, const std::string& path);

/// The whole file, or nothing when there is none. A file longer than `kMostBytes` is `DamagedError`, one that is not
/// a plain file `StorageError`.
std::string ReadWhole(const std::string& path);

/// Makes the directory's entries survive a power cut; throws `StorageError` when the disk cannot.
void SyncDirectory(const std::string& directory);

}  // namespace engine::store
