/*
 * Lays out one world's map and fills its nodes from the player's profile. Levels are numbered on
 * through the worlds, so FirstLevel turns m_World into the number of the first node, and the other
 * methods count from there. The road is drawn once at creation, while Setup may run again whenever
 * progress has changed.
 */
#include "ui/menus/map/UIWorldLevel.h"

#include "config/GameData.h"
#include "engine/ui/RectTransform.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

constexpr int kLevelsPerBoss = 5;

// With lv at 7, level 7 is PASS, level 8 is UNLOCKED and level 9 is LOCKED.
LevelStatus StatusOf(int level, const PlayerProfile& profile) {
    if (level <= profile.lv) return LevelStatus::PASS;
    return level - 1 == profile.lv ? LevelStatus::UNLOCKED : LevelStatus::LOCKED;
}

}  // namespace

void UIWorldLevel::Describe(Fields<UIWorldLevel>& fields) {
    fields("m_World", &UIWorldLevel::m_World);
    fields("m_UILevels", &UIWorldLevel::m_UILevels);
    fields("m_LinePath", &UIWorldLevel::m_LinePath);
}

// FirstLevel strides by kLevelsPerWorld while NodeOf goes by the number of nodes, so a different
// count would leave levels without a node or let two worlds claim the same one.
void UIWorldLevel::Validate() const {
    if (m_UILevels.size() != GameData::kLevelsPerWorld) throw engine::ContentError("it needs a node for every level");
}

void UIWorldLevel::LayOutLines() {
    const Ref<Object> road = m_LinePath->Parent();
    // Starts at the second node, as each line runs back to the one before it: twenty nodes take
    // nineteen lines.
    for (size_t i = 1; i < m_UILevels.size(); ++i) {
        const Vec2 from = engine::RectTransform::Of(m_UILevels[i - 1]->GetObject()).AnchoredPosition();
        const Vec2 way = engine::RectTransform::Of(m_UILevels[i]->GetObject()).AnchoredPosition() - from;
        const Ref<Object> line = engine::Instantiate(m_LinePath, road);
        line->SetActive(true);
        // The line starts at the earlier node and is turned and stretched towards the later one: a
        // way of (3, 4) gives about 53 degrees and a length of 5.
        line->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * engine::kRadToDeg});
        auto& rect = engine::RectTransform::Of(*line);
        rect.SetAnchoredPosition(from);
        rect.SetLength(0, engine::Length(way));
    }
}

void UIWorldLevel::Setup(const UILevel::Callback& selectLevelCallback) {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    int level = FirstLevel();
    for (const auto& node : m_UILevels) {
        node->Setup(level, profile.GetStarByLevel(level), StatusOf(level, profile), level % kLevelsPerBoss == 0,
                    selectLevelCallback);
        ++level;
    }
}

void UIWorldLevel::SelectLevel(int level) {
    if (const auto node = NodeOf(level)) node->Select();
}

// In world 2, with twenty levels to a world, level 21 is index 0, while levels 20 and 41 give an
// empty reference.
Ref<UILevel> UIWorldLevel::NodeOf(int level) const {
    const bool isHere = level >= FirstLevel() && level - FirstLevel() < std::ssize(m_UILevels);
    return isHere ? m_UILevels[level - FirstLevel()] : nullptr;
}

int UIWorldLevel::FirstLevel() const { return (m_World - 1) * GameData::kLevelsPerWorld + 1; }

// The clamp keeps the result within this world when passed + 1 falls outside it, as after its last
// level.
int UIWorldLevel::NextLevel() const {
    const int passed = ProfileManager::MyProfile().GetPassedLevelByWorld(m_World);
    return std::clamp(passed + 1, FirstLevel(), GameData::GetWorldLevelMaxByID(m_World));
}

// Rounds up to a multiple of five by integer division: 7 gives 11 / 5 * 5 = 10, and 10 gives 14 /
// 5 * 5 = 10.
int UIWorldLevel::NextBossLevel(int level) { return (level + kLevelsPerBoss - 1) / kLevelsPerBoss * kLevelsPerBoss; }

int UIWorldLevel::LastSelectedLevel() const {
    const int level = ProfileManager::MyProfile().GetSelectedLevel();
    return NodeOf(level) ? level : NextLevel();
}

}  // namespace game
