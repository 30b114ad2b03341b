// The grave ledger and the grave's detail view: paging plot by plot without piling up buttons, buttons
// that follow their grave, the paid upgrade with the effect on the slot it opens, and applying a grave's
// skins to the others as far as the stock goes.

#include <gtest/gtest.h>

#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "foundation/ui/UIProgressBar.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/ui/Btn_GraveBookItem.h"
#include "graveyard/ui/DressFixture.h"
#include "graveyard/ui/Panel_GraveLedger.h"
#include "graveyard/ui/Panel_UpgradeLahat.h"
#include "graveyard/ui/UIDetailLahatCustomization.h"
#include "progression/customize/Btn_ChangeableItem.h"
#include "progression/quests/QuestObject_GraveyardProgression.h"

namespace {

using namespace TamrokCode;
using dresstest::DressTest;

// The tests make their plots first, open the ledger on them, and then call the handlers a click
// would reach. Results are read back from the graves, the inventory and the balance as well as
// from the widgets, so a panel that merely looks right does not pass. Skins beyond the shipped
// ones are made on the spot by Made.
class GraveLedgerTest : public DressTest {
protected:
    // The registry holds only the template, so the opened copy has to be looked up among the open
    // panels after a frame. Tests must use the returned ledger, as changes to the template would
    // not show in it.
    Panel_GraveLedger& OpenLedger() {
        PanelsManager::Instance().OpenPanel(registry().panelGraveLedger);
        Frames(1);
        return *OpenPanel<Panel_GraveLedger>();
    }
    // The second argument asks for inactive children too, so hidden leftovers are counted here and
    // ShownButtons has to filter them out.
    static std::vector<Btn_GraveBookItem*> Buttons(const Panel_GraveLedger& ledger) {
        std::vector<Btn_GraveBookItem*> buttons;
        ledger.Object().GetComponentsInChildren(buttons, true);
        return buttons;
    }
    static int ShownButtons(const Panel_GraveLedger& ledger) {
        int shown = 0;
        for (const Btn_GraveBookItem* button : Buttons(ledger))
            shown += button->Object().ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    // Adds a skin to the loaded assets from JSON built in place, with `model` naming the model it
    // wears. Making a skin puts none in the inventory; that takes a separate AddItem. The cast is
    // to a reference, so an item of another type throws instead of returning null.
    const ItemData_Skin* Made(const std::string& id, const char* type, const char* model, float value) {
        const std::string json = R"({"type": "ItemData_Skin", "itemID": ")" + id + R"(", "skinType": ")" +
                                 type + R"(", "skinModel": ")" + model + R"(", "variable1": )" +
                                 std::to_string(value) + "}";
        return &dynamic_cast<const ItemData_Skin&>(
            engine::Assets::Get().Add("data/items/" + id, engine::Json::parse(json)));
    }
};

TEST_F(GraveLedgerTest, PagingShowsEachPlotsGravesAndNeverPilesUpButtons) {
    Plot(10);
    Plot(3, false);
    Panel_GraveLedger& ledger = OpenLedger();
    EXPECT_EQ(ShownButtons(ledger), 10);
    EXPECT_EQ(ledger.btnLahatItem.size(), 10u);
    // Already at the first plot, so paging back has to stay at index 0 and not wrap round or go
    // negative.
    ledger.PrevLand();
    EXPECT_EQ(ledger.currentLand, 0);
    for (int round = 0; round < 3; ++round) {
        // There are two plots, so the second call has nowhere to go and the index must stay at 1.
        // The locked plot can still be paged to, with its lock shown over its three graves.
        ledger.NextLand();
        ledger.NextLand();
        EXPECT_EQ(ledger.currentLand, 1);
        EXPECT_EQ(ShownButtons(ledger), 3);
        EXPECT_TRUE(ledger.lahanLocked->ActiveSelf());
        ledger.PrevLand();
        EXPECT_EQ(ShownButtons(ledger), 10);
    }
    // Hidden buttons are included in this count. After three rounds of going from 10 graves to 3
    // and back, buttons added without reuse or removal would push it above 10.
    EXPECT_EQ(Buttons(ledger).size(), 10u);
    // Each button shows its own grave, the extra ones too.
    for (size_t i = 0; i < ledger.btnLahatItem.size(); ++i)
        EXPECT_EQ(ledger.btnLahatItem[i]->CurrentLahat(), registry().lahanChunks[0]->lahats[i].Get());
}

