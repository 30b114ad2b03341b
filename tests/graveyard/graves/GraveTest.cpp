// A grave's life on the real template: bought, dug by tapping, filled, covered for its fee, active,
// flat again on a fresh soil; and the races of filling and covering, which pay once per burial.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "foundation/data/DataLocalizedKuburanObject.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/graves/PanelDigObject.h"
#include "graveyard/registry/KuburanClass.h"

namespace {

using namespace TamrokCode;
using gravestest::GravesTest;

/// Fee of a grave with the three default skins and nothing else in the graveyard.
constexpr int kDefaultFee = 10000;

// Buying is called twice so that the second call meets a grave that is already FLAT. The event
// counter must stay at 1, so a repeated purchase can't announce itself or hand out the skins
// again.
TEST_F(GravesTest, ANewGraveIsLockedAndBuyingItGivesTheDefaultSkinsWithoutTouchingTheInventory) {
    Interactable_Lahat& grave = NewGrave();
    EXPECT_EQ(grave.State(), LAHAT_STATE::LOCKED);
    EXPECT_TRUE(grave.modelLocked->ActiveSelf());
    EXPECT_FALSE(Dig(grave).Object().ActiveSelf());
    int unlocked = 0;
    auto sub = grave.OnUnlockedEvent.Subscribe([&] { ++unlocked; });
    grave.SetUnlockLahat();
    grave.SetUnlockLahat();
    EXPECT_EQ(grave.State(), LAHAT_STATE::FLAT);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(grave.skinLahatBase->CurrentSkin(), SkinData("skin_kijing_batu"));
    EXPECT_EQ(grave.skinGate->CurrentSkin(), SkinData("skin_pagar_bambu"));
    // The default skins go straight from the registry into the slots. A count of 0 shows that
    // buying neither left a spare copy in the inventory nor drove the amount below zero.
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_kijing_batu")), 0);
    EXPECT_FALSE(grave.skinNisan->Object().ActiveSelf()) << "the headstone stands only over a burial";
    EXPECT_TRUE(Dig(grave).Object().ActiveSelf());
    // The fee is the sum of the three worn skins: 4000 for the base and 3000 each for the
    // headstone and the gate, even though the headstone isn't shown yet.
    EXPECT_EQ(grave.FeeAmount(), kDefaultFee);
}

// Plays one burial through FLAT, DIGGED_EMPTY, DIGGED_FILLED, ACTIVE_FILLED and back to FLAT. The
// soil object that was dug is replaced by another on the way, so whatever is needed from the first
// one must be read or copied before it goes.
TEST_F(GravesTest, ABurialRunsFromDiggingToCoveredAndPaysItsFeeThenFlattensOnFreshSoil) {
    Interactable_Lahat& grave = DugGrave();
    DigObject& firstSoil = Dig(grave);
    // The Ref is kept beside the plain reference because it reads as null once the soil is
    // destroyed. The reference firstSoil must not be used after that point.
    const engine::Ref<DigObject> firstRef = grave.currentDigObjectInteractive;
    const engine::Vec3 soilAt = firstSoil.Object().Position();
    ASSERT_EQ(grave.State(), LAHAT_STATE::DIGGED_EMPTY);
    EXPECT_EQ(firstSoil.ClumpCount(), 6);
    EXPECT_TRUE(firstSoil.buryObject_->Object().ActiveSelf());
    EXPECT_TRUE(grave.GetComponent<engine::physics::Collider>()->Enabled());

    grave.BookLahat();
    EXPECT_TRUE(grave.IsBooked());
    ASSERT_TRUE(grave.SetStartFilling());
    EXPECT_FALSE(grave.IsBooked());
    EXPECT_TRUE(grave.skinNisan->Object().ActiveSelf());
    // The named template is laid in as the coffin and becomes the one child of coffinPoint. The
    // false says no family came with it, so no countdown starts and the grave stays DIGGED_FILLED
    // until somebody covers it.
    grave.SetFilledStartWaitCoverCountdown("graveyard/clump", false);
    EXPECT_FALSE(grave.GetTimer()->IsCounting()) << "a coffin brought without family waits for the player";
    EXPECT_EQ(grave.coffinPoint->Children().size(), 1u);

    // Balances are compared as differences, so the test doesn't depend on the money the player
    // starts with.
    const int before = CurrencyClass::GetCurrentTRAmount();
    grave.Interact({});
    EXPECT_TRUE(grave.IsCovering());
    EXPECT_EQ(firstSoil.Mode(), DigObject::DIG_MODE::COVERING);
    {
        // As within a frame: the used soil, replaced by the covering, goes only after this step.
        engine::World::DestructionHold hold(world);
        // The last accepted clump completes the covering, which pays the fee and makes the grave
        // active within this call. The hold keeps firstSoil alive for the mound check below.
        DropAllClumps(firstSoil);
        EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
        EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before + kDefaultFee);
        EXPECT_NEAR(firstSoil.buryObject_->Shortfall(), 0, 1e-4f)
            << "six clumps raise the mound to its full height";
    }

