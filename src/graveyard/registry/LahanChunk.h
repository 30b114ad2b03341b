#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Schema.h"
#include "foundation/core/economy/Currency.h"
#include "graveyard/graves/Lahat_Status.h"
#include "graveyard/registry/Lahan_Status.h"

namespace TamrokCode {

class ItemData;
class Interactable_Lahat;
class Interactable_PallbearerBase;
class AIPallbearer;
class MobilJenazah;

/// A plot of the cemetery: its graves, pallbearer bases, hearse parking spots and worker patrol
/// points. It books parking spots and sends the fastest free pallbearer team to a parked hearse.
class LahanChunk : public engine::Component {
public:
    static void Describe(engine::Schema<LahanChunk>& schema);

    void SetUnlock();
    /// Unlocks or locks the plot as saved, raising OnUnlockedEvent or OnLockedEvent.
    void LoadData(const Lahan_Status& data);
    /// The plot's purchase control: starts the plot purchase of the graveyard hub.
    void Unlocking();

    /// New lists of this plot's graves, in grave order.
    std::vector<Interactable_Lahat*> GetAllUnlockedLahat() const;
    std::vector<Interactable_Lahat*> GetAllStateLahat(LAHAT_STATE state) const;
    std::vector<Interactable_Lahat*> GetAllStateLahatCovering(LAHAT_STATE state, bool isCovering) const;
    std::vector<Interactable_Lahat*> GetAllStateLahatDigging(LAHAT_STATE state, bool isDigging) const;

    /// Some unlocked base of the plot has a team that is not busy. A team out on a job still counts:
    /// the hearse it is not free for waits in `mobilJenazahArrived`.
    bool IsAnyPallbearersReady() const;
    /// Books the first free parking spot, in array order; none, with an error, when all are booked.
    engine::Ref<engine::SceneObject> GetSpotMobilToBook();
    /// The parking spots that are not booked.
    int FreeSpotCount() const;
    void ReleaseBoookedSpotMobil(engine::Ref<engine::SceneObject> spot);

    /// A hearse has parked on one of the plot's spots: the fastest free team is sent to it, and it waits
    /// in `mobilJenazahArrived` until its coffin is taken.
    void SetMobilJenazahArrived(MobilJenazah* mobil);
    /// The hearse's coffin was taken: it no longer waits for a team.
    void OnMobilJenazah_Picked(MobilJenazah* mobil);
    void JenazhTakenByPallbear();
    /// Sends the fastest free team to the hearse; with none free the hearse waits for one.
    void SelectPallToPickMobilJenazah(MobilJenazah* mobil);
    /// The free team of a bought base whose crew skin walks fastest; the earlier base wins a tie.
    AIPallbearer* GetFastestFreePallbearer() const;

    /// The rounded skin values of the unlocked bases' base skins, in TR.
    Currency GetTotalTipsFromPallbase() const;

    engine::AssetRef<ItemData> itemData;
    bool isUnlocked = false;
    /// 0, 1, 2 ... in the registry's plot order.
    int index = 0;
    bool isMobilArrived = false;
    engine::Ref<MobilJenazah> mobilJenazah;
    /// In booking order.
    std::vector<engine::Ref<engine::SceneObject>> spotMobilJenazah;
    std::vector<engine::Ref<engine::SceneObject>> workerPatrolPoints;
    /// In grave order.
    std::vector<engine::Ref<Interactable_Lahat>> lahats;
    std::vector<engine::Ref<Interactable_PallbearerBase>> pallbearers;
    engine::EventSlot<> OnLockedEvent;
    engine::EventSlot<> OnUnlockedEvent;
    engine::Event<MobilJenazah*> OnMobilJenazahArrived;
    std::vector<engine::Ref<engine::SceneObject>> spotMobilBooked;
    /// Parked hearses whose coffin has not been taken; idle teams look here for work.
    std::vector<engine::Ref<MobilJenazah>> mobilJenazahArrived;
};

}  // namespace TamrokCode
