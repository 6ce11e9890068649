#pragma once

#include "core/BigNumber.h"
#include "match/effects/Effect.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// An arrow that stays within a part of the screen and points the way to something outside it.
class PanelDirection : public Component {
public:
    static void Describe(Fields<PanelDirection>& fields);

    /// `direction` lies on the ground.
    void SetDirection(Vec3 direction, float distance);
    void ShowDirectionIcon(bool isShow) { m_DirectionIcon->SetActive(isShow); }

private:
    Ref<Object> m_DirectionIcon, m_Center;
    Ref<Object> m_TopLeft, m_TopRight, m_BottomLeft;
};

/// An amount of gold or food that counts to each new total in half a second.
class UIInstageGold : public Component {
public:
    static void Describe(Fields<UIInstageGold>& fields);

    void SetGold(BigNumber amount);
    /// At once, without counting.
    void ShowGold(BigNumber amount);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<engine::Text> m_TextGold;
    BigNumber m_CurrentGold;
    BigNumber m_TargetGold;
    BigNumber m_Rate;  ///< Per second.
};

/// A summary of the room: its number, the kills and the wave.
class UIRoom : public Component {
public:
    static void Describe(Fields<UIRoom>& fields);

    void UpdateRoomUI() { SetText(); }

    int m_CurrentKillCount = 0, m_KillRequired = 0;
    int m_CurrentWave = 0, m_MaxWave = 0;
    int m_CurrentRoom = 0, m_MaxRoom = 0;

private:
    void SetText();

    Ref<engine::Text> Intro, Kills, Wave, Room;
};

/// An amount of gold that floats in the room.
class UIEffectGold : public Effect {
public:
    static void Describe(Fields<UIEffectGold>& fields);

    void SetupAmount(BigNumber amount);

private:
    Ref<engine::Text> m_TextGold;
};

}  // namespace game
