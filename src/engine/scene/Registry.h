#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/scene/Fields.h"

namespace engine {

/// What the engine knows of one component class.
struct ComponentClass {
    ComponentClass(const std::type_info& type, std::unique_ptr<Component> (*make)(),
                   void (*describe)(Layout&, Component&));

    std::unique_ptr<Component> Create();

    std::string name;
    Layout layout;           ///< Filled when the first instance is made.
    unsigned idleHooks = 0;  ///< Bits of the hooks that it turned out not to override.

private:
    std::unique_ptr<Component> (*m_Make)();
    void (*m_Describe)(Layout&, Component&);
};

template <class T, class Base = Component>
ComponentClass& ClassOf() {
    static ComponentClass info(
        typeid(T), [] { return std::unique_ptr<Base>(std::make_unique<T>()); },
        [](Layout& layout, Base& sample) {
            Fields<T>(layout, static_cast<T&>(sample), &sample).template Inherit<T>();
        });
    return info;
}

/// The component classes that content can name.
class Registry {
public:
    static void Add(ComponentClass& info, std::string_view shortKey = {});
    static ComponentClass* Find(std::string_view name);
    static ComponentClass* FindByShortKey(std::string_view key);

    /// Notes the name of every class that is added while it lives, whether it was known before or not: for tests
    /// that ask what a part of the program registers.
    class Record {
    public:
        Record();
        ~Record();
        Record(const Record&) = delete;
        Record& operator=(const Record&) = delete;

        const std::vector<std::string>& Names() const { return m_Names; }

    private:
        friend class Registry;

        std::vector<std::string> m_Names;
        Record* m_Outer;
    };
};

/// Makes classes known to content under their own names. Registering again does no harm.
template <class... T>
void Register() {
    (Registry::Add(ClassOf<T>()), ...);
}

/// The same, and a template may also write `"key": {…}` for `"components": {"T": {…}}`.
template <class T>
void RegisterWithShortKey(std::string_view key) {
    Registry::Add(ClassOf<T>(), key);
}

/// Registers the engine's own components.
void RegisterComponents();

}  // namespace engine
