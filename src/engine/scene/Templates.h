#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace engine {

/// A tree of objects that is read from content once and stands outside the world. Its components' fields can be read
/// like any others; changing them changes every later instance.
using Template = Ref<Object>;

/// The files under content/templates, by paths such as "Enemies/Enemy1". docs/content.md describes the format.
class Templates {
public:
    static constexpr std::string_view kFolder = "templates";

    static bool Exists(std::string_view path);
    /// Empty if there is none. A broken one is empty too, and logs what is wrong with it.
    static Template Load(std::string_view path);
    /// The paths of a folder's own templates, in name order.
    static std::vector<std::string> List(std::string_view folder);
    static std::vector<Template> LoadAll(std::string_view folder);
    /// A file elsewhere in content that has the form of a template, as scenes do.
    static Template LoadFile(std::string_view file);
};

/// Throws `ContentError` when the file is missing or is not JSON.
Json ReadJsonFile(std::string_view path);

/// A live copy of a template, or of any object, with its described fields and its local transform. If it comes out
/// active, its `WhenCreated`s have run; they see it in its final place.
Ref<Object> Instantiate(Ref<const Object> original, Object* parent = nullptr);
Ref<Object> Instantiate(Ref<const Object> original, Vec3 position, Quat rotation, Object* parent = nullptr);
/// Copies each child of the original as a root. None wakes before all are there.
void InstantiateChildren(const Object& original);

/// Copies the object that a component is on, and gives the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement&&... placement) {
    const Ref<Object> copy = Instantiate(original->GetObject(), std::forward<Placement>(placement)...);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace engine
