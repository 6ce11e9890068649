/*
 * Finds the picture for a piece of equipment, a character, a stat, a reward or a world. Pictures
 * are kept in three ways: in tables by sprite name, in lists whose entries carry the type they
 * stand for, and in lists where the position is the key. Overloads that take an id or a type first
 * turn it into a name or position, then use the same lookups as the rest. The manager changes
 * nothing after it is loaded, apart from registering its first copy as the instance.
 */
#include "core/SpriteManager.h"

#include "config/GameData.h"
#include "config/ItemPackage.h"
#include "core/GameTypes.h"
#include "core/Lookup.h"
#include "core/Singleton.h"
#include "core/StatType.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

SpriteManager::NamedSprites SpriteManager::NamedSprites::FromData(const engine::Data& data) {
    NamedSprites sprites;
    // `emplace` keeps the first sprite of a name, so a later one with the same name in the list is
    // ignored.
    for (const Sprite& sprite : data.As<std::vector<Sprite>>()) sprites.byName.emplace(sprite.Name(), sprite);
    return sprites;
}

Sprite SpriteManager::NamedSprites::Find(std::string_view name) const { return lookup::ByName(byName, name); }

void SpriteManager::Describe(Fields<SpriteManager>& fields) {
    fields("m_GoldIcon", &SpriteManager::m_GoldIcon);
    fields("m_GemIcon", &SpriteManager::m_GemIcon);
    fields("m_DroneSprites", &SpriteManager::m_DroneSprites);
    fields("m_EquipmentItemSprites", &SpriteManager::m_EquipmentItemSprites);
    fields("m_WeaponSprites", &SpriteManager::m_WeaponSprites);
    fields("m_SkillSprites", &SpriteManager::m_SkillSprites);
    fields("m_CharacterSprites", &SpriteManager::m_CharacterSprites);
    fields("m_QuestRewardSprites", &SpriteManager::m_QuestRewardSprites);
    fields("m_GearSprites", &SpriteManager::m_GearSprites);
    fields("m_SpecialAbilitySprites", &SpriteManager::m_SpecialAbilitySprites);
    fields("m_StatSprites", &SpriteManager::m_StatSprites);
    fields("m_StatIconSprites", &SpriteManager::m_StatIconSprites);
    fields("m_ItemSprites", &SpriteManager::m_ItemSprites);
    fields("m_CourierSprites", &SpriteManager::m_CourierSprites);
    fields("m_VIPSprite", &SpriteManager::m_VIPSprite);
    fields("m_WorldSprite", &SpriteManager::m_WorldSprite);
    fields("m_GearBorderSprites", &SpriteManager::m_GearBorderSprites);
}

// A later copy destroys its whole object, so the pictures of the first one stay in use across
// scenes.
void SpriteManager::WhenCreated() { KeepFirst(m_Instance, *this); }

Sprite SpriteManager::GetEquipmentItemSprite(std::string_view name) const { return m_EquipmentItemSprites.Find(name); }

Sprite SpriteManager::GetWeaponItemSprite(std::string_view name) const { return m_WeaponSprites.Find(name); }

// Weapons and the other kinds live in separate tables, so `et` decides where the name is looked
// up. `rank` counts for weapons only, and a kind not listed gives an empty sprite.
Sprite SpriteManager::GetEquipmentItemSprite(std::string_view name, EquipmentType et, int rank) const {
    switch (et) {
        case EquipmentType::WEAPON: {
            // A weapon that looks the same at every rank has one picture, without the suffix.
            const Sprite ranked = GetWeaponItemSprite(fmt::format("{}_{}", name, rank));
            // The ranked picture goes first: for "gun" at rank 3 it tries "gun_3", and only if
            // that is not found "gun".
            return ranked ? ranked : GetWeaponItemSprite(name);
        }
        case EquipmentType::HELMET:
        case EquipmentType::ARMOR:
        case EquipmentType::WING:
        case EquipmentType::COURIER: return GetEquipmentItemSprite(name);
        default: return {};
    }
}

