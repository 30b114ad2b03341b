#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine::render {
class MeshRenderer;
}

namespace TamrokCode {

class PanelDigObject;
class DragTanahObject;
class buryObject;

/// The soil of one grave and the dig-and-cover minigame played on it. Digging, each tap pushes the
/// soil down and darkens it around the tapped point and counts in one of nine sectors around the
/// centre; as sectors fill, clumps are thrown out beside the grave, and when enough are done the
/// grave is dug. Covering, the player drags the clumps back into the hole until none is left.
/// Workers play the same soil on timers. A dig object serves one dig and one covering.
class DigObject : public engine::Component {
public:
    enum class DIG_MODE : int32_t { NONE = 0, DIGGING = 1, COVERING = 2 };
    /// The nine places around the soil's centre a tap is counted in.
    enum class Sector : int32_t {
        Center = 0,
        Top,
        Bottom,
        Right,
        Left,
        TopRight,
        TopLeft,
        BottomRight,
        BottomLeft,
    };

    static void Describe(engine::Schema<DigObject>& schema);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float dt) override;

    void StartDigging(std::function<void()> onDiggedFinish);
    void StartCovering(std::function<void()> onCoverFinish);
    /// A worker's dig over about `diggingDuration` seconds (19 steps of duration / 18): `digPosition`
    /// is told where to stand for each of six directions, `digged` is called at the end.
    void DigByWorker(float diggingDuration, std::function<void(engine::Vec3)> digPosition,
                     std::function<void()> digged);
    /// A worker's covering over `coverDuration` seconds: each clump is carried into the hole in turn.
    void CoverByWorker(float coverDuration, std::function<void(engine::Vec3)> coverPosition,
                       std::function<void()> covered);
    /// Ends a dig or covering the player is playing without finishing it: its panel and camera close and
    /// its callback is dropped. Nothing when the player is not playing.
    void StopPlaying();
    /// Fully dug at once (a dug grave loaded from the saved game): mound shown, every clump ready.
    void ForceSetDigged();
    void SetModeNone();
    void SetModeDigging();
    void SetModeCovering();
    void ResetClickNumber();
    /// A clump has gone into the hole; the last one completes the covering.
    void RemoveTanahDragableConfirmed(engine::SceneObject& tanahDragAble);

    /// The player's tap along a ray (world origin, unit direction); what the pointer does each frame.
    /// Only while digging and `isDigObjectActive`.
    void TapAlongRay(engine::Vec3 origin, engine::Vec3 direction);
    /// Counts `hitPoint` in its sector around `boundsCenter`, `digs` times, digging the soil each
    /// time when `onSoil`; stops as soon as the dig completes.
    void TapAt(engine::Vec3 hitPoint, engine::Vec3 boundsCenter, bool onSoil, int digs);
    /// The sector of a horizontal direction from the centre (height ignored); false for no number.
    static bool ClassifySector(engine::Vec3 direction, float centerThreshold, Sector& sector);
    /// Digs per tap for the player's equipped character skin: its rounded `variable2`, at least 1.
    static int DigsPerTap(float variable2);
    /// Pushes the soil down within `radius` of world point `p`, deeper towards it, and darkens it.
    void DigAtPoint(engine::Vec3 p);
    /// A tap on the soil at a point of its own space, counted and dug once (for scripts and the pilot).
    void TapSoilAt(engine::Vec3 localPoint);
    /// A clump has reached the hole: the mound rises a step and the clump is gone.
    void Accept(engine::SceneObject& clump);

    int32_t SectorCount(Sector sector) const { return sectorCounts_[static_cast<int>(sector)]; }
    bool IsDigComplete() const { return totalNumberOfClick >= maxNumberClick; }
    /// Fill of the progress bar, 0..1.
    float Progress() const;
    /// How far the soil has gone down at its deepest, in metres.
    float DeepestDig() const;
    int ClumpCount() const { return static_cast<int>(listTanahDragable.size()); }
    DIG_MODE Mode() const { return digMode; }
    int32_t Total() const { return totalNumberOfClick; }
    /// The world ray through the pointer or the first free finger, when it went down this frame
    /// (`pressedOnly`) or is held; false without a running engine or when the interface took it.
    static bool PointerRay(engine::Vec3& origin, engine::Vec3& direction, bool pressedOnly);

