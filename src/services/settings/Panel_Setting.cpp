/*
 * Links the settings panel's controls to SettingManager, which holds the actual values. A released
 * slider passes its value to the manager, and UpdateUI or the manager's events bring the sliders
 * back in line with it. Sliders are written without notification, so a refresh is not taken for
 * player input. The panel also shows the player's name and sign-in state, and starts the deletion
 * of the save after two confirmations.
 */
#include "services/settings/Panel_Setting.h"

#include <array>

#include "engine/text/Localization.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/TRPopUp.h"
#include "services/accounts/GPGS_Auth.h"
#include "services/settings/SaveDataDeletion.h"

namespace TamrokCode {

void Panel_Setting::Describe(engine::Schema<Panel_Setting>& schema) {
    using Self = Panel_Setting;
    schema.Base<PanelBase>()
        .Field("toggleLanguageIndo", &Self::toggleLanguageIndo)
        .Field("toggleLanguageEng", &Self::toggleLanguageEng)
        .Field("languageRowTemplate", &Self::languageRowTemplate)
        .Field("languageRowParent", &Self::languageRowParent)
        .Field("sliderCameraSensitivity", &Self::sliderCameraSensitivity)
        .Field("sliderPresetQuality", &Self::sliderPresetQuality)
        .Field("sliderRenderResolution", &Self::sliderRenderResolution)
        .Field("sliderRenderQuality", &Self::sliderRenderQuality)
        .Field("sliderRenderDistance", &Self::sliderRenderDistance)
        .Field("buttonBindAccount", &Self::buttonBindAccount)
        .Field("textPlayerName", &Self::textPlayerName)
        .Field("textSignInStatus", &Self::textSignInStatus)
        .Field("signedInText", &Self::signedInText)
        .Field("notSignedInText", &Self::notSignedInText)
        .Field("settingManager", &Self::settingManager)
        .Operation("Release_CameraSensitivity", &Self::Release_CameraSensitivity)
        .Operation("Release_PresetQuality", &Self::Release_PresetQuality)
        .Operation("Release_RenderQuality", &Self::Release_RenderQuality)
        .Operation("Release_RenderResolution", &Self::Release_RenderResolution)
        .Operation("Release_RenderDistance", &Self::Release_RenderDistance)
        .Operation("UISetPresetToCustom", &Self::UISetPresetToCustom)
        .Operation("DeleteSave", &Self::DeleteSave)
        .Operation("UpdateUI", &Self::UpdateUI)
        .Operation("SetAccountUI", &Self::SetAccountUI)
        .Operation("OpenRedeemCode", &Self::OpenRedeemCode);
}

void Panel_Setting::OnStart() {
    // Must come first: the language callback, UpdateUI and the release methods all reach the
    // manager through this reference, and it replaces whatever the field held before.
    settingManager = engine::Ref<SettingManager>(&SettingManager::Instance());
    SettingManager& settings = *settingManager.Get();
    subscriptions_ +=
        settings.OnLocaleSet.Subscribe([this](const std::string& code) { languages_.Show(code); });
    languages_.Take(languageRowTemplate, languageRowParent, toggleLanguageIndo, toggleLanguageEng);
    // A chosen row only tells the manager; the rows are redrawn from OnLocaleSet, so a language
    // set elsewhere shows here in the same way.
    languages_.OnChosen([this](const std::string& code) {
        if (SettingManager* manager = settingManager.Get()) manager->SetLanguage(code);
    });
    UpdateUI();
    SetAccountUI();
    // The subscription above reports only later changes, so the current language is shown once by
    // hand.
    languages_.Show(settings.localeSelected);
    // The three custom-value events ignore the new value and only move the preset slider, since
    // any of them means the preset no longer describes the settings.
    subscriptions_ += settings.OnCustomRenderDistanceSet.Subscribe([this](int) { UISetPresetToCustom(); });
    subscriptions_ += settings.OnCustomRenderResolutionSet.Subscribe([this](int) { UISetPresetToCustom(); });
    subscriptions_ += settings.OnCustomRenderQualitySet.Subscribe([this](int) { UISetPresetToCustom(); });
    subscriptions_ += GPGS_Auth::OnAuthFinishedBind.Subscribe([this](bool bound) {
        // A failed binding leaves the account display as it was.
        if (bound) SetAccountUI();
    });
}

void Panel_Setting::Release_CameraSensitivity() {
    if (SettingManager* settings = settingManager.Get(); settings && sliderCameraSensitivity.Get())
        settings->SetCameraSensitifity(sliderCameraSensitivity->Value());
}

void Panel_Setting::Release_PresetQuality() {
    if (SettingManager* settings = settingManager.Get(); settings && sliderPresetQuality.Get())
        settings->SetPresetQuality(sliderPresetQuality->Value());
    // A preset can change the custom values too, so every slider is read back from the manager,
    // not just the one released.
    UpdateUI();
}

void Panel_Setting::Release_RenderQuality() {
    ReleaseCustom(sliderRenderQuality, &SettingManager::SetRenderQuality);
}

void Panel_Setting::Release_RenderResolution() {
    ReleaseCustom(sliderRenderResolution, &SettingManager::SetRenderResolution);
}

void Panel_Setting::Release_RenderDistance() {
    ReleaseCustom(sliderRenderDistance, &SettingManager::SetRenderDistance);
}

// Shared by the three custom sliders, which differ only in the slider and the setter passed in. A
// missing manager or slider makes the release do nothing.
void Panel_Setting::ReleaseCustom(const engine::Ref<engine::ui::UiSlider>& slider,
                                  void (SettingManager::*set)(float, bool)) {
    SettingManager* settings = settingManager.Get();
    const engine::ui::UiSlider* released = slider.Get();
    if (!settings || !released) return;
    // Reads the manager afresh at each call, so the same function gives the values before and
    // after the setter.
    auto values = [settings] {
        return std::array{settings->customRenderQuality, settings->customRenderResolution,
                          settings->customRenderDistance};
    };
    // Taken before the setter runs. If quality, resolution and distance are 2, 1, 3 and the
    // quality slider is released at 2 again, the arrays match and the preset stays; released at 1,
    // they differ and the preset becomes custom.
    const auto before = values();
    (settings->*set)(released->Value(), false);
    // Values of the player's own are no preset's: with the preset custom they are stored as they are and a
    // load brings them back instead of the preset's.
    if (values() != before) settings->SetPresetQuality(static_cast<float>(SettingManager::kCustomPreset));
}

// Moves only the slider; the manager's own preset is changed in ReleaseCustom.
void Panel_Setting::UISetPresetToCustom() {
    if (engine::ui::UiSlider* slider = sliderPresetQuality.Get())
        slider->SetValueWithoutNotify(static_cast<float>(SettingManager::kCustomPreset));
}

void Panel_Setting::UpdateUI() {
    const SettingManager* settings = settingManager.Get();
    // Without a manager the sliders keep their positions instead of falling to zero.
    if (!settings) return;
    auto show = [](const engine::Ref<engine::ui::UiSlider>& slider, float value) {
        // A notifying write could come back as a release and store values the player never chose.
        if (engine::ui::UiSlider* shown = slider.Get()) shown->SetValueWithoutNotify(value);
    };
    show(sliderCameraSensitivity, settings->cameraSensitifitySet);
    show(sliderRenderQuality, static_cast<float>(settings->customRenderQuality));
    show(sliderRenderResolution, static_cast<float>(settings->customRenderResolution));
    show(sliderRenderDistance, static_cast<float>(settings->customRenderDistance));
    show(sliderPresetQuality, static_cast<float>(settings->qualityPreset));
}

void Panel_Setting::SetAccountUI() {
    const Player::PlayerManager* hub = Player::PlayerManager::instance().Get();
    // With no player manager the label is emptied, so no earlier name lingers.
    if (engine::ui::UiLabel* name = textPlayerName.Get()) name->SetText(hub ? hub->GetPlayerName() : "");
    const bool signedIn = GPGS_Auth::isAuthenticated.Get();
    if (engine::ui::UiLabel* status = textSignInStatus.Get()) {
        // The binding is kept in statusText_, and each call replaces it, so the label follows
        // either the signed-in or the signed-out text, not both.
        statusText_ = engine::text::BindText(
            signedIn ? signedInText : notSignedInText,
            [label = engine::Ref<engine::ui::UiLabel>(status)](const std::string& text) {
                if (engine::ui::UiLabel* shown = label.Get()) shown->SetText(text);
            });
    }
    // Binding is offered only while the player is not signed in.
    if (engine::SceneObject* bind = buttonBindAccount.Get()) bind->SetActive(!signedIn);
}

void Panel_Setting::OpenRedeemCode() {
    PanelsManager::Instance().OpenPanelRedeemCode();
}

void Panel_Setting::DeleteSave() {
    // All four texts are looked up before the first question opens; the second question uses the
    // copies captured by the first callback.
    const std::string title = UIText("Delete Save Data");
    const std::string detail =
        UIText("Are you sure you want to delete all save data? This action cannot be undone.");
    const std::string warningTitle = UIText("WARNING!!!");
    const std::string warningDetail = UIText("Will Delete All Save Data.");
    // The questions and the deletion hold nothing of the panel: closing it changes neither.
    TRPopUp::OpenPanelConfirmationYesNo(title, detail, [warningTitle, warningDetail](bool sure) {
        // Answering no to either question ends the chain with nothing deleted.
        if (!sure) return;
        TRPopUp::OpenPanelConfirmationYesNo(warningTitle, warningDetail, [](bool certain) {
            // Reached only after two yes answers; the deletion object is fetched at this moment,
            // not held while the questions are open.
            if (certain) SaveDataDeletion::Instance().DeleteAll();
        });
    });
}

}  // namespace TamrokCode
