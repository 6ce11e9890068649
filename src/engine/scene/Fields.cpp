/*
 * Fills described fields from content, copies them between instances, and binds operations named
 * in content to components. Layout works on raw memory, applying each field's offset to an origin
 * and leaving the typed work to that field's own functions. When fields are copied, a CloneMap
 * goes along, through which an Operation exchanges its target.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/Fault.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// A list of as many numbers as the vector has, or one number for them all.
template <class Vector>
void ReadVector(const Data& data, Vector& value) {
    // A single 2 for a three-part vector gives (2, 2, 2).
    if (data.IsNumber()) {
        value = Vector(data.As<float>());
        return;
    }
    const auto numbers = data.As<std::array<float, Vector::length()>>();
    for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
}

}  // namespace

void CloneMap::Add(const Tracked& original, Tracked& copy) {
    // Slots index the table directly, so an original in slot 7 needs a table of at least 8
    // entries.
    if (original.m_Slot >= m_Copies.size()) m_Copies.resize(original.m_Slot + 1);
    m_Copies[original.m_Slot] = &copy;
    m_UsedSlots.push_back(original.m_Slot);
}

void CloneMap::Clear() {
    // Only the slots that were filled are reset, so clearing costs as much as the last use and not
    // as much as the table's size, which is kept.
    for (uint32_t slot : m_UsedSlots) m_Copies[slot] = nullptr;
    m_UsedSlots.clear();
}

Tracked* CloneMap::Find(const Tracked* original) const {
    return original && original->m_Slot < m_Copies.size() ? m_Copies[original->m_Slot] : nullptr;
}

void Layout::Read(const Data& data, void* origin) const {
    // Driven by the data, so a field that the content leaves out keeps the value it already had.
    for (const auto& [name, value] : data.Members()) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end()) value.Fail("is an unknown field");
        field->read(value, static_cast<char*>(origin) + field->offset);
    }
}

void Layout::Copy(const void* from, void* to, const CloneMap& clones) const {
    for (const Field& field : fields) {
        field.copy(static_cast<const char*>(from) + field.offset, static_cast<char*>(to) + field.offset, clones);
    }
}

const Layout::NamedOperation* Layout::FindOperation(std::string_view name) const {
    // From the back, so that a subclass's operation hides its base's.
    const auto found = std::ranges::find(operations.rbegin(), operations.rend(), name, &NamedOperation::name);
    return found == operations.rend() ? nullptr : &*found;
}

void Operation::operator()(double argument) const {
    if (Component* target = m_Target) {
        // A number fixed in content takes precedence over the one the caller passes. Without a
        // target the call does nothing.
        Guard(target, m_Operation->name, [&] { m_Operation->call(*target, m_Argument.value_or(argument)); });
    }
}

Operation Operation::FromData(const Data& data) {
    Operation bound;
    if (data.IsNull()) return bound;
    std::string_view name = data.Text();

    // The brackets go first, because the number may hold a dot that the search for the last dot
    // would find. "#Door.Open(0.5)" leaves the argument 0.5 and "#Door.Open", which then splits
    // into the object "#Door" and the operation "Open".
    if (const size_t open = name.find('('); open != name.npos) {
        const char* close = &name.back();
        // The number must reach right up to the closing bracket, so "Open(2x)" fails.
        if (*close != ')' || std::from_chars(&name[open] + 1, close, bound.m_Argument.emplace()).ptr != close) {
            data.Fail("must have one number between its brackets");
        }
        name = name.substr(0, open);
    }
    Object* scope = &data.Holder();
    if (const size_t dot = name.rfind('.'); name.starts_with('#') && dot != name.npos) {
        scope = &data.FindRelative(name.substr(0, dot));
        name.remove_prefix(dot + 1);
    }
    // A named object is only where the search starts: its parents are tried after it. Within one
    // object, the first component that has the operation is taken.
    for (; scope; scope = scope->Parent()) {
        for (const auto& component : scope->Components()) {
            bound.m_Target = component.get();
            bound.m_Operation = component->Class().layout.FindOperation(name);
            if (bound.m_Operation) return bound;
        }
    }
    data.Fail(fmt::format("names the unknown operation \"{}\"", name));
}

Operation Operation::Cloned(const CloneMap& clones) const {
    Operation copy = *this;
    // Only the target is exchanged; the operation and any fixed argument stay as they were.
    copy.m_Target = clones(m_Target);
    return copy;
}

namespace detail {

void* ReadComponentReference(const Data& data, Caster cast, const std::type_info& type) {
    Object* object = data.ReferencedObject();
    // A broken template gives a null reference here, not a second error.
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        // The cast yields null for a component of another type, so the first that fits is
        // returned.
        if (void* found = cast(component.get())) return found;
    }
    data.Fail(fmt::format("names {}, which has no {}", object->Path(), ClassName(type)));
}

int ReadEnum(const Data& data, std::span<const EnumEntry> entries) {
    if (const auto value = FindEnumValue(entries, data.Text())) return *value;
    std::string names;
    for (const EnumEntry& entry : entries) names += fmt::format(" {}", entry.name);
    data.Fail("must be one of" + names);
}

void ReadPlain(const Data& data, bool& value) { value = data.Bool(); }
void ReadPlain(const Data& data, std::string& value) { value = data.Text(); }
void ReadPlain(const Data& data, Vec2& value) { ReadVector(data, value); }
void ReadPlain(const Data& data, Vec3& value) { ReadVector(data, value); }

void ReadPlain(const Data& data, Color& value) {
    const auto color = Color::Parse(data.Text());
    if (!color) data.Fail("must be a colour such as \"#2ad4ff\"");
    value = *color;
}

}  // namespace detail
}  // namespace engine
