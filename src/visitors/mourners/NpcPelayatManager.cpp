/*
 * Brings couples of mourners for as long as its spawn loop runs. Each round waits, counts the
 * figures under the shared parent, and starts a routine for one couple if the limit, the activity
 * of this object and the quest allow it. That routine makes the man, pauses, makes the woman, and
 * only then hands both the same two-entry list, so the man has no partner during the pause. Spawn
 * points and mourner types are drawn at random from the configured lists.
 */
#include "visitors/mourners/NpcPelayatManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/data/DataPelayat.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"
#include "visitors/mourners/NpcPelayat.h"

namespace TamrokCode {

void NpcPelayatManager::Describe(engine::Schema<NpcPelayatManager>& schema) {
    schema.Field("allDataPelayat", &NpcPelayatManager::allDataPelayat)
        .Field("isCanSpawn", &NpcPelayatManager::isCanSpawn)
        .Field("questRequiredToSpawn", &NpcPelayatManager::questRequiredToSpawn)
        .Field("templateNpc", &NpcPelayatManager::templateNpc)
        .Field("npcSpawnedParent", &NpcPelayatManager::npcSpawnedParent)
        .Field("posisiSpawn", &NpcPelayatManager::posisiSpawn)
        .Field("maxJumlahPelayat", &NpcPelayatManager::maxJumlahPelayat)
        .Field("spawnRate", &NpcPelayatManager::spawnRate)
        .Property("jumlahNpcDiScene", &NpcPelayatManager::JumlahNpcDiScene)
        .Operation("InstantiateCoupleNpc", &NpcPelayatManager::InstantiateCoupleNpc);
}

void NpcPelayatManager::OnStart() {
    engine::log::Info("test start");
    ctsSpawnNpcPelayat = Start(TaskSpawnNpcPelayat());
}

// With no quest named, the switch alone decides.
bool NpcPelayatManager::CanSpawnNow() const {
    if (!isCanSpawn) return false;
    const QuestDataSO* quest = questRequiredToSpawn.Get();
    return !quest || Quest::QuestClass::IsQuestAlreadyCompleted(quest);
}

engine::Routine NpcPelayatManager::TaskSpawnNpcPelayat() {
    for (;;) {
        co_await engine::Seconds(kRoundLeadSeconds);
        // The limit counts figures, not couples, and is checked once before both are made: with a
        // limit of 10 and 9 present, a couple still comes and the total reaches 11.
        if (JumlahNpcDiScene() < maxJumlahPelayat && Object().ActiveInHierarchy() && CanSpawnNow())
            InstantiateCoupleNpc();
        // The upper end is exclusive, so 3 and 15 give 3 to 14. An equal or reversed range falls
        // back to its minimum.
        const int wait =
            spawnRate.max > spawnRate.min ? GetRandom().Range(spawnRate.min, spawnRate.max) : spawnRate.min;
        co_await engine::Seconds(wait);
    }
}

void NpcPelayatManager::InstantiateCoupleNpc() {
    engine::SceneObject* point = GetRandomSpawnPoint();
    if (!point || !templateNpc) return;
    // Finished routines are dropped at the next spawn, which keeps the list from growing with
    // every couple.
    std::erase_if(couples_, [](const engine::Task& task) { return !task.Running(); });
    couples_.push_back(Start(Couple(engine::Ref<engine::SceneObject>(point))));
}

engine::Routine NpcPelayatManager::Couple(engine::Ref<engine::SceneObject> spawnPoint) {
    NpcPelayat* man = InstantiateNpc(true, false, spawnPoint.Get());
    if (!man) co_return;
    // The man may be destroyed during the pause, so he is held by a reference and looked up again
    // afterwards instead of through the raw pointer.
    engine::Ref<NpcPelayat> manRef(man);
    co_await engine::Seconds(kPartnerDelaySeconds);
    const engine::SceneObject* point = spawnPoint.Get();
    if (!point) co_return;
    NpcPelayat* woman = InstantiateNpc(false, false, point);
    if (!woman) co_return;
    std::vector<engine::Ref<NpcPelayat>> couple{manRef, engine::Ref<NpcPelayat>(woman)};
    woman->coupleNpcPelayat = couple;
    // If he is gone, the woman still has the full list, and its entry 0 resolves to nothing.
    if (NpcPelayat* him = manRef.Get()) him->coupleNpcPelayat = couple;
}

NpcPelayat* NpcPelayatManager::InstantiateNpc(bool isMale, bool, const engine::SceneObject* spawnPoint) {
    const NpcPelayat* shape = templateNpc.Get();
    if (!shape || !spawnPoint) return nullptr;
    engine::SceneObject& made = GetWorld().Instantiate(shape->Object(), spawnPoint->Position(),
                                                       spawnPoint->Rotation(), npcSpawnedParent.Get());
    NpcPelayat* figure = made.GetComponent<NpcPelayat>();
    // The template is inactive and so is its copy, which lets the sex be set before the figure is
    // activated.
    if (figure) figure->isMale = isMale;
    made.SetActive(true);
    return figure;
}

engine::SceneObject* NpcPelayatManager::GetRandomSpawnPoint() const {
    if (posisiSpawn.empty()) return nullptr;
    // An empty slot in the list yields null, and the caller then skips this couple.
    return posisiSpawn[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(posisiSpawn.size())))].Get();
}

const DataPelayat* NpcPelayatManager::GetRandomPelayatCommon() const {
    std::vector<const DataPelayat*> common;
    for (const auto& entry : allDataPelayat)
        if (const DataPelayat* type = entry.Get(); type && type->isCommon()) common.push_back(type);
    if (common.empty()) return nullptr;
    return common[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(common.size())))];
}

const DataPelayat* NpcPelayatManager::GetLastPelayatCommon() const {
    for (auto it = allDataPelayat.rbegin(); it != allDataPelayat.rend(); ++it)
        if (const DataPelayat* type = it->Get(); type && type->isCommon()) return type;
    return nullptr;
}

// Counts direct children of the parent, whatever they are; with no parent set the count is 0.
int NpcPelayatManager::JumlahNpcDiScene() const {
    const engine::SceneObject* parent = npcSpawnedParent.Get();
    return parent ? static_cast<int>(parent->Children().size()) : 0;
}

}  // namespace TamrokCode
