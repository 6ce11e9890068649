#pragma once

#include "core/Engine.h"

/// Small components by which an effect clears itself away.
namespace game {

/// Destroys its object after a time of the template's choosing. Not for pooled objects.
class SelfDestruct : public Component {
public:
    static void Describe(Fields<SelfDestruct>& fields) { fields("selfdestruct_in", &SelfDestruct::selfdestruct_in); }

private:
    void WhenStarted() override {
        if (selfdestruct_in != 0) GetObject().Destroy(selfdestruct_in);
    }

    float selfdestruct_in = 4;  ///< Seconds; 0 is never.
};

/// Destroys its object after a fixed time. Not for pooled objects.
class AutoDestroy : public Component {
    static constexpr float kLifeTime = 3;

    void WhenStarted() override { GetObject().Destroy(kLifeTime); }
};

/// Lets a clip hide its object at its end.
class AnimationTrigger : public Component {
public:
    static void Describe(Fields<AnimationTrigger>& fields) {
        fields.Operation("DeActiveSelf", &AnimationTrigger::DeActiveSelf);
    }

    void DeActiveSelf() { SetActive(false); }
};

}  // namespace game
