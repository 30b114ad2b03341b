#pragma once

#include "visitors/ghosts/ManagerNpcSetanBase.h"

namespace TamrokCode {

/// A plot's ghost spawner: every `fixSpawnRate` seconds one attempt, which makes a ghost only while the
/// plot is unlocked (polled a second after the start, then every 5 s) and fewer than `maxSpawnNpc` of
/// its ghosts are about. The clock runs whether the plot is unlocked or not.
class ManagerNpcSetan : public ManagerNpcSetanBase {
public:
    static void Describe(engine::Schema<ManagerNpcSetan>& schema);
    /// Seconds from the start to the first poll, and between polls.
    static constexpr float kFirstPollSeconds = 1;
    static constexpr float kPollSeconds = 5;

    void OnStart() override;
    void OnUpdate(float dt) override;

    /// A new spacing of the attempts; the share of the wait already done stays the same.
    void SetCooldown(float newTime);
    /// Reads whether plot `managerIndex` is unlocked.
    void DetectGraveyardUnlocked();

    bool isGraveyardUnlock = false;
    engine::Ref<engine::SceneObject> posisiSetanMengganggu;
    bool isFixSpawnRate = true;
    /// Seconds between attempts.
    float fixSpawnRate = 120;
    /// Seconds gathered towards the next attempt.
    float currentCooldown = 0;

protected:
    bool CanSpawn() const override;
    void HandOver(engine::SceneObject& ghost) override;

private:
    engine::Routine PollUnlock();

    engine::Task polling_;
};

}  // namespace TamrokCode
