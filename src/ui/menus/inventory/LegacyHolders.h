#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The pictures of the old equipment screens.
class UI_Images : public Component {
public:
    static void Describe(Fields<UI_Images>& fields) {
        fields("WeaponImages", &UI_Images::WeaponImages);
        fields("FrameImages", &UI_Images::FrameImages);
    }

    std::vector<engine::Sprite> WeaponImages;  ///< From weapon 1 on.
    std::vector<engine::Sprite> FrameImages;
};

/// What the old equipment screens know and show of one weapon. They fill it themselves.
class WeaponSlot : public Component {
public:
    static void Describe(Fields<WeaponSlot>& fields) {
        fields("image", &WeaponSlot::image);
        fields("WeaponAmountText", &WeaponSlot::WeaponAmountText);
        fields("Att", &WeaponSlot::Att);
        fields("Rof", &WeaponSlot::Rof);
        fields("Shld", &WeaponSlot::Shld);
        fields("Lv", &WeaponSlot::Lv);
        fields("UpgradeAmm", &WeaponSlot::UpgradeAmm);
    }

    Ref<engine::Image> image;
    Ref<engine::Text> WeaponAmountText, Att, Rof, Shld, Lv, UpgradeAmm;
    float Damage = 0, RateOfFire = 0;
    std::string m_SlotName, Description;
    int AmountOfWeapon = 0, Did = 0, InvID = 0, Rv = 0, Fw = 0, MaxRv = 0, Rank = 0;
};

}  // namespace game
