#pragma once

#include "match/patterns/SpreadPatterns.h"

namespace game {

/// Shells lobbed in rows across the hero, each a little off its mark.
class SpCannonRandomShot : public WayPattern {
public:
    static void Describe(Fields<SpCannonRandomShot>& fields);

    SpCannonRandomShot() : WayPattern(5) {}
    void Shoot() override { StartRoutine(FireRows()); }

private:
    void Validate() const override;
    Routine FireRows();

    float angle = 20;
    float m_BetweenX = 1;
    float m_RoundX = 0;  ///< How far a shell may stray.
    float m_RoundZ = 0;
};

}  // namespace game
