#pragma once

#include "core/Engine.h"

namespace game {

class Bullet;

/// The warning on the ground where a lobbed shot will come down. It lasts for as long as that shot is in the air.
class LandingMark : public Component {
public:
    static void ShowFor(Bullet& shell);

private:
    void AfterFrame() override;

    Ref<Bullet> m_Shell;
    Vec3 m_Point;
};

}  // namespace game
