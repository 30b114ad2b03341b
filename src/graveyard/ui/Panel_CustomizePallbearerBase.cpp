/*
 * Keeps two skin pickers and a speed label in step with one station. Set binds the station, fills
 * the widgets through Refresh and then listens to the pickers. A pick is offered to the station,
 * saved if the station's skin changed, and followed by another Refresh, so the widgets show what
 * the station holds rather than what was clicked.
 */
#include "graveyard/ui/Panel_CustomizePallbearerBase.h"

#include "engine/text/Localization.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/TRSave.h"
#include "foundation/data/ItemData.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "progression/customize/Btn_ChangeableItem.h"

namespace TamrokCode {

namespace {
/// A crew's pace in metres a second, with one decimal written as the selected language writes it.
std::string PaceText(float metresPerSecond) {
    // With the pattern given here, a pace of 1.6 reads "1.6 m/s", or "1,6 m/s" in a language with
    // a decimal comma.
    return engine::text::Localization::Get().Format(
        "UI", "pallbearer.pace",
        engine::text::FormatArgs::Of(NumberFormatter::FormatFloat(metresPerSecond, 1)), "{0} m/s");
}
}  // namespace

void Panel_CustomizePallbearerBase::Describe(engine::Schema<Panel_CustomizePallbearerBase>& schema) {
    using Self = Panel_CustomizePallbearerBase;
    schema.Base<PanelBase>()
        .Field("btnSkinBase", &Self::btnSkinBase)
        .Field("btnSkinPerson", &Self::btnSkinPerson)
        .Field("textSkinPersonMoveSpeed", &Self::textSkinPersonMoveSpeed);
}

void Panel_CustomizePallbearerBase::Set(Interactable_PallbearerBase* pallBase) {
    // Cleared first, so that setting a second station does not leave two handlers on each picker.
    pickers_.Clear();
    currentPall = engine::Ref<Interactable_PallbearerBase>(pallBase);
    if (!pallBase) return;
    // Filled before subscribing, so nothing the pickers raise meanwhile is taken for a player's
    // choice.
    Refresh();
    if (Btn_ChangeableItem* picker = btnSkinBase.Get())
        pickers_ += picker->OnItemChanged.Subscribe([this](const ItemData* picked) { OnBasePicked(picked); });
    if (Btn_ChangeableItem* picker = btnSkinPerson.Get())
        pickers_ +=
            picker->OnItemChanged.Subscribe([this](const ItemData* picked) { OnPersonPicked(picked); });
}

void Panel_CustomizePallbearerBase::OnDestroy() {
    pickers_.Clear();
}

void Panel_CustomizePallbearerBase::Refresh() {
    const Interactable_PallbearerBase* station = currentPall.Get();
    if (!station) return;
    if (Btn_ChangeableItem* picker = btnSkinBase.Get()) picker->Set(station->GetSkinBase());
    const ItemData_Skin* crew = station->GettSkinPerson();
    if (Btn_ChangeableItem* picker = btnSkinPerson.Get()) picker->Set(crew);
    // A station without a crew skin shows a pace of 0.
    if (engine::ui::UiLabel* speed = textSkinPersonMoveSpeed.Get())
        speed->SetText(PaceText(crew ? crew->variable1 : 0.0f));
}

void Panel_CustomizePallbearerBase::OnBasePicked(const ItemData* picked) {
    if (Interactable_PallbearerBase* station = currentPall.Get()) {
        const ItemData_Skin* before = station->GetSkinBase();
        // The cast turns a cleared pick, or an item that is not a skin, into null, and the station
        // is given that null.
        station->SetSkinBase(dynamic_cast<const ItemData_Skin*>(picked));
        // Asks the station again instead of comparing with `picked`: choosing the skin already
        // worn, or one the station did not take on, writes no save.
        if (station->GetSkinBase() != before) TRSave::SaveAllByButton();
    }
    Refresh();
}

void Panel_CustomizePallbearerBase::OnPersonPicked(const ItemData* picked) {
    if (Interactable_PallbearerBase* station = currentPall.Get()) {
        const ItemData_Skin* before = station->GettSkinPerson();
        station->SetSkinPerson(dynamic_cast<const ItemData_Skin*>(picked));
        if (station->GettSkinPerson() != before) TRSave::SaveAllByButton();
    }
    // Runs even when the skin stayed the same, to put the picker back to the station's skin; it
    // also updates the pace.
    Refresh();
}

}  // namespace TamrokCode
