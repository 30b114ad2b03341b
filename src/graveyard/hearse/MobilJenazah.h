#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/ai/FsmBaseNpcPelayat.h"
#include "foundation/data/Data_JenazahCustomer.h"

namespace TamrokCode {

class CharacterSkinChanger;
class Interactable_Lahat;
class LahanChunk;
class MobilJenazah;
class NgantriManager;

/// Whole seconds from `min` (included) to `max` (excluded).
struct SecondsRange {
    int min = 10;
    int max = 30;
    static void Describe(engine::Schema<SecondsRange>& schema);
};

/// Driving up to its place in the hearse queue.
class MobilJenazahStateDatang : public FsmBaseNpcPelayat<MobilJenazah> {
public:
    void EnterState(MobilJenazah& owner) override;
    void ExitState(MobilJenazah& owner) override;
};

/// Waiting in the queue for the player's decision, until fed up.
class MobilJenazahStateNunggu : public FsmBaseNpcPelayat<MobilJenazah> {
public:
    void EnterState(MobilJenazah& owner) override;
    void ExitState(MobilJenazah& owner) override;
};

/// Driving from the queue to the booked parking spot of the grave's plot.
class MobilJenazahStateGoToParkingKavling : public FsmBaseNpcPelayat<MobilJenazah> {
public:
    void EnterState(MobilJenazah& owner) override;
    void ExitState(MobilJenazah& owner) override;
};

/// Parked, waiting for the coffin to be taken.
class MobilJenazahStateNuruninPenumpang : public FsmBaseNpcPelayat<MobilJenazah> {
public:
    void EnterState(MobilJenazah& owner) override;
    void ExitState(MobilJenazah& owner) override;
};

/// Driving to the exit; the hearse is destroyed there.
class MobilJenazahStatePergi : public FsmBaseNpcPelayat<MobilJenazah> {
public:
    void EnterState(MobilJenazah& owner) override;
    void ExitState(MobilJenazah& owner) override;
};

/// The hearse: brings one deceased customer to the queue at the reception counter, drives to a parking
/// spot of the booked grave's plot once accepted, waits there until the coffin is taken, then drives
/// to the exit and is destroyed. Rejected or fed up, it leaves from the queue.
class MobilJenazah : public NpcStateMachine<MobilJenazah> {
public:
    static void Describe(engine::Schema<MobilJenazah>& schema);

    MobilJenazah();
    void OnEnable() override;
    void OnDestroy() override;

    const engine::AssetRef<Data_JenazahCustomer>& dataJenazah() const { return dataJenazah_; }
    /// Stores the customer and draws this deceased's name, cause, age and identity from it.
    void SetDataJenazah(engine::AssetRef<Data_JenazahCustomer> customer);
    void SetDebugData(engine::AssetRef<Data_JenazahCustomer> customer) { SetDataJenazah(customer); }

    /// The customer was accepted onto `lahat`: books a parking spot of its plot and drives there. With
    /// no free spot the hearse stays in the queue, unbooked (callers check the spot first).
    void TamuDiterima(engine::Ref<Interactable_Lahat> lahat);
    /// The customer was rejected: the hearse leaves, then raises OnRejected.
    void TamuDitolak();
    /// A pallbearer team took the coffin.
    void OnPickedUpByPallbearer();
    /// The player tries to take the coffin; nothing changes when his hands refuse it or while `col` is
    /// off (a team prepares at the hearse).
    void PickedUpByPlayer();
    /// A team started preparing at the hearse: the player can no longer take the coffin.
    void PreparedToPickUp();
    bool IsPicked() const { return isPicked_; }
    bool IsBookedByPallbearer() const { return isBookedByPallbearer; }

