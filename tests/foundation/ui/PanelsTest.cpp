// Panels: registration and the return of the input, one close per panel, the yes/no answer, the
// reward cards and list, and the countdown's bar.

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/ShippedLook.h"
#include "foundation/ui/UIProgressBar.h"

namespace {

using namespace TamrokCode;
using Input::PlayerInputClass;

class PanelsTest : public foundationtest::FoundationTest {
protected:
    PanelsTest() {
        foundationtest::LoadShippedContent({"ui"});
        engine::SceneObject& root = world.CreateObject("Panels");
        panels = &root.AddComponent<PanelsManager>();
        shapes = &world.CreateObject("Templates");
        shapes->SetActive(false);
        panels->panel_ConfirmationYesNo = engine::Ref<PopUp_ConfirmationYesNo>(
            &world.CreateObject("YesNo", shapes).AddComponent<PopUp_ConfirmationYesNo>());
        plain = engine::Ref<PanelBase>(&world.CreateObject("Plain", shapes).AddComponent<PanelBase>());
    }

    /// A reward card with an item card and an amount row, under `parent`.
    PopUp_RewardCard& Card(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject& object = world.CreateObject(name, parent);
        auto& card = object.AddComponent<PopUp_RewardCard>();
        card.uiItemCard =
            engine::Ref<UIItemCard>(&world.CreateObject("Card", &object).AddComponent<UIItemCard>());
        engine::SceneObject& row = world.CreateObject("Amount", &object);
        card.parentAmount = engine::Ref<engine::SceneObject>(&row);
        card.textAmount = engine::Ref<engine::ui::UiLabel>(
            &world.CreateObject("Text", &row).AddComponent<engine::ui::UiLabel>());
        return card;
    }

    /// A reward list with `defaults` cards in its row.
    void RewardList(int defaults) {
        engine::SceneObject& object = world.CreateObject("RewardList", shapes);
        auto& list = object.AddComponent<Panel_RewardList>();
        engine::SceneObject& row = world.CreateObject("Row", &object);
        list.contentSizeFitter = engine::Ref<engine::ui::UiRect>(&row.AddComponent<engine::ui::UiRect>());
        for (int i = 0; i < defaults; ++i)
            list.defaultRewardCards.emplace_back(&Card("Reward" + std::to_string(i), &row));
        list.templatePopUp_RewardCard = list.defaultRewardCards.front();
        panels->panelRewardList = engine::Ref<Panel_RewardList>(&list);
    }

    static RewardData Money(int amount) {
        return {REWARD_TYPE::CURRENCY, {CURRENCY_TYPE::TR, amount}, 0, {}};
    }

