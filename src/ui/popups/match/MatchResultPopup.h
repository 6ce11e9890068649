#pragma once

#include "config/ItemPackage.h"
#include "core/UICanvas.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class UICharacterProfile;
class UIEndgameRewards;

/// What the win and lose popups share: the title, the hero's experience, the rewards, and playing again.
class MatchResultPopup : public UICanvas {
public:
    static void Describe(Fields<MatchResultPopup>& fields);

    void SetupRewards(const ItemPackages& rewards);
    /// Starts the mode that was just played again, from its first room.
    void OnReplay();

protected:
    /// `level` is the stage in endless mode, and is not shown in boss mode.
    void ShowResult(int level, int exp);

private:
    Ref<engine::Text> m_TextLevel;
    Ref<engine::Text> m_TextEXP;
    Ref<UICharacterProfile> m_UICharacterProfile;
    Ref<UIEndgameRewards> m_UIEndgameRewards;
};

}  // namespace game
