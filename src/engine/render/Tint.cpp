/*
 * Binds a tint's fields to their content names, and gives callers an object's tint, adding it on
 * first need.
 */
#include "engine/render/Tint.h"

namespace engine {

void Tint::Describe(Fields<Tint>& fields) {
    fields("color", &Tint::m_Color);
    fields("flash", &Tint::m_Flash);
    fields("material", &Tint::m_Material);
}

Tint& Tint::Of(Object& object) {
    const Ref<Tint> tint = object.GetComponent<Tint>();
    return tint ? *tint : *object.AddComponent<Tint>();
}

}  // namespace engine
