/*
 * Maps field names to a material's members; `RibbonRenderer` and `MeshPart` take over the whole
 * set with `fields.Inherit<Material>()`.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace engine {

void Material::Describe(Fields<Material>& fields) {
    fields("color", &Material::color);
    fields("glow", &Material::glow);
    fields("additive", &Material::additive);
    fields("texture", &Material::texture);
    fields("tiling", &Material::tiling);
    fields("offset", &Material::offset);
}

}  // namespace engine
