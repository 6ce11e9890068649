/*
 * Keeps the component classes by name and by short key, and makes their instances. A class
 * describes its fields only when its first instance is made, because that takes a live sample.
 * Records form a chain through m_Outer, and the innermost one notes the classes that are added.
 */
#include "engine/scene/Registry.h"

#include <map>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {
namespace {

using ClassMap = std::map<std::string, ComponentClass*, std::less<>>;

ClassMap g_ByName;
ClassMap g_ByShortKey;
Registry::Record* g_Record = nullptr;

ComponentClass* FindIn(const ClassMap& classes, std::string_view key) {
    const auto found = classes.find(key);
    return found == classes.end() ? nullptr : found->second;
}

}  // namespace

ComponentClass::ComponentClass(const std::type_info& type, std::unique_ptr<Component> (*make)(),
                               void (*describe)(Layout&, Component&))
    : name(ClassName(type)), m_Make(make), m_Describe(describe) {}

std::unique_ptr<Component> ComponentClass::Create() {
    std::unique_ptr<Component> component = m_Make();
    component->m_Class = this;
    // The "enabled" field goes in first, so the list is no longer empty and the description runs
    // once even for a class without fields.
    if (layout.fields.empty()) {
        Fields<Component>(layout, *component, component.get())("enabled", &Component::m_IsSwitchedOn);
        m_Describe(layout, *component);
    }
    return component;
}

void Registry::Add(ComponentClass& info, std::string_view shortKey) {
    if (g_Record) g_Record->m_Names.push_back(info.name);
    g_ByName[info.name] = &info;
    // emplace keeps an earlier entry, so the same class may come again, but another class throws.
    if (!shortKey.empty() && g_ByShortKey.emplace(shortKey, &info).first->second != &info) {
        throw std::logic_error("two classes ask for the short key " + std::string(shortKey));
    }
}

ComponentClass* Registry::Find(std::string_view name) { return FindIn(g_ByName, name); }

Registry::Record::Record() : m_Outer(std::exchange(g_Record, this)) {}

// Records must end in the reverse order of their making.
Registry::Record::~Record() { g_Record = m_Outer; }

ComponentClass* Registry::FindByShortKey(std::string_view key) { return FindIn(g_ByShortKey, key); }

}  // namespace engine
