#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/ui/Text.h"

namespace game {

/// The banner that announces a room by its number.
class NextStage : public Component {
public:
    static void Describe(Fields<NextStage>& fields) { fields("m_NextStage", &NextStage::m_NextStage); }

    void SetStage(int stage) { m_NextStage->SetText(std::to_string(stage)); }

private:
    Ref<engine::Text> m_NextStage;
};

}  // namespace game
