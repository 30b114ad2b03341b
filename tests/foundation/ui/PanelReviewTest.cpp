// Panel tabs, the pay-once panel's purchase, a notification's own label, and the currency symbols.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/SymbolManager.h"
#include "foundation/core/feedback/TRIcon.h"
#include "foundation/ui/Btn_Purchase.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/ShippedLook.h"

namespace {

using namespace TamrokCode;

// Opens panels through a PanelsManager, presses their buttons and checks the pages, purchases and
// messages that result. Templates are built in code under the inactive "Templates" object and
// handed to the manager, which opens them. The remaining tests cover a notification's label and
// the icon and prefix of each currency.
class PanelReviewTest : public foundationtest::FoundationTest {
protected:
    PanelReviewTest() {
        foundationtest::LoadShippedContent({"ui"});
        panels = &world.CreateObject("Panels").AddComponent<PanelsManager>();
        shapes = &world.CreateObject("Templates");
        // Children of an inactive object are not active in the scene, so templates do not act as
        // open panels while they are being built.
        shapes->SetActive(false);
    }

    /// A template with three tab buttons and three pages, hidden by transparency or by deactivation.
    engine::Ref<PanelBase> Tabbed(bool byAlpha) {
        engine::SceneObject& object = world.CreateObject("Tabbed", shapes);
        auto& panel = object.AddComponent<PanelBase>();
        panel.isMultipleTab = true;
        panel.isOnlySetAlphaToDisablingPanel = byAlpha;
        // The three lists are matched by index: button i, page i and canvas group i belong
        // together and must be filled in step.
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            panel.buttonsTab.emplace_back(
                &world.CreateObject("Tab" + n, &object).AddComponent<engine::ui::UiButton>());
            engine::SceneObject& page = world.CreateObject("Page" + n, &object);
            // Only the first page starts active, in both modes. When pages are hidden by
            // transparency, the panel has to activate the other two itself, since the test expects
            // all three to be active.
            page.SetActive(i == 0);
            panel.panelsTab.emplace_back(&page);
            panel.panelsTabCanvasGroup.emplace_back(&page.AddComponent<engine::ui::UiCanvasGroup>());
        }
        return engine::Ref<PanelBase>(&panel);
    }

    PanelsManager* panels = nullptr;
    engine::SceneObject* shapes = nullptr;
};

TEST_F(PanelReviewTest, TabButtonsSwitchPagesAndTheShownTabRaisesNothing) {
    for (bool byAlpha : {false, true}) {
        PanelBase* panel = panels->OpenPanel(Tabbed(byAlpha));
        std::vector<int> switched;
        engine::Subscription heard =
            panel->OnPanelTabSwicthed.Subscribe([&](int i) { switched.push_back(i); });
        // Tab 0 is already shown, so this press raises nothing. Of the two presses on tab 2 only
        // the first is a switch, which leaves {2}.
        panel->buttonsTab[0]->Press();
        panel->buttonsTab[2]->Press();
        panel->buttonsTab[2]->Press();
        EXPECT_EQ(switched, std::vector<int>{2}) << byAlpha;
        EXPECT_EQ(panel->currentTabIndex, 2);
        for (int i = 0; i < 3; ++i) {
            const bool shown = i == 2;
            if (byAlpha) {
                engine::ui::UiCanvasGroup& page = *panel->panelsTabCanvasGroup[i];
                // A transparent page stays active, so it must also stop taking input; otherwise an
                // unseen page could catch presses meant for the shown one.
                EXPECT_TRUE(page.Object().ActiveSelf()) << i;
                EXPECT_EQ(page.alpha, shown ? 1.0f : 0.0f) << i;
                EXPECT_EQ(page.interactable, shown) << i;
                EXPECT_EQ(page.blocksPointer, shown) << i;
            } else {
                EXPECT_EQ(panel->panelsTab[i]->ActiveSelf(), shown) << i;
            }
        }
        // Closed and given a frame before the second mode opens its own panel.
        panel->ClosePanel();
        Frames(1);
    }
}

