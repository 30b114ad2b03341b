#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/WorldLocal.h"

namespace TamrokCode {

/// The action of the button that keeps a guest's progress on an account that holds none yet. The bind
/// runs where the game runs, since it uploads the game as it stands: pressed where no save storage
/// is (the menu), it asks for the game (OnGameNeeded) and the linker of the scene that loads the game
/// binds once that load is complete.
class AccountLinker : public engine::Component {
public:
    static void Describe(engine::Schema<AccountLinker>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the bind on the scene's save storage, or asks for the game first.
    void OnClick_LinkToGoogle();

    /// A bind asked for where no game ran, waiting for the next completed load; false in a new world.
    static inline WorldLocal<bool> bindWhenLoaded{false};
    engine::EventSlot<> OnGameNeeded;

private:
    void OnGameLoaded();

    engine::Subscription loaded_;
};

}  // namespace TamrokCode
