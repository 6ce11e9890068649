/*
 * Finds content by relative path in three layers: texts put in memory, then overlay folders, then
 * the root folder. `Exists` and `Read` stop at the first layer that has the path, while the
 * listings merge them all and drop repeated names. The layers are held in one global without a
 * lock, so changes to them must not overlap other calls.
 */
#include "engine/base/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// `files` is keyed by the whole relative path. Its transparent comparison allows lookups by
// `string_view` without building a string.
struct Sources {
    std::string root;
    std::vector<std::string> overlays;
    std::map<std::string, std::string, std::less<>> files;
} g_Sources;

/// That folder of an installed game, under share/vextors, or else the one that a build has at `built`.
std::string FromProgram(const fs::path& name, const fs::path& built) {
    const fs::path program = Content::ProgramFolder();
    const fs::path installed = program / "../share/vextors" / name;
    std::error_code error;
    // Normalising resolves the "..": from a program in /usr/bin, the installed folder starts with
    // /usr/share.
    return (fs::is_directory(installed, error) ? installed : program / built).lexically_normal();
}

/// Where a path may lie, first choice first.
std::vector<fs::path> Candidates(std::string_view path) {
    // An absolute path would replace the folder it is joined to, and ".." could climb out of it.
    // With no candidates, such a path is simply not found on disk.
    if (path.starts_with('/') || path.find("..") != path.npos) return {};
    std::vector<fs::path> candidates;
    for (const std::string& overlay : g_Sources.overlays) candidates.push_back(fs::path(overlay) / path);
    candidates.push_back(fs::path(Content::Root()) / path);
    return candidates;
}

std::optional<fs::path> Locate(std::string_view path) {
    std::error_code error;
    for (const fs::path& candidate : Candidates(path)) {
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> ListEntries(std::string_view folder, bool folders) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::path& candidate : Candidates(folder)) {
        // A folder missing from one layer sets `error` and yields no entries, so the other layers
        // still count.
        for (const auto& entry : fs::directory_iterator(candidate, error)) {
            if (entry.is_directory(error) == folders) names.push_back(entry.path().filename());
        }
    }
    for (const auto& [path, text] : g_Sources.files) {
        if (!folders && fs::path(path).parent_path() == folder) names.push_back(fs::path(path).filename());
    }
    // `unique` removes only neighbours, so the sort must come first. `ComesBefore` ranks two names
    // as equal only if they are identical.
    std::ranges::sort(names, ComesBefore);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

size_t LeadingDigits(std::string_view text) { return std::min(text.find_first_not_of("0123456789"), text.size()); }

}  // namespace

const std::string& Content::Root() {
    // Searched for on first use and then kept, until `SetRoot` replaces it. Setting an empty
    // folder makes the next call search again.
    if (g_Sources.root.empty()) g_Sources.root = FromProgram("content", "../../content");
    return g_Sources.root;
}

const std::string& Content::SoundFolder() {
    // Found once for the whole run; `SetRoot` has no effect on it.
    static const std::string folder = FromProgram("sounds", "sounds");
    return folder;
}

void Content::SetRoot(std::string folder) { g_Sources.root = std::move(folder); }

std::string Content::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

bool Content::Exists(std::string_view path) { return g_Sources.files.contains(path) || Locate(path); }

std::optional<std::string> Content::Read(std::string_view path) {
    if (const auto put = g_Sources.files.find(path); put != g_Sources.files.end()) return put->second;
    const auto location = Locate(path);
    if (!location) return std::nullopt;
    std::ifstream file(*location, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, not `nullopt`.
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view folder) { return ListEntries(folder, false); }

std::vector<std::string> Content::ListFolders(std::string_view folder) { return ListEntries(folder, true); }

void Content::AddOverlay(std::string folder) {
    // The newest overlay goes in front, so it wins over those added earlier.
    g_Sources.overlays.insert(g_Sources.overlays.begin(), std::move(folder));
}

void Content::Put(std::string path, std::string text) { g_Sources.files[std::move(path)] = std::move(text); }

void Content::DropOverlays() {
    g_Sources.overlays.clear();
    g_Sources.files.clear();
}

bool ComesBefore(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const size_t digitsA = LeadingDigits(a), digitsB = LeadingDigits(b);
        // A shorter run of digits comes first: in "Room_2" and "Room_10" the runs are 1 and 2
        // long, so "Room_2" leads. Runs of equal length compare as text.
        if (digitsA && digitsB && digitsA != digitsB) return digitsA < digitsB;
        const size_t run = digitsA && digitsB ? digitsA : 1;
        if (const int order = a.substr(0, run).compare(b.substr(0, run))) return order < 0;
        a.remove_prefix(run);
        b.remove_prefix(run);
    }
    // One name is used up here, so it is the start of the other, and the shorter goes first.
    return a.size() < b.size();
}

}  // namespace engine
