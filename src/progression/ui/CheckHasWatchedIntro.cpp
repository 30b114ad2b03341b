/*
 * Chooses between two scene events from one stored preference, and leaves the loading itself to
 * whatever is bound to them.
 */
#include "progression/ui/CheckHasWatchedIntro.h"

#include "progression/PreferenceStore.h"
#include "progression/ui/HasWatchedIntro.h"

namespace TamrokCode {

void CheckHasWatchedIntro::Describe(engine::Schema<CheckHasWatchedIntro>& schema) {
    schema.Event("LoadGameplay", &CheckHasWatchedIntro::LoadGameplay)
        .Event("LoadIntro", &CheckHasWatchedIntro::LoadIntro)
        .Operation("Play", &CheckHasWatchedIntro::Play);
}

void CheckHasWatchedIntro::Play() {
    // A preference never written reads as 0 and so leads to the intro.
    if (PreferenceStore::GetInt(HasWatchedIntro::kPreference, 0) == 1)
        LoadGameplay.Raise();
    else
        LoadIntro.Raise();
}

}  // namespace TamrokCode
