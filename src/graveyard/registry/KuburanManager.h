#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"
#include "graveyard/graves/Lahat_Status.h"

namespace TamrokCode {

class DataLocalizedKuburanObject;
class DataJenazah_BankName;
class QuestDataSO;
class ItemData;
class ItemData_Skin;
class PanelBase;
class LahanChunk;
class Interactable_Lahat;
class Interactable_PallbearerBase;
class Interactable_Loket;
class Interactable_TokoBunga;

/// The scene's registry of plots: numbers every grave and pallbearer base once, restores them and the
/// plots after a load, answers the graveyard's list queries and holds the graveyard's configuration.
class KuburanManager : public TRSingleton<KuburanManager> {
public:
    static void Describe(engine::Schema<KuburanManager>& schema);
    /// Registers the singleton, then numbers the graves and bases.
    void OnCreate() override;
    /// Listens for loads and unlocks the starting plot.
    void OnStart() override;

    /// Gives every grave and base its running number over all plots, plot by plot.
    void Initailize();

    /// The element of that number; none with an error.
    Interactable_Lahat* GetLahatBasedOnIndex(int index) const;
    Interactable_PallbearerBase* GetPallbearBasedOnIndex(int index) const;
    LahanChunk* GetLahanBasedOnIndex(int index) const;

    /// New lists, in plot order, then grave order.
    std::vector<Interactable_Lahat*> GetAllUnlockedLahat() const;
    std::vector<Interactable_Lahat*> GetLahanUnlockedLahat(const LahanChunk& lahan) const;
    std::vector<Interactable_Lahat*> GetAllStateStatusLahat(LAHAT_STATE state) const;
    std::vector<Interactable_Lahat*> GetAllStateStatusLahat(LAHAT_STATE state,
                                                            const LahanChunk* kavling) const;
    std::vector<Interactable_Lahat*> GetAllActiveFilledLahat() const;
    /// Dug, unbooked graves in unlocked plots with a ready pallbearer team.
    std::vector<Interactable_Lahat*> GetAllLahatReadyToCustomer() const;
    /// Dug, unbooked graves in unlocked plots.
    std::vector<Interactable_Lahat*> GetAllLahatReadyToCustomerIgnorePallbearer() const;

    /// A mourner's visit point at the grave: the first free one, now taken; none when all are.
    engine::Ref<engine::SceneObject> BookingJiarahPoint(Interactable_Lahat* lahat) const;
    void ReleaseJiarahPoint(Interactable_Lahat* lahat, engine::Ref<engine::SceneObject> jiarahPoint) const;

    /// The rounded values of the main gate's, the desk's and the flower stall's skins, in TR; a building
    /// or a skin that is not there counts 0.
    Currency GetKuburanSkinValue() const;

    /// The plots, in plot order; element 0 is the starting plot.
    const std::vector<engine::Ref<LahanChunk>>& Plots() const { return lahanChunks; }

    engine::AssetRef<DataLocalizedKuburanObject> localizedKuburanObject;
    engine::AssetRef<DataJenazah_BankName> dataJenazah;
    engine::AssetRef<QuestDataSO> questRequiredToCoverLahat;
    engine::AssetRef<QuestDataSO> questRequiredToEnableCustomizeLahat;
    engine::AssetRef<QuestDataSO> questUnlock2Lahat;
    engine::AssetRef<QuestDataSO> questUnlock5Lahat;
    engine::AssetRef<QuestDataSO> questUnlock8Lahat;
    /// The content template of the effect shown on an upgrade.
    std::string vfxUnlocked;
    /// Icon glyph names per grave state.
    std::string iconKuburanLocked;
    std::string iconKuburanFlat;
    std::string iconKuburanDigged;
    std::string iconKuburanDiggedFilled;
    std::string iconKuburanActive;
    /// Icon glyph names per grave level.
    std::string iconKuburanLv0;
    std::string iconKuburanLv1;
    std::string iconKuburanLv2;
    std::string iconKuburanLv3;
    std::string iconKuburanLv4;
    engine::AssetRef<ItemData> itemKuburan;
    engine::Ref<PanelBase> panelUpgradeLahat;
    engine::Ref<PanelBase> panelCustomizeLahat;
    engine::Ref<PanelBase> panelGraveLedger;
    engine::Ref<PanelBase> panelPenerimaanTamu;
    engine::Ref<PanelBase> panelCustomizePallbearer;
    engine::AssetRef<ItemData_Skin> defaultSkinLahatBase;
    engine::AssetRef<ItemData_Skin> defaultSkinNisan;
    engine::AssetRef<ItemData_Skin> defaultSkinGate;
    engine::AssetRef<ItemData_Skin> defaultSkinAccBush_1;
    engine::AssetRef<ItemData_Skin> defaultSkinAccBush_2;
    engine::AssetRef<ItemData_Skin> defaultSkinAccStatue_1;
    engine::AssetRef<ItemData_Skin> defaultSkinAccStatue_2;
    engine::AssetRef<ItemData_Skin> defaultSkinTokoBunga;
    engine::AssetRef<ItemData_Skin> defaultSkinLoket;
    engine::AssetRef<ItemData_Skin> defaultSkinGerbang;
    engine::AssetRef<ItemData_Skin> defaultSkinPallBase;
    engine::AssetRef<ItemData_Skin> defaultSkinPallPerson;
    std::vector<engine::Ref<LahanChunk>> lahanChunks;
    /// Where leaving family members walk to and vanish.
    engine::Ref<engine::SceneObject> homePoint;
    engine::Ref<Interactable_Loket> loket;
    engine::Ref<Interactable_TokoBunga> tokoBunga;

private:
    void OnLoadedAll();
    engine::Subscription loadSubscription_;
};

}  // namespace TamrokCode
