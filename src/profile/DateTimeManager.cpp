#include "profile/DateTimeManager.h"

#include "engine/app/Settings.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"

namespace game {

Ref<DateTimeManager> DateTimeManager::Instance() {
    if (!m_Instance) Object::Create("DateTimeManager")->AddComponent<DateTimeManager>();
    return m_Instance;
}

void DateTimeManager::WhenCreated() {
    m_Instance = this;
    GetObject().KeepAcrossScenes();
    LoadTimeCurrent();
}

void DateTimeManager::EachFrame() { m_GoogleDateTime = m_GoogleDateTime.AddSeconds(Time::Delta()); }

void DateTimeManager::LoadTimeCurrent() {
    engine::Http::Send(*this, {.url = engine::Use<engine::Settings>().timeServer},
                       [this](const engine::HttpReply& reply) { OnTimeReply(reply); });
}

void DateTimeManager::OnTimeReply(const engine::HttpReply& reply) {
    // A reply with an error status tells the time as well as any other.
    const auto universal = engine::DateTime::ParseHttpDate(reply.Header("date"));
    IsConnectedTimeToNetwork = !reply.IsNetworkError() && universal;
    if (!IsConnectedTimeToNetwork) Log::Info("Get date time error. ");
    m_GoogleDateTime = IsConnectedTimeToNetwork ? engine::Clock::ToLocal(*universal) : engine::Clock::Now();
}

}  // namespace game
