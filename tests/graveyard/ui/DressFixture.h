#pragma once
// The graves' world with plots in the registry and the shipped panels of the grave ledger, the dressing
// panels, the filtered inventory and the yes/no question waiting as templates.

#include <string>
#include <vector>

#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/PopUp_ConfirmationYesNo.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "progression/inventory/Panel_InventoryFiltered.h"

namespace dresstest {

class DressTest : public gravestest::GravesTest {
protected:
    DressTest() {
        templates.SetActive(false);
        registry().panelUpgradeLahat = Template<TamrokCode::PanelBase>("ui/customize/upgrade");
        registry().panelCustomizeLahat = Template<TamrokCode::PanelBase>("ui/customize/lahat");
        registry().panelGraveLedger = Template<TamrokCode::PanelBase>("ui/ledger/panel");
        registry().panelCustomizePallbearer = Template<TamrokCode::PanelBase>("ui/customize/pallbearer");
        registry().vfxUnlocked = "ui/customize/unlockBurst";
        TamrokCode::PanelsManager& panels = TamrokCode::PanelsManager::Instance();
        panels.panelInventory_Filtered =
            Template<TamrokCode::Panel_InventoryFiltered>("ui/inventory/filtered");
        panels.panel_ConfirmationYesNo = Template<TamrokCode::PopUp_ConfirmationYesNo>("ui/foundation/yesNo");
        Frames(1);
    }

    TamrokCode::KuburanManager& registry() { return TamrokCode::KuburanManager::Instance(); }

    template <typename T>
    engine::Ref<T> Template(const std::string& name) {
        return engine::Ref<T>(loader.Instantiate(name, &templates).template GetComponent<T>());
    }

    /// A plot of `graves` graves from the shipped template, added to the registry; unlocked graves bought.
    TamrokCode::LahanChunk& Plot(int graves, bool unlocked = true) {
        const int index = static_cast<int>(registry().lahanChunks.size());
        auto& plot =
            world.CreateObject("Plot" + std::to_string(index + 1)).AddComponent<TamrokCode::LahanChunk>();
        plot.index = index;
        plot.isUnlocked = unlocked;
        for (int i = 0; i < graves; ++i) {
            TamrokCode::Interactable_Lahat& grave =
                NewGrave("Grave" + std::to_string(index + 1) + "_" + std::to_string(i + 1));
            grave.lahan = &plot;
            plot.lahats.emplace_back(&grave);
            if (unlocked) grave.SetUnlockLahat();
        }
        registry().lahanChunks.emplace_back(&plot);
        return plot;
    }

    /// The open panel of type T, the last opened first; nullptr when none is open.
    template <typename T>
    T* OpenPanel() {
        const auto& open = TamrokCode::PanelsManager::Instance().OpenPanels();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (auto* panel = dynamic_cast<T*>(it->Get())) return panel;
        return nullptr;
    }

    void Give(int tr) { TamrokCode::CurrencyClass::AddCurrency({TamrokCode::CURRENCY_TYPE::TR, tr}); }

    engine::SceneObject& templates = world.CreateObject("Templates");
};

}  // namespace dresstest
