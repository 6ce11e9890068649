#pragma once

#include <memory>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class WeaponData;
class WeaponSlot;

/// The older fuse panel: a weapon with its stars, and a bar for each step of rank value.
class FusingUI : public Component {
public:
    static void Describe(Fields<FusingUI>& fields);

    void Setup(const WeaponSlot& slot, std::shared_ptr<WeaponData> weapon);
    void RefreshUI();
    /// The rank value that a fuse gives its weapon.
    int Projection() const { return RankValueProjection; }

private:
    void WhenEnabled() override { RefreshUI(); }

    std::vector<Ref<engine::RectTransform>> RankBars;
    std::vector<Ref<Object>> Stars;
    Ref<engine::Image> Weapon_Img;
    Ref<engine::Text> WeaponName;
    int RankValueProjection = 0;

    std::shared_ptr<WeaponData> m_Weapon;
    std::vector<float> RankBarsValue;  ///< The rank value at which each bar is full.
    int RankValue = 0, MaxRankValue = 0, Rank = 0;
    float NextRank = 0;
};

}  // namespace game
