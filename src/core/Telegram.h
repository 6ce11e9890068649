#pragma once

#include <any>
#include <cmath>

#include "engine/base/Math.h"

namespace game {

enum class MessageTypes {
    Msg_None,
    Msg_Follow,
    Msg_Chase,
    Msg_MoveToTarget,
    Msg_MoveOut,
    Msg_MoveIn,
    Msg_ActiveAppearTinyEffect,
    Msg_Dead,
    Msg_BossMoveOut,
    Msg_Idle,
    Msg_Picking,
};

/// A message from one entity of a level to another.
struct Telegram {
    int Sender = -1;    ///< A registry id.
    int Receiver = -1;  ///< A registry id; in a broadcast, the receivers' `IngameType`.
    MessageTypes Msg = MessageTypes::Msg_None;
    float DispatchTime = -1;  ///< The game time at which it is due; 0 for at once.
    std::any ExtraObject;
    engine::Vec3 ExtraVector = engine::kZero;
    float SmallestDelay = 0.25f;  ///< Seconds. Alike telegrams that are due closer together count as one.

    bool equals(const Telegram& other) const {
        return Sender == other.Sender && Receiver == other.Receiver && Msg == other.Msg &&
               std::abs(DispatchTime - other.DispatchTime) < SmallestDelay;
    }
};

/// Puts the earlier telegram first.
struct TelegramComparer {
    bool operator()(const Telegram& a, const Telegram& b) const { return a.DispatchTime < b.DispatchTime; }
};

}  // namespace game
