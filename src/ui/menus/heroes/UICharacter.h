#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "engine/base/Random.h"
#include "profile/EquipmentItemData.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class CharacterProfileData;

/// A hero's model in the menus, wearing his equipment. Every ten seconds or so he fidgets.
class UICharacter : public Component {
public:
    static void Describe(Fields<UICharacter>& fields);

    /// Without a record, for a hero who is not owned, he wears what he would start with.
    void Setup(CharacterType characterType, const CharacterProfileData* record);
    void Setup(CharacterType characterType, EquipmentMiniData weapon, EquipmentMiniData helmet, EquipmentMiniData armor,
               std::optional<EquipmentMiniData> wing);

private:
    void EachFrame() override;
    /// Empty for a piece that has no model.
    Ref<Object> Mount(Template piece, Object& mount);

    Ref<engine::Animator> m_Animator;
    std::string m_ActiveTrigger1, m_ActiveTrigger2;
    float m_MaxActiveTime = 10;  ///< Seconds.
    Ref<Object> m_EquipmentParent, m_WingHolderParent, m_WeaponHolderParent_1, m_WeaponHolderParent_2;

    std::vector<Ref<Object>> m_Pieces;  ///< Mounted, and owed to the pools.
    float m_ActiveTime = 10;            ///< Seconds to the next fidget.
    bool m_IsSecondTriggerNext = true;
    engine::RandomStream m_Fidgets;  ///< Its own, as they are only for show.
};

}  // namespace game
