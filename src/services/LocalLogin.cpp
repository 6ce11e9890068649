/*
 * Signs in the account of the settings and keeps the session in Prefs under one key. WhenCreated
 * restores a kept session, while LogIn and LogOut change the token and the key together. LogIn and
 * Query go through Answer, so their callbacks run a frame after the call.
 */
#include "services/LocalLogin.h"

#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/base/Json.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

using engine::Prefs;

constexpr char kSessionKey[] = "LocalLogin.session";

}  // namespace

void LocalLogin::WhenCreated() {
    const std::string saved = Prefs::GetString(kSessionKey);
    if (saved.empty()) return;
    try {
        const engine::Json session = engine::ParseJson(saved);
        const std::string id = session.at("user").get<std::string>();
        // A session of another account than the one this service signs in is not its own.
        if (!id.empty() && id == engine::Use<engine::Settings>().account.id)
            m_Token = {id, session.at("permissions").get<std::vector<std::string>>()};
    } catch (const std::exception&) {
        Log::Warning("The kept sign-in cannot be read, so the player is signed out");
    }
    // There is no token here after unreadable text, a missing field or another account, so a
    // record of no use is not tried again at the next start.
    if (!m_Token) Prefs::DeleteKey(kSessionKey);
}

void LocalLogin::LogOut() {
    m_Token.reset();
    Prefs::DeleteKey(kSessionKey);
}

void LocalLogin::LogIn(std::vector<std::string> permissions, std::function<void()> onAnswer) {
    StartRoutine(Answer([this, permissions, onAnswer] {
        const std::string& id = engine::Use<engine::Settings>().account.id;
        if (!id.empty()) {
            m_Token = {id, permissions};
            Prefs::SetString(kSessionKey, engine::Json{{"user", id}, {"permissions", permissions}}.dump());
        }
        // Called with or without an account, so the caller reads Token() to learn the result.
        onAnswer();
    }));
}

void LocalLogin::Query(std::string_view, std::function<void(const std::optional<std::string>&)> onAnswer) {
    StartRoutine(Answer([this, onAnswer] {
        // Tested when the answer runs, so a LogOut in the meantime yields nothing.
        if (!m_Token) return onAnswer(std::nullopt);
        const auto& account = engine::Use<engine::Settings>().account;
        onAnswer(engine::Json{{"id", account.id}, {"first_name", account.firstName}, {"last_name", account.lastName}}
                     .dump());
    }));
}

// The function is taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the wait.
Routine LocalLogin::Answer(std::function<void()> answer) {
    co_await engine::NextFrame();
    answer();
}

}  // namespace game
