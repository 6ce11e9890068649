#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "core/StatType.h"
#include "engine/render/Sprite.h"

namespace game {

using engine::Sprite;

struct ItemSprite {
    static void Describe(Fields<ItemSprite>& fields);

    ItemType itemType{};  ///< GOLD.
    Sprite sprite;
};

struct StatSprite {
    static void Describe(Fields<StatSprite>& fields) {
        fields("statType", &StatSprite::statType);
        fields("sprite", &StatSprite::sprite);
    }

    StatType statType = StatType::NONE;
    Sprite sprite;
};

/// Holds the pictures that screens show for things of the game. A key that it does not know gives none.
class SpriteManager : public Component {
public:
    static void Describe(Fields<SpriteManager>& fields);
    static Ref<SpriteManager> Instance() { return m_Instance; }

    // Equipment. Only weapons have a picture for each rank.
    Sprite GetEquipmentItemSprite(std::string_view name) const;
    Sprite GetWeaponItemSprite(std::string_view name) const;
    Sprite GetEquipmentItemSprite(std::string_view name, EquipmentType et, int rank) const;
    Sprite GetEquipmentItemSprite(int id, EquipmentType et, int rank) const;
    Sprite GetEquipmentItemSprite(int id, ItemType it, int rank) const;
    Sprite GetGearSprite(std::string_view name) const;
    Sprite GetGearBorderSprite(Rarity rarity) const;
    Sprite GetSpecialAbilitySprite(std::string_view name) const;

    // Heroes and pets.
    Sprite GetCharacterSprite(CharacterType type) const;
    Sprite GetCharacterSprite(std::string_view name) const;
    Sprite GetSkillSprite(std::string_view name) const;
    Sprite GetStatSprite(StatType type) const;
    Sprite GetStatIconSprite(StatType type) const;
    /// From 0.
    Sprite GetCourierItemSprite(int id) const;
    Sprite GetDroneIconSprite(std::string_view name) const;

    // Rewards and progress.
    Sprite GetItemSprite(ItemType type) const;
    Sprite GetQuestRewardSprite(std::string_view name) const;
    Sprite GetVIPSprite(int vip) const;
    /// Of the world that the player has selected.
    Sprite GetWorldSprite() const;

    Sprite m_GoldIcon;
    Sprite m_GemIcon;

private:
    /// A list in content, and a table by the sprites' names here.
    struct NamedSprites {
        static NamedSprites FromData(const engine::Data& data);
        Sprite Find(std::string_view name) const;

        std::map<std::string, Sprite, std::less<>> byName;
    };

    void WhenCreated() override;

    static inline Ref<SpriteManager> m_Instance;

    NamedSprites m_DroneSprites;
    NamedSprites m_EquipmentItemSprites;
    NamedSprites m_WeaponSprites;
    NamedSprites m_SkillSprites;
    NamedSprites m_CharacterSprites;
    NamedSprites m_QuestRewardSprites;
    NamedSprites m_GearSprites;
    NamedSprites m_SpecialAbilitySprites;
    std::vector<StatSprite> m_StatSprites;
    std::vector<StatSprite> m_StatIconSprites;
    std::vector<ItemSprite> m_ItemSprites;
    std::vector<Sprite> m_CourierSprites;
    std::vector<Sprite> m_VIPSprite;
    std::vector<Sprite> m_WorldSprite;
    std::vector<Sprite> m_GearBorderSprites;  ///< From common to legend.
};

}  // namespace game
