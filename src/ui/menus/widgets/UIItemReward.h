#pragma once

#include "config/ItemPackage.h"
#include "core/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// A tile that shows one bundle of a reward.
class UIItemReward : public Component {
public:
    static void Describe(Fields<UIItemReward>& fields) {
        fields("m_Icon", &UIItemReward::m_Icon);
        fields("m_Amount", &UIItemReward::m_Amount);
    }

    // TODO(#11): equipment, recipes and tags. This much serves the achievement banner.
    void Setup(const std::shared_ptr<ItemPackage>& reward) {
        m_Icon->SetSprite(SpriteManager::Instance()->GetItemSprite(reward->it));
        m_Amount->SetText(std::to_string(reward->GetAmount()));
    }

private:
    Ref<engine::Image> m_Icon;
    Ref<engine::Text> m_Amount;
};

}  // namespace game
