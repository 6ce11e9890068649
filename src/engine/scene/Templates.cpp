/*
 * Builds template objects from expanded JSON and caches them by path or file name. LoadOnce puts
 * an empty entry in the cache, then TemplateBuilder fills it in three passes: Shape makes objects
 * and components and resolves the $names, then the components read their fields, then they are
 * validated. The entry gets its root before fields are read, so a nested load of the same template
 * finds it and does not start again. A failure is logged and leaves the entry empty.
 */
#include "engine/scene/Templates.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TemplateSources.h"
#include "engine/scene/World.h"

namespace engine {

/// Turns a template's text into its tree. The objects and components come first and their fields after, so that a
/// reference finds its target wherever that stands, even in a template that refers back to this one.
class TemplateBuilder {
public:
    TemplateBuilder(std::string file, Json node)
        : m_File(std::move(file)), m_Document(std::make_shared<Json>(std::move(node))) {}

    /// `root` is set before any field is read, and is empty after a failure.
    void Build(std::string_view name, Template& root) {
        root = Object::Allocate(std::string(name), nullptr, true);
        try {
            Shape(*root, *m_Document);
            // Starts only when the whole tree stands, and Validate only when every component has
            // its fields, so a check may look at other components.
            for (const auto& [component, fields] : m_Components) component->Class().layout.Read(fields, component);
            for (const auto& [component, fields] : m_Components) Validate(*component, fields);
        } catch (...) {
            root->Unlink();
            root->Bury();
            throw;
        }
    }

private:
    void Shape(Object& object, Json& node) {
        const std::string place = fmt::format("{}: {}: ", m_File, object.Path());
        // Values declared from here on hold for this object and those below; the resize at the end
        // drops them before a sibling is shaped.
        const size_t outerValues = m_Values.size();
        // Goes first whatever the order of the keys, as the other fields may use the values.
        if (node.contains("let")) Declare(node["let"], place);
        for (auto& [key, value] : node.get_ref<Json::object_t&>()) {
            if (key == "let" || value.is_null()) continue;
            // Children are left for their own Shape call, where their own let can hide an outer
            // one.
            if (key != "children") Substitute(value, place);
            if (key == "components") {
                AddComponents(object, value, place);
            } else if (key != "children") {
                SetProperty(object, key, View(value, place + key, object));
            }
        }
        if (node.contains("children") && node["children"].is_object()) {
            for (auto& [name, child] : node["children"].get_ref<Json::object_t&>()) {
                Shape(Object::Allocate(name, &object, true), child);
            }
        }
        m_Values.resize(outerValues);
    }

    void AddComponents(Object& object, const Json& components, const std::string& place) {
        if (!components.is_object()) throw ContentError(place + "components must be a map");
        for (const auto& [key, value] : components.get_ref<const Json::object_t&>()) {
            const Data fields = View(value, place + key, object);
            // The text after a colon only keeps keys apart: "Sound:1" and "Sound:2" attach two
            // components of the class Sound.
            ComponentClass* info = Registry::Find(std::string_view(key).substr(0, key.find(':')));
            if (!info) fields.Fail("is an unknown class");
            m_Components.emplace_back(&object.Attach(*info), fields);
        }
    }

    static void SetProperty(Object& object, std::string_view key, const Data& value) {
        if (key == "position") {
            object.SetLocalPosition(value.As<Vec3>());
        } else if (key == "rotation") {
            object.SetLocalEulerAngles(value.As<Vec3>());
        } else if (key == "scale") {
            object.SetLocalScale(value.As<Vec3>());
        } else if (key == "active") {
            object.m_IsActiveSelf = value.Bool();
        } else if (key == "tag") {
            object.SetTag(value.Text());
        } else if (key == "layer") {
            const auto layer = Layers::Find(value.Text());
            if (!layer) value.Fail("is an unknown layer");
            object.SetLayer(*layer);
        } else {
            value.Fail("is an unknown field");
        }
    }

