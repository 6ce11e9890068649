#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Data.h"

namespace engine {

class Component;
class Object;

/// While a tree is cloned: which copy stands for which original, so that references inside it follow the clone.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy);
    void Clear();

    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        Tracked* copy = Find(dynamic_cast<const Tracked*>(original.Get()));
        return copy ? Ref<T>(dynamic_cast<T*>(copy)) : original;
    }

private:
    Tracked* Find(const Tracked* original) const;

    std::vector<Tracked*> m_Copies;  ///< By the original's slot.
    std::vector<uint32_t> m_UsedSlots;
};

/// What a class or record shows to content: its fields and its named operations.
struct Layout {
    struct Field {
        std::string_view name;
        ptrdiff_t offset;
        void (*read)(const Data&, void* value);
        void (*copy)(const void* from, void* to, const CloneMap&);
    };
    struct NamedOperation {
        std::string_view name;
        std::function<void(Component&, double argument)> call;
    };

    void Read(const Data& data, void* origin) const;
    void Copy(const void* from, void* to, const CloneMap& clones) const;
    const NamedOperation* FindOperation(std::string_view name) const;

    std::vector<Field> fields;
    std::vector<NamedOperation> operations;
};

template <class V>
struct Codec;

/// Handed to a class's static `Describe`, which names what content may set and call. Only described fields are copied
/// to a clone. A field is a number, flag, text, enumeration, vector, colour, `Ref`, `Operation`, a record with a
/// `Describe` of its own, a value with `static V FromData(const Data&)`, or a vector, array, map by text, optional or
/// `shared_ptr<const …>` (shared by all clones) of these.
template <class T>
class Fields {
public:
    Fields(Layout& layout, T& sample, const void* origin) : m_Layout(layout), m_Sample(sample), m_Origin(origin) {}

    template <class V, class Class>
    void operator()(std::string_view name, V Class::*member) {
        const ptrdiff_t offset =
            reinterpret_cast<const char*>(&(m_Sample.*member)) - static_cast<const char*>(m_Origin);
        m_Layout.fields.push_back({name, offset, &ReadErased<V>, &CopyErased<V>});
    }

    /// Takes over what a base class describes. A class that adds nothing needs no `Describe` at all.
    template <class Base>
    void Inherit() {
        Apply(&Base::Describe);
    }

    /// Lets animation events and widgets call a method by name. It takes nothing, or one number, flag or enumeration.
    template <class Result, class Class, class... Argument>
    void Operation(std::string_view name, Result (Class::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        m_Layout.operations.push_back({name, [method](Component& target, [[maybe_unused]] double argument) {
                                           (static_cast<T&>(target).*method)(FromNumber<Argument>(argument)...);
                                       }});
    }

private:
    template <class Base>
    void Apply(void (*describe)(Fields<Base>&)) {
        Fields<Base> fields(m_Layout, m_Sample, m_Origin);
        describe(fields);
    }
    template <class V>
    static V FromNumber(double number) {
        return static_cast<V>(static_cast<std::conditional_t<std::is_enum_v<V>, int, V>>(number));
    }
    template <class V>
    static void ReadErased(const Data& data, void* value) {
        Codec<V>::Read(data, *static_cast<V*>(value));
    }
    template <class V>
    static void CopyErased(const void* from, void* to, const CloneMap& clones) {
        Codec<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), clones);
    }

    Layout& m_Layout;
    T& m_Sample;
    const void* m_Origin;
};

/// A named operation that content has bound: "Win", "SelectTab(2)" or "#Some/Child.Open". Without a "#" the target is
/// the nearest component that has it, on the same object or above.
class Operation {
public:
    /// An argument written in content wins over the one given here. Does nothing when unbound or the target is gone.
    void operator()(double argument = 0) const;
    explicit operator bool() const { return m_Operation; }

    static Operation FromData(const Data& data);
    Operation Cloned(const CloneMap& clones) const;

private:
    Ref<Component> m_Target;
    const Layout::NamedOperation* m_Operation = nullptr;
    std::optional<double> m_Argument;
};

namespace detail {

using Caster = void* (*)(Component*);

template <class T, class From = Component>
void* CastComponent(From* component) {
    return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(component));
}

void* ReadComponentReference(const Data& data, Caster cast, const std::type_info& type);
int ReadEnum(const Data& data, std::span<const EnumEntry> entries);
void ReadPlain(const Data& data, bool& value);
void ReadPlain(const Data& data, std::string& value);
void ReadPlain(const Data& data, Vec2& value);
void ReadPlain(const Data& data, Vec3& value);
void ReadPlain(const Data& data, Color& value);

