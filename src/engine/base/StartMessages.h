/*
 * Holds the English start-up messages as compile-time format strings, along with the fragments
 * that fill some of them. A fragment has its own numbering from {0}, so it is filled first and the
 * result is passed to the outer sentence. Capitals and closing punctuation are split between the
 * two, so a fragment fits only where its form suits the sentence around it.
 */
#pragma once

#include <array>
#include <string_view>

namespace engine {

/// What the player is told when the game cannot start, and the pieces that make it up. The game shows each in his
/// language by matching it against its English text, word for word: a sentence changed here without its text, or
/// made elsewhere, reaches every player in English. `kStartMessages` lists them all for the check that holds the two
/// together. The placeholders are numbered, as the texts' are.
namespace start {

// {0} is directly followed by a full stop here, so the argument should not bring its own.
inline constexpr std::string_view kAlreadyRunning =
    "The game is already running on the data in {0}. Close it first, or choose another --data-dir.";
// {0} is the place and {1} the reason. The sentence supplies the stop after the reason.
inline constexpr std::string_view kCannotSave =
    "The game cannot save in {0}: {1}. Make it writable, or choose another --data-dir.";
inline constexpr std::string_view kCannotUse = "Cannot use {0} for the player's data: {1}";
// {0} is the damaged file, {1} the reason and {2} where the data read from it is kept. It makes no
// promise about the next start, which is the one difference from `kSalvageKept`.
inline constexpr std::string_view kSalvageNotMoved =
    "The game cannot start: the data read from the damaged {0} cannot be moved into its place ({1}). It is kept as "
    "{2}. Check the disk, then start the game again.";
// The numbers shift against `kSalvageNotMoved`: here {0} is what was found wrong and {1} is where
// the damaged file itself is kept.
inline constexpr std::string_view kSalvageDamaged =
    "The game cannot start: the data read from the damaged saved data reads as damaged in its turn ({0}). The "
    "damaged file is kept as {1}. Check the disk, then start the game again.";
inline constexpr std::string_view kDiskFull =
    "The game cannot start: the disk that holds {0} is full. Free some space, or choose another --data-dir.";
// {1} is the reason, set in brackets, so it reads best as a phrase without a full stop.
inline constexpr std::string_view kSalvageNotStored =
    "The game cannot start: the saved data in {0} is damaged, and what can still be read from it cannot be stored "
    "({1}). Nothing has been lost. Check the disk, then start the game again.";
// Tells the player that the data read from the damaged file will be picked up by itself, so it
// fits only when the next start does use {2}.
inline constexpr std::string_view kSalvageKept =
    "The game cannot start: the data read from the damaged {0} cannot be moved into its place ({1}). It is kept as "
    "{2}, and is used at the next start. Check the disk, then start the game again.";
/// Of a cause, the system's reason, an outcome and an advice.
inline constexpr std::string_view kDiskFailure =
    "The game cannot start: {0} ({1}). {2} {3}, then start the game again.";
// These causes fill {0} of `kDiskFailure`, in mid-sentence, hence the small first letter and no
// full stop. With `kNoRead`, `kNothingLost` and `kCheckDisk` the whole reads: The game cannot
// start: the disk fails to read the saved data in X (reason). Nothing has been lost. Check the
// disk, then start the game again.
inline constexpr std::string_view kNoAccess = "the disk fails to give access to the saved data in {0}";
inline constexpr std::string_view kNoRead = "the disk fails to read the saved data in {0}";
inline constexpr std::string_view kNoWrite = "the disk fails to write the saved data in {0}";
inline constexpr std::string_view kNoMemory = "there is not enough memory to read the saved data in {0}";
// The outcomes are whole sentences with their own full stop, because {2} of `kDiskFailure` stands
// between two sentences.
inline constexpr std::string_view kNothingChanged = "Nothing has been changed.";
inline constexpr std::string_view kNothingLost = "Nothing has been lost.";
// An outcome as well, but with a placeholder of its own to fill beforehand.
inline constexpr std::string_view kDamagedKept =
    "The saved data was damaged: it is kept as {0}, and what could still be read from it is used at the next start.";
// The advice has a capital but no full stop: `kDiskFailure` goes on after it with a comma.
inline constexpr std::string_view kCheckDisk = "Check the disk";
inline constexpr std::string_view kCloseOthers = "Close other programs";
inline constexpr std::string_view kCannotSetAside = "Cannot set the damaged {0} aside: {1}";
// {0} follows a full stop, so it takes a complete sentence.
inline constexpr std::string_view kDataNotLoaded = "The game's data could not be loaded. {0}";
inline constexpr std::string_view kSceneNotLoaded = "The scene \"{0}\" could not be loaded.";
inline constexpr std::string_view kNotAFile =
    "The game cannot start: {0} is not a plain file, as every file of the player's data must be. Move it out of the "
    "way, then start the game again.";
// {2} takes a complete sentence, such as `kNothingLost`, since the advice about the disk follows
// it directly.
inline constexpr std::string_view kBackupUnreadable =
    "The game cannot start: the saved game cannot be used, and its backup {0} cannot be read ({1}). {2} Check the "
    "disk, then start the game again.";
inline constexpr std::string_view kCannotOpen = "Cannot open {0}: {1}";
// The byte offset is {1}, which pushes the reason to {2}; in `kCannotOpen` the reason is {1}.
inline constexpr std::string_view kCannotRead = "Cannot read {0} at byte {1}: {2}";
inline constexpr std::string_view kCannotOpenForWriting = "Cannot open {0} for writing";
inline constexpr std::string_view kCannotKeep = "Cannot keep {0}: {1}";
inline constexpr std::string_view kCannotMove = "Cannot move {0} into place: {1}";
inline constexpr std::string_view kCannotFlush = "Cannot flush {0}: {1}";

/// What the engine finds wrong in damaged saved data.
inline constexpr std::string_view kNotMadeByGame = "{0} was not made by the game";
// {0} is the name without the suffix, which is added here. {1} takes `kLogHeaderBad` or a filled
// `kLogFrameBad`, both worded to follow a colon.
inline constexpr std::string_view kLogDamaged = "{0}-wal: {1}";
inline constexpr std::string_view kLogHeaderBad = "its header does not check out";
// {0} is a frame's number here, not a file as in the messages around it.
inline constexpr std::string_view kLogFrameBad = "frame {0} does not check out, and a later commit follows it";
inline constexpr std::string_view kValueEmpty = "{0}: the value of \"{1}\" is empty";
inline constexpr std::string_view kValueMismatch = "{0}: the value of \"{1}\" does not match its checksum";
inline constexpr std::string_view kStoreTooLong = "{0} is longer than any store that the game makes";
inline constexpr std::string_view kFileTooLong = "{0} is longer than any file that the game writes";

// The array takes its size from this list, so a constant left out still compiles and merely
// escapes the check. Add each new message here as well.
inline constexpr std::array kStartMessages = {
    kAlreadyRunning,   kCannotSave,           kCannotUse,      kSalvageNotMoved, kSalvageDamaged,   kDiskFull,
    kSalvageNotStored, kSalvageKept,          kDiskFailure,    kNoAccess,        kNoRead,           kNoWrite,
    kNoMemory,         kNothingChanged,       kNothingLost,    kDamagedKept,     kCheckDisk,        kCloseOthers,
    kCannotSetAside,   kDataNotLoaded,        kSceneNotLoaded, kNotAFile,        kBackupUnreadable, kCannotOpen,
    kCannotRead,       kCannotOpenForWriting, kCannotKeep,     kCannotMove,      kCannotFlush,      kNotMadeByGame,
    kLogDamaged,       kLogHeaderBad,         kLogFrameBad,    kValueEmpty,      kValueMismatch,    kStoreTooLong,
    kFileTooLong,
};

}  // namespace start
}  // namespace engine
