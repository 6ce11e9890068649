#pragma once

#include "core/Engine.h"

namespace game {

/// An early menu, for developer scenes: it plays, quits, and shows one of four popups at a time.
class UI_Manager : public Component {
public:
    static void Describe(Fields<UI_Manager>& fields);

    void Play();
    void Quit();
    void Settings() { ShowOnly(m_Settings); }
    void Quests() { ShowOnly(m_Quests); }
    void Equipment();
    void Craft() { ShowOnly(m_Craft); }

private:
    void ShowOnly(Ref<Object> popup);

    Ref<Object> m_Settings, m_Quests, m_Equipment, m_Fusing, m_Craft;
};

}  // namespace game
