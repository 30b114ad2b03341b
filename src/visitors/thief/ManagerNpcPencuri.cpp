/*
 * Copies a template thief at a spawn point while the cap and the quest allow it. SpawnNpcPencuri
 * asks CanSpawnNow first, then records the new thief in listCurrentSpawnNpc. That list is the
 * shared state: the live count is read from it, and each successful attempt prunes it.
 */
#include "visitors/thief/ManagerNpcPencuri.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"
#include "visitors/thief/NpcPencuri.h"

namespace TamrokCode {

void ManagerNpcPencuri::Describe(engine::Schema<ManagerNpcPencuri>& schema) {
    using Self = ManagerNpcPencuri;
    schema.Field("isSpawnerActive", &Self::isSpawnerActive)
        .Field("questRequiredToSpawn", &Self::questRequiredToSpawn)
        .Field("templateNpcPencuri", &Self::templateNpcPencuri)
        .Field("positionSpawn", &Self::positionSpawn)
        .Field("parentSpawnTransform", &Self::parentSpawnTransform)
        .Field("maxSpawnNpc", &Self::maxSpawnNpc)
        .Property("jumlahPencuriDiScene", &Self::JumlahPencuriDiScene)
        .Property("canSpawnNow", &Self::CanSpawnNow)
        .Operation("SpawnNpcPencuri", &Self::SpawnNpcPencuri);
}

int ManagerNpcPencuri::JumlahPencuriDiScene() const {
    // References whose thief is gone resolve to null and are left out, so a departed thief frees
    // his place without telling the manager.
    return static_cast<int>(std::count_if(listCurrentSpawnNpc.begin(), listCurrentSpawnNpc.end(),
                                          [](const engine::Ref<NpcPencuri>& thief) { return thief.Get(); }));
}

bool ManagerNpcPencuri::CanSpawnNow() const {
    // The cap counts living thieves: with maxSpawnNpc at 1, one thief about refuses the next, and
    // his departure lets another come.
    if (!isSpawnerActive || JumlahPencuriDiScene() >= maxSpawnNpc) return false;
    const QuestDataSO* quest = questRequiredToSpawn.Get();
    return !quest || Quest::QuestClass::IsQuestAlreadyCompleted(quest);
}

NpcPencuri* ManagerNpcPencuri::SpawnNpcPencuri() {
    const NpcPencuri* shape = templateNpcPencuri.Get();
    const engine::SceneObject* at = positionSpawn.Get();
    if (!shape || !at || !CanSpawnNow()) return nullptr;
    // Pruning doesn't alter the count, which skips null references anyway; it keeps the list from
    // growing with every thief that has come and gone.
    std::erase_if(listCurrentSpawnNpc, [](const engine::Ref<NpcPencuri>& thief) { return !thief.Get(); });
    engine::SceneObject& made =
        GetWorld().Instantiate(shape->Object(), at->Position(), at->Rotation(), parentSpawnTransform.Get());
    made.SetActive(true);
    NpcPencuri* thief = made.GetComponent<NpcPencuri>();
    if (thief) listCurrentSpawnNpc.emplace_back(thief);
    return thief;
}

}  // namespace TamrokCode
