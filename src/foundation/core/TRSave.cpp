/*
 * Routes save requests to the one installed target. The public save calls differ only in the
 * SaveRequest they pass to Request, which calls the target directly, so its handler runs before
 * the caller continues.
 */
#include "foundation/core/TRSave.h"

#include "engine/core/Log.h"

namespace TamrokCode {

SaveInstallation& SaveInstallation::operator=(SaveInstallation&& other) noexcept {
    if (this != &other) {
        Reset();
        target_ = other.target_;
        other.target_ = nullptr;
    }
    return *this;
}

void SaveInstallation::Reset() {
    // Only the target still in place is removed: if B was installed after A, ending A's
    // installation leaves B receiving requests.
    if (target_ && TRSave::target_ == target_) TRSave::target_ = nullptr;
    target_ = nullptr;
}

SaveInstallation TRSave::Install(SaveTarget& target) {
    // Only the address is kept, so the target must outlive its installation.
    target_ = &target;
    return SaveInstallation(&target);
}

bool TRSave::HasTarget() {
    return target_ != nullptr;
}

void TRSave::Request(SaveRequest request) {
    if (!target_) {
        engine::log::Debug("save request {} dropped: no save manager", static_cast<int>(request));
        return;
    }
    target_->OnSaveRequested(request);
}

void TRSave::LoadedAll() {
    OnLoadedAll.Raise();
}

void TRSave::SaveAll() {
    Request(SaveRequest::Ordinary);
}

void TRSave::SaveAllByButton() {
    Request(SaveRequest::Forced);
}

void TRSave::SaveSetting() {
    Request(SaveRequest::Settings);
}

void TRSave::SaveRedeemCode() {
    Request(SaveRequest::Ordinary);
}

}  // namespace TamrokCode
