/*
 * Replaces C library file calls for the test program by defining functions of the same names.
 * Those that can be refused ask Fails first, and otherwise hand their arguments to the real
 * function found by Real. The settings are one set of globals, filled by the constructor; while
 * g_Files is empty, nothing is counted or refused. Calls on a handle are matched through the path
 * behind it, calls on a path by its text.
 */
#include "support/DiskFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string_view>

namespace {

struct Fault {
    DiskCall kind = DiskCall::Read;
    int first = 0;  ///< None while 0.
    int count = 0;
    std::string sectorFile;  ///< A bad sector's file, which fails the reads that cover `sectorOffset`.
    long sectorOffset = 0;
};

Fault g_Fault;
// One counter for each DiskCall value, indexed by it; a tenth kind needs a longer array.
std::array<int, 9> g_Counts{};
std::vector<std::string> g_Flushed;
int g_Failed = 0;
std::string g_Files;  ///< The start of their paths; empty while no `DiskFaults` lives.

// Asks the kernel for the path behind an open handle. readlink adds no terminating zero, so the
// length it returns ends the string; a failure gives an empty path.
std::string PathOf(int handle) {
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
    const ssize_t length = readlink(link, path, sizeof path);
    return length > 0 ? std::string(path, length) : std::string();
}

// Every path starts with an empty g_Files, so callers rule that out first.
bool IsStoreFile(int handle) { return PathOf(handle).starts_with(g_Files); }

/// Whether this call must fail. Counts the calls on the store's files.
bool Fails(DiskCall kind, int handle, off64_t offset = 0, size_t size = 0) {
    // Calls made by path pass -1, having matched the path themselves.
    if (g_Files.empty() || (handle >= 0 && !IsStoreFile(handle))) return false;
    // Counted before the verdict, so refused calls have numbers too, and kinds other than the
    // fault's are counted as well.
    const int number = ++g_Counts[static_cast<int>(kind)];
    const Fault& fault = g_Fault;
    if (!fault.sectorFile.empty()) {
        // The read covers the bytes from offset up to but not including offset + size. For a bad
        // byte at 5000, 4096 bytes from 4096 fail, while 4096 bytes from 0 end at 4095 and pass.
        if (kind != DiskCall::Read || PathOf(handle) != fault.sectorFile || offset > fault.sectorOffset ||
            offset + static_cast<off64_t>(size) <= fault.sectorOffset) {
            return false;
        }
        ++g_Failed;
        errno = EIO;
        return true;
    }
    if (fault.first == 0 || fault.kind != kind || number < fault.first) return false;
    // With first 3 and count 2, calls 3 and 4 fail and call 5 passes. A negative count skips this
    // line, so everything from first on fails.
    if (fault.count >= 0 && number >= fault.first + fault.count) return false;
    ++g_Failed;
    errno = EIO;
    return true;
}

// Finds the next definition of the name after this program's own; calling the function by name
// from its replacement would recurse without end. Callers keep the result in a static, so each
// looks it up once.
template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

DiskFaults::DiskFaults(const std::string& folder, DiskCall kind, int first, int count)
    : DiskFaults(folder, "prefs.db", kind, first, count) {}

DiskFaults::DiskFaults(const std::string& folder, const std::string& files, DiskCall kind, int first, int count) {
    g_Fault = {kind, first, count};
    g_Counts = {};
    g_Failed = 0;
    g_Flushed.clear();
    // The folder is made canonical because the kernel reports handles with symbolic links
    // resolved; weakly_canonical also accepts a path that does not exist yet.
    g_Files = (std::filesystem::weakly_canonical(folder) / files).string();
}

// A first of 0 turns the numbered failures off. The sector's file name must begin with "prefs.db",
// or Fails lets its reads go before it looks at the sector.
DiskFaults::DiskFaults(const std::string& folder, const BadSector& sector) : DiskFaults(folder, DiskCall::Read, 0) {
    g_Fault.sectorFile = (std::filesystem::weakly_canonical(folder) / sector.name).string();
    g_Fault.sectorOffset = sector.offset;
}

// Counts, failures and flushed names stay, so they can still be read afterwards.
DiskFaults::~DiskFaults() {
    g_Fault = {};
    g_Files.clear();
}

int DiskFaults::Count(DiskCall kind) { return g_Counts[static_cast<int>(kind)]; }

int DiskFaults::Failed() { return g_Failed; }

std::vector<std::string> DiskFaults::Flushed() { return g_Flushed; }

// SQLite reaches the disk through these (it syncs with `fdatasync` alone, and shortens files with `ftruncate`), and
// the store's own check through `pread`.
extern "C" {

ssize_t pread64(int handle, void* buffer, size_t size, off64_t offset) {
    static auto* const real = Real<ssize_t(int, void*, size_t, off64_t)>("pread64");
    return Fails(DiskCall::Read, handle, offset, size) ? -1 : real(handle, buffer, size, offset);
}

ssize_t pread(int handle, void* buffer, size_t size, off_t offset) {
    static auto* const real = Real<ssize_t(int, void*, size_t, off_t)>("pread");
    return Fails(DiskCall::Read, handle, offset, size) ? -1 : real(handle, buffer, size, offset);
}

ssize_t pwrite64(int handle, const void* buffer, size_t size, off64_t offset) {
    static auto* const real = Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return Fails(DiskCall::Write, handle) ? -1 : real(handle, buffer, size, offset);
}

int fdatasync(int handle) {
    static auto* const real = Real<int(int)>("fdatasync");
    return Fails(DiskCall::Sync, handle) ? -1 : real(handle);
}

int ftruncate(int handle, off_t size) {
    static auto* const real = Real<int(int, off_t)>("ftruncate");
    return Fails(DiskCall::Truncate, handle) ? -1 : real(handle, size);
}

int ftruncate64(int handle, off64_t size) {
    static auto* const real = Real<int(int, off64_t)>("ftruncate64");
    return Fails(DiskCall::Truncate, handle) ? -1 : real(handle, size);
}

int fsync(int handle) {
    static auto* const real = Real<int(int)>("fsync");
    if (!g_Files.empty() && IsStoreFile(handle)) g_Flushed.push_back(std::filesystem::path(PathOf(handle)).filename());
    return real(handle);
}

// <fcntl.h>, which `open` needs, has a struct of the same name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
int flock(int handle, int operation) {
    static auto* const real = Real<int(int, int)>("flock");
    if (Fails(DiskCall::Lock, handle)) {
        // Overwrites the EIO that Fails has set.
        errno = ENOLCK;
        return -1;
    }
    return real(handle, operation);
}
#pragma GCC diagnostic pop

/// SQLite opens its files through `open`, and one that the disk refuses for writing once, for reading only.
int OpenFile(int (*real)(const char*, int, ...), const char* path, int flags, va_list arguments) {
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
    // An exact match, unlike the prefix used elsewhere: files that merely begin with this path are
    // opened normally and not counted.
    if (!g_Files.empty() && (flags & O_ACCMODE) != O_RDONLY && path == g_Files && Fails(DiskCall::OpenToWrite, -1)) {
        errno = EIO;
        return -1;
    }
    return real(path, flags, mode);
}

int open(const char* path, int flags, ...) {
    static auto* const real = Real<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const int handle = OpenFile(real, path, flags, arguments);
    va_end(arguments);
    return handle;
}

int open64(const char* path, int flags, ...) {
    static auto* const real = Real<int(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const int handle = OpenFile(real, path, flags, arguments);
    va_end(arguments);
    return handle;
}

int link(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("link");
    if (!g_Files.empty() && std::string_view(from).starts_with(g_Files) && Fails(DiskCall::Link, -1)) {
        errno = EPERM;
        return -1;
    }
    return real(from, to);
}

int rename(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    if (!g_Files.empty() && std::string_view(from).starts_with(g_Files) && Fails(DiskCall::Rename, -1)) return -1;
    return real(from, to);
}

/// SQLite removes its log through `unlink`, and the standard library's `remove` does not reach it.
int unlink(const char* path) {
    static auto* const real = Real<int(const char*)>("unlink");
    if (!g_Files.empty() && std::string_view(path).starts_with(g_Files) && Fails(DiskCall::Unlink, -1)) return -1;
    return real(path);
}

int remove(const char* path) {
    static auto* const real = Real<int(const char*)>("remove");
    if (!g_Files.empty() && std::string_view(path).starts_with(g_Files) && Fails(DiskCall::Unlink, -1)) return -1;
    return real(path);
}

}  // extern "C"