    // The active time is 60 s, but it doesn't start with the last clump. After 0.5 s about 0.2 s
    // have been counted, so the countdown began roughly 0.3 s after the covering.
    Seconds(0.5f);
    ASSERT_TRUE(grave.GetTimer()->IsCounting());
    EXPECT_NEAR(grave.GetTimer()->GetCurrentTime(), 60 - 0.2f, 0.11f);
    // Some 59.8 s are left here, so another 60 s carry the grave past its end and back to FLAT.
    Seconds(60);
    EXPECT_EQ(grave.State(), LAHAT_STATE::FLAT);
    DigObject& fresh = Dig(grave);
    EXPECT_EQ(firstRef.Get(), nullptr) << "the used soil is gone";
    EXPECT_TRUE(fresh.Object().ActiveSelf());
    EXPECT_EQ(fresh.Total(), 0);
    EXPECT_EQ(fresh.ClumpCount(), 0);
    EXPECT_EQ(fresh.DeepestDig(), 0);
    EXPECT_LT(glm::distance(fresh.Object().Position(), soilAt), 1e-4f)
        << "the fresh soil lies where the used one did";
    // Going flat is no second payday: the balance still holds the one fee paid when the covering
    // ended.
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before + kDefaultFee);
}

// States are forced with ChangeState rather than played through, so each row tests the prompt and
// the model of its state alone. An empty hover text means there is nothing to offer.
TEST_F(GravesTest, EachStateOffersItsOwnUseAndTheOthersAreQuietOrBusy) {
    struct Row {
        LAHAT_STATE state;
        const char* hover;
    };
    const Row rows[] = {{LAHAT_STATE::LOCKED, "Beli kuburan"},
                        {LAHAT_STATE::FLAT, "Gali"},
                        {LAHAT_STATE::DIGGED_EMPTY, ""},
                        {LAHAT_STATE::DIGGED_FILLED, "Tutup tanah"},
                        {LAHAT_STATE::ACTIVE_FILLED, ""}};
    Interactable_Lahat& grave = NewGrave();
    // The fixture's registry is created without its texts, so the shipped text object is assigned
    // before any prompt is read.
    KuburanManager::Instance().localizedKuburanObject = engine::AssetRef<DataLocalizedKuburanObject>(
        engine::Assets::Get().Find<DataLocalizedKuburanObject>("data/graveyard/kuburanTexts"));
    // Dressing is the special use, so the prompt and the touch button offer it.
    EXPECT_TRUE(grave.enableSpecialInteract);
    EXPECT_EQ(grave.GetSpecialInteractText(), "Hias kuburan");
    for (const Row& row : rows) {
        grave.ChangeState(row.state);
        // The state's number is printed on failure, since the loop would otherwise not tell which
        // row broke.
        EXPECT_EQ(grave.GetHoveringText(), row.hover) << static_cast<int>(row.state);
        // The filled model belongs to DIGGED_FILLED alone. It must be off again in ACTIVE_FILLED,
        // the row that follows it.
        EXPECT_EQ(grave.modelDigged_Filled->ActiveSelf(), row.state == LAHAT_STATE::DIGGED_FILLED);
    }
    // Used empty-handed, a dug or an active grave does nothing.
    for (LAHAT_STATE quiet : {LAHAT_STATE::DIGGED_EMPTY, LAHAT_STATE::ACTIVE_FILLED}) {
        grave.ChangeState(quiet);
        grave.Interact({});
        EXPECT_EQ(grave.State(), quiet);
        EXPECT_FALSE(grave.IsDigging() || grave.IsCovering());
    }
}