// Eight graves and then two, so the third slot has a grave on the first page and none on the
// second.
TEST_F(GraveLedgerTest, AClickShowsTheGraveAndAnEmptiedSlotDoesNothing) {
    Plot(8);
    Plot(2);
    Panel_GraveLedger& ledger = OpenLedger();
    UIDetailLahatCustomization& view = *ledger.ui.Get();
    EXPECT_EQ(view.CurrentLahat(), nullptr);
    Btn_GraveBookItem& third = *ledger.defaultItemSlot[2].Get();
    third.OnClicked();
    EXPECT_EQ(view.CurrentLahat(), registry().lahanChunks[0]->lahats[2].Get());
    ledger.NextLand();
    // Turning the page also empties the detail view, which would otherwise still show a grave of
    // the plot just left.
    EXPECT_EQ(view.CurrentLahat(), nullptr);
    EXPECT_FALSE(third.Object().ActiveSelf());
    EXPECT_FALSE(third.GetButton()->Interactable());
    int clicks = 0;
    auto heard = third.OnGraveClicked.Subscribe([&](Interactable_Lahat*) { ++clicks; });
    // The direct call goes past the button's disabled state, so the handler itself must ignore a
    // slot without a grave.
    third.OnClicked();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(view.CurrentLahat(), nullptr);
}

TEST_F(GraveLedgerTest, AButtonFollowsItsGraveFromWaitingToCoveredByItself) {
    Plot(1);
    Panel_GraveLedger& ledger = OpenLedger();
    Btn_GraveBookItem& button = *ledger.btnLahatItem[0].Get();
    Interactable_Lahat& grave = *registry().lahanChunks[0]->lahats[0].Get();
    grave.SetDigged();
    ASSERT_TRUE(grave.SetStartFilling());
    grave.SetFilledStartWaitCoverCountdown("", true);
    // Half the waiting time should fill the bar to about 0.5; the tolerance leaves room for time
    // advancing in whole frames. Nothing tells the ledger about the change, so the button has to
    // pick it up from its grave.
    Seconds(grave.baseWaitForCoveringTime / 2);
    EXPECT_TRUE(button.progressBarNeedAction->Object().ActiveSelf());
    EXPECT_FALSE(button.progressBarActive->Object().ActiveSelf());
    EXPECT_NEAR(button.progressBarNeedAction->imgFillBar->fillAmount, 0.5f, 0.05f);
    grave.SetCovered();
    Frames(1);
    EXPECT_FALSE(button.progressBarNeedAction->Object().ActiveSelf());
    EXPECT_TRUE(button.progressBarActive->Object().ActiveSelf());
}

TEST_F(GraveLedgerTest, UpgradesArePaidOpenTheirSlotWithTheEffectAndStopAtTheTop) {
    Plot(1);
    Interactable_Lahat& grave = *registry().lahanChunks[0]->lahats[0].Get();
    Panel_GraveLedger& ledger = OpenLedger();
    UIDetailLahatCustomization& view = *ledger.ui.Get();
    view.Set(&grave);
    int upgrades = 0;
    auto heard = KuburanClass::OnAnyLahatUpgraded.Subscribe([&] { ++upgrades; });
    // In the order the levels open them: level 1 opens the first bush, 2 the second bush, 3 the
    // first statue and 4 the second. The loop below therefore looks at opened[level - 1].
    const Btn_ChangeableItem* opened[] = {view.btnSkinAccBush_1.Get(), view.btnSkinAccBush_2.Get(),
                                          view.btnSkinAccStatue_1.Get(), view.btnSkinAccStatue_2.Get()};
    EXPECT_FALSE(opened[0]->GetButton()->Interactable());
    view.OpenUpgradeConfirmation();
    Panel_UpgradeLahat* payment = OpenPanel<Panel_UpgradeLahat>();
    ASSERT_NE(payment, nullptr);
    const int price = payment->btnPurchase->GetCost().amount;
    EXPECT_EQ(price, 14400);
    // Too poor: nothing is upgraded and the payment stays open.
    CurrencyManager::Instance().tr = price - 1;
    // The balance is 14399 against a price of 14400, so being one short must already be enough to
    // refuse.
    payment->BtnCost_OnButtonBuyClicked(payment->btnPurchase->GetCost());
    EXPECT_EQ(grave.Level(), 0);
    EXPECT_FALSE(payment->IsClosed());
    payment->ClosePanel();
    Frames(1);
    for (int level = 1; level <= 4; ++level) {
        // Topped up in every round, so that the price of a higher level can't be what stops an
        // upgrade.
        Give(1000000);
        view.OpenUpgradeConfirmation();
        Panel_UpgradeLahat* paying = OpenPanel<Panel_UpgradeLahat>();
        ASSERT_NE(paying, nullptr);
        paying->BtnCost_OnButtonBuyClicked(paying->btnPurchase->GetCost());
        Frames(1);
        EXPECT_EQ(grave.Level(), level);
        EXPECT_TRUE(opened[level - 1]->GetButton()->Interactable());
        ASSERT_FALSE(opened[level - 1]->Object().Children().empty());
        // The effect is looked for as the last child of the slot just opened, so the check also
        // shows that it was added to that slot and not to another.
        EXPECT_EQ(opened[level - 1]->Object().Children().back()->Name(), "UnlockBurst");
    }
    EXPECT_EQ(upgrades, 4);
    EXPECT_FALSE(view.btnUpgrade->Interactable());
    // Called directly, past the disabled button: at the top level no payment may open at all.
    view.OpenUpgradeConfirmation();
    EXPECT_EQ(OpenPanel<Panel_UpgradeLahat>(), nullptr);
    EXPECT_EQ(grave.Level(), 4);
}

