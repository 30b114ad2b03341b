#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

class MobilJenazah;
class NgantriManager;

/// Where a queue line announces itself, so that objects made later can find it.
class VarNgantriManager : public engine::DataAsset {
public:
    static void Describe(engine::Schema<VarNgantriManager>& schema);

    /// Set at run time by the queue that names this asset; assets are otherwise read-only.
    void Publish(engine::Ref<NgantriManager> queue) const { ngantriManager = queue; }
    const engine::Ref<NgantriManager>& Current() const { return ngantriManager; }

    mutable engine::Ref<NgantriManager> ngantriManager;
};

/// A queue line of navigation agents: the head drives or walks to the service place, the others stand
/// in a row behind the line's start point; raises OnFirstQueueArrived once each time a head arrives.
class NgantriManager : public engine::Component {
public:
    static void Describe(engine::Schema<NgantriManager>& schema);
    void OnEnable() override;
    void OnUpdate(float) override { IsAntrianPertamaSudahSampai(); }

    /// Appends `agent` and re-lines the queue; an agent already queued changes nothing at all.
    void AddAgentToList(engine::Ref<engine::nav::NavAgent> agent);
    /// Removes `agent` and re-lines the queue; nothing when it is not queued.
    void RemoveAgentInList(engine::Ref<engine::nav::NavAgent> agent);
    /// 0 for the head, -1 when absent.
    int GetAgentOrderIndex(const engine::nav::NavAgent& agent) const;
    int JumlahAntrian() const { return static_cast<int>(agents.size()); }
    bool GetIsAntrianSudahDiPosisiAntri() const { return isAntrianSudahDiPosisiAntri; }
    /// The arrival test of the head, run every frame: raises OnFirstQueueArrived when the head has
    /// arrived and had not before.
    bool IsAntrianPertamaSudahSampai();
    /// Sends the head to `tempatTujuan` and every other agent to its place in the row; agents off the
    /// mesh are skipped.
    void LineUpAgents();
    /// Place `index` of the row in world axes: `index` spacings behind `tempatNgantri`.
    engine::Vec3 CalculateQueuePosition(int index) const;
    /// The hearse at the head once it has arrived, else nothing.
    MobilJenazah* GetFirstQueueChasierMobilJenazah() const;

    engine::AssetRef<VarNgantriManager> varNgantriManager;
    /// The start point of the row.
    engine::Ref<engine::SceneObject> tempatNgantri;
    /// The service place of the head.
    engine::Ref<engine::SceneObject> tempatTujuan;
    /// A point queued figures turn to face.
    engine::Ref<engine::SceneObject> posisiMenghadap;
    /// Metres between places in the row.
    float queueSpacing = 1.5f;
    /// The row runs along -X (wins over Z) or along -Z; `negatifAxis` turns it round.
    bool ngantriXAxis = false;
    bool ngantriZAxis = true;
    bool negatifAxis = false;
    bool isAntrianSudahDiPosisiAntri = false;
    /// The queue in order; place 0 is the head. No agent twice.
    std::vector<engine::Ref<engine::nav::NavAgent>> agents;
    engine::EventSlot<> OnFirstQueueArrived;
    engine::EventSlot<> OnMoveLineUpAgent;

private:
    void DropMissing();
};

}  // namespace TamrokCode
