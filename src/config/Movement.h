#pragma once

#include <algorithm>

namespace game {

/// How fast a hero or an enemy moves: a base speed, changed by a slow and a bonus.
struct Movement {
    float moveSpeed = 0;  ///< World units per second.
    float minSpeed = 0;
    float maxSpeed = 0;
    float slowRate = 0;  ///< Percent.
    float increaseRate = 0;
    float accel = 0;
    float bonusSpeed = 0;  ///< Percent.

    /// Keeps the bonus. Nothing accelerates, so the acceleration is not stored.
    void Init(float speed, float max, float min, float /*accel*/) {
        *this = {.moveSpeed = speed, .minSpeed = min, .maxSpeed = max, .bonusSpeed = bonusSpeed};
    }

    float GetMoveSpeed() const {
        if (slowRate <= 0 && bonusSpeed <= 0) return moveSpeed;
        return std::max(0.0f, moveSpeed - slowRate / 100 * moveSpeed + moveSpeed * bonusSpeed / 100);
    }

    void AddBonusSpeed(float amount) { bonusSpeed += amount; }
    void SubtractBonusSpeed(float amount) { bonusSpeed -= amount; }
    void SetBonusSpeed(float amount) { bonusSpeed = amount; }
    void AddSlowRate(float amount) { slowRate += amount; }
    void SubtractSlowRate(float amount) { slowRate -= amount; }
    void SetSlowRate(float amount) { slowRate = amount; }
};

}  // namespace game
