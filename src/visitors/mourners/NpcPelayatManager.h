#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"
#include "foundation/core/TRSingleton.h"
#include "graveyard/hearse/MobilJenazah.h"

namespace TamrokCode {

class DataPelayat;
class NpcPelayat;
class QuestDataSO;

/// Brings couples of mourners: a round every 2 s plus 3 to 14 s makes a man and, 350 ms later, a woman
/// at a random spawn point while fewer figures than the limit are about.
class NpcPelayatManager : public TRSingleton<NpcPelayatManager> {
public:
    static void Describe(engine::Schema<NpcPelayatManager>& schema);
    /// Seconds before each round's count, and between the man and the woman.
    static constexpr float kRoundLeadSeconds = 2;
    static constexpr float kPartnerDelaySeconds = 0.35f;

    void OnStart() override;

    engine::Routine TaskSpawnNpcPelayat();
    /// Makes a couple at a random spawn point; the woman follows 350 ms after the man.
    void InstantiateCoupleNpc();
    /// Makes one figure from the template under `npcSpawnedParent` at `spawnPoint`.
    NpcPelayat* InstantiateNpc(bool isMale, bool isNgantri, const engine::SceneObject* spawnPoint);
    engine::SceneObject* GetRandomSpawnPoint() const;
    /// A random type whose identity is COMMON; none when there is none.
    const DataPelayat* GetRandomPelayatCommon() const;
    /// The last COMMON type; none when there is none.
    const DataPelayat* GetLastPelayatCommon() const;
    int JumlahNpcDiScene() const;
    /// Couples may come: `isCanSpawn`, and the tutorial quest done when one is named.
    bool CanSpawnNow() const;

    std::vector<engine::AssetRef<DataPelayat>> allDataPelayat;
    bool isCanSpawn = true;
    /// Couples come once this quest is completed (none: at once).
    engine::AssetRef<QuestDataSO> questRequiredToSpawn;
    /// An inactive figure each spawn copies.
    engine::Ref<NpcPelayat> templateNpc;
    engine::Ref<engine::SceneObject> npcSpawnedParent;
    std::vector<engine::Ref<engine::SceneObject>> posisiSpawn;
    int maxJumlahPelayat = 10;
    SecondsRange spawnRate{3, 15};

private:
    engine::Routine Couple(engine::Ref<engine::SceneObject> spawnPoint);

    engine::Task ctsSpawnNpcPelayat;
    std::vector<engine::Task> couples_;
};

}  // namespace TamrokCode
