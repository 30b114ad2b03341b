#pragma once
// What both kinds of ghost share: the four states (walk in, haunt, walk home, flee), their tasks on the
// shared walker, the haunting spot drawn round a point and kept to, the stone that sends a ghost off and
// its leaving the spawner's list. The owner T adds what its haunt does.
//
// T provides: `static constexpr std::array<const char*, 4> kStateNames` (the states' names for
// `nameState`, in the order arrive, haunt, home, flee); `static constexpr float kHauntRadius` (metres
// round the haunting point); `engine::SceneObject* HauntPoint() const`; `ManagerNpcSetanBase*
// Spawner() const`; `void KenaLemparBawang()` (a stone hit it); and the haunt's steps `StartHaunt()`
// (arrived at the spot), `WhileHaunting()` (every frame of the haunting state), `TriggerWhileHaunting(
// contact)` (something other than a stone entered its trigger), `EndHaunt()` (the haunting state is left)
// and `Fled()` (it turned to flee).

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/ai/FsmBaseNpcPelayat.h"
#include "visitors/ghosts/ManagerNpcSetanBase.h"
#include "visitors/ghosts/NpcSetanAnimation.h"

namespace TamrokCode {

/// Whether the other party of a contact is a thrown stone.
bool IsThrownStone(const engine::Contact& contact);

/// Walking in to the arrival point, then haunting. A stone sends the ghost off.
template <typename T>
class NpcSetanStateDatangOf : public FsmBaseNpcPelayat<T> {
public:
    void EnterState(T& owner) override {
        owner.EnterLog(0);
        owner.ctsTaskDatang = owner.Start(owner.TaskDatang());
    }
    void Update(T& owner) override { owner.UpdateLocomotion(); }
    void OnTriggerEnter(T& owner, const engine::Contact& other) override { owner.TriggerKenaBawang(other); }
    void ExitState(T& owner) override { owner.ctsTaskDatang.Cancel(); }
};

/// Walking to a spot near the haunting point and haunting there until a stone hits it. Leaving the
/// state ends the haunt, whether it had started or not.
template <typename T>
class NpcSetanStateMenggangguOf : public FsmBaseNpcPelayat<T> {
public:
    void EnterState(T& owner) override {
        owner.EnterLog(1);
        owner.ctsTaskMengganggu = owner.Start(owner.TaskMengganggu());
    }
    void Update(T& owner) override {
        owner.UpdateLocomotion();
        owner.HauntFrame();
    }
    void OnTriggerEnter(T& owner, const engine::Contact& other) override {
        if (IsThrownStone(other))
            owner.KenaLemparBawang();
        else
            owner.HauntContact(other);
    }
    void ExitState(T& owner) override {
        owner.HauntEnd();
        owner.ctsTaskMengganggu.Cancel();
    }
};

/// Walking home to the exit point, where the ghost vanishes. Nothing enters it of itself.
template <typename T>
class NpcSetanStatePulangOf : public FsmBaseNpcPelayat<T> {
public:
    void EnterState(T& owner) override {
        owner.EnterLog(2);
        owner.ctsTaskPulang = owner.Start(owner.TaskPulang());
    }
    void Update(T& owner) override { owner.UpdateLocomotion(); }
    void OnTriggerEnter(T& owner, const engine::Contact& other) override { owner.TriggerKenaBawang(other); }
    void ExitState(T& owner) override { owner.ctsTaskPulang.Cancel(); }
};

/// Fleeing to the exit point after a stone hit it, where the ghost vanishes; stones no longer count.
template <typename T>
class NpcSetanStateKaburOf : public FsmBaseNpcPelayat<T> {
public:
    void EnterState(T& owner) override {
        owner.EnterLog(3);
        owner.ctsTaskKabur = owner.Start(owner.TaskKabur());
    }
    void Update(T& owner) override { owner.UpdateLocomotion(); }
    void ExitState(T& owner) override { owner.ctsTaskKabur.Cancel(); }
};

/// A ghost on the shared walker: it enters its arriving state and plays "Locomotion 1" when it first
/// runs, and leaves its spawner's list when it is disabled or destroyed.
template <typename T>
class NpcSetanBase : public NpcStateMachine<T> {
public:
    static void Describe(engine::Schema<NpcSetanBase>& schema) {
        schema.template Base<NpcWalker>()
            .Field("nameState", &NpcSetanBase::nameState)
            .Field("animation", &NpcSetanBase::animation)
            .Field("posisiDatang", &NpcSetanBase::posisiDatang)
            .Field("posisiPulangKabur", &NpcSetanBase::posisiPulangKabur)
            .Field("vfxHauntAsap", &NpcSetanBase::vfxHauntAsap)
            .Field("vfxKenaLemparBawang", &NpcSetanBase::vfxKenaLemparBawang)
            .Property("isHaunting", &NpcSetanBase::IsHaunting)
            .Property("isFleeing", &NpcSetanBase::IsFleeing)
            .Operation("ChangeStateToDatang", &NpcSetanBase::ChangeStateToDatang)
            .Operation("ChangeStateToMengganggu", &NpcSetanBase::ChangeStateToMengganggu)
            .Operation("ChangeStateToPulang", &NpcSetanBase::ChangeStateToPulang)
            .Operation("ChangeStateToKabur", &NpcSetanBase::ChangeStateToKabur);
    }

    void OnStart() override {
        this->TransitionToState(stateDatang);
        if (NpcSetanAnimation* anim = animation.Get()) anim->AnimationLocomotion1();
    }
    /// A ghost that goes while it haunts ends its haunt first, so nobody stays slowed by it.
    void OnEnable() override { left_ = false; }
    void OnDisable() override { Leave(); }
    void OnDestroy() override { Leave(); }

