/*
 * Does two separate jobs. EachFrame looks up what the hero aims at and shows its health on the
 * boss panel or the common one. The pool is a shared amount of health that its callers fill, drain
 * and read as a percentage, and a change of stage empties it.
 */
#include "ui/menus/hud/InGameHealthBarManager.h"

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "enemies/framework/Boss.h"
#include "engine/ui/Image.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {

void InGameHealthBarManager::Describe(Fields<InGameHealthBarManager>& fields) {
    fields("m_BossHealthBarPanel", &InGameHealthBarManager::m_BossHealthBarPanel);
    fields("m_BossImageBar", &InGameHealthBarManager::m_BossImageBar);
    fields("m_IGOHealthBarPanel", &InGameHealthBarManager::m_IGOHealthBarPanel);
    fields("m_IGOImageBar", &InGameHealthBarManager::m_IGOImageBar);
}

Ref<InGameHealthBarManager> InGameHealthBarManager::Instance() {
    if (instance) return instance;
    // A boss can enter before the HUD is first shown.
    const auto screens = GUIManager::Instance();
    const auto canvas = screens ? screens->GetMainCanvas() : nullptr;
    // Inactive objects are searched too, as the HUD may not have been shown yet. The result isn't
    // kept: WhenCreated sets the instance.
    return canvas ? canvas->GetComponentInChildren<InGameHealthBarManager>(engine::Include::Inactive) : nullptr;
}

void InGameHealthBarManager::WhenCreated() {
    instance = this;
    EventManager::StartListening(Keys::TransitionStage, this, &InGameHealthBarManager::EmptyBossPool);
}

void InGameHealthBarManager::EachFrame() {
    const auto match = IngameManager::Instance();
    const auto hero = match ? match->CurrentCharacter() : nullptr;
    if (!hero) return;

    const Ref<Object> aimedAt = hero->TargetedDestructibleObject();
    const auto target = aimedAt ? aimedAt->GetComponent<IngameObject>() : nullptr;
    const auto boss = target.As<Boss>();
    m_BossHealthBarPanel->SetActive(boss != nullptr);
    // At most one panel is on. Both go off when nothing is aimed at, or when the object has no
    // IngameObject.
    m_IGOHealthBarPanel->SetActive(target && !boss);
    if (boss) {
        // Turns a percentage into a scale, 45 into 0.45, and the clamp keeps the bar from turning
        // inside out or growing past its frame.
        m_BossImageBar->SetLocalScale({engine::Clamp01(boss->GetBossCurrentHpPercentage() / 100), 1, 1});
    } else if (target) {
        m_IGOImageBar->SetFillAmount(target->GetCurrentHpPercentage() / 100);
    }
}

void InGameHealthBarManager::FillBossPool(BigNumber health) {
    // Several bodies may each call this: if the first brings 1000, later calls are ignored until
    // the pool is drained or emptied.
    if (m_CurrentBossHpCache <= 0) m_MaxBossHpCache = m_CurrentBossHpCache = health;
}

void InGameHealthBarManager::DrainBossPool(BigNumber damage) {
    // Stopping at zero keeps the percentage from going negative.
    m_CurrentBossHpCache = (m_CurrentBossHpCache - damage).max(0);
}

std::optional<float> InGameHealthBarManager::BossPoolPercentage() const {
    // Also guards the division. A drained pool keeps its maximum, so it reports 0 and not empty;
    // 250 left of 1000 gives 25.
    if (m_MaxBossHpCache <= 0) return std::nullopt;
    return (m_CurrentBossHpCache * 100 / m_MaxBossHpCache).ToFloat();
}

}  // namespace game
