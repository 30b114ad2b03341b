#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/ai/FsmBaseNpcPelayat.h"
#include "foundation/core/ai/NpcAnimation.h"
#include "graveyard/graves/Lahat_Status.h"
#include "graveyard/hearse/MobilJenazah.h"

namespace engine::animation {
class Animator;
}

namespace TamrokCode {

class CharacterSkinChanger;
class DataPelayat;
class Interactable_Lahat;
class ItemData_Bunga;
class ItemData_Skin;
class NgantriManager;
class NpcPelayat;
class NpcPelayatManager;
class TokoBungaManager;

/// The animations of a couple mourner: the shared gestures and the queueing pose.
class NpcPelayatAnimation : public NpcGestureAnimation {
public:
    static void Describe(engine::Schema<NpcPelayatAnimation>& schema);
    void AnimationIdleNgantri1() { CallAnimation("Idle Ngantri 1", 1); }
};

/// Arriving: a state nothing enters.
class NpcPelayatStateDatang : public FsmBaseNpcPelayat<NpcPelayat> {
public:
    void EnterState(NpcPelayat& owner) override;
};

/// Queueing in the couples' line by the stall: the man joins it, the woman stands behind him.
class NpcPelayatStateNgantri : public FsmBaseNpcPelayat<NpcPelayat> {
public:
    void EnterState(NpcPelayat& owner) override;
    void Update(NpcPelayat& owner) override;
    void ExitState(NpcPelayat& owner) override;
};

/// At the head of the couples' line, waiting until the man's patience runs out.
class NpcPelayatStateNungguBeli : public FsmBaseNpcPelayat<NpcPelayat> {
public:
    void EnterState(NpcPelayat& owner) override;
    void Update(NpcPelayat& owner) override;
    void ExitState(NpcPelayat& owner) override;
};

/// Visiting a covered grave: lays or strews the flowers it carries, stays a few seconds.
class NpcPelayatStateMelayat : public FsmBaseNpcPelayat<NpcPelayat> {
public:
    void EnterState(NpcPelayat& owner) override;
    void Update(NpcPelayat& owner) override;
    void ExitState(NpcPelayat& owner) override;
};

/// Walking home, where the figure is destroyed.
class NpcPelayatStatePulang : public FsmBaseNpcPelayat<NpcPelayat> {
public:
    void EnterState(NpcPelayat& owner) override;
    void Update(NpcPelayat& owner) override;
    void ExitState(NpcPelayat& owner) override;
};

/// One of a couple of mourners: the man leads, the woman follows him. A couple queues in its own line
/// by the stall until the man's patience runs out, or visits an active grave and lays or strews the
/// flowers it brought; both walk home and vanish. A woman whose man has gone or moved on follows his
/// state, or goes home.
class NpcPelayat : public NpcStateMachine<NpcPelayat> {
public:
    static void Describe(engine::Schema<NpcPelayat>& schema);
    /// Metres behind the man (along the world's -Z) where the woman keeps.
    static constexpr float kFollowDistance = 0.7f;
    /// Seconds between the woman's checks on the man.
    static constexpr float kFollowSeconds = 0.3f;
    /// Seconds a laid flower lies on the grave.
    static constexpr float kLaidFlowerSeconds = 30;

    NpcPelayat();
    void OnStart() override;
    void OnDestroy() override;

    void ChangeStateToNgantri() { TransitionToState(stateNgantri); }
    void ChangeStateToNungguBeli() { TransitionToState(stateNungguBeli); }
    void ChangeStateToMelayat() { TransitionToState(stateMelayat); }
    void ChangeStateToDatang() { TransitionToState(stateDatang); }
    void ChangeStateToPulang() { TransitionToState(statePulang); }
    /// Ngantri or Melayat with equal chance.
    void RandomStartState();
    /// Ngantri with `startNgantriProbability`, else Melayat.
    void RandomizeNgantriState();
    /// The man sends the woman to the same state; nothing while he has no partner.
    void ChangeStateNpcCewekToNungguBeli();
    void ChangeStateNpcCewekToMelayat();
    void ChangeStateNpcCewekToPulang();
    void SlowEffect(float percent);
    void ResetSpeed();
    /// The man's agent joins or leaves the couples' line; the woman never joins.
    void AddToNgantriManager();
    void RemoveFromNgantriManager();
    /// The line exists and this figure heads it.
    bool CheckNpcAntrianPertama() const;
    /// Turns about the vertical axis toward `position`; nothing closer than 1e-5 m.
    void LookAtY(engine::Vec3 position);

