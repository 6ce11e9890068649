/*
 * Registers the mini-bosses and their shoot patterns with the engine in a single call.
 */
#include "Game.h"
#include "enemies/minibosses/MiniBoss1.h"
#include "enemies/minibosses/MiniBoss10.h"
#include "enemies/minibosses/MiniBoss11.h"
#include "enemies/minibosses/MiniBoss12.h"
#include "enemies/minibosses/MiniBoss13.h"
#include "enemies/minibosses/MiniBoss14.h"
#include "enemies/minibosses/MiniBoss15.h"
#include "enemies/minibosses/MiniBoss16.h"
#include "enemies/minibosses/MiniBoss17.h"
#include "enemies/minibosses/MiniBoss18.h"
#include "enemies/minibosses/MiniBoss2.h"
#include "enemies/minibosses/MiniBoss3.h"
#include "enemies/minibosses/MiniBoss4.h"
#include "enemies/minibosses/MiniBoss5.h"
#include "enemies/minibosses/MiniBoss6.h"
#include "enemies/minibosses/MiniBoss7.h"
#include "enemies/minibosses/MiniBoss8.h"
#include "enemies/minibosses/MiniBoss9.h"
#include "enemies/minibosses/MiniBossPatterns.h"

namespace game {

void RegisterMiniBossComponents() {
    // A new class needs both its include above and a place in this list. RotatingBoss and Summoner
    // are left out, as they are bases with protected constructors. MiniBoss14Sp2 is listed
    // although it adds nothing to MiniBoss7Sp2, because it is a type of its own.
    engine::Register<MiniBoss1, MiniBoss2, MiniBoss3, MiniBoss4, MiniBoss5, MiniBoss6, MiniBoss7, MiniBoss7Sp2,
                     MiniBoss7Sp3, MiniBoss8, MiniBoss8Sp3, MiniBoss9, MiniBoss10, MiniBoss11, MiniBoss12, MiniBoss13,
                     MiniBoss14, MiniBoss14Sp1, MiniBoss14Sp2, MiniBoss15, MiniBoss16, MiniBoss17, MiniBoss18>();
}

}  // namespace game
