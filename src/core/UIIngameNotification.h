#pragma once

#include <memory>

#include "core/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Achievement;
class UIItemReward;

/// The banner that announces a completed achievement. While it lives no other is made; when it ends the next follows.
class UIIngameNotification : public Component {
public:
    static void Describe(Fields<UIIngameNotification>& fields);

    void SetupAchievement(std::shared_ptr<Achievement> achievement);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ref<engine::Text> m_Title;
    Ref<engine::Text> m_Detail;
    Ref<UIItemReward> m_Item;
    std::shared_ptr<Achievement> achive;
};

}  // namespace game
