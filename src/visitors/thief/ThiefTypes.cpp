/*
 * Gives the engine's type registry the names under which the thief scene's components are known.
 */
#include "visitors/thief/ThiefTypes.h"

#include "engine/scene/Schema.h"
#include "visitors/thief/BulletProjectile.h"
#include "visitors/thief/ItemPencuriJatuh.h"
#include "visitors/thief/ManagerNpcPencuri.h"
#include "visitors/thief/NpcPencuri.h"

namespace TamrokCode {

void RegisterThiefTypes() {
    auto& registry = engine::TypeRegistry::Get();
    // The names are plain strings, so renaming a class leaves its registered name as it was.
    // DataBungaCurian and the thief's state classes aren't registered here.
    registry.Register<BulletProjectile>("BulletProjectile");
    registry.Register<NpcPencuriAnimation>("NpcPencuriAnimation");
    registry.Register<NpcPencuri>("NpcPencuri");
    registry.Register<ItemPencuriJatuh>("ItemPencuriJatuh");
    registry.Register<ManagerNpcPencuri>("ManagerNpcPencuri");
}

}  // namespace TamrokCode
