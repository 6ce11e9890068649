#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"

namespace engine {

/// Colours, fades, flashes or repaints everything that is drawn on its object and below it: a whole model.
class Tint : public Component, public Tintable {
public:
    static void Describe(Fields<Tint>& fields);
    /// The object's own tint, which is added if it has none.
    static Tint& Of(Object& object);

    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }

    /// Light on the meshes, strongest at their rims. Its opacity is its strength, so `kClear` ends it.
    Color Flash() const { return m_Flash; }
    void SetFlash(Color color) { m_Flash = color; }

    /// Stands in for the material of every mesh; without one, each has its own again.
    const std::optional<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::optional<Material> material) { m_Material = std::move(material); }

private:
    Color m_Color;
    Color m_Flash = kClear;
    std::optional<Material> m_Material;
};

}  // namespace engine
