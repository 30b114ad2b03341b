#pragma once
// The graveyard's game-wide events, its queries and the hand-offs of a customer between the hearse, the
// reception panel, the grave and the player.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/economy/Currency.h"
#include "graveyard/graves/Lahat_Status.h"

namespace engine {
class SceneObject;
}

namespace TamrokCode {
class Interactable_Lahat;
class LahanChunk;
class MobilJenazah;
class AIPallbearer;
class Interactable_PallbearerBase;
class ItemData_Skin;
class Data_JenazahCustomer;
namespace Player {
class ThrownObjectController;
}

/// The static graveyard hub.
class KuburanClass {
public:
    static inline engine::Event<> OnAnyLahatStateUpdate;
    static inline engine::Event<Interactable_Lahat*> OnLahatStateUpdate;
    static inline engine::Event<> OnAnyLahatDigged;
    static inline engine::Event<> OnAnyLahatFilled;
    static inline engine::Event<> OnAnyBungaPetik;
    static inline engine::Event<> OnAnyCustomerAccepted;
    static inline engine::Event<> OnAnyMobilJenazahPickedByPlayer;
    static inline engine::Event<> OnAnyJenazahDropToLahatByPlayer;
    static inline engine::Event<Interactable_Lahat*> OnLahatBooked;
    static inline engine::Event<> OnRestockTokoBunga;
    static inline engine::Event<> OnSellBungaTokoBunga;
    static inline engine::Event<> OnAnyLahatUpgraded;
    static inline engine::Event<> OnAnyNewLahatUnlocked;
    static inline engine::Event<> OnAnyNewPallbearerUnlocked;
    static inline engine::Event<> OnAnyLahatSkinChanged;
    static inline engine::Event<> OnAnyPallbearerSkinChanged;
    static inline engine::Event<> OnNewKavlingUnlocked;
    static inline engine::Event<> OnSetanDiTimpukKabur;
    static inline engine::Event<MobilJenazah*> OnMobilJenazahFirstQueueArrived;

    /// Raises OnAnyLahatStateUpdate, then OnLahatStateUpdate.
    static void TriggerEventAnyLahatStateUpdate(Interactable_Lahat* lahat);
    static void TriggerEventAnyLahatDigged();
    static void TriggerEventAnyLahatFilled();
    static void TriggerEventAnyBungaPetik();
    static void TriggerEventAnyCustomerAccepted();
    static void TriggerEventOnPlayerDropJenazahToLahat();
    static void TriggerEventLahatBooked(Interactable_Lahat* lahat);
    static void TriggerEventRestockTokoBunga();
    static void TriggerEventSellBungaTokoBunga();
    static void TriggerEventAnyLahatUpgraded();
    static void TriggerEventAnyNewLahatUnlocked();
    static void TriggerEventAnyNewPallbearerUnlocked();
    static void TriggerEventAnyLahatSkinChanged();
    static void TriggerEventAnyPallbearerSkinChanged();
    static void TriggerEventNewKavlingUnlocked();
    static void TriggerEventSetanDiTimpukKabur();
    static void CallOnMobilJenazahFirstQueueArrived(MobilJenazah* mobil);

    /// New lists in plot order, then grave order; empty without a registry.
    static std::vector<Interactable_Lahat*> GetAllUnlockedLahat();
    static std::vector<Interactable_Lahat*> GetAllFlatLahat();
    static std::vector<Interactable_Lahat*> GetAllDiggedEmptyLahat();
    static std::vector<Interactable_Lahat*> GetAllActiveFilledLahat();
    static std::vector<Interactable_Lahat*> GetAllDiggedEmptyLahatInKavling(const LahanChunk* kavling);
    static std::vector<Interactable_Lahat*> GetAllReadyLahatToCustomer();
    static std::vector<Interactable_Lahat*> GetAllReadyLahatToCustomerIgnorePallbearerReadyness();
    static LahanChunk* GetLahanBasedOnIndex(int index);

    /// The plot whose graves hold `lahat`; none with an error.
    static LahanChunk* GetLahanFromLahat(const Interactable_Lahat* lahat);
    /// The grave's position in its plot; 999 with an error when it is in no plot.
    static int GetLahatLocalIndex(const Interactable_Lahat* lahat);
    /// The team of the plot's first unlocked base that is not busy.
    static bool CheckPallbearersReadyOnLahan(const LahanChunk* lahan, AIPallbearer*& pallbearer);
    /// Unlocked bases in unlocked plots.
    static int GetPallbearerUnlockedAmount();
    static int GetKavlingUnlockedAmount();
    /// The first dug grave that is not booked; the team is not looked at.
    static Interactable_Lahat* BookLahatToFuneral(AIPallbearer* pallbearer);
    static std::string GetIconLahatState(LAHAT_STATE state);
    static std::string GetIconLahatLevel(int level);
    /// The registry's upgrade effect as a child of `parent`.
    static void ShowVFXUnlocked(engine::SceneObject* parent);
    static const Data_JenazahCustomer* GetCustomerFromPool();
    static MobilJenazah* MobilJenazahFirstQueueArrived();
    static MobilJenazah* GetFirstQueueChasierMobilJenazah(MobilJenazah* mobilJenazah);
    static Currency GetPelayatTipValue(const ItemData_Skin* dataSkin);

    /// The reception accepted a customer onto `lahat`: counts the acceptance quest, sends the hearse to
    /// the grave's plot, books the grave, raises OnAnyCustomerAccepted. Refused with a warning, before
    /// anything is booked, when the plot has no free parking spot; returns whether it was accepted.
    static bool SetBookPallbearAndMobilJenazah(MobilJenazah* mobil, Interactable_Lahat* lahat);
    /// The player takes the coffin from a parked hearse.
    static void PlayerPickupJenazah(MobilJenazah* mobilJenazah, bool& isPicked);
    /// The player picks a thrown coffin up again.
    static void PlayerPickupJenazahDropped(Player::ThrownObjectController* jenazahDropped, bool& isPicked);
    /// A scripted dig by the player, ending in the grave being dug.
    static void DiggingGrave(Interactable_Lahat* lahat);
    /// A scripted covering, ending in the grave being covered and the covering quest counted.
    static void CoveringGrave(Interactable_Lahat* lahat);

    /// Purchase flows through the direct buy panel, priced by GraveBalancing; the unlock and its event
    /// follow only a successful payment. A grave or station of a locked plot is refused with a warning.
    static void UnlockingLahat(Interactable_Lahat* lahat);
    static void UnlockingPallbearer(Interactable_PallbearerBase* pallbearer);
    /// Refused with a warning while any grave of the previous plot is locked; asks for a save after.
    static void UnlockingLahan(LahanChunk* lahan);
    /// The next level of `lahat` through the upgrade panel, priced by the level it buys and the graves
    /// unlocked; a grave at the highest level is refused with "Already Max Level!".
    static void UpgradingLahat(Interactable_Lahat* lahat);
};

}  // namespace TamrokCode
