#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A text kept whole in a file of its own, with its checksum, so that a part of it that changed on the disk shows.
struct CheckedText {
    enum class State {
        Missing,
        Damaged,  ///< There is a file, but not one whole text that checks out.
        Whole,
        /// The disk fails to read it, or it is not a plain file: what it holds is unknown, and it may be all that is
        /// left of a player.
        Unreadable,
    };
    State state = State::Missing;
    std::string text;         ///< Empty unless it is whole.
    std::string failure;      ///< Why it is unreadable, for the player.
    bool isNotAFile = false;  ///< What is there is no plain file, and the failure says so whole.
};

/// A file that the disk cannot read, after a few tries, reads as unreadable.
CheckedText ReadCheckedFile(const std::string& path);
/// Written whole beside the old one and flushed, then put in its place, so that a reader finds one or the other.
/// Throws `StorageError`.
void WriteCheckedFile(const std::string& path, std::string_view text);
/// Moves a file that is not whole out of the way of the next write, as `path`.damaged-N, and answers where it lies
/// now. Throws `StorageError`.
std::string SetAsideCheckedFile(const std::string& path);

}  // namespace engine
