/*
 * Dresses a hero's model and lets it fidget. The first `Setup` turns a profile into equipment ids,
 * falling back on the hero's base equipment, and passes them to the second, which swaps the
 * mounted pieces. `m_Pieces` remembers what `Mount` attached, so that the next `Setup` can return
 * it to the pool. Independently, `EachFrame` fires two animation triggers in turn.
 */
#include "ui/menus/heroes/UICharacter.h"

#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/SimplePool.h"
#include "engine/scene/Animator.h"
#include "match/hero/EquipmentManager.h"
#include "match/hero/Outfit.h"
#include "profile/CharacterProfileData.h"

namespace game {
namespace {

// With an `m_MaxActiveTime` of 10, a wait lasts between 8 and 12 seconds.
constexpr float kShortestWait = 0.8f;  ///< Shares of `m_MaxActiveTime`.
constexpr float kLongestWait = 1.2f;
constexpr Vec3 kWingAngles{90, 0, 0};

// Empty both without a profile and with nothing worn of that kind.
std::optional<EquipmentMiniData> Worn(const CharacterProfileData* record, EquipmentType kind) {
    const auto item = record ? record->GetEquippedItem(kind) : nullptr;
    if (!item) return std::nullopt;
    return EquipmentMiniData{item->GetEquipmentID(), item->GetRank()};
}

}  // namespace

void UICharacter::Describe(Fields<UICharacter>& fields) {
    fields("m_Animator", &UICharacter::m_Animator);
    fields("m_ActiveTrigger1", &UICharacter::m_ActiveTrigger1);
    fields("m_ActiveTrigger2", &UICharacter::m_ActiveTrigger2);
    fields("m_MaxActiveTime", &UICharacter::m_MaxActiveTime);
    fields("m_EquipmentParent", &UICharacter::m_EquipmentParent);
    fields("m_WingHolderParent", &UICharacter::m_WingHolderParent);
    fields("m_WeaponHolderParent_1", &UICharacter::m_WeaponHolderParent_1);
    fields("m_WeaponHolderParent_2", &UICharacter::m_WeaponHolderParent_2);
}

void UICharacter::Setup(CharacterType characterType, const CharacterProfileData* record) {
    const CharacterBaseEquipment& base = GameData::Instance()->GetCharacterBaseEquipment(characterType);
    const auto wornOr = [record](EquipmentType kind, int id) {
        // Base equipment counts as rank 1. Wings do not go through here, so a hero without them
        // shows none.
        return Worn(record, kind).value_or(EquipmentMiniData{id, 1});
    };
    Setup(characterType, wornOr(EquipmentType::WEAPON, base.weapon), wornOr(EquipmentType::HELMET, base.helmet),
          wornOr(EquipmentType::ARMOR, base.armor), Worn(record, EquipmentType::WING));
}

void UICharacter::Setup(CharacterType characterType, EquipmentMiniData weapon, EquipmentMiniData helmet,
                        EquipmentMiniData armor, std::optional<EquipmentMiniData> wing) {
    // Leaves `m_Pieces` empty for `Mount` to fill again; a piece kept in it would be despawned
    // twice.
    for (const auto& piece : std::exchange(m_Pieces, {})) SimplePool::Despawn(piece);

    const EquipmentManager& models = *EquipmentManager::Instance();
    const Template gun = models.GetWeaponEquipmentPrefab(weapon.id, weapon.rank);
    Mount(gun, *m_WeaponHolderParent_1);
    // These two get a second copy of the same gun on the other holder.
    if (characterType == CharacterType::FENRIR || characterType == CharacterType::ADA)
        Mount(gun, *m_WeaponHolderParent_2);
    // Helmet and armor models depend on the hero as well as the id, but not on the rank, which
    // only the weapon uses.
    Mount(models.GetHelmetEquipmentPrefab(helmet.id, characterType), *m_EquipmentParent);
    Mount(models.GetArmorEquipmentPrefab(armor.id, characterType), *m_EquipmentParent);
    // Null if no wings are worn or if none could be spawned; both skip the adjustments.
    if (const auto wings = wing ? Mount(models.GetWingPrefab(wing->id), *m_WingHolderParent) : nullptr) {
        wings->SetLocalEulerAngles(kWingAngles);
        wings->GetComponent<Wing>()->ShowEffect(false);
    }
    // Comes last, so that the animator binds to the model with its new pieces attached.
    m_Animator->Rebind();
}

// Returns null and records nothing if the pool yields no model.
Ref<Object> UICharacter::Mount(Template piece, Object& mount) {
    const Ref<Object> model = SimplePool::Spawn(piece, engine::kZero);
    if (!model) return nullptr;
    model->SetParent(&mount, engine::Keep::Local);
    model->SetLocalScale(1);
    return m_Pieces.emplace_back(model);
}

void UICharacter::EachFrame() {
    m_ActiveTime -= Time::Delta();
    if (m_ActiveTime > 0) return;
    // Starts a fresh wait instead of adding to the old one, so a long frame causes one fidget and
    // not several in a row.
    m_ActiveTime = m_MaxActiveTime * m_Fidgets.Range(kShortestWait, kLongestWait);
    m_Animator->SetTrigger(m_IsSecondTriggerNext ? m_ActiveTrigger2 : m_ActiveTrigger1);
    m_IsSecondTriggerNext = !m_IsSecondTriggerNext;
}

}  // namespace game
