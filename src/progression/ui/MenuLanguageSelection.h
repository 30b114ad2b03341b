#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiToggle.h"

namespace TamrokCode {

/// The menu's choice of language: two toggles, the stored choice shown on them when the menu opens,
/// and the choice kept in the preferences.
class MenuLanguageSelection : public engine::Component {
public:
    static void Describe(engine::Schema<MenuLanguageSelection>& schema);
    /// Listens to the toggles, waits for the string tables, then selects the stored language (or
    /// `defaultLocale`).
    void OnStart() override;

    /// Selects the locale `code` (the default's when none is offered), stores `code` as asked, raises
    /// OnLocaleSet and shows the choice on the toggles without raising their events ("id" and "en"
    /// only; any other code leaves them as they are).
    void SetLanguage(const std::string& code);
    const std::string& GetLocaleSelected() const { return LocaleSelected; }

    std::string defaultLocale = "id";
    std::string prefsKey = "locale";
    engine::Ref<engine::ui::UiToggle> toggleLanguageIndo;
    engine::Ref<engine::ui::UiToggle> toggleLanguageEng;
    /// Every code set, as asked.
    engine::EventSlot<std::string> OnLocaleSet;

private:
    engine::Routine SelectStored();

    /// The last code set.
    std::string LocaleSelected;
    engine::Subscriptions toggles_;
};

}  // namespace TamrokCode
