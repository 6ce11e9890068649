#pragma once

#include "core/UICanvas.h"

namespace game {

/// Offers the win popup's box for a video.
class PopupOfferVideo : public UICanvas {
public:
    static void Describe(Fields<PopupOfferVideo>& fields);

    /// There is nothing to prepare: the offer is always the same.
    void Setup() {}
    void OnWatchVideo();

private:
    void WhenCreated() override { Init(false); }
    static void OnWatchVideoSuccess();
};

}  // namespace game