    static void Validate(const Component& component, const Data& fields) {
        try {
            component.Validate();
        } catch (const std::exception& error) {
            fields.Fail(fmt::format("is wrong: {}", error.what()));
        }
    }

    void Declare(Json& values, const std::string& place) {
        if (!values.is_object()) throw ContentError(place + "let must be a map");
        // Runs before the names are added, so a let can use outer values but not its neighbours:
        // in {"a": "$b", "b": 1}, $b has to come from further out.
        Substitute(values, place);
        // The names and pointers lead into m_Document, whose let maps stay unchanged from here on.
        for (const auto& [name, value] : values.get_ref<const Json::object_t&>()) m_Values.emplace_back(name, &value);
    }

    /// Replaces each "$name" by the nearest `let` of that name.
    void Substitute(Json& value, const std::string& place) const {
        if (value.is_structured()) {
            for (Json& inner : value) Substitute(inner, place);
            return;
        }
        const std::string* text = value.get_ptr<const std::string*>();
        // Only $ and a letter make a name; "$" and "$5" stay plain text.
        if (!text || text->size() < 2 || (*text)[0] != '$' || !std::isalpha(static_cast<unsigned char>((*text)[1])))
            return;
        // Searching from the back finds the innermost let first.
        const auto found = std::ranges::find(m_Values.rbegin(), m_Values.rend(), std::string_view(*text).substr(1),
                                             &NamedValue::first);
        if (found == m_Values.rend()) throw ContentError(fmt::format("{}no let gives \"{}\"", place, *text));
        // The value keeps its type: with "speed": 3, "$speed" becomes the number 3, not a text.
        value = *found->second;
    }

    Data View(const Json& value, std::string place, Object& holder) const {
        // Shares ownership of the whole document while pointing at one value in it, so the Data
        // keeps its text alive.
        return {std::shared_ptr<const Json>(m_Document, &value), std::move(place), &holder};
    }

    using NamedValue = std::pair<std::string_view, const Json*>;

    std::string m_File;
    std::shared_ptr<Json> m_Document;
    std::vector<NamedValue> m_Values;
    std::vector<std::pair<Component*, Data>> m_Components;
};

namespace {

struct LoadedTemplates {
    std::map<std::string, Template, std::less<>> byKey;  ///< Empty for a broken one, which is reported only once.
};

template <class ReadSource>
Template LoadOnce(std::string_view key, const ReadSource& read) {
    // Entries of a std::map stay put, so this one holds while nested loads add others.
    const auto [entry, isNew] = Use<LoadedTemplates>().byKey.try_emplace(std::string(key));
    if (!isNew) return entry->second;
    try {
        TemplateSources::Source source = read();
        // The keys "units/hero" and "scenes/town.json" give the names hero and town.
        const std::string_view name = key.substr(key.rfind('/') + 1);
        TemplateBuilder(std::move(source.file), std::move(source.node))
            .Build(name.substr(0, name.find(".json")), entry->second);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return entry->second;
}

}  // namespace

bool Templates::Exists(std::string_view path) { return Use<TemplateSources>().Exists(path); }

Template Templates::Load(std::string_view path) {
    // An unknown path gives an empty template without an error or a cache entry.
    if (!Exists(path)) return nullptr;
    return LoadOnce(path, [&] { return Use<TemplateSources>().Expanded(path); });
}

std::vector<std::string> Templates::List(std::string_view folder) { return Use<TemplateSources>().List(folder); }

std::vector<Template> Templates::LoadAll(std::string_view folder) {
    std::vector<Template> templates;
    for (const std::string& path : List(folder)) {
        if (const Template loaded = Load(path)) templates.push_back(loaded);
    }
    return templates;
}

// The file name with its extension is the key here. The file's own expansion is not kept in
// TemplateSources; only the templates it names as bases are.
Template Templates::LoadFile(std::string_view file) {
    return LoadOnce(file, [&] {
        const std::string name(file);
        return TemplateSources::Source{name, Use<TemplateSources>().Expand(ReadJsonFile(file), name)};
    });
}

}  // namespace engine
