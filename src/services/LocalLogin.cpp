#include "services/LocalLogin.h"

#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/base/Json.h"
#include "engine/scene/World.h"

namespace game {

void LocalLogin::LogIn(std::vector<std::string> permissions, std::function<void()> onAnswer) {
    StartRoutine(Answer([this, permissions, onAnswer] {
        const std::string& id = engine::Use<engine::Settings>().account.id;
        if (!id.empty()) m_Token = {id, permissions};
        onAnswer();
    }));
}

void LocalLogin::Query(std::string_view, std::function<void(const std::optional<std::string>&)> onAnswer) {
    StartRoutine(Answer([this, onAnswer] {
        if (!m_Token) return onAnswer(std::nullopt);
        const auto& account = engine::Use<engine::Settings>().account;
        onAnswer(engine::Json{{"id", account.id}, {"first_name", account.firstName}, {"last_name", account.lastName}}
                     .dump());
    }));
}

Routine LocalLogin::Answer(std::function<void()> answer) {
    co_await engine::NextFrame();
    answer();
}

}  // namespace game
