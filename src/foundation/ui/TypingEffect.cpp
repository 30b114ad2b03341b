/*
 * Types a text into a label from a coroutine: SetText stores the text and calls StartTyping, which
 * cancels the run under way before it starts TypeText anew, so two runs never append to one label.
 * The speed is read at each wait, so a change to it takes effect in mid-text.
 */
#include "foundation/ui/TypingEffect.h"

namespace TamrokCode {

namespace {
/// Bytes of the UTF-8 sequence that `lead` starts; a stray continuation byte counts as one.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

void TypingEffect::Describe(engine::Schema<TypingEffect>& schema) {
    schema.Field("textComponent", &TypingEffect::textComponent)
        .Field("fullText", &TypingEffect::fullText)
        .Field("typingSpeed", &TypingEffect::typingSpeed)
        .Operation("SetText", &TypingEffect::SetText)
        .Operation("StartTyping", &TypingEffect::StartTyping);
}

void TypingEffect::SetText(const std::string& text) {
    fullText = text;
    StartTyping();
}

void TypingEffect::StartTyping() {
    typingCoroutine.Cancel();
    typingCoroutine = Start(TypeText());
}

engine::Routine TypingEffect::TypeText() {
    engine::ui::UiLabel* label = textComponent.Get();
    if (!label) co_return;
    label->SetText("");
    // The copy keeps the loop's offsets valid when fullText is replaced while the routine is
    // suspended.
    const std::string text = fullText;
    for (size_t at = 0; at < text.size();) {
        // A sequence cut off by the end of the text is held to the bytes left: a lead byte asking
        // for 3 with 1 left takes 1.
        const size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        // Resolved again for each character, because the label can go away during a wait.
        if (!(label = textComponent.Get())) co_return;
        label->SetText(label->Text() + text.substr(at, length));
        at += length;
        co_await engine::Seconds(typingSpeed);
    }
}

}  // namespace TamrokCode
