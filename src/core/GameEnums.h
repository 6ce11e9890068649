#pragma once

/// The enumerations of `GameTypes.h`, `GameModes.h` and `UIID.h`, declared without their values, for the headers that
/// only pass them on: whoever names a value includes the header that defines it, so that a new value rebuilds only
/// those. `EnumEntries` refuses an enumeration that it sees only declared.
namespace game {

enum class CharacterType;
enum class EquipmentType;
enum class Rarity;
enum class RecipeType;
enum class ItemType;
enum class BoxType;

enum class GameMode;
enum class LevelDifficulty;
enum class EndlessDifficulty;

enum class UIID;

}  // namespace game