    void ChangeStateToDatang() { this->TransitionToState(stateDatang); }
    void ChangeStateToMengganggu() { this->TransitionToState(stateMengganggu); }
    void ChangeStateToPulang() { this->TransitionToState(statePulang); }
    /// Flees; nothing when already fleeing, so a ghost flees, and is reported, once.
    void ChangeStateToKabur() {
        if (IsFleeing()) return;
        this->TransitionToState(stateKabur);
        Self().Fled();
    }
    /// A stone in the contact makes the ghost flee.
    void TriggerKenaBawang(const engine::Contact& other) {
        if (IsThrownStone(other)) Self().KenaLemparBawang();
    }

    /// In the haunting state: walking to its spot or haunting there.
    bool IsHaunting() const { return this->CurrentState() == &stateMengganggu; }
    bool IsFleeing() const { return this->CurrentState() == &stateKabur; }

    /// The class name of the current state, for inspection.
    std::string nameState;
    engine::Ref<NpcSetanAnimation> animation;
    engine::Ref<engine::SceneObject> posisiDatang;
    engine::Ref<engine::SceneObject> posisiPulangKabur;
    /// The smoke shown while it haunts.
    engine::Ref<engine::SceneObject> vfxHauntAsap;
    /// Shown when a stone hits it.
    engine::Ref<engine::SceneObject> vfxKenaLemparBawang;

    NpcSetanStateDatangOf<T> stateDatang;
    NpcSetanStateMenggangguOf<T> stateMengganggu;
    NpcSetanStatePulangOf<T> statePulang;
    NpcSetanStateKaburOf<T> stateKabur;

protected:
    NpcSetanBase() : NpcStateMachine<T>(WalkerRules{}) {}

    /// Metres a haunting ghost may be pushed off its spot before it walks back: passing walkers nudge
    /// it less.
    static constexpr float kStationSlack = 1;

    /// Shows or hides an effect object; nothing without one.
    static void ShowEffect(const engine::Ref<engine::SceneObject>& effect, bool shown) {
        if (engine::SceneObject* object = effect.Get()) object->SetActive(shown);
    }

private:
    friend class NpcSetanStateDatangOf<T>;
    friend class NpcSetanStateMenggangguOf<T>;
    friend class NpcSetanStatePulangOf<T>;
    friend class NpcSetanStateKaburOf<T>;

    T& Self() { return static_cast<T&>(*this); }
    void HauntFrame() { Self().WhileHaunting(); }
    void HauntContact(const engine::Contact& other) { Self().TriggerWhileHaunting(other); }
    void HauntEnd() { Self().EndHaunt(); }

    void EnterLog(int state) {
        nameState = T::kStateNames[state];
        if (this->isDebugActive) engine::log::Info("EnterState {}", nameState);
    }
    void UpdateLocomotion() {
        if (NpcSetanAnimation* anim = animation.Get()) this->SetLocomotionAnimationSpeed(*anim);
    }
    engine::Vec3 PointOr(const engine::SceneObject* point) const {
        return point ? point->Position() : this->Object().Position();
    }
    /// Sets off for `destination`; true when it is there at once.
    bool SetOff(engine::Vec3 destination) { return this->SetNpcDestination(destination); }
    /// Pushed further than kStationSlack from `station`, on the ground.
    bool PushedOff(engine::Vec3 station) const {
        const engine::Vec3 offset = this->Object().Position() - station;
        return offset.x * offset.x + offset.z * offset.z > kStationSlack * kStationSlack;
    }
    void Leave() {
        if (IsHaunting() && !left_) Self().EndHaunt();
        left_ = true;
        if (ManagerNpcSetanBase* spawner = Self().Spawner()) spawner->RemoveFromList(this->Object());
    }

    engine::Routine TaskDatang() {
        if (!SetOff(PointOr(posisiDatang.Get())))
            co_await engine::Until{[this] { return this->HasReachedDestination(); }};
        ChangeStateToMengganggu();
    }
    /// Passers-by push a standing agent aside, and a haunt lasts until a stone ends it: a ghost that did
    /// not go back to where it settled would in the end stand wherever the crowd had pushed it, in its
    /// way.
    engine::Routine TaskMengganggu() {
        // The waits are named: the compiler frees a temporary awaited in a loop twice when the routine
        // is destroyed while it waits there.
        engine::Until arrived{[this] { return this->HasReachedDestination(); }};
        const engine::Vec3 spot = this->RandomNavSphere(PointOr(Self().HauntPoint()), T::kHauntRadius);
        if (!SetOff(spot)) co_await arrived;
        Self().StartHaunt();
        const engine::Vec3 station = this->Object().Position();
        engine::Until pushedOff{[this, station] { return PushedOff(station); }};
        for (;;) {
            co_await pushedOff;
            if (!SetOff(station)) co_await arrived;
        }
    }
    engine::Routine TaskPulang() { return TaskVanish(); }
    engine::Routine TaskKabur() { return TaskVanish(); }
    engine::Routine TaskVanish() {
        if (!SetOff(PointOr(posisiPulangKabur.Get())))
            co_await engine::Until{[this] { return this->HasReachedDestination(); }};
        this->Object().Destroy();
    }

    engine::Task ctsTaskDatang;
    engine::Task ctsTaskMengganggu;
    engine::Task ctsTaskPulang;
    engine::Task ctsTaskKabur;
    /// The haunt was ended by going; a destruction after a disable does not end it again.
    bool left_ = false;
};

}  // namespace TamrokCode
