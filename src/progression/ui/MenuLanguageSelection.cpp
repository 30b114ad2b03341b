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
        .Event("OnLocaleSet", &Self::OnLocaleSet)
        .Property("LocaleSelected", &Self::GetLocaleSelected)
        .Operation("SetLanguage", &Self::SetLanguage);
}

void MenuLanguageSelection::OnStart() {
    // Only a toggle being switched on chooses: switching the other one off (as a group does) must not
    // choose its language back.
    auto listen = [this](engine::ui::UiToggle* toggle, std::string code) {
        if (!toggle) return;
        toggles_ += toggle->OnValueChanged.Subscribe([this, code = std::move(code)](bool isOn) {
            if (isOn) SetLanguage(code);
        });
    };
    listen(toggleLanguageIndo.Get(), std::string(engine::text::kIndonesian));
    listen(toggleLanguageEng.Get(), std::string(engine::text::kEnglish));
    Run(SelectStored());
}

engine::Routine MenuLanguageSelection::SelectStored() {
    co_await engine::text::Localization::Get().WhenReady();
    SetLanguage(PreferenceStore::GetString(prefsKey, defaultLocale));
}

void MenuLanguageSelection::SetLanguage(const std::string& code) {
    engine::text::Localization& localization = engine::text::Localization::Get();
    if (!localization.Select(code)) localization.Select(defaultLocale);
    LocaleSelected = code;
    PreferenceStore::SetStringAndSave(prefsKey, code);
    OnLocaleSet.Raise(code);
    if (code == engine::text::kIndonesian) {
        if (engine::ui::UiToggle* toggle = toggleLanguageIndo.Get()) toggle->SetIsOnWithoutNotify(true);
    } else if (code == engine::text::kEnglish) {
        if (engine::ui::UiToggle* toggle = toggleLanguageEng.Get()) toggle->SetIsOnWithoutNotify(true);
    }
}

}  // namespace TamrokCode
