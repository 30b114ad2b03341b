// The input receiver's gates, slots, hot keys and dialogue keys.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/CharacterInputs.h"
#include "player/POVSelector.h"
#include "player/PlayerTypes.h"
#include "player/Player_ThrowRock.h"
#include "player/PlayingDeviceSelector.h"

namespace {

using namespace TamrokCode::Player;
using TamrokCode::Input::PlayerInputClass;

// Drives the input receiver by calling its handlers directly, with a press or release flag where a
// key would be, and checks the result through its public fields and subscribed events. Each test
// gets its own world with one player object, advanced by one frame before the test body runs. The
// interaction gate, the device and view selectors and the text tables are reached through static
// calls instead of this world, so a test that changes them has to set its own starting value or
// put them back.
struct InputsScene : testing::Test {
    InputsScene() {
        TamrokCode::RegisterFoundationTypes();
        RegisterPlayerTypes();
        auto& player = world.CreateObject("Player");
        player.AddComponent<PlayerManager>();
        player.AddComponent<Player_ThrowRock>();
        inputs = &player.AddComponent<CharacterInputs>();
        world.Frame(0.1f);
    }
    // Reopens the gate even when a test ends early, since a gate left closed would block the
    // actions of the next test.
    ~InputsScene() override { PlayerInputClass::EnableAnyInteraction(); }
    engine::World world;
    // Borrowed from the player object, so it is valid only as long as the world.
    CharacterInputs* inputs;
};

TEST_F(InputsScene, InteractionGateStopsActionsButNotAimHotKeysOrDialogue) {
    int interacted = 0, shop = 0, aimed = 0;
    // Keeps the values in order, because dialogue reports both press and release while the shop
    // key counts presses only.
    std::vector<bool> dialogue;
    auto a = inputs->OnInteractClicked.Subscribe([&] { ++interacted; });
    auto b = inputs->OnOpenShopPanelEvent.Subscribe([&] { ++shop; });
    auto c = inputs->OnToggleAimEvent.Subscribe([&](bool) { ++aimed; });
    auto d = inputs->OnNextDialogueInput.Subscribe([&](bool pressed) { dialogue.push_back(pressed); });

    PlayerInputClass::DisableAnyInteraction();
    inputs->OnInteract(true);
    inputs->OnJump(true);
    inputs->OnItemSlot(2, true);
    inputs->OnToggleAim(true);
    inputs->OnOpenShopPanel(true);
    inputs->OnOpenShopPanel(false);
    inputs->OnNextDialogue(true);
    inputs->OnNextDialogue(false);
    EXPECT_EQ(interacted, 0);
    // The gate holds back the stored flags as well as the events: neither the jump nor slot 2 is
    // remembered for later.
    EXPECT_FALSE(inputs->jump);
    EXPECT_FALSE(inputs->itemSlot2);
    EXPECT_EQ(aimed, 1);
    EXPECT_TRUE(inputs->toggleAim);
    EXPECT_EQ(shop, 1) << "press only";
    EXPECT_EQ(dialogue, (std::vector<bool>{true, false}));

    PlayerInputClass::EnableAnyInteraction();
    inputs->OnInteract(true);
    EXPECT_EQ(interacted, 1);
}

TEST_F(InputsScene, SlotKeySelectsOneSlotAndReportsItZeroBased) {
    std::vector<int> selected;
    auto s = inputs->OnSlotItemSelected.Subscribe([&](int slot) { selected.push_back(slot); });
    inputs->OnItemSlot(1, true);
    inputs->OnItemSlot(3, true);
    // Key 3 has cleared the flag key 1 set, so one slot at most stays selected.
    EXPECT_EQ((std::array<bool, 5>{inputs->itemSlot1, inputs->itemSlot2, inputs->itemSlot3, inputs->itemSlot4,
                                   inputs->itemSlot5}),
              (std::array<bool, 5>{false, false, true, false, false}));
    // A release reports nothing: keys 1 and 3 gave 0 and 2, and the list stays at those two.
    inputs->OnItemSlot(3, false);
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
}

TEST_F(InputsScene, SelectorsFlipAndAnnounce) {
    auto& devices = PlayingDeviceSelector::Instance();
    devices.playingDevice = PLAYING_DEVICE::MOBILE;
    int switched = 0;
    auto s = devices.OnSwitched.Subscribe([&] { ++switched; });
    devices.ToggleSwitchInputDevice();
    EXPECT_FALSE(devices.IsPlayingMobile());
    EXPECT_EQ(switched, 1);

    auto& pov = POVSelector::Instance();
    std::vector<PLAYING_POV> views;
    auto v = pov.OnSwitched.Subscribe([&](PLAYING_POV view) { views.push_back(view); });
    // No starting view is set, so the expected order relies on beginning in TPS; the second flip
    // returns there.
    pov.ToggleSwitchInputDevice();
    pov.ToggleSwitchInputDevice();
    EXPECT_EQ(views, (std::vector<PLAYING_POV>{PLAYING_POV::FPS, PLAYING_POV::TPS}));
}

TEST_F(InputsScene, TextsNameTheControlOfTheDeviceInUse) {
    auto& texts = engine::text::Localization::Get();
    // The table has no PC entry for E and none for V, so those placeholders fall back to the bare
    // key name.
    texts.SetTable("en", "UI",
                   {{"input.mobile.E", "the <icon=hand> button"},
                    {"input.pc.click", "click"},
                    {"input.mobile.click", "tap"}});
    texts.Select("en");
    auto& devices = PlayingDeviceSelector::Instance();
    struct Case {
        PLAYING_DEVICE device;
        const char* shown;
    };
    for (Case c : {Case{PLAYING_DEVICE::PC, "Press E, then click. V"},
                   Case{PLAYING_DEVICE::MOBILE, "Press the <icon=hand> button, then tap. V"}}) {
        devices.playingDevice = c.device;
        EXPECT_EQ(texts.FormatText("Press {input.E}, then {input.click}. {input.V}"), c.shown);
    }
    texts.Reset();
}

}  // namespace
