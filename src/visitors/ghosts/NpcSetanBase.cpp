/*
 * Recognises a thrown stone by the BulletProjectile component on the touching object; a contact
 * whose object is gone is no stone.
 */
#include "visitors/ghosts/NpcSetanBase.h"

#include "visitors/thief/BulletProjectile.h"

namespace TamrokCode {

bool IsThrownStone(const engine::Contact& contact) {
    const engine::SceneObject* other = contact.other.Get();
    return other && other->GetComponent<BulletProjectile>() != nullptr;
}

}  // namespace TamrokCode
