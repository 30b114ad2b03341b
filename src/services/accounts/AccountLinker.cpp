/*
 * Starts the binding of a guest's game to a Google account, at once where a GPGS_SaveGame exists
 * and otherwise after a later full load. The wait is kept in the static bindWhenLoaded, so a
 * request made by one linker can be carried out by another, provided that one is enabled when
 * TRSave::OnLoadedAll is raised.
 */
#include "services/accounts/AccountLinker.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "foundation/core/TRSave.h"
#include "services/save/GPGS_SaveGame.h"

namespace TamrokCode {

void AccountLinker::Describe(engine::Schema<AccountLinker>& schema) {
    schema.Event("OnGameNeeded", &AccountLinker::OnGameNeeded)
        .Operation("OnClick_LinkToGoogle", &AccountLinker::OnClick_LinkToGoogle);
}

void AccountLinker::OnEnable() {
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] { OnGameLoaded(); });
}

void AccountLinker::OnDisable() {
    loaded_.Reset();
}

void AccountLinker::OnClick_LinkToGoogle() {
    if (GPGS_SaveGame* store = GPGS_SaveGame::TryGetInstance()) {
        store->BindGuestToGoogle_StrictNoExistingCloud();
        return;
    }
    // Binding here would upload a game that is not running: the guest's progress is not in this scene.
    engine::log::Info("no game runs here: the bind waits for the game to be loaded");
    // Set before the event is raised, so a load that a listener starts finds the request waiting.
    bindWhenLoaded.Set(true);
    OnGameNeeded.Raise();
}

void AccountLinker::OnGameLoaded() {
    if (!bindWhenLoaded.Get()) return;
    GPGS_SaveGame* store = GPGS_SaveGame::TryGetInstance();
    if (!store) return;
    // Cleared before the bind, so one request leads to one bind; the return above keeps the
    // request when no store exists yet.
    bindWhenLoaded.Set(false);
    store->BindGuestToGoogle_StrictNoExistingCloud();
}

}  // namespace TamrokCode
