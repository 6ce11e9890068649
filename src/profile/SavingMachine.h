#pragma once

#include <functional>

namespace game {

/// Asks for a save on its first step, and then once in every period.
class SavingMachine {
public:
    void Setup(float maxSaveCooldown, std::function<void()> save);
    void Update(float deltaTime);

private:
    float cooldown = 0;     ///< Seconds.
    float maxCooldown = 5;  ///< Seconds.
    std::function<void()> saveFunction;
};

}  // namespace game
