/*
 * Reads template files and flattens each into one JSON tree. Expanded looks a path up in the
 * cache, else Read fetches it from its own file or from a set in the same folder, and Expand lays
 * the node over a copy of its base, which goes the same way first. Overlay and OverlayChildren do
 * the merging and call Expand again for children that bring a base or are new. Broken content ends
 * in a ContentError that names the file.
 */
#include "engine/scene/TemplateSources.h"

#include <fmt/core.h>

#include "engine/scene/Templates.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".json";
constexpr std::string_view kSetExtension = ".set.json";

std::string InFolder(std::string_view folder, std::string_view name) {
    // Joins without a stray slash: "units" and "hero" give "units/hero", while an empty folder
    // gives "hero".
    return folder.empty() || name.empty() ? fmt::format("{}{}", folder, name) : fmt::format("{}/{}", folder, name);
}

std::string_view FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
}

std::string FileOf(std::string_view path) { return fmt::format("{}/{}{}", Templates::kFolder, path, kExtension); }

void RequireMap(const Json& value, const std::string& place, std::string_view what) {
    if (!value.is_object()) throw ContentError(fmt::format("{}: {} must be a map", place, what));
}

/// Maps merge key by key, null takes a key away, and anything else replaces what was there.
void Merge(Json& target, const std::string& key, const Json& value) {
    if (value.is_null()) {
        // The target can still be null, as target["components"] may just have created it; there is
        // nothing to erase then.
        if (target.is_object()) target.erase(key);
    } else if (value.is_object() && target.contains(key) && target[key].is_object()) {
        for (const auto& [innerKey, inner] : value.get_ref<const Json::object_t&>())
            Merge(target[key], innerKey, inner);
    } else {
        // A map lands here too when there is no map to merge it into.
        target[key] = value;
    }
}

}  // namespace

Json ReadJsonFile(std::string_view path) {
    const auto text = Content::Read(path);
    if (!text) throw ContentError(fmt::format("{} is missing", path));
    try {
        return ParseJson(*text);
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

bool TemplateSources::Exists(std::string_view path) {
    return m_Expanded.contains(path) || Content::Exists(FileOf(path)) || SetMembers(FolderOf(path)).contains(path);
}

std::vector<std::string> TemplateSources::List(std::string_view folder) {
    std::vector<std::string> paths;
    for (std::string_view file : Content::List(InFolder(Templates::kFolder, folder))) {
        // ".set.json" also ends in ".json", so sets have to be left out by name; their members are
        // added below.
        if (!file.ends_with(kExtension) || file.ends_with(kSetExtension)) continue;
        paths.push_back(InFolder(folder, file.substr(0, file.size() - kExtension.size())));
    }
    for (const auto& [path, source] : SetMembers(folder)) paths.push_back(path);
    std::ranges::sort(paths, ComesBefore);
    return paths;
}

const TemplateSources::SourceMap& TemplateSources::SetMembers(std::string_view folder) {
    // A folder is searched for sets once. One without sets is kept as an empty map, so it is not
    // listed again.
    if (const auto known = m_Sets.find(folder); known != m_Sets.end()) return known->second;
    SourceMap members;
    const std::string contentFolder = InFolder(Templates::kFolder, folder);
    for (const std::string& name : Content::List(contentFolder)) {
        if (!name.ends_with(kSetExtension)) continue;
        const std::string file = InFolder(contentFolder, name);
        Json set = ReadJsonFile(file);
        RequireMap(set, file, "a set");
        for (auto& [member, node] : set.get_ref<Json::object_t&>()) {
            const std::string path = InFolder(folder, member);
            // A name may stand once per folder, be it as a file or in one of its sets.
            if (Content::Exists(FileOf(path)) || !members.emplace(path, Source{file, std::move(node)}).second) {
                throw ContentError(fmt::format("{}: there is another template named {}", file, member));
            }
        }
    }
    return m_Sets.emplace(folder, std::move(members)).first->second;
}

TemplateSources::Source TemplateSources::Read(std::string_view path) {
    const std::string file = FileOf(path);
    if (Content::Exists(file)) return {file, ReadJsonFile(file)};
    // at throws for an unknown path, so callers ask Exists first.
    return SetMembers(FolderOf(path)).at(std::string(path));
}

const TemplateSources::Source& TemplateSources::Expanded(std::string_view path) {
    if (const auto known = m_Expanded.find(path); known != m_Expanded.end()) return known->second;
    Source source = Read(path);
    // m_Expanding holds the chain of templates being worked on. If a builds on b and b on a, the
    // second visit to a finds it here instead of recursing without end.
    if (std::ranges::count(m_Expanding, path))
        throw ContentError(fmt::format("{}: {} is its own base", source.file, path));
    m_Expanding.emplace_back(path);
    try {
        // Without a slash rfind gives npos, and npos + 1 wraps round to 0, which keeps the whole
        // path.
        source.node = Expand(source.node, fmt::format("{}: {}", source.file, path.substr(path.rfind('/') + 1)));
    } catch (...) {
        m_Expanding.pop_back();
        throw;
    }
    m_Expanding.pop_back();
    return m_Expanded.emplace(path, std::move(source)).first->second;
}

Json TemplateSources::Expand(const Json& node, const std::string& place, const Json* siblings) {
    RequireMap(node, place, "an object");
    Json expanded = BaseOf(node, place, siblings);
    Overlay(expanded, node, place);
    return expanded;
}

Json TemplateSources::BaseOf(const Json& node, const std::string& place, const Json* siblings) {
    if (!node.contains("base")) return Json::object();
    const std::string base = node["base"].is_string() ? node["base"].get<std::string>() : node["base"].dump();
    // A base of "#sword" names a sibling from those already in the target, so it has been expanded
    // by now.
    if (base.starts_with('#')) {
        if (siblings && siblings->contains(base.substr(1))) return (*siblings)[base.substr(1)];
    } else if (Exists(base)) {
        return Expanded(base).node;
    }
    throw ContentError(fmt::format("{}: base names the unknown template \"{}\"", place, base));
}

void TemplateSources::Overlay(Json& target, const Json& node, const std::string& place) {
    for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
        if (key == "children") {
            OverlayChildren(target[key], value, place);
        } else if (key == "components") {
            RequireMap(value, place, key);
            for (const auto& [name, fields] : value.get_ref<const Json::object_t&>()) Merge(target[key], name, fields);
        } else if (const ComponentClass* info = Registry::FindByShortKey(key)) {
            // The short key turns into an entry under the class's name here, so later stages know
            // only "components".
            Merge(target["components"], info->name, value);
        } else if (key != "base") {
            Merge(target, key, value);
        }
    }
}

void TemplateSources::OverlayChildren(Json& target, const Json& children, const std::string& place) {
    RequireMap(children, place, "children");
    for (const auto& [name, child] : children.get_ref<const Json::object_t&>()) {
        const std::string childPlace = place + "/" + name;
        if (child.is_null()) {
            Merge(target, name, child);
        } else if (child.is_object() && target.contains(name) && !child.contains("base")) {
            // An inherited child is changed in place and keeps what is not named here.
            Overlay(target[name], child, childPlace);
        } else {
            // The child may build on the entry it replaces: with "sword": {"base": "#sword"},
            // Expand copies the inherited sword before it is overwritten.
            Json expanded = Expand(child, childPlace, &target);
            target[name] = std::move(expanded);
        }
    }
}

}  // namespace engine
