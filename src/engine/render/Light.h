#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// The key light, which shines along its object's z, and the ambient. Of several, the last in the tree counts.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    Lighting GetLighting() const;

private:
    Color m_Color = Lighting().key;
    float m_Intensity = 1;
    Color m_Sky = Lighting().sky;
    Color m_Ground = Lighting().ground;
};

}  // namespace engine