    PanelsManager* panels = nullptr;
    engine::SceneObject* shapes = nullptr;
    engine::Ref<PanelBase> plain;
};

TEST_F(PanelsTest, TheInputStaysOnTheUiUntilTheLastPanelHasBeenClosedForAFifthOfASecond) {
    PanelBase* first = panels->OpenPanel(plain);
    PanelBase* second = panels->OpenPanel(plain);
    EXPECT_EQ(panels->OpenPanels().size(), 2u);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");

    first->ClosePanel();
    Frames(3);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");

    second->ClosePanel();
    EXPECT_FALSE(panels->IsAnyPanelActive());
    Frames(1);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");
    Frames(2);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Player");
}

TEST_F(PanelsTest, APanelOpenedWithinTheWaitOrADialogueKeepsTheInput) {
    panels->OpenPanel(plain)->ClosePanel();
    Frames(1);
    PanelBase* next = panels->OpenPanel(plain);
    Frames(3);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");

    auto& hub = world.CreateObject("Player").AddComponent<Player::PlayerManager>();
    hub.anyDialogActive = true;
    next->ClosePanel();
    Frames(3);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");
}

TEST_F(PanelsTest, APanelClosesOnceWhicheverWayAndItsListenerCanStillReadIt) {
    for (bool byDeactivating : {false, true}) {
        PanelBase* panel = panels->OpenPanel(plain);
        int closes = 0;
        bool readable = false;
        engine::Subscription heard = panel->OnClosed.Subscribe([&] {
            ++closes;
            readable = !panel->Object().Destroying();
        });
        const engine::Ref<PanelBase> open(panel);
        {
            // As a button or a hook would: the panel goes once the game's code has returned.
            engine::World::DestructionHold hold(world);
            if (byDeactivating)
                panel->Object().SetActive(false);
            else
                panel->ClosePanel();
            panel->ClosePanel();
        }
        EXPECT_EQ(closes, 1) << byDeactivating;
        EXPECT_TRUE(readable) << byDeactivating;
        EXPECT_FALSE(panels->IsAnyPanelActive());
        EXPECT_FALSE(open) << byDeactivating;
        Frames(1);
    }
}

TEST_F(PanelsTest, TheYesNoAnswerReachesItsCallbackAtMostOnce) {
    // As the buttons would: a closed pop-up goes once the game's code has returned.
    engine::World::DestructionHold hold(world);
    std::vector<bool> answers;
    PopUp_ConfirmationYesNo* popUp = panels->OpenPanelConfirmationYesNo(
        "Hapus?", "Semua hilang.", [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(popUp->textTitle.Get(), nullptr);
    popUp->SelectNo();
    popUp->SelectYes();
    EXPECT_EQ(answers, std::vector<bool>{false});

    PopUp_ConfirmationYesNo* reentrant = nullptr;
    reentrant = panels->OpenPanelConfirmationYesNo("", "", [&](bool yes) {
        answers.push_back(yes);
        reentrant->SelectYes();
    });
    reentrant->SelectYes();
    panels->OpenPanelConfirmationYesNo("", "", [&](bool yes) { answers.push_back(yes); })->ClosePanel();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(PanelsTest, TheRewardListUsesItsCardsFirstAndFitsItsRowOnlyForMoreThanFour) {
    const ItemData& melati = Flower("melati");
    RewardData flowers{REWARD_TYPE::ITEM, {}, 3, engine::AssetRef<ItemData>(&melati)};
    struct Case {
        size_t rewards;
        size_t shown;
        bool fitter;
    };
    for (Case c : {Case{3, 3, false}, Case{6, 6, true}}) {
        RewardList(4);
        std::vector<RewardData> rewards(c.rewards, Money(100));
        rewards[0] = flowers;
        Panel_RewardList* list = panels->OpenPopUpReward(rewards);
        ASSERT_EQ(list->Cards().size(), c.rewards);
        EXPECT_EQ(list->IsFitterOn(), c.fitter);
        int shown = 0;
        for (engine::SceneObject* card : list->Cards().front()->Object().Parent()->Children())
            shown += card->ActiveSelf();
        EXPECT_EQ(shown, static_cast<int>(c.shown)) << c.rewards;
        EXPECT_EQ(list->Cards()[0]->GetUiItemCard()->GetItemData(), &melati);
        EXPECT_EQ(list->Cards()[0]->textAmount->Text(), "3");
        list->ClosePanel();
        Frames(1);
    }
}

TEST_F(PanelsTest, ASingleRewardCardShowsItsCountOnlyForMoreThanOne) {
    const ItemData& mawar = Flower("mawar");
    panels->panelPopUpSingleReward = engine::Ref<PopUp_RewardCard>(&Card("Single", shapes));
    struct Case {
        int amount;
        bool row;
    };
    for (Case c : {Case{1, false}, Case{5, true}}) {
        PopUp_RewardCard* card = panels->OpenPopUpReward(&mawar, c.amount);
        EXPECT_EQ(card->parentAmount->ActiveSelf(), c.row) << c.amount;
        EXPECT_EQ(card->textAmount->Text(), std::to_string(c.amount));
        EXPECT_FALSE(panels->IsAnyPanelActive());
    }
    PopUp_RewardCard* money = panels->OpenPopUpReward(Currency{CURRENCY_TYPE::TR, 5000});
    EXPECT_FALSE(money->parentAmount->ActiveSelf());
    EXPECT_EQ(money->textAmount->Text(), "");
    EXPECT_EQ(money->GetUiItemCard()->GetItemData(), nullptr);
}

TEST_F(PanelsTest, EscapeOverRewardCardsDismissesTheNewestBeforeTheSettingsOpen) {
    panels->panelPopUpSingleReward = engine::Ref<PopUp_RewardCard>(&Card("Single", shapes));
    PopUp_RewardCard* older = panels->OpenPopUpReward(Currency{CURRENCY_TYPE::TR, 100});
    PopUp_RewardCard* newer = panels->OpenPopUpReward(Currency{CURRENCY_TYPE::DIAMOND, 2});

    {
        // As the key would: a dismissed card goes once the game's code has returned.
        engine::World::DestructionHold hold(world);
        EXPECT_EQ(panels->OpenPanelSetting(), nullptr);
        EXPECT_TRUE(newer->IsDismissed());
        EXPECT_FALSE(older->IsDismissed());
        panels->OpenPanelSetting();
        EXPECT_TRUE(older->IsDismissed());
    }
    Frames(2);
    EXPECT_FALSE(panels->DismissRewardCard());
}

TEST_F(PanelsTest, TheCountdownFillsItsBarAndWritesTheTimeLeft) {
    engine::SceneObject& grave = world.CreateObject("Grave");
    auto& timer = grave.AddComponent<CountdownTimer>();
    auto& bar = grave.AddComponent<UIProgressBar>();
    bar.imgFillBar = engine::Ref<engine::ui::UiImage>(
        &world.CreateObject("Fill", &grave).AddComponent<engine::ui::UiImage>());
    bar.textProgress = engine::Ref<engine::ui::UiLabel>(
        &world.CreateObject("Text", &grave).AddComponent<engine::ui::UiLabel>());
    bool finished = false;
    timer.StartCountdown(30, engine::Ref<ProgressDisplay>(&bar), [&] { finished = true; });
    Frames(150);
    EXPECT_NEAR(bar.imgFillBar->fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(bar.textProgress->Text(), "15 / 30");

    struct Case {
        float current, max;
        bool percent;
        const char* text;
    };
    // Past its end a bar shows itself full: a quest's count can run past its target in one gain.
    for (Case c : {Case{7.5f, 10, false, "7,5 / 10,0"}, Case{7.5f, 10.5f, false, "8 / 10"},
                   Case{3000000, 5000, false, "5.000 / 5.000"}, Case{15, 10, true, "100,0%"},
                   Case{5, 10, true, "50,0%"}}) {
        bar.isShowAsPercent = c.percent;
        bar.Set(c.current, c.max);
        EXPECT_EQ(bar.textProgress->Text(), c.text);
    }
    bar.isShowAsPercent = false;
    bar.Set(0.25f);
    EXPECT_EQ(bar.textProgress->Text(), "50,0%");
    EXPECT_FLOAT_EQ(bar.imgFillBar->fillAmount, 0.25f);
    bar.Set(3000000, 5000);
    EXPECT_EQ(bar.textProgress->Text(), "5.000 / 5.000");
    EXPECT_FLOAT_EQ(bar.imgFillBar->fillAmount, 1);
    EXPECT_FALSE(finished);
}

}  // namespace
