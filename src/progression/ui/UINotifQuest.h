#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

namespace Quest {
class QuestManager;
}

/// The badge on the quest button: lit while a completed quest waits to be claimed, after every
/// completion, claim and load.
class UINotifQuest : public engine::Component {
public:
    static void Describe(engine::Schema<UINotifQuest>& schema);
    void OnStart() override;

    void UpdateNotif();
    bool IsActiveNotif() const;

    engine::Ref<Quest::QuestManager> questManager;
    engine::Ref<engine::SceneObject> objNotif;

private:
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode
