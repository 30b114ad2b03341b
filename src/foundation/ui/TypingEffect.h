#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {

/// Types a text into a label one character at a time, as a speech bubble does.
class TypingEffect : public engine::Component {
public:
    static void Describe(engine::Schema<TypingEffect>& schema);

    /// Stores the text and types it from an empty label.
    void SetText(const std::string& text);
    /// Abandons the typing under way and types `fullText` from an empty label.
    void StartTyping();
    bool IsTyping() const { return typingCoroutine.Running(); }

    engine::Ref<engine::ui::UiLabel> textComponent;
    std::string fullText;
    /// Seconds of game time per character.
    float typingSpeed = 0.05f;
    engine::Task typingCoroutine;

private:
    /// Each character (mark-up tags included) followed by a wait of `typingSpeed`; characters are
    /// whole code points, so a partly typed label never holds a broken one.
    engine::Routine TypeText();
};

}  // namespace TamrokCode
