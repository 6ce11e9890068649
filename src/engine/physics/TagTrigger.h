#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Calls an operation bound in content when an object with a given tag enters its trigger.
class TagTrigger : public Component {
public:
    static void Describe(Fields<TagTrigger>& fields) {
        fields("tag", &TagTrigger::m_Tag);
        fields("onEnter", &TagTrigger::m_OnEnter);
    }

private:
    void WhenTriggerEntered(Collider& other) override {
        if (other.HasTag(m_Tag)) m_OnEnter();
    }

    std::string m_Tag;
    Operation m_OnEnter;
};

}  // namespace engine
