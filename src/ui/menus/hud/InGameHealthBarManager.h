#pragma once

#include <optional>

#include "core/BigNumber.h"
#include "core/Engine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// Shows the health of whatever the hero aims at, on one panel for bosses and another for the rest. It also keeps the
/// health that the bodies of a many-bodied boss share.
class InGameHealthBarManager : public Component {
public:
    static void Describe(Fields<InGameHealthBarManager>& fields);
    static Ref<InGameHealthBarManager> Instance();

    /// Does nothing while the pool still holds health.
    void FillBossPool(BigNumber health);
    void DrainBossPool(BigNumber damage);
    /// Empty until the pool has been filled in this room.
    std::optional<float> BossPoolPercentage() const;
    /// Runs by itself whenever a new room begins.
    void EmptyBossPool() { m_MaxBossHpCache = m_CurrentBossHpCache = 0; }

private:
    void WhenCreated() override;
    void EachFrame() override;

    static inline Ref<InGameHealthBarManager> instance;

    Ref<Object> m_BossHealthBarPanel;
    Ref<Object> m_BossImageBar;
    Ref<Object> m_IGOHealthBarPanel;
    Ref<engine::Image> m_IGOImageBar;
    BigNumber m_MaxBossHpCache;
    BigNumber m_CurrentBossHpCache;
};

}  // namespace game
