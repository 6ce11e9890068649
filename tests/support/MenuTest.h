#pragma once

#include <gtest/gtest.h>

#include <regex>

#include "core/Engine.h"
#include "core/Keys.h"
#include "core/TutorialType.h"
#include "core/UICanvas.h"
#include "engine/storage/Prefs.h"
#include "playtest/Playtest.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

/// The real game, played by script lines. It waits at the title, so that a test can shape the player before "menu".
class MenuTest : public testing::Test {
protected:
    MenuTest() {
        Log::SetPrintLevel(engine::LogLevel::Off);
        Play("until StartMenu");
        for (const auto& hint : engine::EnumEntries<TutorialType>()) {
            Profile().SetTutorialPassed(static_cast<TutorialType>(hint.value));
        }
        // Or the calendar would open over the menu.
        Profile().ClaimDailyGift(Profile().CDGI);
        Profile().STID = Profile().SID = "";
    }

    static PlayerProfile& Profile() { return ProfileManager::MyProfile(); }
    static bool IsShown(std::string_view name) { return Object::Find(name); }

    /// Where the player as the store holds it first differs from the player as the game holds it, leaving out the
    /// clocks that move on every frame; empty when the two agree.
    static std::string UnstoredChange() {
        static const std::regex moving(R"re("(cot|tta)":[^,}]*)re");
        const auto steady = [](const std::string& text) { return std::regex_replace(text, moving, ""); };
        const std::string stored = steady(engine::Prefs::GetString(Keys::key_profile));
        const std::string held = steady(Profile().ToJsonString());
        if (stored == held) return "";
        const size_t at = std::ranges::mismatch(stored, held).in1 - stored.begin();
        const size_t from = at < 40 ? 0 : at - 40;
        return "stored ..." + stored.substr(from, 80) + "... held ..." + held.substr(from, 80) + "...";
    }

    /// Seconds after which whatever a line set moving has come to rest, and a popup that opened by itself takes taps.
    static constexpr double kSettleTime = UICanvas::kFadeTime + UICanvas::kUnpromptedHoldTime + 0.1;

    /// Lines are parted by ";", and whatever each sets moving comes to rest before the next.
    void Play(std::string_view lines) {
        for (size_t start = 0; start < lines.size();) {
            const size_t end = std::min(lines.find(';', start), lines.size());
            m_Game.Run(lines.substr(start, end - start));
            m_Game.Wait(kSettleTime);
            start = end + 1;
        }
    }

    playtest::Playtest m_Game;
};

}  // namespace game
