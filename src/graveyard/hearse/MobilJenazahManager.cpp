/*
 * Makes hearses on a timer and passes on the news when the head of the queue arrives. OnEnable
 * subscribes to the queue and starts the spawn routine, and OnDisable resets both handles. The
 * routine keeps time and nothing else; SpawnMobilJenazah decides at each attempt whether there is
 * room. Arrivals leave through KuburanClass with the head hearse as argument.
 */
#include "graveyard/hearse/MobilJenazahManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/NgantriManager.h"
#include "graveyard/registry/KuburanClass.h"

namespace TamrokCode {

void MobilJenazahManager::Describe(engine::Schema<MobilJenazahManager>& schema) {
    schema.Field("mobilJenazahTemplate", &MobilJenazahManager::mobilJenazahTemplate)
        .Field("positionSpawn", &MobilJenazahManager::positionSpawn)
        .Field("parentTransform", &MobilJenazahManager::parentTransform)
        .Field("ngantriManager", &MobilJenazahManager::ngantriManager)
        .Property("GetMobilJenazahFirstQueueArrived", &MobilJenazahManager::GetMobilJenazahFirstQueueArrived)
        .Operation("SpawnMobilJenazah", &MobilJenazahManager::SpawnMobilJenazah)
        .Operation("InvokeOnMobilJenazahArrived", &MobilJenazahManager::InvokeOnMobilJenazahArrived);
}

void MobilJenazahManager::OnEnable() {
    if (NgantriManager* queue = ngantriManager.Get())
        arrivals_ = queue->OnFirstQueueArrived.Subscribe([this] { InvokeOnMobilJenazahArrived(); });
    else
        engine::log::Error("{}: no hearse queue (ngantriManager) is set; nobody hears of arrivals",
                           DebugName());
    spawning_ = Start(SpawnLoop());
}

void MobilJenazahManager::OnDisable() {
    arrivals_ = {};
    spawning_ = {};
}

engine::Routine MobilJenazahManager::SpawnLoop() {
    co_await engine::Seconds(kFirstSpawnDelay);
    // A refused attempt does not end the loop. With the present constants the attempts fall about
    // 1, 3, 5 and 7 seconds after enabling.
    while (true) {
        SpawnMobilJenazah();
        co_await engine::Seconds(kSpawnInterval);
    }
}

void MobilJenazahManager::SpawnMobilJenazah() {
    const NgantriManager* queue = ngantriManager.Get();
    const MobilJenazah* shape = mobilJenazahTemplate.Get();
    // The count is the length of the queue's agent list, so at 2 a hearse is made and at 3 the
    // attempt is dropped.
    if (!queue || !shape || queue->JumlahAntrian() >= kMaxQueued) return;
    const engine::SceneObject* spawn = positionSpawn.Get();
    const engine::SceneObject& source = shape->Object();
    engine::SceneObject& hearse =
        GetWorld().Instantiate(source, spawn ? spawn->Position() : Object().Position(),
                               spawn ? spawn->Rotation() : Object().Rotation(), parentTransform.Get());
    hearse.SetActive(true);
}

MobilJenazah* MobilJenazahManager::GetFirstQueueChasierMobilJenazah() const {
    const NgantriManager* queue = ngantriManager.Get();
    // The empty test has to stand before front(), which is undefined on an empty vector.
    if (!queue || queue->agents.empty() || !queue->isAntrianSudahDiPosisiAntri || !queue->agents.front())
        return nullptr;
    return queue->agents.front()->GetComponent<MobilJenazah>();
}

bool MobilJenazahManager::GetMobilJenazahFirstQueueArrived() const {
    const NgantriManager* queue = ngantriManager.Get();
    return queue && queue->GetIsAntrianSudahDiPosisiAntri();
}

// The queue sets its arrived flag before raising the event, so the lookup already finds the head
// here. Without an arrived head the hub is called with null.
void MobilJenazahManager::InvokeOnMobilJenazahArrived() {
    KuburanClass::CallOnMobilJenazahFirstQueueArrived(GetFirstQueueChasierMobilJenazah());
}

}  // namespace TamrokCode
