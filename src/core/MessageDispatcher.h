#pragma once

#include <deque>

#include "core/IngameObject.h"
#include "core/Telegram.h"

namespace game {

/// Delivers telegrams between the entities of a level, at once or after a delay. What is pending ends with the scene.
class MessageDispatcher : public Component {
public:
    /// Makes one when the scene has none.
    static Ref<MessageDispatcher> Instance();

    /// Dropped when the receiver is not registered, now or when it falls due.
    void DispatchMessage(float delay, int sender, int receiver, MessageTypes msg, std::any extraObject = {},
                         Vec3 extraVector = engine::kZero);
    /// At once, to every entity of a kind, the newest first.
    void DispatchMessage(IngameType receiverType, MessageTypes msg, std::any extraObject = {},
                         Vec3 extraVector = engine::kZero);
    static void Discharge(IngameObject* receiver, const Telegram& msg);

private:
    void WhenCreated() override { m_Instance = this; }
    void EachFrame() override;

    static inline Ref<MessageDispatcher> m_Instance;

    std::deque<Telegram> PriorityQ;  ///< The earliest first.
};

}  // namespace game
