#pragma once

#include <functional>
#include <memory>
#include <unordered_set>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace game {

/// Counts the clicks of every button in the world, to show that a tap reached none.
class ButtonClicks {
public:
    /// Counts from zero, on every button that there is now as well.
    void CountFromNow() {
        std::function<void(engine::Object&)> watch = [&](engine::Object& object) {
            for (const auto& component : object.Components()) {
                auto* button = dynamic_cast<engine::Button*>(component.get());
                if (button && m_Watched.insert(button).second) {
                    button->onClick.Add(button, [clicks = m_Clicks] { ++*clicks; });
                }
            }
            for (engine::Object* child : object.Children()) watch(*child);
        };
        for (engine::Object* root : engine::World::Current().Roots()) watch(*root);
        *m_Clicks = 0;
    }
    int Count() const { return *m_Clicks; }

private:
    // Shared with the listeners, which a button may outlive the test's fixture by.
    std::shared_ptr<int> m_Clicks = std::make_shared<int>(0);
    std::unordered_set<const engine::Button*> m_Watched;
};

}  // namespace game
