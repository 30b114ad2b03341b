#pragma once

#include <string>

#include "engine/scene/EventSlot.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

/// One line of typed text, shown as typed (never as mark-up). A click gives it focus and turns text
/// entry on (the on-screen keyboard on phones); while it has focus, keys and text go to it alone.
/// Enter submits, Escape or a click elsewhere lets go; the Escape goes on to the game as well.
class UiTextField : public UiWidget {
public:
    static void Describe(Schema<UiTextField>& schema);
    void OnCreate() override;
    void OnDisable() override;
    void Paint(UiPainter& painter) const override;
    float VisualAlpha() const override { return CanInteract() ? 1.0f : 0.6f; }
    bool Interactive() const override { return true; }
    bool Interactable() const override { return interactable; }
    void PointerDown(const UiPointer& pointer) override;

    std::string text;
    std::string placeholder;
    /// The most characters (codepoints, not bytes) it holds; 0: no limit.
    int maxLength = 0;
    std::string style = "field";
    bool interactable = true;
    EventSlot<std::string> OnValueChanged;
    EventSlot<std::string> OnSubmit;

    void SetText(const std::string& value);
    const std::string& Text() const { return text; }
    bool Focused() const;
    void Focus();
    void Blur();
    /// The caret as a codepoint index.
    int Caret() const { return caret_; }

    // Called by the interface while the field has focus.
    void Type(const std::string& utf8);
    void Key(const std::string& key);
    void FocusChanged(bool focused);

private:
    void Changed();

    int caret_ = 0;
    double blinkFrom_ = 0;
    mutable float scroll_ = 0;  ///< Pixels the text is moved left to keep the caret in view.
    mutable TextLayout shown_;
    mutable float textLeft_ = 0;  ///< Screen x of the text's start at the last draw.
};

}  // namespace engine::ui
