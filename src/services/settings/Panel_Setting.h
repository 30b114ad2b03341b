#pragma once

#include "engine/core/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "foundation/ui/LanguageToggles.h"
#include "foundation/ui/PanelBase.h"
#include "services/settings/SettingManager.h"

namespace TamrokCode {

/// The settings panel (Escape): the language, the look sensitivity and the graphics, the account block
/// (the keeper's name, whether he is signed in, the bind button for a guest), the way to the redeem
/// panel, deleting every saved thing behind two questions, and quitting.
class Panel_Setting : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_Setting>& schema);
    /// Takes the settings manager, makes the language toggles from `languageRowTemplate` (else takes the
    /// two given), listens to them and to the settings, and shows them.
    void OnStart() override;

    void Release_CameraSensitivity();
    void Release_PresetQuality();
    void Release_RenderQuality();
    void Release_RenderResolution();
    void Release_RenderDistance();
    /// Shows the preset slider at custom, without notification.
    void UISetPresetToCustom();
    /// Asks twice, then deletes every saved thing; the game closes once that is done.
    void DeleteSave();
    /// The five sliders show the manager's values, without notification.
    void UpdateUI();
    /// The keeper's name, whether he is signed in, and the bind button only for a guest.
    void SetAccountUI();
    /// The redeem panel, over this one.
    void OpenRedeemCode();

    engine::Ref<engine::ui::UiToggle> toggleLanguageIndo;
    engine::Ref<engine::ui::UiToggle> toggleLanguageEng;
    /// A toggle row made once per offered language under `languageRowParent`; those of "id" and "en"
    /// become `toggleLanguageIndo` and `toggleLanguageEng`.
    engine::Ref<engine::SceneObject> languageRowTemplate;
    engine::Ref<engine::SceneObject> languageRowParent;
    engine::Ref<engine::ui::UiSlider> sliderCameraSensitivity;
    engine::Ref<engine::ui::UiSlider> sliderPresetQuality;
    engine::Ref<engine::ui::UiSlider> sliderRenderResolution;
    engine::Ref<engine::ui::UiSlider> sliderRenderQuality;
    engine::Ref<engine::ui::UiSlider> sliderRenderDistance;
    engine::Ref<engine::SceneObject> buttonBindAccount;
    engine::Ref<engine::ui::UiLabel> textPlayerName;
    engine::Ref<engine::ui::UiLabel> textSignInStatus;
    engine::text::LocalizedString signedInText;
    engine::text::LocalizedString notSignedInText;
    engine::Ref<SettingManager> settingManager;

private:
    /// Applies a custom slider's value with notification; a value that changed makes the preset custom.
    void ReleaseCustom(const engine::Ref<engine::ui::UiSlider>& slider,
                       void (SettingManager::*set)(float, bool));

    LanguageToggles languages_;
    engine::Subscriptions subscriptions_;
    engine::Subscription statusText_;
};

}  // namespace TamrokCode
