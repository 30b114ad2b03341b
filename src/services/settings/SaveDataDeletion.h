#pragma once

#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

/// Deletes everything the player has kept: the account's saved game when signed in, the local file in
/// any case (it would come back at the next start otherwise) and every preference. Saving is off while
/// it runs; a deletion that fails says so and turns saving back on, and one that succeeds closes the
/// game `quitDelay` seconds later, whatever became of the panel that asked for it.
class SaveDataDeletion : public TRSingleton<SaveDataDeletion> {
public:
    static void Describe(engine::Schema<SaveDataDeletion>& schema);

    /// Nothing while a deletion runs or has succeeded.
    void DeleteAll();
    bool IsDeleting() const { return deleting_; }

    /// Seconds between a deletion and the game closing.
    float quitDelay = 3;
    /// Raised with whether everything was deleted.
    engine::EventSlot<bool> OnDeletionFinished;

private:
    void DeleteLocalCopies();
    /// Every preference, persisted at once; false when the store could not be written.
    bool DeletePreferences();
    void Finish(bool deleted);

    bool deleting_ = false;
    engine::Task quitting_;
};

}  // namespace TamrokCode
