#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiToggle.h"
#include "foundation/ui/LanguageToggles.h"

namespace TamrokCode {

/// The menu's choice of language: one toggle per offered language, the stored choice shown on them when
/// the menu opens, and the choice kept in the preferences.
class MenuLanguageSelection : public engine::Component {
public:
    static void Describe(engine::Schema<MenuLanguageSelection>& schema);
    /// Waits for the string tables, makes the toggles from `languageRowTemplate` (else takes the two
    /// given), listens to them, then selects the stored language (or `defaultLocale`).
    void OnStart() override;

    /// Selects the locale `code` (the default's when none is offered), stores `code` as asked, raises
    /// OnLocaleSet and shows the choice on its toggle without raising their events (a code that is not
    /// offered leaves them as they are).
    void SetLanguage(const std::string& code);
    const std::string& GetLocaleSelected() const { return LocaleSelected; }

    std::string defaultLocale = "id";
    std::string prefsKey = "locale";
    engine::Ref<engine::ui::UiToggle> toggleLanguageIndo;
    engine::Ref<engine::ui::UiToggle> toggleLanguageEng;
    /// A toggle row made once per offered language under `languageRowParent`; those of "id" and "en"
    /// become `toggleLanguageIndo` and `toggleLanguageEng`.
    engine::Ref<engine::SceneObject> languageRowTemplate;
    engine::Ref<engine::SceneObject> languageRowParent;
    /// Every code set, as asked.
    engine::EventSlot<std::string> OnLocaleSet;

private:
    engine::Routine SelectStored();

    /// The last code set.
    std::string LocaleSelected;
    LanguageToggles toggles_;
};

}  // namespace TamrokCode
