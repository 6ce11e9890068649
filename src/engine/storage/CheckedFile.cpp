/*
 * Stores a text behind a header line with its checksum and size, so that a reader can tell a whole
 * copy from a damaged one. Writing goes to a draft beside the file, which takes the file's place
 * once its bytes are flushed; a failure before that leaves the old file as it was. A damaged file
 * can be moved aside under a new name and kept.
 */
#include "engine/storage/CheckedFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/storage/Checksum.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StoreSql.h"

namespace engine {
namespace {

/// The first line: a name, the text's checksum and its size in bytes. The text follows as it stands.
constexpr std::string_view kMark = "checked-text";
constexpr int kReadAttempts = 3;
constexpr auto kBetweenAttempts = std::chrono::milliseconds(50);

}  // namespace

CheckedText ReadCheckedFile(const std::string& path) {
    const CheckedText damaged{CheckedText::State::Damaged, {}};
    std::string bytes;
    // A disk that fails now and then fails one try: a good copy must not be taken for damage and then overwritten.
    for (int attempt = 1;; ++attempt) {
        try {
            bytes = store::ReadWhole(path);
            break;
        } catch (const store::DamagedError&) {
            return damaged;
        } catch (const store::DiskError& error) {
            // Three tries mean two waits of 50 ms. After the last one the file counts as
            // unreadable, not as damaged.
            if (attempt == kReadAttempts) return {CheckedText::State::Unreadable, {}, error.what()};
            std::this_thread::sleep_for(kBetweenAttempts);
        } catch (const store::NotAFileError& error) {
            return {CheckedText::State::Unreadable, {}, error.what(), true};
        }
    }
    std::error_code error;
    // No bytes can mean a missing file or an empty one. The missing one gives the default result;
    // one that exists goes on and is damaged, for want of a header line.
    if (bytes.empty() && !std::filesystem::exists(path, error)) return {};
    const size_t end = bytes.find('\n');
    // The shortest header has 11 characters after the mark: a space, 8 hex digits, a space and one
    // digit of size. This keeps the reads below inside the line.
    if (end == std::string::npos || !bytes.starts_with(kMark) || end < kMark.size() + 11) return damaged;
    // "checked-text 89abcdef 123"
    const char* at = bytes.data() + kMark.size() + 1;
    const char* last = bytes.data() + end;
    uint32_t checksum = 0;
    size_t size = 0;
    const auto [afterChecksum, checksumError] = std::from_chars(at, last, checksum, 16);
    if (checksumError != std::errc() || afterChecksum != at + 8 || *afterChecksum != ' ') return damaged;
    const auto [afterSize, sizeError] = std::from_chars(afterChecksum + 1, last, size);
    if (sizeError != std::errc() || afterSize != last) return damaged;
    std::string text = bytes.substr(end + 1);
    if (text.size() != size || Crc32(text) != checksum) return damaged;
    return {CheckedText::State::Whole, std::move(text)};
}

void WriteCheckedFile(const std::string& path, std::string_view text) {
    const std::string draft = path + ".new";
    const std::string bytes = fmt::format("{} {:08x} {}\n{}", kMark, Crc32(text), text.size(), text);
    const auto fail = [&](const char* what) {
        // Saved first, since unlink may change errno.
        const std::string reason = std::strerror(errno);
        unlink(draft.c_str());
        throw StorageError(fmt::format("Cannot {} {}: {}", what, path, reason));
    };
    // A pipe of that name would hold the write until something reads it.
    unlink(draft.c_str());
    const int handle = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (handle < 0) fail("write");
    for (size_t written = 0; written < bytes.size();) {
        // One call may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted call is repeated.
        const ssize_t step = write(handle, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            close(handle);
            fail("write");
        }
        written += static_cast<size_t>(step);
    }
    // Must come before the rename, or a power cut could leave the name on a file whose bytes never
    // reached the disk.
    if (fsync(handle) != 0) {
        close(handle);
        fail("flush");
    }
    close(handle);
    if (rename(draft.c_str(), path.c_str()) != 0) fail("replace");
    store::SyncDirectory(std::filesystem::path(path).parent_path());
}

std::string SetAsideCheckedFile(const std::string& path) {
    std::error_code error;
    std::string setAside;
    // Looks for the first free number, since rename would replace an earlier damaged copy. With
    // `.damaged-1` taken, it settles on `.damaged-2`.
    for (int number = 1; setAside.empty() || std::filesystem::exists(setAside, error); ++number) {
        setAside = fmt::format("{}.damaged-{}", path, number);
    }
    if (rename(path.c_str(), setAside.c_str()) != 0) {
        throw StorageError(fmt::format("Cannot keep the damaged {}: {}", path, std::strerror(errno)));
    }
    store::SyncDirectory(std::filesystem::path(path).parent_path());
    return setAside;
}

}  // namespace engine
