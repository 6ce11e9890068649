#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

/// The text of templates: finds them in their files and folds each one's bases into it.
class TemplateSources {
public:
    struct Source {
        std::string file;
        Json node;
    };

    bool Exists(std::string_view path);
    std::vector<std::string> List(std::string_view folder);
    /// The template with no `base` and no short key left in it.
    const Source& Expanded(std::string_view path);
    Json Expand(const Json& node, const std::string& place, const Json* siblings = nullptr);

private:
    using SourceMap = std::map<std::string, Source, std::less<>>;

    /// What the "*.set.json" files of a folder hold, by path.
    const SourceMap& SetMembers(std::string_view folder);
    Source Read(std::string_view path);
    Json BaseOf(const Json& node, const std::string& place, const Json* siblings);
    void Overlay(Json& target, const Json& node, const std::string& place);
    void OverlayChildren(Json& target, const Json& children, const std::string& place);

    std::map<std::string, SourceMap, std::less<>> m_Sets;
    SourceMap m_Expanded;
    std::vector<std::string> m_Expanding;
};

}  // namespace engine