// An id is looked up together with its kind, since the sprite's name comes from `GameData` by
// both.
Sprite SpriteManager::GetEquipmentItemSprite(int id, EquipmentType et, int rank) const {
    return GetEquipmentItemSprite(GameData::GetEquipmentItemSpriteName(id, et), et, rank);
}

Sprite SpriteManager::GetEquipmentItemSprite(int id, ItemType it, int rank) const {
    // COURIER is mapped here by hand, and other item types go through `EquipmentTypeOf`. The
    // result may hold no value, so the next line tests whether there is a type at all, not whether
    // the type is nonzero.
    const auto type = it == ItemType::COURIER ? EquipmentType::COURIER : EquipmentTypeOf(it);
    return type ? GetEquipmentItemSprite(id, *type, rank) : Sprite();
}

Sprite SpriteManager::GetGearSprite(std::string_view name) const { return m_GearSprites.Find(name); }

Sprite SpriteManager::GetGearBorderSprite(Rarity rarity) const {
    // A rarity outside COMMON to LEGEND falls back to position 0, the border of COMMON, where
    // other lookups would give no picture. Subtracting COMMON makes the list start at 0 whatever
    // number the enumeration gives it, so the list must follow the order of the enumerators
    // without gaps.
    const bool isKnown = rarity >= Rarity::COMMON && rarity <= Rarity::LEGEND;
    return lookup::ByPosition(m_GearBorderSprites,
                              isKnown ? static_cast<int>(rarity) - static_cast<int>(Rarity::COMMON) : 0);
}

Sprite SpriteManager::GetSpecialAbilitySprite(std::string_view name) const {
    return m_SpecialAbilitySprites.Find(name);
}

Sprite SpriteManager::GetCharacterSprite(CharacterType type) const {
    // The key is this prefix followed by the enumerator's name, so renaming a `CharacterType` also
    // changes which sprite is looked for.
    return GetCharacterSprite(fmt::format("ico-avatar-{}", engine::EnumName(type)));
}

Sprite SpriteManager::GetCharacterSprite(std::string_view name) const { return m_CharacterSprites.Find(name); }

Sprite SpriteManager::GetSkillSprite(std::string_view name) const { return m_SkillSprites.Find(name); }

Sprite SpriteManager::GetStatSprite(StatType type) const {
    // Matched by each entry's `statType` and not by position, so the list may be in any order and
    // need not cover every stat.
    return lookup::ByField(m_StatSprites, &StatSprite::statType, type, &StatSprite::sprite);
}

Sprite SpriteManager::GetStatIconSprite(StatType type) const {
    // The same search in a second list: a stat can have a different picture here, or be missing
    // from one of the two.
    return lookup::ByField(m_StatIconSprites, &StatSprite::statType, type, &StatSprite::sprite);
}

Sprite SpriteManager::GetCourierItemSprite(int id) const { return lookup::ByPosition(m_CourierSprites, id); }

Sprite SpriteManager::GetDroneIconSprite(std::string_view name) const { return m_DroneSprites.Find(name); }

Sprite SpriteManager::GetItemSprite(ItemType type) const {
    return lookup::ByField(m_ItemSprites, &ItemSprite::itemType, type, &ItemSprite::sprite);
}

Sprite SpriteManager::GetQuestRewardSprite(std::string_view name) const { return m_QuestRewardSprites.Find(name); }

// The level is the position itself, so level 0 takes the first picture, unlike worlds, which are
// counted from 1.
Sprite SpriteManager::GetVIPSprite(int vip) const { return lookup::ByPosition(m_VIPSprite, vip); }

Sprite SpriteManager::GetWorldSprite() const {
    // Worlds count from 1 and the list from 0: world 3 takes position 2. The selection is read at
    // each call, so a caller that keeps the sprite must ask again after the player changes worlds.
    return lookup::ByPosition(m_WorldSprite, ProfileManager::MyProfile().GetSelectedWorld() - 1);
}

void ItemSprite::Describe(Fields<ItemSprite>& fields) {
    // This is the key that `GetItemSprite` searches by, so an entry with the wrong type shows its
    // picture for another item.
    fields("itemType", &ItemSprite::itemType);
    fields("sprite", &ItemSprite::sprite);
}

}  // namespace game