TEST_F(GraveLedgerTest, ASecondUpgradePanelOpenedAtTheSameLevelChargesNothing) {
    Plot(1);
    Interactable_Lahat& grave = *registry().lahanChunks[0]->lahats[0].Get();
    // Level 3 leaves exactly one upgrade, so once the first panel has sold it there is nothing
    // left for the second to sell.
    for (int i = 0; i < 3; ++i) grave.UpgradeLahat();
    Panel_GraveLedger& ledger = OpenLedger();
    UIDetailLahatCustomization& view = *ledger.ui.Get();
    view.Set(&grave);
    view.OpenUpgradeConfirmation();
    Panel_UpgradeLahat* first = OpenPanel<Panel_UpgradeLahat>();
    // Both panels are open before either is paid. OpenPanel searches from the last one opened, so
    // this lookup finds the new panel and not the first.
    view.OpenUpgradeConfirmation();
    Panel_UpgradeLahat* second = OpenPanel<Panel_UpgradeLahat>();
    ASSERT_TRUE(first && second && first != second);
    // Far more than one upgrade costs, so an unchanged balance later means that the second panel
    // declined to charge, not that the money ran out.
    Give(10000000);
    first->BtnCost_OnButtonBuyClicked(first->btnPurchase->GetCost());
    ASSERT_EQ(grave.Level(), 4);
    const int32_t left = CurrencyManager::Instance().tr;
    // As the button would: the panel it closes goes once the game's code has returned.
    engine::World::DestructionHold hold(world);
    second->BtnCost_OnButtonBuyClicked(second->btnPurchase->GetCost());
    EXPECT_EQ(CurrencyManager::Instance().tr, left);
    EXPECT_EQ(grave.Level(), 4);
    EXPECT_TRUE(second->IsClosed());
}

