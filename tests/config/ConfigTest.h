/*
 * Gives the table tests a world that already holds an EventManager, and lets them swap single
 * tables before GameData reads the set. PutTable therefore has to come before Load.
 */
#pragma once

#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "engine/base/Content.h"
#include "support/WorldTest.h"

namespace game {

/// Loads the shipped tables, less those that a test has replaced.
class ConfigTest : public engine::WorldTest {
protected:
    ConfigTest() { Object::Create("Managers")->AddComponent<EventManager>(); }

    static void PutTable(std::string_view sheet, std::string rows) {
        engine::Content::Put(TablePath(sheet), std::move(rows));
    }

    // A second call still returns the component that Instance() holds, which is the first one
    // loaded and not the one just added.
    GameData& Load() {
        Object::Create("GameData")->AddComponent<GameData>();
        return *GameData::Instance();
    }

    /// "GEM 200, WEAPON_RECIPE 1".
    static std::string Spell(const ItemPackages& bundles) {
        std::string text;
        for (const auto& bundle : bundles) {
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", engine::EnumName(bundle->it), bundle->GetAmount());
        }
        return text;
    }
};

}  // namespace game