TEST_F(PanelReviewTest, ThePayOncePanelGrantsOnlyAfterPayingAndThenCloses) {
    engine::SceneObject& object = world.CreateObject("BuyDirect", shapes);
    auto& shape = object.AddComponent<Panel_BuyDirectSingleItem>();
    shape.itemCard = engine::Ref<UIItemCard>(&world.CreateObject("Card", &object).AddComponent<UIItemCard>());
    engine::SceneObject& buy = world.CreateObject("Buy", &object);
    buy.AddComponent<engine::ui::UiButton>();
    shape.btnPurchase = engine::Ref<Btn_Purchase>(&buy.AddComponent<Btn_Purchase>());
    // The manager opens this panel from its own slot, so the slot must be filled before
    // OpenPanelBuySingelItem is called.
    panels->panel_BuyDirectSingleItem = engine::Ref<Panel_BuyDirectSingleItem>(&shape);

    const ItemData& plot = Flower("plot");
    int bought = 0;
    Panel_BuyDirectSingleItem* panel = panels->OpenPanelBuySingelItem();
    // The price given here is what the button charges; the item's own selling price plays no part
    // in the checks.
    panel->Set(&plot, {CURRENCY_TYPE::TR, 300}, [&] { ++bought; });
    EXPECT_EQ(panel->itemCard->GetItemData(), &plot);
    EXPECT_EQ(panel->btnPurchase->GetCost().amount, 300);
    Frames(1);
    engine::ui::UiButton& press = *panel->btnPurchase->GetButton();

    // 200 does not cover 300: nothing is granted, the balance stays whole and the panel remains
    // open for another try.
    CurrencyClass::AddCurrency({CURRENCY_TYPE::TR, 200});
    press.Press();
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(panels->IsAnyPanelActive());
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), 200);

    // Now 400 covers the price: 300 is taken, 100 stays, the callback runs once and the panel
    // closes.
    CurrencyClass::AddCurrency({CURRENCY_TYPE::TR, 200});
    press.Press();
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(panels->IsAnyPanelActive());
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), 100);
}

TEST_F(PanelReviewTest, ANotificationWritesItsMessageIntoItsLabel) {
    NotificationManager& toasts = Toasts();
    // The label is attached to the template before anything is shown, because the shown
    // notification gets its label from there.
    UINotificationItem& shape = *toasts.templateNotifWarning;
    shape.textMessage = engine::Ref<engine::ui::UiLabel>(
        &world.CreateObject("Text", &shape.Object()).AddComponent<engine::ui::UiLabel>());
    TRNotification::ShowNotification("Inventory Full!", NOTIF_TYPE::WARNING);
    EXPECT_EQ(toasts.Shown(NOTIF_TYPE::WARNING)->textMessage->Text(), "Inventory Full!");
}

TEST_F(PanelReviewTest, CurrencySymbolsComeFromTheSymbolManagerAndOtherTypesHaveNone) {
    SymbolManager& symbols = world.CreateObject("Symbols").AddComponent<SymbolManager>();
    // A value other than the expected default would prove the lookup; here "cash" has to come from
    // this component, while the diamond icon keeps the component's own setting.
    symbols.currencyTRIcon = "cash";
    struct Case {
        CURRENCY_TYPE type;
        const char* icon;
        const char* prefix;
    };
    // 7 stands for a type with no symbol: it gets an empty icon and the prefix "GA ADA" instead of
    // failing.
    for (Case c : {Case{CURRENCY_TYPE::TR, "cash", "TR"}, Case{CURRENCY_TYPE::DIAMOND, "diamond", "D"},
                   Case{static_cast<CURRENCY_TYPE>(7), "", "GA ADA"}}) {
        EXPECT_EQ(TRIcon::GetCurrencyIcon({c.type, 1}), c.icon) << c.prefix;
        EXPECT_EQ(TRSymbol::GetPreStringCurrency({c.type, 1}), c.prefix);
    }
}

}  // namespace
