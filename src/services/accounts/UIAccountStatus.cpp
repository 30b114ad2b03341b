/*
 * Mirrors GPGS_Auth's sign-in flag into scene events while enabled. The bool carried by either
 * auth event is ignored: Refresh reads isAuthenticated, which GPGS_Auth sets before it raises an
 * ordinary result or a bind confirmation.
 */
#include "services/accounts/UIAccountStatus.h"

#include "engine/scene/Schema.h"
#include "services/accounts/GPGS_Auth.h"

namespace TamrokCode {

void UIAccountStatus::Describe(engine::Schema<UIAccountStatus>& schema) {
    schema.Field("textAccount", &UIAccountStatus::textAccount)
        .Field("signedInText", &UIAccountStatus::signedInText)
        .Event("OnSignedIn", &UIAccountStatus::OnSignedIn)
        .Event("OnGuest", &UIAccountStatus::OnGuest)
        .Operation("Refresh", &UIAccountStatus::Refresh);
}

void UIAccountStatus::OnEnable() {
    // A binding's own sign-in also reports true before the bind is confirmed; the flag tells them apart.
    subscriptions_ += GPGS_Auth::OnAuthFinished.Subscribe([this](bool) { Refresh(); });
    subscriptions_ += GPGS_Auth::OnAuthFinishedBind.Subscribe([this](bool) { Refresh(); });
    // With no text configured, nothing is bound and the label keeps what it holds.
    if (!signedInText.IsEmpty())
        accountText_ = engine::text::BindText([this] { return signedInText.Format({}); },
                                              [this](const std::string& shown) {
                                                  if (engine::ui::UiLabel* label = textAccount.Get())
                                                      label->SetText(shown);
                                              });
    // Changes made while disabled were not heard, so the present state is announced once here.
    Refresh();
}

void UIAccountStatus::OnDisable() {
    subscriptions_.Clear();
    accountText_.Reset();
}

void UIAccountStatus::Refresh() {
    if (GPGS_Auth::isAuthenticated.Get())
        OnSignedIn.Raise();
    else
        OnGuest.Raise();
}

}  // namespace TamrokCode
