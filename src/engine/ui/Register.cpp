/*
 * Registers the interface components, each under a short key.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/PageList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Several keys differ from the class name, such as "row" for HorizontalLayout, "pages" for
// PageList and "models" for ModelView, so look here to get from a key to its class. RectTransform,
// Clip and ScrollView have no include of their own above and come in through the other headers;
// dropping one that seems unneeded can break this function.
void RegisterInterfaceComponents() {
    RegisterWithShortKey<RectTransform>("rect");
    RegisterWithShortKey<Canvas>("canvas");
    RegisterWithShortKey<CanvasGroup>("group");
    RegisterWithShortKey<Clip>("clip");
    RegisterWithShortKey<Image>("image");
    RegisterWithShortKey<Text>("text");
    RegisterWithShortKey<ModelView>("models");
    RegisterWithShortKey<CameraImage>("cameraImage");
    RegisterWithShortKey<Button>("button");
    RegisterWithShortKey<Toggle>("toggle");
    RegisterWithShortKey<Slider>("slider");
    RegisterWithShortKey<Dropdown>("dropdown");
    RegisterWithShortKey<InputField>("input");
    RegisterWithShortKey<ScrollView>("scroll");
    RegisterWithShortKey<PageList>("pages");
    RegisterWithShortKey<HorizontalLayout>("row");
    RegisterWithShortKey<VerticalLayout>("column");
    RegisterWithShortKey<GridLayout>("grid");
    RegisterWithShortKey<Joystick>("joystick");
}

}  // namespace engine
