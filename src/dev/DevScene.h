#pragma once

#include <string>

#include "core/Engine.h"

namespace game {

/// All that a developer scene's file holds. It sets out the scene's stage, but if the scene is the run's first, it
/// boots the game and comes back once the managers are up.
class DevScene : public Component {
public:
    static void Describe(Fields<DevScene>& fields);

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Routine BootAndReturn(std::string scene);

    Template m_Stage;  ///< Its children become the scene's roots.
    bool m_StartsBattle = false;
};

}  // namespace game
