/*
 * Enters the interface's components and theme types into the one registry that TypeRegistry::Get
 * returns, in a single straight run with no conditions.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/ModelPicture.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiJoystick.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiPointerArea.h"
#include "engine/ui/UiPopIn.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiTextField.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiWorldAnchor.h"

namespace engine::ui {

void RegisterUiTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    // Each name is a literal of its own, so renaming a C++ class leaves the registered name as it
    // was. A new component needs both its include above and a line here.
    registry.Register<NamedColor>("NamedColor");
    registry.Register<UiStyle>("UiStyle");
    registry.Register<Theme>("Theme");
    registry.Register<Canvas>("Canvas");
    registry.Register<UiRect>("UiRect");
    registry.Register<UiLayout>("UiLayout");
    registry.Register<UiCanvasGroup>("UiCanvasGroup");
    registry.Register<UiPanel>("UiPanel");
    registry.Register<UiImage>("UiImage");
    registry.Register<UiIcon>("UiIcon");
    registry.Register<UiLabel>("UiLabel");
    registry.Register<UiButton>("UiButton");
    // UiWidget has no entry of its own; toggles and text fields take over its hovered and pressed
    // properties through schema.Base in their Describe.
    registry.Register<UiToggle>("UiToggle");
    registry.Register<UiToggleGroup>("UiToggleGroup");
    registry.Register<UiSlider>("UiSlider");
    registry.Register<UiTextField>("UiTextField");
    registry.Register<UiScrollView>("UiScrollView");
    registry.Register<UiPointerArea>("UiPointerArea");
    registry.Register<UiDropTarget>("UiDropTarget");
    registry.Register<UiJoystick>("UiJoystick");
    registry.Register<UiWorldAnchor>("UiWorldAnchor");
    registry.Register<UiPopIn>("UiPopIn");
    registry.Register<ModelPicture>("ModelPicture");
}

}  // namespace engine::ui
