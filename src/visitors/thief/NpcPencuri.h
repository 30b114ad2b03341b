#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/ai/FsmBaseNpcPelayat.h"
#include "foundation/core/ai/NpcAnimation.h"

namespace TamrokCode {

class NpcPencuri;
class TypeBungaSo;

/// So many flowers of one kind: what a thief carries off, and what his dropped sack gives back.
struct DataBungaCurian {
    static void Describe(engine::Schema<DataBungaCurian>& schema);

    engine::AssetRef<TypeBungaSo> typeBunga;
    int jumlahBungaCurian = 0;
};

/// The thief's animations: the shared gestures and rummaging.
class NpcPencuriAnimation : public NpcGestureAnimation {
public:
    static void Describe(engine::Schema<NpcPencuriAnimation>& schema);
    /// Rummaging and stuffing the sack.
    void AnimationNgambilCurian() { CallAnimation("Ngambil Curian", 1); }
};

/// Sneaking in to the arrival point; a stone sends him running.
class NpcPencuriStateDatang : public FsmBaseNpcPelayat<NpcPencuri> {
public:
    void EnterState(NpcPencuri& owner) override;
    void Update(NpcPencuri& owner) override;
    void OnTriggerEnter(NpcPencuri& owner, const engine::Contact& other) override;
    void ExitState(NpcPencuri& owner) override;
};

/// At the stall: 4 s of taking goods, then away with the sack on his shoulder.
class NpcPencuriStateMengambilBarang : public FsmBaseNpcPelayat<NpcPencuri> {
public:
    void EnterState(NpcPencuri& owner) override;
    void Update(NpcPencuri& owner) override;
    void OnTriggerEnter(NpcPencuri& owner, const engine::Contact& other) override;
    void ExitState(NpcPencuri& owner) override;
};

/// Walking off with the goods; at the exit he is gone.
class NpcPencuriStatePulang : public FsmBaseNpcPelayat<NpcPencuri> {
public:
    void EnterState(NpcPencuri& owner) override;
    void Update(NpcPencuri& owner) override;
    void OnTriggerEnter(NpcPencuri& owner, const engine::Contact& other) override;
    void ExitState(NpcPencuri& owner) override;
};

/// Hit: the sack dropped, running for the exit at `kFleeSpeed`; stones do nothing more.
class NpcPencuriStateKabur : public FsmBaseNpcPelayat<NpcPencuri> {
public:
    void EnterState(NpcPencuri& owner) override;
    void Update(NpcPencuri& owner) override;
    void ExitState(NpcPencuri& owner) override;
};

/// A thief: he sneaks in to his arrival point, takes goods at the stall for 4 s and walks off with them
/// to his exit, where he is gone. A thrown stone that touches him before then makes him drop his sack
/// (the loot, `templateItemDrop`) and run off. A theft takes nothing from the stall.
class NpcPencuri : public NpcStateMachine<NpcPencuri> {
public:
    static void Describe(engine::Schema<NpcPencuri>& schema);
    /// Seconds spent taking goods.
    static constexpr double kMengambilSeconds = 4;
    /// Metres per second of a thief running off.
    static constexpr float kFleeSpeed = 6;

    NpcPencuri();
    void OnStart() override;

    void ChangeStateToDatang() { TransitionToState(stateDatang); }
    void ChangeStateToMengambilBarang() { TransitionToState(stateMengambilBarang); }
    void ChangeStateToPulang() { TransitionToState(statePulang); }
    /// Runs off; nothing when he already does, so the sack is dropped once.
    void ChangeStateToKabur() {
        if (CurrentState() != &stateKabur) TransitionToState(stateKabur);
    }
    /// A stone in `other` makes him flee.
    void TriggerKenaBawang(const engine::Contact& other);
    /// Flees, unless he already does.
    void KenaLemparBawang();
    /// Makes the loot where he stands, carrying what he carries; nothing without a loot template.
    void JatuhinBarangCurian();
    /// Tells the stall it was robbed (which takes nothing from it).
    void NguranginBungaDiToko();
    /// Tells the stall the goods came back, when he carries any (which changes nothing).
    void KembalikanCurianKeToko();
    /// Whether the sack is on his shoulder.
    bool IsCarrying() const;

    std::string nameState;
    engine::Ref<NpcPencuriAnimation> animation;
    engine::Ref<engine::SceneObject> posisiDatang;
    engine::Ref<engine::SceneObject> posisiMengambilBarang;
    engine::Ref<engine::SceneObject> posisiPulangKabur;
    /// Read by nothing: the kinds the stall sells.
    std::vector<engine::AssetRef<TypeBungaSo>> listBungaDiToko;
    /// What he carries off, and what his loot gives.
    std::vector<DataBungaCurian> listDataBungaYgDicuri;
    /// Read by nothing.
    int maxJumlahCurian = 3;
    /// The sack on his shoulder, shown once he has taken goods.
    engine::Ref<engine::SceneObject> itemHoldModelCurian;
    /// The content template of the loot.
    std::string templateItemDrop;
    /// Raised when a stone sends him running.
    engine::EventSlot<> OnKabur;

    NpcPencuriStateDatang stateDatang;
    NpcPencuriStateMengambilBarang stateMengambilBarang;
    NpcPencuriStatePulang statePulang;
    NpcPencuriStateKabur stateKabur;

private:
    friend class NpcPencuriStateDatang;
    friend class NpcPencuriStateMengambilBarang;
    friend class NpcPencuriStatePulang;
    friend class NpcPencuriStateKabur;

    void EnterLog(const char* name);
    void Blend();
    void ShowSack(bool shown);
    void Leave();
    engine::Routine TaskDatang();
    engine::Routine TaskMengambilBarang();
    engine::Routine TaskPulang();
    engine::Routine TaskKabur();

    engine::Task ctsTaskDatang;
    engine::Task ctsTaskMengambilBarang;
    engine::Task ctsTaskPulang;
    engine::Task ctsTaskKabur;
};

}  // namespace TamrokCode
