#pragma once

#include "core/Engine.h"

namespace game {

class MatchData;

/// Runs the match of a battle scene.
class IngameManager : public Component {
public:
    static Ref<IngameManager> Instance() { return m_Instance; }

    // TODO(#10): the match itself.
    void StartGame(MatchData&) {}
    void StartEndlessGame(MatchData&) {}
    void StartBossMode(MatchData&) {}

    // The borders of the current room: x, then z.
    float m_MapMinX = 0;
    float m_MapMaxX = 0;
    float m_MapBottomY = 0;
    float m_MapTopY = 0;

private:
    void WhenCreated() override { m_Instance = this; }

    static inline Ref<IngameManager> m_Instance;
};

}  // namespace game
