/*
 * Lets the player recover dropped flowers: a contact records the player, using the sack starts a
 * flight, and the per-frame distance check hands over the contents. The flight itself gives
 * nothing; it only closes the distance that `OnUpdate` measures. Room is checked before the flight
 * and again on arrival, since the inventory may have changed in between.
 */
#include "visitors/thief/ItemPencuriJatuh.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/scene/DummyPlayerTag.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

void ItemPencuriJatuh::Describe(engine::Schema<ItemPencuriJatuh>& schema) {
    using Self = ItemPencuriJatuh;
    schema.Base<BaseInteractable>()
        .Field("listItemData_Bunga", &Self::listItemData_Bunga)
        .Field("listDataBungaYgDicuri", &Self::listDataBungaYgDicuri)
        .Field("player", &Self::player)
        .Field("moveDuration", &Self::moveDuration)
        .Field("updateInterval", &Self::updateInterval)
        .Field("destroyDistance", &Self::destroyDistance)
        .Field("isPlayerInside", &Self::isPlayerInside)
        .Field("sfxTaken", &Self::sfxTaken)
        .Operation("MoveToPlayer", &Self::MoveToPlayer)
        .Operation("TakeLoot", &Self::TakeLoot);
}

void ItemPencuriJatuh::OnContactEnter(const engine::Contact& contact) {
    engine::SceneObject* other = contact.other.Get();
    // Only an object with `DummyPlayerTag` counts. Nothing in this class resets `isPlayerInside`,
    // so one contact is enough for later uses.
    if (!other || !other->GetComponent<DummyPlayerTag>()) return;
    player = other->Self();
    isPlayerInside = true;
}

void ItemPencuriJatuh::Interact(engine::Ref<engine::SceneObject> interactor) {
    BaseInteractable::Interact(interactor);
    MoveToPlayer();
}

void ItemPencuriJatuh::MoveToPlayer() {
    // Being out of reach is ignored silently, while a full inventory is announced by `CheckRoom`,
    // which is why it comes last.
    if (!isPlayerInside || !player || !CheckRoom()) return;
    currentTween = Start(Fly(player));
}

engine::Routine ItemPencuriJatuh::Fly(engine::Ref<engine::SceneObject> keeper) {
    // Homes in on where he stands each frame, so a keeper who walks on is still reached on time.
    for (float left = moveDuration; left > 0 && keeper;) {
        co_await engine::NextFrame();
        // Capping the step at the time left makes the last fraction exactly 1, so the sack lands
        // on the keeper and does not overshoot.
        const float step = std::min(GetTime().delta, left);
        const engine::Vec3 at = Object().Position();
        // Each frame covers the step's share of the remaining time. With 1 s to fly and 0.25 s
        // frames the shares are 1/4, 1/3, 1/2 and 1, an even speed towards a keeper who stands
        // still.
        Object().SetPosition(at + (keeper->Position() - at) * (step / left));
        left -= step;
    }
}

std::vector<std::pair<const ItemData_Bunga*, int>> ItemPencuriJatuh::Contents() const {
    std::vector<std::pair<const ItemData_Bunga*, int>> contents;
    for (const auto& entry : listItemData_Bunga) {
        const ItemData_Bunga* flower = entry.Get();
        if (!flower || !flower->typeBungaSo) continue;
        // Entries are not merged: two of one kind with 3 and 2 give two pairs. Entries of zero or
        // less are left out.
        for (const DataBungaCurian& carried : listDataBungaYgDicuri)
            if (carried.typeBunga.Get() == flower->typeBungaSo.Get() && carried.jumlahBungaCurian > 0)
                contents.emplace_back(flower, carried.jumlahBungaCurian);
    }
    return contents;
}

bool ItemPencuriJatuh::CheckRoom() const {
    std::vector<const ItemData*> items;
    for (const auto& [flower, amount] : Contents()) items.push_back(flower);
    if (PlayerInventory::HasRoomFor(items)) return true;
    TRNotification::ShowNotification(UIText("Inventory Full!"), NOTIF_TYPE::BASIC);
    return false;
}

bool ItemPencuriJatuh::TakeLoot() {
    // The room check comes before the first `AddItem`, so a refusal leaves the inventory and the
    // sack untouched.
    if (taken_ || !CheckRoom()) return false;
    for (const auto& [flower, amount] : Contents()) PlayerInventory::AddItem(flower, amount);
    // Set before the object is destroyed, so a further call or update cannot give the flowers
    // twice.
    taken_ = true;
    if (sfxTaken) TRSFX::PlaySFXClip(sfxTaken);
    Object().Destroy();
    return true;
}

void ItemPencuriJatuh::OnUpdate(float) {
    const engine::SceneObject* keeper = player.Get();
    if (!keeper || taken_) return;
    // Distance alone decides, so a known keeper who walks up to the sack gets it without a flight.
    // Moving beyond the distance clears the refusal and allows a new attempt.
    if (glm::distance(Object().Position(), keeper->Position()) > destroyDistance) {
        refusedHere_ = false;
        return;
    }
    // Without this the full-inventory notice would repeat every frame while he stands there.
    if (refusedHere_) return;
    if (!TakeLoot()) {
        // No room: the sack stays where it is until he uses it again.
        currentTween.Cancel();
        refusedHere_ = true;
    }
}

}  // namespace TamrokCode
