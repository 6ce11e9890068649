#pragma once

#include "match/bullets/Bullet.h"

namespace game {

/// A shot that sheds rings of faster, weaker shots as it flies.
class BulletCircleExplode : public Bullet {
public:
    static void Describe(Fields<BulletCircleExplode>& fields);

private:
    void EachFrame() override;
    void ShedRing();

    int m_ExplodeAmount = 0;
    float m_ExplodeTime = 1;  ///< Seconds between rings.
    std::string m_BulletExplodeName;
    float m_CheckingTime = 0;
};

}  // namespace game
