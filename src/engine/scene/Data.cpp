/*
 * Reads values out of JSON content and throws a ContentError that begins with the value's place
 * when one has the wrong shape. FromFile makes the root, and Members, Items and the index operator
 * step inwards through Inner, which passes on the shared document, the growing place and the
 * holder. Texts can also stand for a folder's entries or for objects, and the latter are searched
 * for outwards from the holder.
 */
#include "engine/scene/Data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

/// The shallowest descendants that `path` leads to from any object under `scope`.
std::vector<Object*> NearestMatches(Object& scope, std::string_view path) {
    // Goes down one generation at a time and stops after the first that yields a match. If a child
    // and a grandchild of the scope both fit, only the child is returned; two fitting children are
    // both returned, which lets the caller detect ambiguity.
    std::vector<Object*> matches, level{&scope}, next;
    while (matches.empty() && !level.empty()) {
        for (Object* object : level) {
            if (Object* match = object->Child(path)) matches.push_back(match);
            next.insert(next.end(), object->Children().begin(), object->Children().end());
        }
        level = std::exchange(next, {});
    }
    return matches;
}

/// A folder's files without their extensions, with the members of its sets in place of those, in name order.
std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& file : Content::List(folder)) {
        if (file.ends_with(".set.json")) {
            const Data set = Data::FromFile(folder + "/" + file);
            for (const auto& [name, member] : set.Members()) names.emplace_back(name);
        } else {
            // Cut at the first dot, so "Foe.extra.json" gives "Foe".
            names.push_back(file.substr(0, file.find('.')));
        }
    }
    std::ranges::sort(names, ComesBefore);
    return names;
}

}  // namespace

Data Data::FromFile(std::string_view path) {
    // The trailing space marks the root's place; Inner looks for it.
    return {std::make_shared<const Json>(ReadJsonFile(path)), fmt::format("{}: ", path)};
}

Data::Data(std::shared_ptr<const Json> value, std::string place, Object* holder)
    : m_Value(std::move(value)), m_Place(std::move(place)), m_Holder(holder) {}

bool Data::IsNull() const { return m_Value->is_null(); }
bool Data::IsNumber() const { return m_Value->is_number(); }
bool Data::IsText() const { return m_Value->is_string(); }
bool Data::IsList() const { return m_Value->is_array(); }
bool Data::IsMap() const { return m_Value->is_object(); }

bool Data::Bool() const {
    Expect(m_Value->is_boolean(), "true or false");
    return m_Value->get<bool>();
}

double Data::Number() const {
    Expect(IsNumber(), "a number");
    return m_Value->get<double>();
}

long long Data::Whole(long long min, long long max) const {
    // Judged by how the number is stored, so 3.0 is refused although it has no fraction.
    Expect(m_Value->is_number_integer(), "a whole number");
    if (Number() < static_cast<double>(min) || Number() > static_cast<double>(max)) Fail("is out of range");
    return m_Value->get<long long>();
}

const std::string& Data::Text() const {
    Expect(IsText(), "a text");
    return m_Value->get_ref<const std::string&>();
}

std::vector<Data> Data::Items(std::string_view contentFolder) const {
    const auto namesFolder = [&](const Data& data) {
        return !contentFolder.empty() && data.IsText() && data.Text().ends_with("/*");
    };
    std::vector<Data> items;
    if (namesFolder(*this)) {
        AppendFolder(items, contentFolder);
        return items;
    }
    Expect(IsList(), "a list");
    for (size_t i = 0; i < m_Value->size(); ++i) {
        Data item = Inner((*m_Value)[i], fmt::format("[{}]", i));
        if (namesFolder(item)) {
            item.AppendFolder(items, contentFolder);
        } else {
            items.push_back(std::move(item));
        }
    }
    return items;
}

void Data::AppendFolder(std::vector<Data>& items, std::string_view contentFolder) const {
    const std::string folder = Text().substr(0, Text().size() - 2);
    const auto append = [&](const std::string& path) {
        // Each entry becomes a text value of its own but keeps the pattern's place, so a mistake
        // in it is reported where the pattern was written.
        items.emplace_back(std::make_shared<const Json>(path), m_Place, m_Holder);
    };
    if (contentFolder == Templates::kFolder) {
        for (const std::string& path : Templates::List(folder)) append(path);
        return;
    }
    for (const std::string& name : EntryNames(fmt::format("{}/{}", contentFolder, folder))) append(folder + "/" + name);
}

// The keys are views into the JSON document, so they must not outlive the last Data that shares
// it.
std::vector<std::pair<std::string_view, Data>> Data::Members() const {
    Expect(IsMap(), "a map");
    std::vector<std::pair<std::string_view, Data>> members;
    for (const auto& [key, value] : m_Value->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Inner(value, "." + key));
    }
    return members;
}

// False for a value that is no map, so Get then returns its fallback instead of failing.
bool Data::Has(std::string_view key) const { return m_Value->contains(std::string(key)); }

Data Data::operator[](std::string_view key) const {
    Expect(IsMap(), "a map");
    if (!Has(key)) Fail(fmt::format("lacks \"{}\"", key));
    return Inner(m_Value->at(std::string(key)), fmt::format(".{}", key));
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("is an unknown field");
    }
}

Object& Data::Holder() const {
    if (!m_Holder) Fail("can only be used in a template");
    return *m_Holder;
}

Object* Data::ReferencedObject() const {
    if (Text().starts_with('#')) return &FindRelative(Text());
    if (!Templates::Exists(Text())) Fail(fmt::format("names the unknown template \"{}\"", Text()));
    return Templates::Load(Text());
}

// A bare "#" is the holder itself, and a path beginning with ".." is followed from the holder
// alone. Any other path is tried below the holder, then below its parent, and so on to the root,
// so the closest scope with a match wins.
Object& Data::FindRelative(std::string_view reference) const {
    const std::string_view path = reference.substr(1);
    if (path.empty()) return Holder();
    if (path.starts_with("..")) {
        if (Object* found = Holder().Child(path)) return *found;
    } else {
        for (Object* scope = &Holder(); scope; scope = scope->Parent()) {
            const std::vector<Object*> matches = NearestMatches(*scope, path);
            if (matches.size() == 1) return *matches[0];
            // Two matches at the same depth fail at once; a wider scope is not tried, as it could
            // not settle which was meant.
            if (matches.size() > 1) {
                Fail(fmt::format("\"{}\" could be {} or {}", reference, matches[0]->Path(), matches[1]->Path()));
            }
        }
    }
    Fail(fmt::format("\"{}\" names no object", reference));
}

void Data::Fail(std::string_view reason) const { throw ContentError(fmt::format("{} {}", m_Place, reason)); }

Data Data::Inner(const Json& value, std::string_view step) const {
    // Right after the file name a dot would look odd, so it is dropped: "a.json: " and ".speed"
    // give "a.json: speed", and a further "[2]" gives "a.json: speed[2]".
    if (m_Place.ends_with(' ') && step.starts_with('.')) step.remove_prefix(1);
    // This shared pointer points at the inner value but shares ownership of the whole document, so
    // an inner Data stays valid after the root Data is gone.
    return {std::shared_ptr<const Json>(m_Value, &value), m_Place + std::string(step), m_Holder};
}

void Data::Expect(bool isSo, std::string_view kind) const {
    if (!isSo) Fail(fmt::format("must be {}", kind));
}

}  // namespace engine