    engine::Ref<PanelDigObject> currentPanelDigObject;
    DIG_MODE digMode = DIG_MODE::NONE;
    bool isDigObjectActive = true;
    /// One per soil vertex, starting (0, 0, 0, 1); a dig flips the red channel of what it touches.
    std::vector<engine::Color> vertexColors;
    /// Reach of one dig in metres.
    float radius = 1;
    /// How far the soil goes down at the dig point, in metres.
    float depth = 0.3f;
    /// The soil never goes deeper than this below where it started, in metres.
    float maxDepth = 1;
    /// The soil patch this dig object builds: its size in x and z and the size of one cell, in metres.
    engine::Vec2 soilSize{1.2f, 2.2f};
    float soilCellSize = 0.15f;
    /// Horizontal distance from the centre within which a tap counts as the centre.
    float centerThreshold = 0.25f;
    int32_t minimumClickPerSudut = 3;
    int32_t maxNumberClick = 5;
    /// Sectors done.
    int32_t totalNumberOfClick = 0;
    /// Content template of the progress panel.
    std::string templatePanelDigObject;
    engine::Ref<DragTanahObject> dragTanahObject;
    engine::Ref<engine::render::MeshRenderer> meshFilter;
    /// Soil colour undug and fully dug (at `depth` x 2 down).
    engine::Color soilColor{0.54f, 0.35f, 0.23f, 1};
    engine::Color dugSoilColor{0.25f, 0.15f, 0.09f, 1};
    /// Layer bits the tap ray may hit.
    int diggableLayers = -1;
    /// Content template of the effect shown at each dig point for 2 s.
    std::string fx;
    engine::Ref<engine::SceneObject> cameraLookAt;
    /// Content template of a clump (carrying a TanahDragAble).
    std::string templateTanahDragable;
    std::vector<engine::Ref<engine::SceneObject>> listPosisiSpawnTanahDragable;
    int32_t maxSpawnCountTanahDragable = 6;
    int32_t currentCountSpawnTanahDragable = 0;
    std::vector<engine::Ref<engine::SceneObject>> listTanahDragable;
    engine::Ref<buryObject> buryObject_;
    engine::Event<> OnDiggedFinish;
    engine::Event<> OnCoverFinish;

private:
    void Recount();
    void UpdateBar();
    void SpawnClumps();
    void SpawnClumpAt(int spawnIndex);
    void CompleteDig();
    void CompleteCovering();
    void OpenPanel(bool digging);
    void ClosePanelAndCamera();
    void ShowSoil(bool shown);
    engine::Routine WorkerDig(float delay, std::function<void(engine::Vec3)> digPosition);
    engine::Routine WorkerCover(float coverDuration, std::function<void(engine::Vec3)> coverPosition);
    void TapFromPointer();
    void BuildSoil();
    engine::Routine DestroyLater(engine::Ref<engine::SceneObject> object, double seconds);

    std::array<int32_t, 9> sectorCounts_{};
    std::vector<engine::Vec3> originalVertices;
    std::vector<engine::Vec3> modifiedVertices;
    std::function<void()> onDiggedFinish_;
    std::function<void()> onCoverFinish_;
    engine::Task worker_;
    std::vector<engine::Task> workerMoves_;
    /// The player (not a worker) is playing the minigame.
    bool playerPlaying_ = false;
    bool panelDigging_ = true;
    bool reopenPanel_ = false;
    engine::Subscription panelClosed_;
};

inline engine::EnumInfo DescribeEnum(DigObject::DIG_MODE*) {
    return {"DIG_MODE", {{"NONE", 0}, {"DIGGING", 1}, {"COVERING", 2}}};
}

/// A clump of soil lying beside the grave, dragged back into the hole when covering.
class TanahDragAble : public engine::Component {
public:
    static void Describe(engine::Schema<TanahDragAble>& schema);
    void Set(engine::Ref<DigObject> obj);
    /// The clump has gone into the hole: its dig object lets it go.
    void DraggedConfirmed();

    engine::Ref<DigObject> digObject;
    bool isCanBeDrag = false;
};

/// The soil mound over a covered grave: flat at first, raised a step by each clump that goes in.
class buryObject : public engine::Component {
public:
    static void Describe(engine::Schema<buryObject>& schema);
    void OnCreate() override;
    /// Every vertex still below its full height rises by `raiseStep`, never beyond it.
    void RaiseOneStep();
    /// How far the mound stands below its full height at its lowest, in metres.
    float Shortfall() const;

    engine::Ref<engine::render::MeshRenderer> meshRenderer;
    /// Height (m, in the mound's own space) of every vertex at first: the mound starts flat.
    float flattenHeight = -0.5f;
    /// Metres each clump raises it.
    float raiseStep = 0.05f;

private:
    void Apply();
    std::vector<engine::Vec3> originalVertices;
    std::vector<engine::Vec3> workingVertices;
};

/// The trigger at the grave's hole: a clump that enters it raises the mound and is gone.
class DetectTanahDragable : public engine::Component {
public:
    static void Describe(engine::Schema<DetectTanahDragable>& schema);
    /// Without a dig object of its own it serves the one it stands under.
    void OnCreate() override;
    void OnContactEnter(const engine::Contact& contact) override;
    /// A clump reached the hole.
    void Accept(engine::SceneObject& clump);
    /// `point` lies over the hole (height ignored).
    bool Contains(engine::Vec3 point) const;

    engine::Ref<buryObject> buryObject_;
    /// The dig object whose clumps it takes; without one it only raises the mound.
    engine::Ref<DigObject> digObject;
};

}  // namespace TamrokCode
