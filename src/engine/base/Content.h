#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content that is missing or makes no sense. The message names the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files under content/, by paths such as "tables/Weapon.json". No path leads outside it.
class Content {
public:
    /// The folder in use: the one set, or else the one found from where the program lies.
    static const std::string& Root();
    static void SetRoot(std::string folder);
    /// The folder that holds the running program.
    static std::string ProgramFolder();
    /// The WAV files that the build renders from sounds/, which lie beside the program or, once it is installed,
    /// beside its content.
    static const std::string& SoundFolder();

    static bool Exists(std::string_view path);
    static std::optional<std::string> Read(std::string_view path);
    /// The names of a folder's own files, with their extensions, in name order.
    static std::vector<std::string> List(std::string_view folder);
    /// The names of a folder's own subfolders, in name order.
    static std::vector<std::string> ListFolders(std::string_view folder);

    /// For tests and tools: a further folder, and single files, that are looked in first.
    static void AddOverlay(std::string folder);
    static void Put(std::string path, std::string text);
    static void DropOverlays();
};

/// Name order: by character, but with numbers by their value, so that "Room_2" comes before "Room_10".
bool ComesBefore(std::string_view a, std::string_view b);

}  // namespace engine