TEST_F(GraveLedgerTest, ApplyToAllCopiesWhatTheStockAndEachGravesLevelAllow) {
    LahanChunk& plot = Plot(3);
    Interactable_Lahat& source = *plot.lahats[0].Get();
    Interactable_Lahat& levelZero = *plot.lahats[1].Get();
    Interactable_Lahat& levelOne = *plot.lahats[2].Get();
    // An upgrade brings a bush slot with a default bush in it. The source needs one to wear the
    // rose, and of the other two graves only levelOne has a slot that could receive it.
    source.UpgradeLahat();
    levelOne.UpgradeLahat();
    const ItemData_Skin* marble = Made("kijing_marmer", "LAHAT_BASE", "graveyard/skins/kijing_batu", 9000);
    const ItemData_Skin* rose = Made("semak_mawar", "LAHAT_ACC_BUSH", "graveyard/skins/semak_melati", 2500);
    ASSERT_TRUE(PlayerInventory::AddItem(marble, 2));
    ASSERT_TRUE(PlayerInventory::AddItem(rose, 1));
    // Wearing a skin takes it from the stock and puts the old one back. Of two marbles one is
    // left, the single rose is used up, and the source's default stone and bush go into the
    // inventory.
    source.SetSkinLahatBase(marble);
    source.SetSkinAcc_Bush_1(rose);
    ASSERT_EQ(source.skinLahatBase->CurrentSkin(), marble);
    ASSERT_EQ(PlayerInventory::GetItemAmount(rose), 0);
    Panel_GraveLedger& ledger = OpenLedger();
    UIDetailLahatCustomization& view = *ledger.ui.Get();
    view.Set(&source);
    // This only asks the question; the skins are copied once the answer is yes.
    view.ApplySkinToAll();
    auto* question = OpenPanel<PopUp_ConfirmationYesNo>();
    ASSERT_NE(question, nullptr);
    question->SelectYes();
    Frames(1);
    // One marble was left: the first grave in order takes it, the next keeps its stone.
    EXPECT_EQ(levelZero.skinLahatBase->CurrentSkin(), marble);
    EXPECT_EQ(levelOne.skinLahatBase->CurrentSkin(), SkinData("skin_kijing_batu"));
    // No rose bush was left; a level-0 grave has no bush slot at all.
    EXPECT_EQ(levelZero.skinAccBush_1->CurrentSkin(), nullptr);
    EXPECT_EQ(levelOne.skinAccBush_1->CurrentSkin(), SkinData("skin_semak_melati"));
    // Owned plus worn, every skin is where it was: nothing made, nothing lost.
    EXPECT_EQ(PlayerInventory::GetItemAmount(marble), 0);
    // One stone came back when the source put on marble and one when levelZero did. The third is
    // still on levelOne.
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_kijing_batu")), 2);
    EXPECT_EQ(PlayerInventory::GetItemAmount(rose), 0);
    // This is the source's own default bush, given back for the rose; levelOne still wears its
    // own.
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_semak_melati")), 1);
}

TEST_F(GraveLedgerTest, ARefusedPickLeavesThePickerShowingWhatTheGraveWears) {
    Plot(1);
    Interactable_Lahat& grave = *registry().lahanChunks[0]->lahats[0].Get();
    Panel_GraveLedger& ledger = OpenLedger();
    UIDetailLahatCustomization& view = *ledger.ui.Get();
    view.Set(&grave);
    const ItemData_Skin* gold = Made("nisan_emas", "LAHAT_NISAN", "graveyard/skins/nisan_kayu", 50000);
    Btn_ChangeableItem& picker = *view.btnSkinNisan.Get();
    // Imitates a player's pick: the picker already shows the gold when the change is announced.
    // None was added to the inventory, so the grave refuses it and the picker has to be set back.
    picker.Set(gold);
    picker.OnItemChanged.Raise(gold);
    EXPECT_EQ(grave.skinNisan->CurrentSkin(), SkinData("skin_nisan_kayu"));
    EXPECT_EQ(picker.CurrentData(), SkinData("skin_nisan_kayu"));
}

TEST_F(GraveLedgerTest, AGraveCountsAsDressedOnceUpgradedAndInASkinOfItsOwn) {
    Interactable_Lahat& grave = *Plot(2).lahats[0].Get();
    auto& count = world.CreateObject("Quest").AddComponent<Quest::QuestObject_GraveyardProgression>();
    count.count = Quest::GRAVEYARD_COUNT::DRESSED_LAHAT;
    const ItemData_Skin* gold = Made("nisan_emas", "LAHAT_NISAN", "graveyard/skins/nisan_kayu", 50000);
    ASSERT_TRUE(PlayerInventory::AddItem(gold, 1));
    grave.SetSkinNisan(gold);
    // A skin of its own is not enough while the grave is still at level 0. The second grave then
    // tests the opposite half, an upgrade without a chosen skin, before the first one meets both
    // conditions.
    EXPECT_EQ(count.Count(), 0);
    // The defaults an upgrade brings are no dress of its own.
    registry().lahanChunks[0]->lahats[1]->UpgradeLahat();
    EXPECT_EQ(count.Count(), 0);
    grave.UpgradeLahat();
    EXPECT_EQ(count.Count(), 1);
}

}  // namespace
