#pragma once

#include "core/UICanvas.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Sells a full refill of energy for gems, or a little of it for a video.
class PopupOutOfEnergy : public UICanvas {
public:
    static void Describe(Fields<PopupOutOfEnergy>& fields);

    /// There is nothing to prepare: it reads the profile in every frame.
    void Setup() {}
    void OnBuyEnergyByGem();
    void OnWatchVideo();

private:
    static constexpr int m_GemPrice = 100;

    void WhenCreated() override;
    void EachFrame() override;
    void OnWatchVideoSuccess();

    Ref<engine::Text> m_TextCurrentEnergy, m_TextTimeToNextAdd;
    Ref<engine::Text> m_TextVideoEnergy;  ///< What a video brings.
    Ref<engine::Button> m_ButtonGem, m_ButtonWatch;
};

}  // namespace game
