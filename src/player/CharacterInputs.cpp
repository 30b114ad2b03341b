/*
 * Polls the engine's actions each frame and turns them into input flags and events. OnStart
 * resolves the route table into bindings; OnUpdate first clears stale input, then follows window
 * focus, then hands each enabled action to its handler. Many handlers check the interaction gate
 * and pass on to the methods that on-screen controls call directly, so both sources write the same
 * fields. Vector actions are sent on change and buttons on press and release, which is why
 * clearing must also reset what each binding last sent.
 */
#include "player/CharacterInputs.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/input/ActionMaps.h"
#include "engine/input/Input.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "player/PlayerActionClass.h"
#include "player/PlayingDeviceSelector.h"

namespace TamrokCode::Player {

using Input::PlayerInputClass;

namespace {

using Deliver = void (*)(CharacterInputs&, const engine::Action&, engine::Vec2&);

/// A vector reaches its handler only when it changes, so keys at rest never override the on-screen
/// joystick.
template <void (CharacterInputs::*Handler)(engine::Vec2)>
void DeliverVector(CharacterInputs& inputs, const engine::Action& action, engine::Vec2& last) {
    // Letting go of a stick or key is itself a change: the value returns to zero, is sent once and
    // stops the movement. After that, zeros are held back until the value moves again.
    engine::Vec2 value = action.Vector();
    if (value == last) return;
    last = value;
    (inputs.*Handler)(value);
}

template <void (CharacterInputs::*Handler)(bool)>
void DeliverButton(CharacterInputs& inputs, const engine::Action& action, engine::Vec2&) {
    // The two checks are independent, so an action that reports both in one frame ends released,
    // with the press still delivered first.
    if (action.WasPressed()) (inputs.*Handler)(true);
    if (action.WasReleased()) (inputs.*Handler)(false);
}

// The number is a template argument so that each slot or option key gets its own function with the
// common Deliver signature, and the route table can hold plain function pointers.
template <int Index, void (CharacterInputs::*Handler)(int, bool)>
void DeliverNumbered(CharacterInputs& inputs, const engine::Action& action, engine::Vec2&) {
    if (action.WasPressed()) (inputs.*Handler)(Index, true);
    if (action.WasReleased()) (inputs.*Handler)(Index, false);
}

// One row of the table, matched by map name and action name; BindActions resolves it to an action
// pointer.
struct ActionRoute {
    const char* map;
    const char* action;
    Deliver deliver;
};

using C = CharacterInputs;
/// Where each action of the game's controls goes; actions a map lacks are skipped.
const ActionRoute kRoutes[] = {
    {"Player", "Move", &DeliverVector<&C::OnMove>},
    {"Player", "Look", &DeliverVector<&C::OnLook>},
    {"Player", "Jump", &DeliverButton<&C::OnJump>},
    {"Player", "Run", &DeliverButton<&C::OnSprint>},
    {"Player", "Aim", &DeliverButton<&C::OnToggleAim>},
    {"Player", "Use", &DeliverButton<&C::OnInteract>},
    {"Player", "SpecialUse", &DeliverButton<&C::OnSpecialInteract>},
    {"Player", "ThrowCoffin", &DeliverButton<&C::OnThrowJenazah>},
    {"Player", "Throw", &DeliverButton<&C::OnThrowRock>},
    {"Player", "Slot1", &DeliverNumbered<1, &C::OnItemSlot>},
    {"Player", "Slot2", &DeliverNumbered<2, &C::OnItemSlot>},
    {"Player", "Slot3", &DeliverNumbered<3, &C::OnItemSlot>},
    {"Player", "Slot4", &DeliverNumbered<4, &C::OnItemSlot>},
    {"Player", "Slot5", &DeliverNumbered<5, &C::OnItemSlot>},
    {"Player", "Shop", &DeliverButton<&C::OnOpenShopPanel>},
    {"Player", "Quests", &DeliverButton<&C::OnOpenQuestPanel>},
    {"Player", "Achievements", &DeliverButton<&C::OnOpenAchievementPanel>},
    {"Player", "Settings", &DeliverButton<&C::OnOpenSettingPanel>},
    {"Player", "Ledger", &DeliverButton<&C::OnOpenGraveLedger>},
    {"Player", "Inventory", &DeliverButton<&C::OnOpenInventory>},
    {"Player", "ToolSelector", &DeliverButton<&C::OnOpenToolSelector>},
    {"OnlyLook", "Look", &DeliverVector<&C::OnLook>},
    {"Dialogue", "Continue", &DeliverButton<&C::OnNextDialogue>},
    {"Dialogue", "Option1", &DeliverNumbered<1, &C::OnDialogueOption>},
    {"Dialogue", "Option2", &DeliverNumbered<2, &C::OnDialogueOption>},
    {"Dialogue", "Option3", &DeliverNumbered<3, &C::OnDialogueOption>},
    {"Dialogue", "Option4", &DeliverNumbered<4, &C::OnDialogueOption>},
    {"Dialogue", "Option5", &DeliverNumbered<5, &C::OnDialogueOption>},
};

// Asked anew at each call, so a change takes effect within the frame. Dialogue keys do not ask it,
// and panel hot keys check for a fading screen instead.
bool Gate() {
    return PlayerInputClass::IsEnableInteraction();
}

}  // namespace

void CharacterInputs::Describe(engine::Schema<CharacterInputs>& schema) {
    using Self = CharacterInputs;
    // The two dialogue events, OnNextDialogueInput and OnDialogueOptionSelected, are plain
    // engine::Event members and are not registered here.
    schema.Field("isNextDialogue", &Self::isNextDialogue)
        .Field("isOption1Selected", &Self::isOption1Selected)
        .Field("isOption2Selected", &Self::isOption2Selected)
        .Field("isOption3Selected", &Self::isOption3Selected)
        .Field("isOption4Selected", &Self::isOption4Selected)
        .Field("isOption5Selected", &Self::isOption5Selected)
        .Field("move", &Self::move)
        .Field("look", &Self::look)
        .Field("jump", &Self::jump)
        .Field("sprint", &Self::sprint)
        .Field("toggleAim", &Self::toggleAim)
        .Field("interact", &Self::interact)
        .Field("specialInteract", &Self::specialInteract)
        .Field("throwRock", &Self::throwRock)
        .Field("throwJenazah", &Self::throwJenazah)
        .Field("itemSlot1", &Self::itemSlot1)
        .Field("itemSlot2", &Self::itemSlot2)
        .Field("itemSlot3", &Self::itemSlot3)
        .Field("itemSlot4", &Self::itemSlot4)
        .Field("itemSlot5", &Self::itemSlot5)
        .Field("analogMovement", &Self::analogMovement)
        .Field("cursorLocked", &Self::cursorLocked)
        .Field("cursorInputForLook", &Self::cursorInputForLook)
        .Field("virtualLookInputEnable", &Self::virtualLookInputEnable)
        .Field("isOnPC", &Self::isOnPC)
        .Event("OnToggleAimEvent", &Self::OnToggleAimEvent)
        .Event("OnInteractClicked", &Self::OnInteractClicked)
        .Event("OnSpecialInteractClicked", &Self::OnSpecialInteractClicked)
        .Event("OnThrowJenazahClicked", &Self::OnThrowJenazahClicked)
        .Event("OnSlotItemSelected", &Self::OnSlotItemSelected)
        .Event("OnOpenInventoryEvent", &Self::OnOpenInventoryEvent)
        .Event("OnOpenQuestPanelEvent", &Self::OnOpenQuestPanelEvent)
        .Event("OnOpenAchievementPanelEvent", &Self::OnOpenAchievementPanelEvent)
        .Event("OnOpenSettingPanelEvent", &Self::OnOpenSettingPanelEvent)
        .Event("OnOpenPanelGraveLedger", &Self::OnOpenPanelGraveLedger)
        .Event("OnOpenShopPanelEvent", &Self::OnOpenShopPanelEvent)
        .Event("OnOpenToolSelectorEvent", &Self::OnOpenToolSelectorEvent)
        .Operation("ToggleAimInput", &Self::ToggleAimInput)
        .Operation("InteractInput", &Self::InteractInput)
        .Operation("SpecialInteractInput", &Self::SpecialInteractInput)
        .Operation("ThrowJenazahInput", &Self::ThrowJenazahInput)
        .Operation("ThrowRockInputInput", &Self::ThrowRockInputInput)
        .Operation("SlotInput", &Self::SlotInput)
        .Operation("MoveInput", &Self::MoveInput)
        .Operation("LookInput", &Self::LookInput)
        .Operation("JumpInput", &Self::JumpInput)
        .Operation("SprintInput", &Self::SprintInput)
        .Operation("SetCursorState", &Self::SetCursorState)
        .Operation("IsOnPC", &Self::IsOnPC)
        .Operation("ClearHeldInputs", &Self::ClearHeldInputs);
}

void CharacterInputs::OnStart() {
    // Takes the real state as the starting point, so the first update does not mistake an
    // interaction that was already off for one just switched off.
    interactionWasOn_ = PlayerInputClass::IsEnableInteraction();
    auto clear = [this] { ClearHeldInputs(); };
    // A change of input mode can leave a key down whose release is never polled, so each of the
    // four mode events lets go of everything.
    subscriptions_ += PlayerInputClass::OnPlayerCharacterInput.Subscribe(clear);
    subscriptions_ += PlayerInputClass::OnPlayerUIInput.Subscribe(clear);
    subscriptions_ += PlayerInputClass::OnDialogInput.Subscribe(clear);
    subscriptions_ += PlayerInputClass::OnPlayerWhileAction.Subscribe(clear);

    PlayingDeviceSelector& devices = PlayingDeviceSelector::Instance();
    // Has an effect only if isOnPC is already set, since SetCursorState returns early without it.
    if (!devices.IsPlayingMobile()) SetCursorState(true);
    subscriptions_ += devices.OnSwitched.Subscribe([this] {
        // The selector is looked up again when the event arrives; if there is none, the cursor is
        // freed.
        PlayingDeviceSelector* selector = PlayingDeviceSelector::TryGetInstance();
        SetCursorState(selector && !selector->IsPlayingMobile());
    });
    BindActions();
}

void CharacterInputs::OnUpdate(float) {
    bool interactionOn = PlayerInputClass::IsEnableInteraction();
    // Reacts to the turn from on to off, not to each frame spent off. It comes before PollActions
    // because clearing afterwards would wipe dialogue presses delivered in this same frame.
    if (interactionWasOn_ && !interactionOn) ClearHeldInputs();
    interactionWasOn_ = interactionOn;
    FollowCursorLock();
    PollActions();
}

// Rebuilds the bindings from scratch. They hold pointers to the engine's actions, so this must run
// again if those actions are ever replaced. Without a running engine the list stays empty and
// polling does nothing.
void CharacterInputs::BindActions() {
    bindings_.clear();
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    engine::ActionMaps& maps = running->Actions();
    const std::vector<std::string> names = maps.MapNames();
    for (const ActionRoute& route : kRoutes) {
        // A missing map is skipped by name here, while a missing action in an existing map shows
        // up as the exception below; either way the other routes still bind.
        if (std::find(names.begin(), names.end(), route.map) == names.end()) continue;
        try {
            bindings_.push_back({route.map, &maps.Get(route.map, route.action), route.deliver});
        } catch (const engine::EngineError&) {
            // The controls do not offer this action in this mode.
        }
    }
}

void CharacterInputs::PollActions() {
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    engine::ActionMaps& maps = running->Actions();
    for (Binding& binding : bindings_) {
        // An action in a disabled map is not read, so its release goes unseen; ClearHeldInputs is
        // what drops such a flag.
        if (!maps.IsEnabled(binding.map)) continue;
        // A handler may raise events whose listeners call ClearHeldInputs, which only rewrites
        // `last` and leaves the loop intact. Calling BindActions from there would invalidate the
        // iteration.
        binding.deliver(*this, *binding.action, binding.last);
    }
}

void CharacterInputs::FollowCursorLock() {
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    bool focused = running->GetInput().HasFocus();
    // Acts on a change of focus, gained or lost, and not each frame, so cursor states set
    // elsewhere in between are left alone.
    if (focused == focused_) return;
    focused_ = focused;
    // cursorLocked is the wish and IsNeedCursor overrules it: coming back to the window while the
    // cursor is needed leaves it free.
    SetCursorState(PlayerInputClass::IsNeedCursor() ? false : cursorLocked);
}

void CharacterInputs::OnMove(engine::Vec2 value) {
    if (Gate()) move = value;
}
void CharacterInputs::OnLook(engine::Vec2 value) {
    // cursorInputForLook blocks look from the action maps only; LookInput, used by on-screen
    // controls, checks just virtualLookInputEnable.
    if (Gate() && cursorInputForLook && virtualLookInputEnable) look = value;
}
void CharacterInputs::OnJump(bool pressed) {
    if (Gate()) jump = pressed;
}
void CharacterInputs::OnSprint(bool pressed) {
    if (Gate()) sprint = pressed;
}
void CharacterInputs::OnInteract(bool pressed) {
    if (Gate()) InteractInput(pressed);
}
void CharacterInputs::OnSpecialInteract(bool pressed) {
    if (Gate()) SpecialInteractInput(pressed);
}
void CharacterInputs::OnThrowJenazah(bool pressed) {
    if (Gate()) ThrowJenazahInput(pressed);
}
void CharacterInputs::OnThrowRock(bool pressed) {
    if (Gate()) throwRock = pressed;
}
void CharacterInputs::OnItemSlot(int index, bool pressed) {
    if (Gate()) SlotInput(index, pressed);
}

void CharacterInputs::OnNextDialogue(bool pressed) {
    // Not gated, so dialogue can be continued while interaction is off. The flag is written before
    // the event, so listeners read the new state.
    isNextDialogue = pressed;
    OnNextDialogueInput.Raise(pressed);
}

void CharacterInputs::OnDialogueOption(int option, bool pressed) {
    // The check protects the array index below. Pressing option 3 sets isOption3Selected and
    // raises 3; its release clears the flag without an event, and the other options keep theirs.
    if (option < 1 || option > 5) return;
    *OptionsSelected()[static_cast<size_t>(option - 1)] = pressed;
    if (pressed) OnDialogueOptionSelected.Raise(option);
}

void CharacterInputs::HotKey(bool pressed, const engine::EventSlot<>& event) {
    // Releases are ignored, so one key stroke raises the event once.
    if (pressed && !PlayerInputClass::IsFadingScreen()) event.Raise();
}

void CharacterInputs::ToggleAimInput(bool pressed) {
    if (!pressed) return;
    const bool requested = !toggleAim;
    if (!PlayerActionClass::SetAimMode(requested)) return;
    // Written before the event, so a listener that reads toggleAim sees the granted mode. After a
    // refusal neither the flag nor the listeners notice the request.
    toggleAim = requested;
    OnToggleAimEvent.Raise(toggleAim);
}

void CharacterInputs::InteractInput(bool pressed) {
    // Called directly, this records the flag even while interaction is off, so a release always
    // gets through; the gate holds back only the event.
    interact = pressed;
    if (pressed && Gate()) OnInteractClicked.Raise();
}

void CharacterInputs::SpecialInteractInput(bool pressed) {
    specialInteract = pressed;
    if (pressed && Gate()) OnSpecialInteractClicked.Raise();
}

void CharacterInputs::ThrowJenazahInput(bool pressed) {
    // Unlike InteractInput, the gate covers the flag too: a release while interaction is off
    // changes nothing here, and ClearHeldInputs has to reset it.
    if (!Gate()) return;
    throwJenazah = pressed;
    if (pressed) OnThrowJenazahClicked.Raise();
}

void CharacterInputs::ThrowRockInputInput(bool pressed) {
    if (Gate()) throwRock = pressed;
}

void CharacterInputs::SlotInput(int index, bool pressed) {
    if (index < 1 || index > 5) return;
    // Clearing first keeps at most one slot flag set. Pressing 3 leaves itemSlot3 alone set and
    // raises 2; a release ends with all five clear.
    for (bool* slot : ItemSlots()) *slot = false;
    *ItemSlots()[static_cast<size_t>(index - 1)] = pressed;
    if (pressed) OnSlotItemSelected.Raise(index - 1);
}

void CharacterInputs::LookInput(engine::Vec2 value) {
    if (virtualLookInputEnable) look = value;
}

void CharacterInputs::SetCursorState(bool locked) {
    // On touch there is no cursor to hold, so requests are dropped and not remembered.
    if (!isOnPC) return;
    if (engine::Engine* running = engine::Engine::Current()) running->GetInput().SetCursorLocked(locked);
}

void CharacterInputs::IsOnPC(bool onPC) {
    // Only sets the flags; the cursor itself changes at the next SetCursorState call, for instance
    // when the window focus changes.
    isOnPC = onPC;
    cursorLocked = onPC;
    cursorInputForLook = onPC;
}

// Raises no events, so listeners are not told of a release. toggleAim is left alone because it is
// a mode and not a held key.
void CharacterInputs::ClearHeldInputs() {
    move = engine::Vec2(0);
    look = engine::Vec2(0);
    jump = sprint = interact = specialInteract = throwRock = throwJenazah = false;
    for (bool* slot : ItemSlots()) *slot = false;
    isNextDialogue = false;
    for (bool* option : OptionsSelected()) *option = false;
    // With `last` at zero, a direction key still held differs at the next poll and is sent again
    // without a new press. Buttons are sent on press or release, so a held one stays cleared until
    // it is pressed again.
    for (Binding& binding : bindings_) binding.last = engine::Vec2(0);
}

}  // namespace TamrokCode::Player
