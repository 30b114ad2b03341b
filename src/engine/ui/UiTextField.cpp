/*
 * Edits and draws one line of UTF-8 text, counting the caret in codepoints and turning it into
 * byte offsets only where the string is cut or joined. The focus belongs to the UiSystem, not to
 * the field: Focus and Blur ask it for a change, and Focused compares its pointer with this field.
 * SetText, Type and Key alter the text and then call Changed, which restarts the blink and raises
 * OnValueChanged. Paint leaves its layout, scroll and left edge in mutable members, and
 * PointerDown reads them to turn a click into a caret position.
 */
#include "engine/ui/UiTextField.h"

#include <glm/gtx/compatibility.hpp>

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Half a blink period: the caret shows for 0.53 s, then hides for 0.53 s.
constexpr double kBlinkSeconds = 0.53;

/// Drops control characters (newlines, tabs) that a single line cannot show.
std::string Printable(const std::string& utf8) {
    std::string out;
    // The cast matters where char is signed: bytes of multi-byte characters are 0x80 and above,
    // would compare as negative and be dropped.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}
}  // namespace

void UiTextField::Describe(Schema<UiTextField>& schema) {
    schema.Base<UiWidget>()
        .Field("text", &UiTextField::text)
        .Field("placeholder", &UiTextField::placeholder)
        .Field("maxLength", &UiTextField::maxLength)
        .Field("style", &UiTextField::style)
        .Field("interactable", &UiTextField::interactable)
        .Event("OnValueChanged", &UiTextField::OnValueChanged)
        .Event("OnSubmit", &UiTextField::OnSubmit)
        .Property("focused", &UiTextField::Focused)
        .Operation("SetText", &UiTextField::SetText)
        .Operation("Focus", &UiTextField::Focus)
        .Operation("Blur", &UiTextField::Blur);
}

void UiTextField::OnCreate() {
    CheckStyle(*this, style);
    // Trims without raising an event: with a limit of 5, "abcdefg" becomes "abcde" and the caret
    // starts at 5.
    if (maxLength > 0 && CountCodepoints(text) > maxLength) text = FirstCodepoints(text, maxLength);
    caret_ = CountCodepoints(text);
}

void UiTextField::OnDisable() {
    // Blur acts only when this field holds the focus, so disabling one field never takes it from
    // another.
    Blur();
}

bool UiTextField::Focused() const {
    UiSystem* system = UiSystem::Current();
    return system && system->FocusedField() == this;
}

void UiTextField::Focus() {
    if (UiSystem* system = UiSystem::Current(); system && CanInteract()) system->Focus(this);
}

void UiTextField::Blur() {
    if (UiSystem* system = UiSystem::Current(); system && system->FocusedField() == this)
        system->Focus(nullptr);
}

void UiTextField::FocusChanged(bool focused) {
    // Restarting the blink makes the caret visible from the first frame of focus.
    blinkFrom_ = GetTime().unscaledTime;
    if (focused) caret_ = CountCodepoints(text);
}

void UiTextField::SetText(const std::string& value) {
    std::string clean = Printable(value);
    if (maxLength > 0 && CountCodepoints(clean) > maxLength) clean = FirstCodepoints(clean, maxLength);
    // Compared after cleaning and trimming, so a value that differs only in what was dropped
    // raises nothing.
    if (clean == text) return;
    text = clean;
    caret_ = std::min(caret_, CountCodepoints(text));
    Changed();
}

void UiTextField::Changed() {
    blinkFrom_ = GetTime().unscaledTime;
    OnValueChanged.Raise(text);
}

void UiTextField::Type(const std::string& utf8) {
    std::string typed = Printable(utf8);
    // With a limit of 10 and 8 characters present, typing "abcd" leaves room for 2, so "ab" goes
    // in and the caret moves by 2.
    int room = maxLength > 0 ? maxLength - CountCodepoints(text) : CountCodepoints(typed);
    if (room <= 0 || typed.empty()) return;
    typed = FirstCodepoints(typed, room);
    text.insert(ByteOffsetOf(text, caret_), typed);
    caret_ += CountCodepoints(typed);
    Changed();
}

