/*
 * Finds, locks, reads and flushes the store's files with POSIX calls, and turns refusals into
 * exceptions whose type tells what went wrong: not a regular file, a failed read, a file too long
 * to be a store, or another failure. A handle that is returned belongs to the caller, who must
 * close it; one that is passed in stays open.
 */
#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StartMessages.h"
#include "engine/storage/StoreSql.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

}  // namespace

// Answers the file itself rather than a link to it, since a rename onto a link would replace the
// link. If /a/prefs.db links to ../b/x.db, the loop makes /a/../b/x.db of it, and the folder is
// then tidied to give /b/x.db. Neither the file nor a link's target needs to exist yet.
std::string StorePath(const std::string& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    fs::path path = fs::absolute(directory) / "prefs.db";
    // The limit ends a ring of links, which would otherwise be followed forever.
    for (int depth = 0; depth < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++depth) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        // A relative target counts from the link's own folder, not from the working directory.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    return error ? path : folder / path.filename();
}

NotAFileError::NotAFileError(const std::string& path) : StorageError(fmt::format(start::kNotAFile, path)) {}

// Answers -1 only when there is no such file.
int OpenForReading(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ENOENT) return -1;
        // What a socket answers.
        if (errno == ENXIO) throw NotAFileError(path);
        throw DiskError(DiskError::Kind::Read, fmt::format(start::kCannotOpen, path, std::strerror(errno)));
    }
    struct stat file {};
    // Asked of the open handle, not of the path, so the answer is about the very file that will be
    // read. A directory opens for reading without an error and is caught here.
    if (fstat(handle, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(handle);
        throw NotAFileError(path);
    }
    return handle;
}

// The lock lasts only as long as the handle stays open. It belongs to the file and not to its
// name, so it survives a rename, which FinishRecovery relies on.
int LockFile(const std::string& path) {
    const std::string directory = fs::path(path).parent_path();
    std::error_code error;
    fs::create_directories(directory, error);
    if (!error && access(directory.c_str(), W_OK) != 0) {
        // Found now, rather than at the first save.
        throw StorageError(fmt::format(start::kCannotSave, directory, std::strerror(errno)));
    }
    // O_NONBLOCK, so that a pipe in the store's place cannot hold the start.
    const int handle = error ? -1 : open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    // A directory answers EISDIR when opened for writing.
    if (handle < 0 && (errno == EISDIR || errno == ENXIO)) throw NotAFileError(path);
    if (handle < 0) {
        throw StorageError(fmt::format(start::kCannotUse, path, error ? error.message() : std::strerror(errno)));
    }
    if (struct stat file{}; fstat(handle, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(handle);
        throw NotAFileError(path);
    }
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            close(handle);
            throw StorageError(fmt::format(start::kAlreadyRunning, directory));
        }
        // Some file systems cannot lock; the game runs, but nothing keeps a second copy off the same data.
        Log::Warning("Cannot lock {} ({}): another copy of the game started on the same data would not be stopped",
                     path, std::strerror(errno));
    }
    return handle;
}

// The bytes are dropped: what counts is that each of them can be read, so that a bad spot shows up
// as a DiskError with its offset.
void ReadThrough(int handle, const std::string& path) {
    std::vector<char> buffer(1 << 16);
    for (off_t offset = 0;;) {
        const ssize_t read = pread(handle, buffer.data(), buffer.size(), offset);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0)
            throw DiskError(DiskError::Kind::Read, fmt::format(start::kCannotRead, path, offset, std::strerror(errno)));
        if (read == 0) return;
        offset += read;
        // SQLite reads only the pages that it needs; this would read all of a file that has no end.
        if (offset > kMostBytes) {
            throw DamagedError(fmt::format(start::kStoreTooLong, path));
        }
    }
}

// A missing file and an empty one both give an empty string.
std::string ReadWhole(const std::string& path) {
    const int handle = OpenForReading(path);
    if (handle < 0) return {};
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        // Reading on from the bytes held so far makes short reads harmless: after 65536 and then
        // 1000 bytes, the next read starts at 66536.
        const ssize_t read = pread(handle, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            // Taken before close, which may change errno.
            const std::string reason = std::strerror(errno);
            close(handle);
            throw DiskError(DiskError::Kind::Read, fmt::format(start::kCannotRead, path, bytes.size(), reason));
        }
        if (read == 0) break;
        bytes.append(buffer, read);
        if (bytes.size() > static_cast<size_t>(kMostBytes)) {
            close(handle);
            throw DamagedError(fmt::format(start::kFileTooLong, path));
        }
    }
    close(handle);
    return bytes;
}

// A file's own fsync does not cover its name: after a rename, a link or a removal, the directory
// must be flushed too for the change to outlast a power cut.
void SyncDirectory(const std::string& directory) {
    const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || fsync(handle) != 0) {
        const std::string reason = std::strerror(errno);
        if (handle >= 0) close(handle);
        throw StorageError(fmt::format(start::kCannotFlush, directory, reason));
    }
    close(handle);
}

}  // namespace engine::store