// Calls each step from a state that doesn't allow it. A refused step must leave the state and the
// money as they were, because the player, workers and the family can all ask for the same step.
TEST_F(GravesTest, OnlyADugEmptyGraveIsFilledAndOnlyAFilledOneIsCovered) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    EXPECT_FALSE(grave.SetStartFilling()) << "a flat grave takes no coffin";
    // Read ahead of the first SetCovered, so a fee wrongly paid for the flat grave would show in
    // the last check too.
    const int before = CurrencyClass::GetCurrentTRAmount();
    grave.SetCovered();
    EXPECT_EQ(grave.State(), LAHAT_STATE::FLAT);
    EXPECT_FALSE(grave.StartCoveringByWorker(3, nullptr, nullptr));
    grave.ChangeState(LAHAT_STATE::DIGGED_EMPTY);
    ASSERT_TRUE(grave.SetStartFilling());
    EXPECT_FALSE(grave.SetStartFilling()) << "a coffin is laid in once";
    grave.SetCovered();
    // The first call has already made the grave active, so this one finds nothing to cover. Of the
    // three SetCovered calls in this test, one pays.
    grave.SetCovered();
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before + kDefaultFee);
}

// The family waits 30 s and then takes about 5 s to cover. Checked from the start of the
// countdown: forced at 30.1 s, still DIGGED_FILLED at 34.1 s, ACTIVE_FILLED at 35.1 s.
TEST_F(GravesTest, TheFamilyCoversOnceAfterItsDelayAndNobodyElseCanCoverMeanwhile) {
    Interactable_Lahat& grave = DugGrave();
    ASSERT_TRUE(grave.SetStartFilling());
    grave.SetFilledStartWaitCoverCountdown("graveyard/clump", true);
    ASSERT_TRUE(grave.GetTimer()->IsCounting());
    int forced = 0;
    auto sub = grave.OnNPCFamiliesForceToSelfCover.Subscribe([&] { ++forced; });
    const int before = CurrencyClass::GetCurrentTRAmount();
    // At 0.05 s a frame this is 602 frames, two beyond the 30 s delay, so the event has fired but
    // the covering has barely begun.
    Seconds(30.1f);
    EXPECT_EQ(forced, 1);
    EXPECT_TRUE(grave.IsCovering()) << "the family's covering is one under way";
    // The player and a worker race the family for the same grave.
    grave.Interact({});
    EXPECT_FALSE(grave.StartCoveringByWorker(2, nullptr, nullptr));
    // IsCovering is already true on the family's account and can't show whether the player's
    // Interact got through. The soil's mode can: it would be COVERING if his use had started a
    // second covering.
    EXPECT_EQ(Dig(grave).Mode(), DigObject::DIG_MODE::NONE);
    Seconds(4);
    EXPECT_EQ(grave.State(), LAHAT_STATE::DIGGED_FILLED);
    Seconds(1);
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_FALSE(grave.IsCovering());
    // Leaves time for a late second covering to finish and pay, which the balance below would
    // reveal.
    Seconds(5);
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before + kDefaultFee);
}

// The reverse of the family's race: the player starts first, while the family's countdown is
// running. His unfinished covering must hold the grave even after their time has come.
TEST_F(GravesTest, APlayerCoveringUnderWayLeavesTheFamilyAndWorkersOut) {
    Interactable_Lahat& grave = DugGrave();
    ASSERT_TRUE(grave.SetStartFilling());
    grave.SetFilledStartWaitCoverCountdown("graveyard/clump", true);
    grave.Interact({});
    ASSERT_TRUE(grave.IsCovering());
    EXPECT_FALSE(grave.StartCoveringByWorker(2, nullptr, nullptr));
    int forced = 0;
    auto sub = grave.OnNPCFamiliesForceToSelfCover.Subscribe([&] { ++forced; });
    const int before = CurrencyClass::GetCurrentTRAmount();
    // One second past the family's 30 s delay, with no clump dropped yet. The event stays silent
    // because a covering is under way.
    Seconds(31);
    EXPECT_EQ(forced, 0);
    DropAllClumps(Dig(grave));
    // Longer than the 5 s a family covering takes, so one started by mistake would have ended and
    // paid a second fee by now.
    Seconds(6);
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before + kDefaultFee);
}

