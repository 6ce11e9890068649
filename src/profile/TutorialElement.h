#pragma once

#include "core/Engine.h"
#include "core/TutorialType.h"

namespace game {

/// Marks the button that a one-time hint points at.
class TutorialElement : public Component {
public:
    static void Describe(Fields<TutorialElement>& fields) { fields("m_TutorialID", &TutorialElement::m_TutorialID); }

    void PassTutorial() const;

    TutorialType m_TutorialID = TutorialType::Battle;
};

}  // namespace game
