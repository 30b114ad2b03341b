/*
 * Writes and saves the preference that CheckHasWatchedIntro reads, as soon as this component
 * starts.
 */
#include "progression/ui/HasWatchedIntro.h"

#include "progression/PreferenceStore.h"

namespace TamrokCode {

void HasWatchedIntro::Describe(engine::Schema<HasWatchedIntro>&) {}

void HasWatchedIntro::OnStart() {
    PreferenceStore::SetIntAndSave(kPreference, 1);
}

}  // namespace TamrokCode
