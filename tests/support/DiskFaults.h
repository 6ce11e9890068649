#pragma once

#include <string>
#include <vector>

/// Which of the disk's answers a `DiskFaults` turns into failures.
enum class DiskCall { Read, Write, Sync, Truncate, Link, Lock, OpenToWrite, Rename, Unlink };

/// While it lives, makes the disk fail calls of one kind on the preference store's files in one folder (those whose
/// name begins "prefs.db") with EIO, as a failing disk does (hard links with EPERM and locks with ENOLCK, as a disk
/// without them does), and counts the calls of every kind on them; a rename or an unlink is one of the file that it
/// moves or removes. The C library's calls are replaced for the whole
/// test program; they only pass through while none lives. `OpenToWrite` fails the opens for writing of the file whose
/// name is the start of the others, with EIO.
class DiskFaults {
public:
    /// Fails the calls of that kind numbered from `first` (counting from 1; none for 0) for `count` calls, or for
    /// good when count is negative.
    DiskFaults(const std::string& folder, DiskCall kind, int first, int count = 1);
    /// The same on the files whose names begin with `files`, in place of the store's.
    DiskFaults(const std::string& folder, const std::string& files, DiskCall kind, int first, int count = 1);
    /// A sector that can no longer be read: every read of the file `name` that covers the byte at `offset` fails.
    struct BadSector {
        std::string name;
        long offset;
    };
    DiskFaults(const std::string& folder, const BadSector& sector);
    ~DiskFaults();
    DiskFaults(const DiskFaults&) = delete;
    DiskFaults& operator=(const DiskFaults&) = delete;

    /// How many calls of the kind the files have seen while the last one lived.
    static int Count(DiskCall kind);
    /// How many calls it has failed.
    static int Failed();
    /// The names of the files that `fsync` flushed while the last one lived, in order.
    static std::vector<std::string> Flushed();
};
