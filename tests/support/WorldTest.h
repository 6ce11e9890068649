#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace engine {

/// An empty world on the real content, with tests/content laid over it. A test fails on any error that is logged and
/// that it has not taken.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// A clock that the test stopped moves on with each tick.
    void Tick(int ticks = 1);
    void RunFor(float seconds);
    /// Ticks until the condition holds. False if it does not within that much unscaled time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Adds a template as if it were a file.
    static void Define(const std::string& path, std::string json);
    /// An instance of a template written in place.
    Ref<Object> Make(std::string json, Object* parent = nullptr);

    std::vector<std::string> TakeErrors() { return m_Log.TakeErrors(); }

    LogCapture m_Log;
    std::optional<World> m_World;

private:
    int m_MadeCount = 0;
};

}  // namespace engine
