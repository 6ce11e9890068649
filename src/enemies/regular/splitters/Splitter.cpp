#include "enemies/regular/splitters/Splitter.h"

namespace game {
namespace {

constexpr int kCopies = 2;
constexpr float kCopyScale = 0.8f;
constexpr float kCopyHealth = 0.5f;

}  // namespace

void Splitter::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    SetScale(1);
}

// The copies come before the kill is counted, so that it cannot clear the room.
void Splitter::Dead() {
    for (int i = 0; i < kCopies && IsFullSize(); ++i) CloneEnemy();
    Enemy::Dead();
}

void Splitter::CloneEnemy() {
    const auto copy = ReleaseEnemy(m_CopyName).As<Splitter>();
    if (!copy) return;
    copy->BattleCry(m_CopyDelay);
    copy->SetClone();
}

void Splitter::SetClone() {
    SetScale(kCopyScale);
    ResetHP(kCopyHealth);
}

}  // namespace game
