#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Engine.h"
#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

enum class LevelStatus { LOCKED, UNLOCKED, PASS, SELECTING };

/// A level's node on a world map. A tap selects it and another asks to play it, so a double tap does both.
class UILevel : public Component {
public:
    using Callback = std::function<void(int level)>;

    static void Describe(Fields<UILevel>& fields);

    void Setup(int level, int stars, LevelStatus levelStatus, bool isBoss, Callback callback);
    /// The player's tap.
    void OnSelect();
    /// Never asks to play, even when it is selected already.
    void Select();

    int Level() const { return m_Level; }
    LevelStatus Status() const { return m_LevelStatus; }
    /// What the node shows in the world, its name below it and its stars above it too; the glow of the selection,
    /// which may spill over anything, is left out.
    engine::Rect DrawnArea() const;

private:
    using SpritesByStatus = std::array<engine::Sprite, 4>;

    void WhenCreated() override;
    void UpdateLevelStatus();
    void UpdateImageNode();
    void UpdateStars(int stars);
    Routine CheckTutorial();

    Ref<engine::Text> m_TextLevel;
    Ref<engine::Button> m_ButtonSelectLevel;
    Ref<engine::Image> m_ImageLevelNode;
    Ref<Object> m_SelectedPointer;
    std::vector<Ref<Object>> m_Stars;
    Ref<Object> m_PanelStar;
    SpritesByStatus m_LevelNodeSprites, m_LevelBossNodeSprites;

    int m_Level = 0;
    LevelStatus m_LevelStatus = LevelStatus::LOCKED;
    bool IsBoss = false;
    Callback m_OnSelectLevelCallback;
};

}  // namespace game