// The worker's methods report progress through callbacks and leave the last step to a Finish call.
// The test makes that call itself after each done callback, and looks at the grave's state
// afterwards.
TEST_F(GravesTest, AWorkerDigsInNineteenStepsAndCoversClumpByClump) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    std::vector<engine::Vec3> stands;
    bool digged = false;
    ASSERT_TRUE(grave.StartDiggingByWorker(
        1.8f, [&](engine::Vec3 p) { stands.push_back(p); }, [&] { digged = true; }));
    // Refused because the first digging is still running. It also must not disturb it, as the
    // first worker's callbacks are counted below.
    EXPECT_FALSE(grave.StartDiggingByWorker(1.8f, nullptr, nullptr));
    // The digging lasts a little longer than the duration passed in: it isn't done at 1.8 s and is
    // done by 1.95 s.
    Seconds(1.8f);
    EXPECT_FALSE(digged);
    Seconds(0.15f);
    EXPECT_TRUE(digged);
    EXPECT_EQ(stands.size(), 6u);
    grave.FinishDiggingByWorker();
    EXPECT_EQ(grave.State(), LAHAT_STATE::DIGGED_EMPTY);
    // A worker's digging leaves the same six clumps as the player's tapping, so either of them can
    // cover the grave later.
    EXPECT_EQ(Dig(grave).ClumpCount(), 6);

    ASSERT_TRUE(grave.SetStartFilling());
    bool covered = false;
    // The position callback may be null, for a caller that doesn't need to know where the worker
    // stands.
    ASSERT_TRUE(grave.StartCoveringByWorker(1.2f, nullptr, [&] { covered = true; }));
    // The grave can't be used while a worker covers it. FinishCoveringByWorker turns use on again,
    // so leaving that call out would keep the player locked out.
    EXPECT_FALSE(grave.isActiveInteract);
    Seconds(1.5f);
    EXPECT_TRUE(covered);
    grave.FinishCoveringByWorker();
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_TRUE(grave.isActiveInteract);
}

TEST_F(GravesTest, VisitPointsAreTakenInOrderAndAReleasedOneIsTheNextTaken) {
    Interactable_Lahat& grave = NewGrave();
    std::vector<engine::Ref<engine::SceneObject>> taken;
    for (int i = 0; i < 6; ++i) taken.push_back(grave.BookJiarahPoint());
    EXPECT_EQ(taken.front(), grave.jiarahPoint.front());
    EXPECT_EQ(taken.back(), grave.jiarahPoint.back());
    // With all six points taken the booking gives a null Ref, which callers have to expect.
    EXPECT_EQ(grave.BookJiarahPoint().Get(), nullptr);
    grave.ReleaseJiarahPoint(taken[1]);
    // The point is released twice on purpose. A repeated release must not upset the bookings: the
    // one free point is still the next one given.
    grave.ReleaseJiarahPoint(taken[1]);
    EXPECT_EQ(grave.BookJiarahPoint(), taken[1]);
}

// Loading puts a grave straight into its saved state, so nothing a real burial triggers may
// happen: no fee, no family, no skins moved through the inventory.
TEST_F(GravesTest, LoadingRestoresTheStateWithoutFeeFamilyOrInventory) {
    Interactable_Lahat& active = NewGrave("Active");
    Lahat_Status saved;
    saved.isUnlocked = true;
    saved.level = 2;
    saved.currState = LAHAT_STATE::ACTIVE_FILLED;
    saved.currActiveDuration = 20;
    saved.skinLahatBaseID = "skin_kijing_batu";
    saved.skinNisanID = "skin_nisan_kayu";
    saved.skinGateID = "skin_pagar_bambu";
    const int before = CurrencyClass::GetCurrentTRAmount();
    active.LoadData(saved);
    // A second load of the same data must change nothing. The inventory checks below would catch
    // skins returned when the slots are filled again.
    active.LoadData(saved);
    EXPECT_EQ(active.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_EQ(active.Level(), 2);
    // The saved data names no bush. A grave of level 2 has this slot open, so it gets the
    // registry's default.
    EXPECT_EQ(active.skinAccBush_2->CurrentSkin(), SkinData("skin_semak_melati"));
    // The saved duration is the time left: 20 of 60 s give a progress of one third, and the grave
    // goes flat after 20 s more.
    EXPECT_NEAR(active.GetTimer()->GetProgressTime(), 1.0f / 3, 0.01f);
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before);
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_kijing_batu")), 0);
    EXPECT_EQ(PlayerInventory::GetItemAmount(SkinData("skin_semak_melati")), 0);
    Seconds(20.1f);
    EXPECT_EQ(active.State(), LAHAT_STATE::FLAT);

    Interactable_Lahat& filled = NewGrave("Filled");
    saved.level = 0;
    saved.currState = LAHAT_STATE::DIGGED_FILLED;
    filled.LoadData(saved);
    // A grave saved with a coffin in it comes back empty and unbooked. SetStartFilling accepts
    // DIGGED_EMPTY, so it can take a new burial instead of waiting for a covering.
    EXPECT_EQ(filled.State(), LAHAT_STATE::DIGGED_EMPTY);
    EXPECT_FALSE(filled.IsBooked());
    EXPECT_EQ(Dig(filled).ClumpCount(), 6);
    // Nobody tapped this soil, so loading itself must bring it to the fully dug shape with its
    // clumps, or it could not be covered later.
    EXPECT_TRUE(Dig(filled).IsDigComplete());
}

}  // namespace
