#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Content.h"
#include "engine/base/Json.h"

namespace engine {

class Object;

/// One value in a content file. It knows where it stands, so every mistake is reported with its place.
class Data {
public:
    /// The whole of a JSON file under content/.
    static Data FromFile(std::string_view path);
    Data(std::shared_ptr<const Json> value, std::string place, Object* holder = nullptr);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    bool Bool() const;
    double Number() const;
    long long Whole(long long min, long long max) const;
    const std::string& Text() const;
    /// Anything that a field can be. Defined in Fields.h.
    template <class V>
    V As() const;

    /// A list's items. Given a `contentFolder`, the text "Some/Folder/*" stands for all of that folder's entries in
    /// name order, alone or as an item.
    std::vector<Data> Items(std::string_view contentFolder = {}) const;

    std::vector<std::pair<std::string_view, Data>> Members() const;
    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    template <class V>
    V Get(std::string_view key, V fallback) const {
        return Has(key) ? (*this)[key].template As<V>() : fallback;
    }
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The object whose component is being read; the whole template's tree exists by then.
    Object& Holder() const;
    /// The object that this text names: "#Child", or a template's path. Null for a template that is broken.
    Object* ReferencedObject() const;
    Object& FindRelative(std::string_view reference) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    Data Inner(const Json& value, std::string_view step) const;
    void AppendFolder(std::vector<Data>& items, std::string_view contentFolder) const;
    void Expect(bool isSo, std::string_view kind) const;

    std::shared_ptr<const Json> m_Value;
    std::string m_Place;
    Object* m_Holder;
};

}  // namespace engine
