/*
 * Carries the language choice between the preferences, the localization tables and the toggles.
 * The stored code at start and each toggle click later both pass through SetLanguage.
 */
#include "progression/ui/MenuLanguageSelection.h"

#include "engine/text/Localization.h"
#include "progression/PreferenceStore.h"

namespace TamrokCode {

void MenuLanguageSelection::Describe(engine::Schema<MenuLanguageSelection>& schema) {
    using Self = MenuLanguageSelection;
    schema.Field("defaultLocale", &Self::defaultLocale)
        .Field("prefsKey", &Self::prefsKey)
        .Field("toggleLanguageIndo", &Self::toggleLanguageIndo)
        .Field("toggleLanguageEng", &Self::toggleLanguageEng)
        .Field("languageRowTemplate", &Self::languageRowTemplate)
        .Field("languageRowParent", &Self::languageRowParent)
        .Event("OnLocaleSet", &Self::OnLocaleSet)
        .Property("LocaleSelected", &Self::GetLocaleSelected)
        .Operation("SetLanguage", &Self::SetLanguage);
}

void MenuLanguageSelection::OnStart() {
    Run(SelectStored());
}

engine::Routine MenuLanguageSelection::SelectStored() {
    // The offered languages are known once the tables are.
    co_await engine::text::Localization::Get().WhenReady();
    // The toggles must exist and be listened to before the stored choice is shown on them.
    toggles_.Take(languageRowTemplate, languageRowParent, toggleLanguageIndo, toggleLanguageEng);
    toggles_.OnChosen([this](const std::string& code) { SetLanguage(code); });
    SetLanguage(PreferenceStore::GetString(prefsKey, defaultLocale));
}

void MenuLanguageSelection::SetLanguage(const std::string& code) {
    engine::text::Localization& localization = engine::text::Localization::Get();
    // Only the active locale falls back. With "id" as default and "fr" not offered, the texts turn
    // to "id", while LocaleSelected, the preference and the event all carry "fr".
    if (!localization.Select(code)) localization.Select(defaultLocale);
    LocaleSelected = code;
    PreferenceStore::SetStringAndSave(prefsKey, code);
    OnLocaleSet.Raise(code);
    toggles_.Show(code);
}

}  // namespace TamrokCode
