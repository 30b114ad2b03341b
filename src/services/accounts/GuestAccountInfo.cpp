/*
 * Builds the guest notice from two stored preferences and raises it as a text event, at start and
 * again on each TextChanged. The text is not cached and the preferences are not watched, so
 * UpdateInfo has to be called for a changed value to show.
 */
#include "services/accounts/GuestAccountInfo.h"

#include "engine/scene/Schema.h"
#include "engine/text/Localization.h"
#include "progression/PreferenceStore.h"

namespace TamrokCode {

namespace {
constexpr const char* kGuestAccount = "GuestAccount";
constexpr const char* kGuestAccountTR = "GuestAccount_TR";
}  // namespace

void GuestAccountInfo::Describe(engine::Schema<GuestAccountInfo>& schema) {
    schema.Event("OnGuestAccountInfoUpdate", &GuestAccountInfo::OnGuestAccountInfoUpdate)
        .Operation("UpdateInfo", &GuestAccountInfo::UpdateInfo);
}

void GuestAccountInfo::OnStart() {
    textChanged_ = engine::text::Localization::Get().TextChanged.Subscribe([this] { UpdateInfo(); });
    UpdateInfo();
}

void GuestAccountInfo::UpdateInfo() {
    if (OnGuestAccountInfoUpdate.HasListeners()) OnGuestAccountInfoUpdate.Raise(InfoText());
}

std::string GuestAccountInfo::InfoText() {
    const engine::text::Localization& texts = engine::text::Localization::Get();
    // A missing key reads as 0 and gives guest.none; stored values of 1 and 250 give guest.exists
    // filled with "250".
    if (PreferenceStore::GetInt(kGuestAccount, 0) != 1) return texts.Lookup("UI", "guest.none");
    int money = PreferenceStore::GetInt(kGuestAccountTR, 0);
    return texts.Format("UI", "guest.exists", engine::text::FormatArgs::Of(std::to_string(money)));
}

}  // namespace TamrokCode