    /// The other member of the couple, or nothing.
    NpcPelayat* Partner() const;
    /// A booked visit point is held.
    bool HoldsVisitPoint() const { return currentPointLahat.Get() != nullptr; }
    bool IsInLine() const;

    engine::Ref<NpcPelayatManager> pelayatManager;
    engine::Ref<TokoBungaManager> tokoBungaManager;
    engine::Ref<NgantriManager> ngantriManager;
    engine::Ref<CharacterSkinChanger> skinChanger;
    engine::Ref<NpcPelayatAnimation> anim;
    engine::Ref<engine::animation::Animator> animator;
    std::string nameState;
    bool isStartNgantriState = false;
    float startNgantriProbability = 0.7f;
    /// Chance that a couple going straight to a grave brings flowers of its own.
    float bringFlowerProbability = 0.6f;
    const DataPelayat* currentDataTypePelayat = nullptr;
    const ItemData_Skin* currentSkinData = nullptr;
    engine::Ref<engine::SceneObject> posisiMasukPagar;
    engine::Ref<engine::SceneObject> currentPosisiKuburan;
    engine::Ref<engine::SceneObject> posisiPulang;
    engine::Ref<engine::SceneObject> posisiTaburBunga;
    engine::Ref<engine::SceneObject> posisiNaruhBungaSpawn;
    SecondsRange rateDurationCapekNgantri{20, 40};
    SecondsRange rateDurationMelayat{3, 7};
    int timeForcePulang = 3000;
    const ItemData_Bunga* currentBungaType = nullptr;
    bool isAlreadyBuyProduct = false;
    bool isMale = true;
    bool isSpecialNpc = false;
    /// The man at 0, the woman at 1; the same in both figures.
    std::vector<engine::Ref<NpcPelayat>> coupleNpcPelayat;
    engine::Ref<engine::SceneObject> transformParentModel;
    std::string handTransformName = "mixamorig:RightHand";
    engine::Ref<engine::SceneObject> handNpc;
    engine::Ref<engine::SceneObject> objBungaDiTangan;
    engine::Ref<Interactable_Lahat> currentLahatVisit;
    engine::Ref<engine::SceneObject> currentPointLahat;
    bool isLahatCanBeVisit = true;
    float originalSpeed = 0;
    engine::EventSlot<> OnSlowSetanOn;
    engine::EventSlot<> OnSlowSetanOff;

    NpcPelayatStateNgantri stateNgantri;
    NpcPelayatStateNungguBeli stateNungguBeli;
    NpcPelayatStateMelayat stateMelayat;
    NpcPelayatStatePulang statePulang;
    NpcPelayatStateDatang stateDatang;

private:
    friend class NpcPelayatStateNgantri;
    friend class NpcPelayatStateNungguBeli;
    friend class NpcPelayatStateMelayat;
    friend class NpcPelayatStatePulang;

    void Dress();
    void FindHand();
    void PickFlower();
    void HoldFlower();
    void LayFlowers();
    /// Hands clasped while standing in line, free while the line moves up.
    void KeepQueuePose();
    void EndGesture();
    void ReleaseVisitPoint();
    void StopTasks();
    /// The state a woman keeps in step with; nothing for the man.
    FsmBaseNpcPelayat<NpcPelayat>* PartnerState();
    engine::Routine TaskNgantri();
    engine::Routine TaskCapekNgantri();
    engine::Routine TaskNungguBeli();
    engine::Routine TaskMelayat();
    engine::Routine TaskMelayatFailSafe();
    engine::Routine TaskCekLahatAktif();
    engine::Routine TaskPulang();
    engine::Routine TaskSetNpcCewekDiSampingCowok();
    engine::Routine TaskMenghadapKeTempatAntrian();
    engine::Routine TaskLocomotionAgain();

    engine::Task ctsTaskNgantri;
    engine::Task ctsTaskNungguBeli;
    engine::Task ctsTaskCapekNgantri;
    engine::Task ctsTaskMelayat;
    engine::Task ctsTaskMelayatFailSafe;
    engine::Task ctsTaskPulang;
    engine::Task ctsTaskSetNpcCewekDiSampingCowok;
    engine::Task ctsTaskMenghadapKeTempatAntrian;
    engine::Task ctsTaskCekLahatAktif;
    engine::Task locomotionAgain_;
    engine::Subscription graveState_;
    bool gone_ = false;
    bool queuePose_ = false;
};

}  // namespace TamrokCode
