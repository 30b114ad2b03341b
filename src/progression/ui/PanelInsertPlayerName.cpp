/*
 * Takes the player's name from a text field, keeps it within a length limit and passes it to the
 * player hub. Every change of the text runs CheckInputedName, which also decides whether the OK
 * button can be pressed.
 */
#include "progression/ui/PanelInsertPlayerName.h"

#include "engine/core/Log.h"
#include "engine/ui/TextLayout.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode {

void PanelInsertPlayerName::Describe(engine::Schema<PanelInsertPlayerName>& schema) {
    using Self = PanelInsertPlayerName;
    schema.Base<PanelBase>()
        .Field("inputName", &Self::inputName)
        .Field("btnSetOk", &Self::btnSetOk)
        .Field("MaxNameLength", &Self::MaxNameLength)
        .Operation("CheckInputedName", &Self::CheckInputedName)
        .Operation("SetOk", &Self::SetOk);
}

void PanelInsertPlayerName::OnStart() {
    engine::ui::UiTextField* field = inputName.Get();
    if (!field) return;
    field->maxLength = MaxNameLength;
    valueChanged_ =
        field->OnValueChanged.Subscribe([this](const std::string& text) { CheckInputedName(text); });
    // Run once by hand, since text already in the field raises no change; this sets the button's
    // first state.
    CheckInputedName(field->Text());
    // The card exists only to take a name: typing can start at once (on phones the keyboard opens).
    field->Focus();
}

void PanelInsertPlayerName::CheckInputedName(const std::string& text) {
    engine::ui::UiTextField* field = inputName.Get();
    // Length is counted in code points, not bytes, so an accented letter is never cut in half.
    // With a limit of 12, a pasted text of 15 keeps its first 12.
    if (field && engine::ui::CountCodepoints(text) > MaxNameLength)
        field->SetText(engine::ui::FirstCodepoints(text, MaxNameLength));
    // Reads the field again rather than `text`, which may be the version before trimming.
    if (engine::ui::UiButton* ok = btnSetOk.Get()) ok->SetInteractable(!TypedName().empty());
}

void PanelInsertPlayerName::SetOk() {
    std::string name = TypedName();
    // SetOk is also an operation the scene can call without the button, so the empty name is
    // checked here too and the panel stays open.
    if (name.empty()) {
        TRNotification::ShowNotification(UIText("Insert Player Name!"), NOTIF_TYPE::WARNING);
        return;
    }
    if (Player::PlayerManager* hub = Player::PlayerManager::instance().Get())
        hub->SetPlayerName(name);
    else
        engine::log::Warn("player name \"{}\" not kept: no player hub in the scene", name);
    ClosePanel();
}

std::string PanelInsertPlayerName::TypedName() const {
    const engine::ui::UiTextField* field = inputName.Get();
    return field ? field->Text() : std::string();
}

}  // namespace TamrokCode