void UiTextField::Key(const std::string& key) {
    int length = CountCodepoints(text);
    if (key == "Backspace" && caret_ > 0) {
        // Both ends are byte offsets, because one codepoint can take up to four bytes; erasing a
        // single byte would leave broken UTF-8.
        size_t from = ByteOffsetOf(text, caret_ - 1);
        text.erase(from, ByteOffsetOf(text, caret_) - from);
        --caret_;
        Changed();
    } else if (key == "Delete" && caret_ < length) {
        size_t from = ByteOffsetOf(text, caret_);
        text.erase(from, ByteOffsetOf(text, caret_ + 1) - from);
        Changed();
    } else if (key == "ArrowLeft") {
        caret_ = std::max(caret_ - 1, 0);
    } else if (key == "ArrowRight") {
        caret_ = std::min(caret_ + 1, length);
    } else if (key == "Home") {
        caret_ = 0;
    } else if (key == "End") {
        caret_ = length;
    } else if (key == "Enter" || key == "KeypadEnter") {
        // Handlers get the text as it was when the key came. Blur runs first, so a handler that
        // calls Focus to go on typing keeps it.
        std::string submitted = text;
        Blur();
        OnSubmit.Raise(submitted);
    } else if (key == "Escape") {
        Blur();
    }
    blinkFrom_ = GetTime().unscaledTime;
}

void UiTextField::PointerDown(const UiPointer& pointer) {
    // Read before Focus, which would make it true. A click that only brings the focus leaves the
    // caret to FocusChanged.
    bool wasFocused = Focused();
    Focus();
    if (!wasFocused || shown_.glyphs.empty()) return;
    float x = pointer.position.x - textLeft_;
    caret_ = CountCodepoints(text);
    // The first glyph whose middle lies right of the click wins. For a glyph at 20 with advance
    // 10, a click at 24 lands before it and one at 26 goes on to the next; past the last middle
    // the caret stays at the end.
    for (const LaidGlyph& g : shown_.glyphs)
        if (x < g.x + g.advance * 0.5f) {
            caret_ = g.source;
            break;
        }
    blinkFrom_ = GetTime().unscaledTime;
}

void UiTextField::Paint(UiPainter& painter) const {
    const UiStyle& s = painter.GetTheme().Style(style);
    const ui::Rect& area = painter.Area();
    bool focused = Focused();
    UiStyle look = s;
    if (focused) {
        look.border = s.accent;
        look.borderWidth = std::max(s.borderWidth, 3.0f);
    }
    painter.Box(area, look, Hovered() && !focused ? s.fillHover : s.fill);

    ui::Rect inner = area.Inset(s.padding);
    float scale = painter.CanvasScale();
    bool empty = text.empty();
    shown_ = painter.LayOut(empty ? placeholder : text, s.fontSize, 0, false);
    // In pixels, like the layout; the area itself is in canvas units.
    float room = inner.Size().x * scale;
    float caretX = empty ? 0 : shown_.CaretAt(caret_).x;
    if (!focused || empty) {
        scroll_ = 0;
    } else {
        // Scrolls only as far as the caret needs. With room 100 and no scroll, a caret at 150
        // gives 52; moving it back to 30 then gives 30. The clamp stops the text scrolling further
        // than its width plus 2 pixels requires.
        if (caretX - scroll_ > room - 2) scroll_ = caretX - room + 2;
        if (caretX - scroll_ < 0) scroll_ = caretX;
        scroll_ = std::clamp(scroll_, 0.0f, std::max(shown_.size.x - room + 2, 0.0f));
    }
    ui::Rect textArea{{inner.min.x - scroll_ / scale, inner.min.y},
                      {inner.max.x + shown_.size.x / scale, inner.max.y}};
    // Already includes the scroll, so PointerDown needs no correction for it.
    textLeft_ = painter.Transform().Apply(textArea.min).x;
    // The negative inset widens the clip, as the caret reaches 1.5 units to either side of its
    // position.
    painter.Clip(inner.Inset(Vec2{-2, -4}));
    painter.Text(shown_, textArea, {0, 0.5f}, empty ? s.textDisabled : s.text);
    if (focused) {
        double since = GetTime().unscaledTime - blinkFrom_;
        if (std::fmod(since, 2 * kBlinkSeconds) < kBlinkSeconds) {
            float x = textArea.min.x + caretX / scale;
            float h = s.fontSize * 1.05f;
            float y = inner.Center().y;
            painter.Shape(ui::Rect{{x - 1.5f, y - h * 0.5f}, {x + 1.5f, y + h * 0.5f}}, s.accent, 1.5f);
        }
    }
    painter.Unclip();
}

}  // namespace engine::ui