template <class V>
concept DescribedRecord = requires {
    &V::Describe;
};

template <class V>
const Layout& RecordLayout() {
    static const Layout layout = [] {
        Layout described;
        V sample{};
        Fields<V>(described, sample, &sample).template Inherit<V>();
        return described;
    }();
    return layout;
}

}  // namespace detail

/// How one kind of value is read from content and copied to a clone.
template <class V>
struct Codec {
    static void Read(const Data& data, V& value) {
        if constexpr (requires { V::FromData(data); }) {
            value = V::FromData(data);
        } else if constexpr (detail::DescribedRecord<V>) {
            detail::RecordLayout<V>().Read(data, &value);
        } else if constexpr (std::is_enum_v<V>) {
            value = static_cast<V>(detail::ReadEnum(data, EnumEntries<V>()));
        } else if constexpr (std::is_floating_point_v<V>) {
            value = static_cast<V>(data.Number());
        } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
            constexpr auto kMax = std::min<unsigned long long>(std::numeric_limits<V>::max(), 1ull << 62);
            value = static_cast<V>(data.Whole(std::numeric_limits<V>::min(), kMax));
        } else {
            detail::ReadPlain(data, value);
        }
    }

    static void Copy(const V& from, V& to, [[maybe_unused]] const CloneMap& clones) {
        if constexpr (requires { from.Cloned(clones); }) {
            to = from.Cloned(clones);
        } else if constexpr (detail::DescribedRecord<V>) {
            detail::RecordLayout<V>().Copy(&from, &to, clones);
        } else {
            to = from;
        }
    }

    static constexpr std::string_view ContentFolder() {
        if constexpr (requires { V::kContentFolder; }) return V::kContentFolder;
        return {};
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& value) {
        if (data.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
            value = data.ReferencedObject();
        } else {
            value = static_cast<T*>(detail::ReadComponentReference(data, &detail::CastComponent<T>, typeid(T)));
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) { to = clones(from); }
    static constexpr std::string_view ContentFolder() { return "templates"; }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(const Data& data, std::vector<V>& values) {
        std::string_view folder;
        if constexpr (requires { Codec<V>::ContentFolder(); }) folder = Codec<V>::ContentFolder();
        values.clear();
        for (const Data& item : data.Items(folder)) values.push_back(item.As<V>());
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& clones) {
        if constexpr (std::is_arithmetic_v<V>) {
            to = from;
        } else {
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) Codec<V>::Copy(from[i], to[i], clones);
        }
    }
};

template <class V, size_t Size>
struct Codec<std::array<V, Size>> {
    static void Read(const Data& data, std::array<V, Size>& values) {
        const std::vector<Data> items = data.Items();
        if (items.size() != Size) data.Fail("must have " + std::to_string(Size) + " items");
        for (size_t i = 0; i < Size; ++i) Codec<V>::Read(items[i], values[i]);
    }
    static void Copy(const std::array<V, Size>& from, std::array<V, Size>& to, const CloneMap& clones) {
        for (size_t i = 0; i < Size; ++i) Codec<V>::Copy(from[i], to[i], clones);
    }
};

template <class V, class Order>
struct Codec<std::map<std::string, V, Order>> {
    using Map = std::map<std::string, V, Order>;
    static void Read(const Data& data, Map& values) {
        for (const auto& [key, member] : data.Members()) Codec<V>::Read(member, values[std::string(key)]);
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        for (const auto& [key, value] : from) Codec<V>::Copy(value, to[key], clones);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(const Data& data, std::optional<V>& value) {
        value = data.IsNull() ? std::nullopt : std::optional(data.As<V>());
    }
    static void Copy(const std::optional<V>& from, std::optional<V>& to, const CloneMap& clones) {
        to.reset();
        if (from) Codec<V>::Copy(*from, to.emplace(), clones);
    }
};

template <class V>
struct Codec<std::shared_ptr<const V>> {
    using Shared = std::shared_ptr<const V>;
    static void Read(const Data& data, Shared& value) { value = std::make_shared<const V>(data.As<V>()); }
    static void Copy(const Shared& from, Shared& to, const CloneMap&) { to = from; }
};

template <class V>
V Data::As() const {
    V value{};
    Codec<V>::Read(*this, value);
    return value;
}

}  // namespace engine
