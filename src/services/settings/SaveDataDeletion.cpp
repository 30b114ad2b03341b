/*
 * Deletes in stages, each begun only when the one before it succeeded: the cloud copy, the local
 * file, then the preferences. The outcome goes to Finish, which either schedules the quit or turns
 * saving on again, and then raises the result. The deleting_ flag is set at the start and cleared
 * only on failure, so a failed run can be tried again while a successful one blocks further calls
 * until the game closes.
 */
#include "services/settings/SaveDataDeletion.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "progression/PreferenceStore.h"
#include "services/save/GPGS_SaveGame.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

void SaveDataDeletion::Describe(engine::Schema<SaveDataDeletion>& schema) {
    using Self = SaveDataDeletion;
    schema.Field("quitDelay", &Self::quitDelay)
        .Event("OnDeletionFinished", &Self::OnDeletionFinished)
        .Property("isDeleting", &Self::IsDeleting)
        .Operation("DeleteAll", &Self::DeleteAll);
}

void SaveDataDeletion::DeleteAll() {
    if (deleting_) return;
    deleting_ = true;
    // Saving goes off before anything is deleted, so that a save made meanwhile cannot bring the
    // data back.
    if (SaveManager* save = SaveManager::TryGetInstance()) save->DisableSaving();
    TRNotification::ShowNotification(UIText("Deleting account! Wait until game close automatically"),
                                     NOTIF_TYPE::WARNING);
    // The account's copy goes first: when it cannot be deleted, nothing else is.
    GPGS_SaveGame* store = GPGS_SaveGame::TryGetInstance();
    if (store && store->isAuthenticated) {
        // Goes on only if the Ref still yields this object when the answer comes.
        store->DeleteCloudCopy([self = engine::Ref<SaveDataDeletion>(this)](bool deleted) {
            if (SaveDataDeletion* deletion = self.Get()) {
                if (deleted)
                    deletion->DeleteLocalCopies();
                else
                    deletion->Finish(false);
            }
        });
        return;
    }
    DeleteLocalCopies();
}

void SaveDataDeletion::DeleteLocalCopies() {
    bool deleted = true;
    if (GPGS_SaveGame* store = GPGS_SaveGame::TryGetInstance()) deleted = store->DeleteLocalFile();
    // A file that stays keeps the settings with it: a failed deletion leaves the game as it was.
    if (deleted) deleted = DeletePreferences();
    Finish(deleted);
}

// Having no store counts as success, since there is nothing to delete.
bool SaveDataDeletion::DeletePreferences() {
    engine::Preferences* preferences = PreferenceStore::Get();
    if (!preferences) return true;
    preferences->DeleteAll();
    return preferences->Save();
}

void SaveDataDeletion::Finish(bool deleted) {
    if (deleted) {
        engine::log::Info("saved data deleted; the game closes in {} s", quitDelay);
        // What was written meanwhile (a language chosen, a load's own entries) goes as well.
        quitting_ = After(quitDelay, [this] {
            DeletePreferences();
            engine::World::Current().Quit();
        });
    } else {
        deleting_ = false;
        engine::log::Warn("the saved data could not be deleted; saving is on again");
        TRNotification::ShowNotification(UIText("deleteSave.failed"), NOTIF_TYPE::ERROR);
        if (SaveManager* save = SaveManager::TryGetInstance()) save->EnableSaving();
    }
    // Raised after deleting_ is settled, so a listener that reads IsDeleting sees true after
    // success and false after failure.
    OnDeletionFinished.Raise(deleted);
}

}  // namespace TamrokCode
