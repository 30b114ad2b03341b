/*
 * Ties language codes to toggles, either copied from a row template or handed in ready-made. Take
 * fills toggles_, OnChosen then subscribes to the toggles present at that moment, and Show marks
 * the current language. A toggle added after OnChosen is not listened to.
 */
#include "foundation/ui/LanguageToggles.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/TransformClass.h"

namespace TamrokCode {

void LanguageToggles::Take(const engine::Ref<engine::SceneObject>& rowTemplate,
                           const engine::Ref<engine::SceneObject>& parent,
                           engine::Ref<engine::ui::UiToggle>& indonesian,
                           engine::Ref<engine::ui::UiToggle>& english) {
    const engine::SceneObject* row = rowTemplate.Get();
    engine::SceneObject* under = parent.Get();
    if (row && under) {
        Build(*row, *under);
        // Both of the caller's references are overwritten below: a language that is not among the
        // offered locales ends up with an absent one.
        indonesian = Find(engine::text::kIndonesian);
        english = Find(engine::text::kEnglish);
    } else {
        Add(std::string(engine::text::kIndonesian), indonesian);
        Add(std::string(engine::text::kEnglish), english);
    }
}

void LanguageToggles::Build(const engine::SceneObject& rowTemplate, engine::SceneObject& parent) {
    for (const engine::text::Locale& locale : engine::text::Localization::Get().Locales()) {
        engine::SceneObject& row = TransformClass::Spawn(rowTemplate, &parent);
        row.SetName(locale.code);
        if (auto* label = row.GetComponentInChildren<engine::ui::UiLabel>()) label->SetText(locale.name);
        auto* toggle = row.GetComponent<engine::ui::UiToggle>();
        // The toggle has to sit on the row itself, while the label may be on a child. Since the
        // rows are copies of one template, the first without a toggle ends the loop.
        if (!toggle) {
            engine::log::Error("the language row {} has no toggle", rowTemplate.Path());
            return;
        }
        Add(locale.code, engine::Ref<engine::ui::UiToggle>(toggle));
    }
}

void LanguageToggles::Add(std::string code, const engine::Ref<engine::ui::UiToggle>& toggle) {
    if (toggle.Get()) toggles_.emplace_back(std::move(code), toggle);
}

engine::Ref<engine::ui::UiToggle> LanguageToggles::Find(std::string_view code) const {
    for (const auto& [each, toggle] : toggles_)
        if (each == code) return toggle;
    return {};
}

void LanguageToggles::OnChosen(const std::function<void(const std::string&)>& choose) {
    // The lambda holds its own copies of choose and the code, so it does not depend on the
    // caller's function or on where toggles_ keeps its elements.
    for (const auto& [code, toggle] : toggles_)
        if (engine::ui::UiToggle* shown = toggle.Get())
            subscriptions_ += shown->OnValueChanged.Subscribe([choose, code = code](bool isOn) {
                if (isOn) choose(code);
            });
}

void LanguageToggles::Show(std::string_view code) const {
    // Raising the event here would call choose for a language that is merely being displayed.
    if (engine::ui::UiToggle* toggle = Find(code).Get()) toggle->SetIsOnWithoutNotify(true);
}

}  // namespace TamrokCode