    void ChangeStateToDatang() { TransitionToState(stateDatang); }
    void ChangeStateToNunggu() { TransitionToState(stateNunggu); }
    void ChangeStateToGoToParkingKavling() { TransitionToState(stateGoToParkingKavling); }
    void ChangeStateToNuruninPenumpang() { TransitionToState(stateNuruninPenumpang); }
    void ChangeStateToPergi() { TransitionToState(statePergi); }
    void GoToKavling() { ChangeStateToGoToParkingKavling(); }

    void AddToAntrian();
    /// Nothing when the hearse is not queued.
    void RemoveFromAntrian();
    /// The queue is set and this hearse is at its head.
    bool CheckNpcAntrianPertama() const;
    void NuruninPenumpang() { OnWaitNuruninPenumpang.Raise(); }

    /// The hearse's own collider: the player's target for taking the coffin; on only while parked with
    /// the coffin neither taken nor promised to a team.
    engine::Ref<engine::physics::Collider> col;
    bool isMobilArrivedOnKavling = false;
    engine::Ref<Interactable_Lahat> lahatTujuan;
    /// This deceased, fixed for the hearse's life.
    DataJenazahStatus dataJenazahStatus;
    /// Where a pallbearer team stands to take the coffin.
    engine::Ref<engine::SceneObject> pickupPoint;
    /// The passenger riding along; hidden when the coffin is taken.
    engine::Ref<CharacterSkinChanger> skinChangerCustomer;
    /// The class name of the current state.
    std::string nameState;
    engine::Ref<NgantriManager> ngantriManager;
    engine::Ref<engine::SceneObject> positionExit;
    /// A leaving hearse is gone once it is this close (m) to `positionExit`.
    float exitStoppingDistance = 25;
    /// The fed-up wait in the queue.
    SecondsRange rateDurationCapekNgantri;
    /// Set and read by the pallbearer teams; the hearse never changes it.
    bool isBookedByPallbearer = false;
    /// The parking spot booked at the plot.
    engine::Ref<engine::SceneObject> lahanTransform;
    engine::Ref<LahanChunk> kavling;

    /// The coffin has been taken.
    engine::Event<> OnPickedEvent;
    /// Left the queue fed up; the reception panel listens to the hearse it shows.
    engine::Event<> OnCapekNgantri;
    engine::EventSlot<> OnWaitNuruninPenumpang;
    engine::EventSlot<> OnPickedNuruninPenumpang;
    engine::EventSlot<> OnRejected;
    engine::EventSlot<> OnCapekNgantriEvent;
    engine::EventSlot<> OnStartMoveEvent;
    engine::EventSlot<> OnStopMoveEvent;

    MobilJenazahStateDatang stateDatang;
    MobilJenazahStatePergi statePergi;
    MobilJenazahStateNunggu stateNunggu;
    MobilJenazahStateNuruninPenumpang stateNuruninPenumpang;
    MobilJenazahStateGoToParkingKavling stateGoToParkingKavling;

private:
    friend class MobilJenazahStateDatang;
    friend class MobilJenazahStateNunggu;
    friend class MobilJenazahStateGoToParkingKavling;
    friend class MobilJenazahStateNuruninPenumpang;
    friend class MobilJenazahStatePergi;

    void OnStartMove() override { OnStartMoveEvent.Raise(); }
    void OnStopMove() override { OnStopMoveEvent.Raise(); }
    void EnterStateNamed(const char* name);
    void OnArrivedOnSpotKavling();
    void OnPicked();
    void ReleaseBookings();
    void SetCol(bool enabled);

    engine::Routine TaskDatang();
    engine::Routine TaskCapekNgantri();
    engine::Routine TaskGoToParkingKavling();
    engine::Routine TaskNuruninPenumpang();
    engine::Routine TaskPergi();

    engine::AssetRef<Data_JenazahCustomer> dataJenazah_;
    bool isPicked_ = false;
    engine::Task taskDatang_;
    engine::Task taskCapekNgantri_;
    engine::Task taskGoToKavlingParking_;
    engine::Task taskNuruninPenumpang_;
    engine::Task taskPergi_;
};

}  // namespace TamrokCode
