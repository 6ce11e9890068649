#pragma once

#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A flickering bolt of lightning between two moving objects. Whoever takes it from its pool hands it back.
class ThunderEffect : public Component {
public:
    static void Describe(Fields<ThunderEffect>& fields);

    void SetUp(Ref<Object> start, Ref<Object> end);
    /// Drawing knows one sorting layer, so only the order counts.
    void SetOrderLayer(std::string_view layerName, int z);

private:
    void Validate() const override;
    void EachFrame() override;
    void Stretch(Vec3 start, Vec3 end);

    Ref<Object> m_StartObject;
    Ref<Object> m_EndObject;
    Ref<Object> m_LineObject;
    Ref<engine::LineRenderer> m_LineRenderer;
    std::vector<engine::Sprite> m_SpriteList;
    Ref<Object> m_StartTrans;
    Ref<Object> m_EndTrans;
    engine::RandomStream m_Flicker;
};

}  // namespace game
