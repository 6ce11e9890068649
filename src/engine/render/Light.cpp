/*
 * Packs a light's settings into a `Lighting`: the direction back towards the light, its colour
 * scaled by intensity, and the ambient pair.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Describe(Fields<Light>& fields) {
    fields("color", &Light::m_Color);
    fields("intensity", &Light::m_Intensity);
    fields("sky", &Light::m_Sky);
    fields("ground", &Light::m_Ground);
}

Lighting Light::GetLighting() const {
    return {-Forward(), m_Color * Color{m_Intensity, m_Intensity, m_Intensity}, m_Sky, m_Ground};
}

}  // namespace engine
