#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine {
class Action;
}

namespace TamrokCode::Player {

/// The player's input receiver: keeps movement, look, jump and sprint for the locomotion and raises
/// the events for interaction, throws, quick slots, panel hot keys and dialogue. Keyboard and mouse
/// reach it through the action maps of the running engine; the on-screen controls call it directly.
/// Held inputs are cleared whenever the input mode changes or interaction is switched off.
class CharacterInputs : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterInputs>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;

    // Action handlers; the gated ones do nothing while interaction is off.
    void OnMove(engine::Vec2 value);
    void OnLook(engine::Vec2 value);
    void OnJump(bool pressed);
    void OnSprint(bool pressed);
    void OnToggleAim(bool pressed) { ToggleAimInput(pressed); }
    void OnInteract(bool pressed);
    void OnSpecialInteract(bool pressed);
    void OnThrowJenazah(bool pressed);
    void OnThrowRock(bool pressed);
    /// Slot key `index` (1..5).
    void OnItemSlot(int index, bool pressed);
    void OnOpenShopPanel(bool pressed) { HotKey(pressed, OnOpenShopPanelEvent); }
    void OnOpenQuestPanel(bool pressed) { HotKey(pressed, OnOpenQuestPanelEvent); }
    void OnOpenAchievementPanel(bool pressed) { HotKey(pressed, OnOpenAchievementPanelEvent); }
    void OnOpenSettingPanel(bool pressed) { HotKey(pressed, OnOpenSettingPanelEvent); }
    void OnOpenGraveLedger(bool pressed) { HotKey(pressed, OnOpenPanelGraveLedger); }
    void OnOpenInventory(bool pressed) { HotKey(pressed, OnOpenInventoryEvent); }
    void OnOpenToolSelector(bool pressed) { HotKey(pressed, OnOpenToolSelectorEvent); }
    void OnNextDialogue(bool pressed);
    /// Dialogue option key `option` (1..5).
    void OnDialogueOption(int option, bool pressed);

    // Shared by the action handlers and the on-screen controls.
    /// On press asks for the opposite of `toggleAim`; only when granted, `toggleAim` takes it and
    /// OnToggleAimEvent is raised. Nothing on release.
    void ToggleAimInput(bool pressed);
    void InteractInput(bool pressed);
    void SpecialInteractInput(bool pressed);
    void ThrowJenazahInput(bool pressed);
    void ThrowRockInputInput(bool pressed);
    /// Clears every slot flag, sets flag `index` (1..5) to `pressed`; a press raises OnSlotItemSelected
    /// with the 0-based slot.
    void SlotInput(int index, bool pressed);
    void MoveInput(engine::Vec2 value) { move = value; }
    void LookInput(engine::Vec2 value);
    void JumpInput(bool pressed) { jump = pressed; }
    void SprintInput(bool pressed) { sprint = pressed; }
    /// Locks (true) or frees the cursor; only on keyboard and mouse.
    void SetCursorState(bool locked);
    /// Keyboard and mouse (true) or touch: sets `isOnPC`, `cursorLocked` and `cursorInputForLook`.
    void IsOnPC(bool onPC);
    /// Lets go of every held input: movement, look and the held buttons.
    void ClearHeldInputs();

    bool isNextDialogue = false;
    bool isOption1Selected = false;
    bool isOption2Selected = false;
    bool isOption3Selected = false;
    bool isOption4Selected = false;
    bool isOption5Selected = false;
    /// Press (true) and release (false) of the dialogue key.
    engine::Event<bool> OnNextDialogueInput;
    /// Option 1..5 pressed.
    engine::Event<int> OnDialogueOptionSelected;

    engine::Vec2 move{0};
    /// Per-frame delta; not scaled by the frame time.
    engine::Vec2 look{0};
    bool jump = false;
    bool sprint = false;
    bool toggleAim = false;
    bool interact = false;
    bool specialInteract = false;
    bool throwRock = false;
    bool throwJenazah = false;
    bool itemSlot1 = false;
    bool itemSlot2 = false;
    bool itemSlot3 = false;
    bool itemSlot4 = false;
    bool itemSlot5 = false;

    bool analogMovement = false;
    bool cursorLocked = true;
    bool cursorInputForLook = true;
    bool virtualLookInputEnable = true;
    bool isOnPC = false;

    engine::EventSlot<bool> OnToggleAimEvent;
    engine::EventSlot<> OnInteractClicked;
    engine::EventSlot<> OnSpecialInteractClicked;
    engine::EventSlot<> OnThrowJenazahClicked;
    engine::EventSlot<int> OnSlotItemSelected;
    engine::EventSlot<> OnOpenInventoryEvent;
    engine::EventSlot<> OnOpenQuestPanelEvent;
    engine::EventSlot<> OnOpenAchievementPanelEvent;
    engine::EventSlot<> OnOpenSettingPanelEvent;
    engine::EventSlot<> OnOpenPanelGraveLedger;
    engine::EventSlot<> OnOpenShopPanelEvent;
    engine::EventSlot<> OnOpenToolSelectorEvent;

private:
    struct Binding {
        std::string map;
        engine::Action* action;
        void (*deliver)(CharacterInputs&, const engine::Action&, engine::Vec2& last);
        engine::Vec2 last{0};
    };

    std::array<bool*, 5> ItemSlots() { return {&itemSlot1, &itemSlot2, &itemSlot3, &itemSlot4, &itemSlot5}; }
    std::array<bool*, 5> OptionsSelected() {
        return {&isOption1Selected, &isOption2Selected, &isOption3Selected, &isOption4Selected,
                &isOption5Selected};
    }
    void HotKey(bool pressed, const engine::EventSlot<>& event);
    void BindActions();
    void PollActions();
    void FollowCursorLock();

    std::vector<Binding> bindings_;
    engine::Subscriptions subscriptions_;
    bool interactionWasOn_ = true;
    bool focused_ = true;
};

}  // namespace TamrokCode::Player
