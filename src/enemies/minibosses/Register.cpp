#include "Game.h"
#include "enemies/minibosses/MiniBoss1.h"
#include "enemies/minibosses/MiniBoss16.h"
#include "enemies/minibosses/MiniBoss5.h"

namespace game {

void RegisterMiniBossComponents() { engine::Register<MiniBoss1, MiniBoss5, MiniBoss16>(); }

}  // namespace game
