#pragma once

#include "match/bullets/Bullet.h"

namespace game {

/// One link of a chain of lightning. It swells until it touches an enemy that the chain has not yet passed through,
/// hands on its status effects, and leaves the next link there. It deals no damage of its own.
class BulletDroneChain : public Bullet {
public:
    static constexpr std::string_view kTemplate = "Bullet_DroneChain";

    void Init() override;
    void Reset() override;
    /// `spawnPoint` is where the bolt to the next enemy starts.
    void JoinChain(int chainID, Ref<Object> spawnPoint);

private:
    void OnRunning() override;
    void WhenTriggerEntered(Collider& other) override;
    void DrawLine(Object& end) const;

    int m_LightChainID = 0;
    Ref<Object> m_SpawnPoint;
};

}  // namespace game
