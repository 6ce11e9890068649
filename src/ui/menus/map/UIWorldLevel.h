#pragma once

#include <vector>

#include "ui/menus/map/UILevel.h"

namespace game {

/// The map of one world: twenty level nodes along a road.
class UIWorldLevel : public Component {
public:
    static void Describe(Fields<UIWorldLevel>& fields);

    /// Builds every node from the profile, and leaves none selected.
    void Setup(const UILevel::Callback& selectLevelCallback);
    /// Nothing for a level of another world.
    void SelectLevel(int level);

    /// Empty for a level of another world.
    Ref<UILevel> NodeOf(int level) const;
    /// The first that is not passed, or the world's last.
    int NextLevel() const;
    /// The level that the player last selected, or the next one when that lies in another world.
    int LastSelectedLevel() const;
    /// The boss level that the player plays towards from this one: this one when it is a boss's.
    static int NextBossLevel(int level);

private:
    void Validate() const override;
    void WhenCreated() override { LayOutLines(); }
    void LayOutLines();
    int FirstLevel() const;

    int m_World = 1;
    std::vector<Ref<UILevel>> m_UILevels;
    Ref<Object> m_LinePath;  ///< Copied between each node and the next.
};

}  // namespace game
