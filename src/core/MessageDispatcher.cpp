/*
 * Wraps each message in a telegram and hands it to the receiver's `HandleMessage`, either within
 * the call or later from a queue that is checked once a frame. A queued telegram keeps the
 * receiver's id rather than a pointer. The id is looked up again at delivery, and `Discharge`
 * passes over a receiver that is no longer found.
 */
#include "core/MessageDispatcher.h"

#include "core/IngameEntityManager.h"
#include "core/Singleton.h"

namespace game {

Ref<MessageDispatcher> MessageDispatcher::Instance() { return MakeOnFirstUse(m_Instance, "MessageDispatcher"); }

void MessageDispatcher::DispatchMessage(float delay, int sender, int receiver, MessageTypes msg, std::any extraObject,
                                        Vec3 extraVector) {
    const auto entity = IngameEntityManager::Instance()->GetEntityFromID(receiver);
    if (!entity) return;

    Telegram telegram{sender, receiver, msg, 0, std::move(extraObject), extraVector};
    if (delay <= 0) return Discharge(entity, telegram);
    telegram.DispatchTime = static_cast<float>(Time::Now() + delay);
    // Goes in behind telegrams that compare equal, so those keep the order in which they were
    // sent.
    PriorityQ.insert(std::ranges::upper_bound(PriorityQ, telegram, TelegramComparer()), telegram);
}

void MessageDispatcher::DispatchMessage(IngameType receiverType, MessageTypes msg, std::any extraObject,
                                        Vec3 extraVector) {
    const Telegram telegram{-1, static_cast<int>(receiverType), msg, 0, std::move(extraObject), extraVector};
    const EntityList receivers = IngameEntityManager::Instance()->GetAllEnemyByType(receiverType);
    std::for_each(receivers.rbegin(), receivers.rend(), [&](IngameObject* receiver) { Discharge(receiver, telegram); });
}

void MessageDispatcher::Discharge(IngameObject* receiver, const Telegram& msg) {
    if (receiver) receiver->HandleMessage(msg);
}

void MessageDispatcher::EachFrame() {
    const auto now = static_cast<float>(Time::Now());
    while (!PriorityQ.empty() && PriorityQ.front().DispatchTime < now) {
        // Leaves the queue before delivery, because the receiver may send a delayed message of its
        // own and so change the deque.
        const Telegram telegram = std::move(PriorityQ.front());
        PriorityQ.pop_front();
        Discharge(IngameEntityManager::Instance()->GetEntityFromID(telegram.Receiver), telegram);
    }
}

}  // namespace game
