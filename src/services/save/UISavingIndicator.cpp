/*
 * Turns the save manager's OnSaving into a timed pair of start and finish events, with
 * isIndicarActive dropping any save that arrives in between.
 */
#include "services/save/UISavingIndicator.h"

#include "foundation/core/WaitForSecondsHelper.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

void UISavingIndicator::Describe(engine::Schema<UISavingIndicator>& schema) {
    schema.Field("indicatorDuration", &UISavingIndicator::indicatorDuration)
        .Event("OnSaving", &UISavingIndicator::OnSaving)
        .Event("OnSavingFinish", &UISavingIndicator::OnSavingFinish)
        .Property("isIndicarActive", &UISavingIndicator::IsShowing)
        .Operation("Instance_OnSaving", &UISavingIndicator::Instance_OnSaving);
}

void UISavingIndicator::OnStart() {
    saving_ = SaveManager::Instance().OnSaving.Subscribe([this] { Instance_OnSaving(); });
}

void UISavingIndicator::Instance_OnSaving() {
    // With the default of 1 second, saves at 0 and 0.5 seconds give one showing that ends at 1.
    if (isIndicarActive) return;
    OnSaving.Raise();
    isIndicarActive = true;
    showing_ = Start(WaitForSecondsHelper::WaitForSecondsWithCallback(indicatorDuration, [this] {
        // Cleared first, so handlers of the finish event already read IsShowing as false.
        isIndicarActive = false;
        OnSavingFinish.Raise();
    }));
}

}  // namespace TamrokCode
