/*
 * Turns the player's taps or a worker's timed hits into sector counts, lowered soil vertices and
 * thrown-out clumps, then takes the clumps back while a mound rises. A tap runs from OnUpdate
 * through TapFromPointer and TapAlongRay to TapAt, which ends in UpdateBar, where the player's dig
 * is completed. Workers change the same counts, mesh and clump list through WorkerDig and
 * WorkerCover, and playerPlaying_ tells the two kinds of run apart. In covering, a clump reaches
 * DigObject::Accept from the hole's trigger or a worker's tween, and the last one leads to
 * CompleteCovering. Digging or ForceSetDigged has to come first, because they spawn the clumps
 * that covering uses up.
 */
#include "graveyard/graves/DigObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/feedback/SfxManager.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/DragTanahObject.h"
#include "graveyard/graves/PanelDigObject.h"

namespace TamrokCode {

namespace {

/// Sends an edited mesh to the GPU; without a scene renderer (headless checks) the edit stays in
/// memory, which is all the rules read.
void Upload(engine::render::MeshRenderer& renderer) {
    if (engine::render::SceneRenderer::Current()) renderer.ApplyMeshEdits();
}

constexpr float kTapRayLength = 100;
constexpr double kFxSeconds = 2;
constexpr int kFxParticles = 10;
// Share of maxDepth at which the soil reaches its darkest colour; with the default maxDepth of 1
// that is 0.7 m down.
constexpr float kFullyDarkShare = 0.7f;
/// The worker's six dig directions and hits per direction.
constexpr engine::Vec3 kWorkerDirections[] = {{1, 0, 1}, {1, 0, 0},  {1, 0, -1},
                                              {0, 0, 1}, {-1, 0, 1}, {-1, 0, 0}};
// Matches the default minimumClickPerSudut of 3, so a worker fills one sector per direction and
// has the default five done after 15 of 18 hits.
constexpr int kWorkerHitsPerDirection = 3;

// A reference can still resolve to an object already marked for destruction, so both cases count
// as gone.
bool Alive(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* found = object.Get();
    return found && !found->Destroying();
}

}  // namespace

// Counts, mode and depth are bound through getters as properties, while the tuning values are
// bound as fields directly on the members.
void DigObject::Describe(engine::Schema<DigObject>& schema) {
    schema.Field("isDigObjectActive", &DigObject::isDigObjectActive)
        .Field("radius", &DigObject::radius)
        .Field("depth", &DigObject::depth)
        .Field("maxDepth", &DigObject::maxDepth)
        .Field("soilSize", &DigObject::soilSize)
        .Field("soilCellSize", &DigObject::soilCellSize)
        .Field("centerThreshold", &DigObject::centerThreshold)
        .Field("minimumClickPerSudut", &DigObject::minimumClickPerSudut)
        .Field("maxNumberClick", &DigObject::maxNumberClick)
        .Field("templatePanelDigObject", &DigObject::templatePanelDigObject)
        .Field("dragTanahObject", &DigObject::dragTanahObject)
        .Field("meshFilter", &DigObject::meshFilter)
        .Field("soilColor", &DigObject::soilColor)
        .Field("dugSoilColor", &DigObject::dugSoilColor)
        .Field("diggableLayers", &DigObject::diggableLayers)
        .Field("fx", &DigObject::fx)
        .Field("cameraLookAt", &DigObject::cameraLookAt)
        .Field("templateTanahDragable", &DigObject::templateTanahDragable)
        .Field("listPosisiSpawnTanahDragable", &DigObject::listPosisiSpawnTanahDragable)
        .Field("maxSpawnCountTanahDragable", &DigObject::maxSpawnCountTanahDragable)
        .Field("buryObject", &DigObject::buryObject_)
        .Property("digMode", &DigObject::Mode)
        .Property("totalNumberOfClick", &DigObject::Total)
        .Property("progress", &DigObject::Progress)
        .Property("deepestDig", &DigObject::DeepestDig)
        .Property("clumpCount", &DigObject::ClumpCount)
        .Operation("ForceSetDigged", &DigObject::ForceSetDigged)
        .Operation("SetModeNone", &DigObject::SetModeNone)
        .Operation("SetModeDigging", &DigObject::SetModeDigging)
        .Operation("SetModeCovering", &DigObject::SetModeCovering)
        .Operation("ResetClickNumber", &DigObject::ResetClickNumber)
        .Operation("TapSoilAt", &DigObject::TapSoilAt);
}

// References already set are kept; the object's own components are only a fallback. The renderer
// must be found before BuildSoil, which does nothing without one.
void DigObject::OnCreate() {
    if (!meshFilter.Get())
        meshFilter = engine::Ref<engine::render::MeshRenderer>(GetComponent<engine::render::MeshRenderer>());
    BuildSoil();
    if (!dragTanahObject.Get())
        dragTanahObject = engine::Ref<DragTanahObject>(GetComponent<DragTanahObject>());
}

void DigObject::BuildSoil() {
    engine::render::MeshRenderer* renderer = meshFilter.Get();
    if (!renderer) return;
    engine::render::MeshData& mesh = renderer->EditMesh();
    mesh = {};
    // The cell count is rounded and the cells are then stretched to fill soilSize exactly. With
    // the defaults, 1.2 / 0.15 gives 8 cells across and 2.2 / 0.15 = 14.67 gives 15 along, so 120
    // cells and 720 vertices.
    const int cellsX = std::max(1, static_cast<int>(std::round(soilSize.x / soilCellSize)));
    const int cellsZ = std::max(1, static_cast<int>(std::round(soilSize.y / soilCellSize)));
    auto corner = [&](int x, int z) {
        return engine::Vec3(-soilSize.x / 2 + soilSize.x * x / cellsX, 0,
                            -soilSize.y / 2 + soilSize.y * z / cellsZ);
    };
    // Every triangle has vertices of its own, so the soil reads as faceted like the rest of the world.
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            const engine::Vec3 a = corner(x, z), b = corner(x + 1, z), c = corner(x + 1, z + 1),
                               d = corner(x, z + 1);
            // The diagonal alternates like a chessboard, so the facets do not all lean the same
            // way.
            const bool flip = (x + z) % 2 == 1;
            // Two triangles, both wound so that their normals point up: a, d, b and b, d, c
            // normally, or a, c, b and a, d, c when flipped. Copies of a shared corner have equal
            // positions, so later digs move them alike and no gaps open.
            const engine::Vec3 quad[6] = {a, flip ? c : d, b, flip ? a : b, flip ? d : d, c};
            for (const engine::Vec3& p : quad) {
                // The size before the push is the index of the vertex about to be added.
                mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
                mesh.positions.push_back(p);
            }
        }
    mesh.normals.assign(mesh.positions.size(), engine::Vec3(0, 1, 0));
    mesh.colors.assign(mesh.positions.size(), soilColor);
    vertexColors.assign(mesh.positions.size(), engine::Color(0, 0, 0, 1));
    // originalVertices stays flat as the reference for distances, while modifiedVertices gathers
    // the dug heights. DigAtPoint needs both to have the same length and order.
    originalVertices = mesh.positions;
    modifiedVertices = mesh.positions;
    mesh.RecomputeNormals();
    Upload(*renderer);
}

// Clears the counts but leaves the soil's heights and the clumps as they are. Dragging stays off
// until SetModeCovering turns it on.
void DigObject::OnEnable() {
    ResetClickNumber();
    UpdateBar();
    if (DragTanahObject* drag = dragTanahObject.Get()) drag->SetEnabled(false);
}

void DigObject::OnDisable() {
    if (DragTanahObject* drag = dragTanahObject.Get()) drag->SetEnabled(false);
}

// Both go together, because Recount derives the total from the sector counts.
void DigObject::ResetClickNumber() {
    totalNumberOfClick = 0;
    sectorCounts_.fill(0);
}

void DigObject::SetModeNone() {
    digMode = DIG_MODE::NONE;
}
void DigObject::SetModeDigging() {
    digMode = DIG_MODE::DIGGING;
}

// Clumps spawned during the dig are created undraggable, so each is released here along with the
// drag component. With no clumps at all, the next OnUpdate completes the covering.
void DigObject::SetModeCovering() {
    digMode = DIG_MODE::COVERING;
    if (DragTanahObject* drag = dragTanahObject.Get()) drag->SetEnabled(true);
    for (const auto& clump : listTanahDragable)
        if (engine::SceneObject* object = clump.Get())
            if (auto* tanah = object->GetComponent<TanahDragAble>()) tanah->isCanBeDrag = true;
}

void DigObject::ShowSoil(bool shown) {
    if (engine::render::MeshRenderer* renderer = meshFilter.Get()) renderer->SetEnabled(shown);
}

// Restarts the counts only: soil already lowered keeps its shape, and
// currentCountSpawnTanahDragable is not reset.
void DigObject::StartDigging(std::function<void()> onDiggedFinish) {
    ShowSoil(true);
    ResetClickNumber();
    UpdateBar();
    onDiggedFinish_ = std::move(onDiggedFinish);
    digMode = DIG_MODE::DIGGING;
    playerPlaying_ = true;
    if (engine::SceneObject* camera = cameraLookAt.Get()) camera->SetActive(true);
    OpenPanel(true);
    Input::PlayerInputClass::SetHideHUD(true);
}

void DigObject::StartCovering(std::function<void()> onCoverFinish) {
    SetModeCovering();
    onCoverFinish_ = std::move(onCoverFinish);
    playerPlaying_ = true;
    if (engine::SceneObject* camera = cameraLookAt.Get()) camera->SetActive(true);
    OpenPanel(false);
    Input::PlayerInputClass::SetHideHUD(true);
}

void DigObject::OpenPanel(bool digging) {
    engine::ContentLoader* content = engine::ContentLoader::Current();
    // Without a loader or a template name the minigame runs with no panel; completion does not
    // depend on one.
    if (!content || templatePanelDigObject.empty()) return;
    auto* source = content->Template(templatePanelDigObject).GetComponent<PanelDigObject>();
    if (!source) return;
    auto* panel = dynamic_cast<PanelDigObject*>(
        PanelsManager::Instance().OpenPanel(engine::Ref<PanelBase>(static_cast<PanelBase*>(source))));
    if (!panel) return;
    currentPanelDigObject = engine::Ref<PanelDigObject>(panel);
    panelDigging_ = digging;
    // The minigame's panel stays while the minigame runs: closed from elsewhere (Escape, a quest
    // completing), it comes back the next frame, so the grave is never left half dug or half covered.
    panelClosed_ = panel->OnClosed.Subscribe([this] {
        // Only a flag is set here; OnUpdate does the opening, after the close has run its course.
        if (playerPlaying_) reopenPanel_ = true;
    });
    if (digging)
        panel->SetDiggingMode(*this);
    else
        panel->SetCoveringMode(*this);
    // Gives a reopened panel the progress already made instead of an empty bar.
    UpdateBar();
}

void DigObject::ClosePanelAndCamera() {
    // The subscription is dropped before Close, so this close is not mistaken for one from
    // elsewhere. Callers have also cleared playerPlaying_ by now, which the handler checks.
    panelClosed_ = {};
    reopenPanel_ = false;
    if (PanelDigObject* panel = currentPanelDigObject.Get()) panel->Close();
    currentPanelDigObject = {};
    if (engine::SceneObject* camera = cameraLookAt.Get()) camera->SetActive(false);
    Input::PlayerInputClass::SetHideHUD(false);
}

void DigObject::StopPlaying() {
    // Worker runs do not set playerPlaying_, so this guard leaves them going.
    if (!playerPlaying_) return;
    playerPlaying_ = false;
    // Dropped without being called, and neither finish event is raised. The soil and the clumps
    // stay as they are.
    onDiggedFinish_ = nullptr;
    onCoverFinish_ = nullptr;
    SetModeNone();
    ClosePanelAndCamera();
}

void DigObject::OnUpdate(float) {
    if (reopenPanel_ && playerPlaying_) {
        reopenPanel_ = false;
        OpenPanel(panelDigging_);
    }
    if (isDigObjectActive && digMode == DIG_MODE::DIGGING) TapFromPointer();
    // Covers the cases in which no clump is left to report itself: covering that began with an
    // empty list, where WorkerCover returns at once, or a first clump destroyed without being
    // confirmed.
    if (digMode == DIG_MODE::COVERING && (listTanahDragable.empty() || !Alive(listTanahDragable.front())))
        CompleteCovering();
}

bool DigObject::PointerRay(engine::Vec3& origin, engine::Vec3& direction, bool pressedOnly) {
    engine::Engine* running = engine::Engine::Current();
    if (!running) return false;
    const engine::Input& input = running->GetInput();
    engine::Vec2 pointer = input.PointerPosition();
    bool pressed = input.WasButtonPressed("Left");
    bool held = input.IsButtonHeld("Left");
    // A finger on the soil counts as the pointer, unless the interface took it.
    for (const engine::Finger& finger : input.Fingers()) {
        if (finger.id == engine::Input::kMouseFinger || running->Ui().FingerTaken(finger.id)) continue;
        pointer = finger.position;
        pressed = finger.phase == engine::FingerPhase::Began;
        held = finger.phase != engine::FingerPhase::Ended;
        break;
    }
    if (pressedOnly ? !pressed : !held) return false;
    // Tested only on the press, so a drag that began on the soil carries on when it passes over
    // the interface.
    if (pressed && running->Ui().PointerOverInterface()) return false;
    const engine::IVec2 size = input.WindowSize();
    // A window without area would divide by zero in the aspect ratio and in the mapping below.
    if (size.x <= 0 || size.y <= 0) return false;
    const engine::render::Camera& camera = running->Renderer().LastCamera();
    const engine::Mat4 inverse = glm::inverse(
        camera.Projection(static_cast<float>(size.x) / static_cast<float>(size.y)) * camera.view);
    // Maps pixels to -1..1 on both axes: in a window 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 =
    // -0.5.
    const engine::Vec2 ndc{pointer.x / size.x * 2 - 1, pointer.y / size.y * 2 - 1};
    engine::Vec4 near = inverse * engine::Vec4(ndc, -1, 1);
    engine::Vec4 far = inverse * engine::Vec4(ndc, 1, 1);
    // Dividing by w undoes the perspective. The ray starts on the near plane and points at the
    // same pixel on the far plane.
    origin = engine::Vec3(near) / near.w;
    direction = glm::normalize(engine::Vec3(far) / far.w - origin);
    return true;
}

void DigObject::TapFromPointer() {
    engine::Vec3 origin, direction;
    // Asks for a fresh press, so holding the button down digs once and not every frame.
    if (PointerRay(origin, direction, true)) TapAlongRay(origin, direction);
}

void DigObject::TapAlongRay(engine::Vec3 origin, engine::Vec3 direction) {
    if (!isDigObjectActive || digMode != DIG_MODE::DIGGING) return;
    engine::physics::RaycastHit hit;
    // Triggers can be hit too, and the first argument after the hit limits the ray to
    // diggableLayers.
    if (!engine::physics::PhysicsWorld::Of(GetWorld())
             .Raycast(origin, direction, kTapRayLength, hit, diggableLayers,
                      engine::physics::Triggers::Collide))
        return;
    engine::Vec3 low, high;
    // The sector is measured from the centre of the bounds of whatever collider was hit, not from
    // this object's position.
    hit.collider->GetBounds(low, high);
    const engine::SceneObject* owner = hit.object;
    // Only a collider on this very object counts as soil. A hit on another diggable collider still
    // adds to a sector but moves no earth.
    const bool onSoil = owner && owner->GetComponent<DigObject>() == this;
    // The keeper's clothes set how hard he digs.
    const Player::PlayerManager* hub = Player::PlayerManager::instance().Get();
    // Without a player manager or an equipped skin the tap digs once.
    const ItemData_Skin* worn = hub ? hub->GetCurrentSkin() : nullptr;
    TapAt(hit.point, (low + high) * 0.5f, onSoil, DigsPerTap(worn ? worn->variable2 : 1));
}

// Skips the ray and the isDigObjectActive check, and measures the sector from the object's own
// position.
void DigObject::TapSoilAt(engine::Vec3 localPoint) {
    if (digMode != DIG_MODE::DIGGING) return;
    TapAt(Object().TransformPoint(localPoint), Object().Position(), true, 1);
}

// Runs the steps in a fixed order: count, dig, recount, spawn, then UpdateBar. UpdateBar comes
// last because it can complete the dig and call the finish callback, by which time the mound and
// all clumps should be out. Completion also ends the loop, so surplus digs are dropped.
void DigObject::TapAt(engine::Vec3 hitPoint, engine::Vec3 boundsCenter, bool onSoil, int digs) {
    for (int dig = 0; dig < digs && !IsDigComplete(); ++dig) {
        Sector sector;
        if (ClassifySector(hitPoint - boundsCenter, centerThreshold, sector))
            ++sectorCounts_[static_cast<int>(sector)];
        // Off the soil the sector count has gone up, but the total follows only at the next dig
        // that does hit soil.
        if (!onSoil) continue;
        DigAtPoint(hitPoint);
        Recount();
        SpawnClumps();
        TRSFX::PlayClickDigSFX();
        UpdateBar();
    }
}

bool DigObject::ClassifySector(engine::Vec3 direction, float threshold, Sector& sector) {
    const float length = std::hypot(direction.x, direction.z);
    // A length that is not a number would pass the threshold test as false and end in a
    // meaningless cast, so it is refused here.
    if (std::isnan(length)) return false;
    if (length <= threshold) {
        sector = Sector::Center;
        return true;
    }
    double angle = std::atan2(direction.z, direction.x) * 180.0 / 3.14159265358979323846;
    // atan2 gives -180..180; the shift makes it 0..360, counted from +x towards +z.
    if (angle < 0) angle += 360;
    static constexpr Sector kSectors[] = {Sector::Right,   Sector::TopRight,   Sector::Top,
                                          Sector::TopLeft, Sector::Left,       Sector::BottomLeft,
                                          Sector::Bottom,  Sector::BottomRight};
    // Half a slice is added so that each 45 degree slice is centred on its direction. (1, 0, 1)
    // lies at 45, and 67.5 / 45 floors to 1, TopRight; 350 gives 372.5 / 45, which floors to 8 and
    // wraps to 0, Right.
    const int slice = static_cast<int>(std::floor((angle + 22.5) / 45.0)) % 8;
    sector = kSectors[slice];
    return true;
}

// nearbyint rounds halves to even in the default mode: 2.5 gives 2 and 3.5 gives 4. Values such as
// 0.4 or -3 are lifted to 1, and infinity or not-a-number also gives 1.
int DigObject::DigsPerTap(float variable2) {
    if (!std::isfinite(variable2)) return 1;
    return std::max(1, static_cast<int>(std::nearbyint(variable2)));
}

void DigObject::DigAtPoint(engine::Vec3 p) {
    engine::render::MeshRenderer* renderer = meshFilter.Get();
    // The arrays are walked in parallel, so the mesh is left alone unless their sizes agree.
    if (renderer && originalVertices.size() == modifiedVertices.size()) {
        engine::render::MeshData& mesh = renderer->EditMesh();
        for (size_t i = 0; i < originalVertices.size(); ++i) {
            // Measured from the undug position, so a vertex does not drift out of reach as it
            // sinks and repeated digs at one point keep the same strength.
            const float d = glm::distance(Object().TransformPoint(originalVertices[i]), p);
            if (d >= radius) continue;
            // The push fades linearly to nothing at the radius. With the defaults a vertex at the
            // point sinks 0.3 m and one 0.5 m away 0.15 m; four digs on one point give 0.3, 0.6,
            // 0.9 and then 1, held by maxDepth.
            modifiedVertices[i].y = std::max(modifiedVertices[i].y - (1 - d / radius) * depth, -maxDepth);
            vertexColors[i].x = 1 - vertexColors[i].x;
            // Freshly turned soil darkens with depth, fully dark well before the floor.
            const float darkness =
                std::clamp(-modifiedVertices[i].y / (kFullyDarkShare * maxDepth), 0.0f, 1.0f);
            // The colour comes from the total depth, not from the number of digs: with the
            // defaults, 0.35 m down is half way between the two colours.
            mesh.colors[i] = glm::mix(soilColor, dugSoilColor, darkness);
            mesh.positions[i] = modifiedVertices[i];
        }
        // Done once after the loop, since each normal depends on all three corners of its
        // triangle.
        mesh.RecomputeNormals();
        Upload(*renderer);
    }
    // The effect is shown even when there is no soil mesh to dig.
    if (!fx.empty() && engine::ContentLoader::Current()) {
        engine::SceneObject& effect = TransformClass::SpawnTemplate(fx, nullptr);
        effect.SetPosition(p);
        if (auto* particles = effect.GetComponent<engine::render::ParticleSystem>())
            particles->Burst(kFxParticles);
        Run(DestroyLater(effect.Self(), kFxSeconds));
    }
}

// Dug heights are negative, so the sign is turned; untouched or absent soil gives 0.
float DigObject::DeepestDig() const {
    float deepest = 0;
    for (const engine::Vec3& v : modifiedVertices) deepest = std::max(deepest, -v.y);
    return deepest;
}

// The total is the number of sectors that have reached the minimum, not the number of taps. With a
// minimum of 3, counts of 4, 3 and 2 make a total of 2, and more taps in a full sector add
// nothing.
void DigObject::Recount() {
    totalNumberOfClick =
        static_cast<int32_t>(std::count_if(sectorCounts_.begin(), sectorCounts_.end(),
                                           [this](int32_t count) { return count >= minimumClickPerSudut; }));
}

// Two of five sectors give 0.4, and six of five are capped at 1. A maximum of zero or less reads
// as full, in agreement with IsDigComplete.
float DigObject::Progress() const {
    return maxNumberClick > 0 ? std::min(1.0f, static_cast<float>(totalNumberOfClick) / maxNumberClick) : 1;
}

// More than a display update: for the player this is where the dig is found to be complete, so
// callers must have their own state in order first.
void DigObject::UpdateBar() {
    if (PanelDigObject* panel = currentPanelDigObject.Get()) panel->SetProgress(Progress());
    // The player's dig completes whether or not its panel is still open, so a panel closed from
    // elsewhere never leaves the grave half dug for good. Workers complete on their own timer.
    if (playerPlaying_ && digMode == DIG_MODE::DIGGING && IsDigComplete()) CompleteDig();
}

void DigObject::CompleteDig() {
    // Cleared first, so that an UpdateBar reached from the callback cannot complete the same dig
    // again.
    playerPlaying_ = false;
    // Moved out before the call, so the callback can set a new one without it being wiped
    // afterwards. digMode stays DIGGING; further taps stop at the IsDigComplete test in TapAt.
    std::function<void()> finished = std::move(onDiggedFinish_);
    onDiggedFinish_ = nullptr;
    ClosePanelAndCamera();
    if (finished) finished();
    OnDiggedFinish.Raise();
}

// Takes a zero-based index and names the clump from one. Callers advance the counter whether or
// not a clump is made, so their loops end even without a template.
void DigObject::SpawnClumpAt(int spawnIndex) {
    engine::ContentLoader* content = engine::ContentLoader::Current();
    if (!content || templateTanahDragable.empty()) return;
    engine::SceneObject& clump = content->Instantiate(templateTanahDragable, &Object());
    clump.SetName("Clump" + std::to_string(spawnIndex + 1));
    // With no spawn point for this index the clump stays where its template puts it under this
    // object.
    if (spawnIndex < static_cast<int>(listPosisiSpawnTanahDragable.size()))
        if (engine::SceneObject* point = listPosisiSpawnTanahDragable[static_cast<size_t>(spawnIndex)].Get())
            clump.SetPosition(point->Position());
    listTanahDragable.push_back(clump.Self());
    if (auto* tanah = clump.GetComponent<TanahDragAble>()) {
        tanah->Set(engine::Ref<DigObject>(this));
        tanah->isCanBeDrag = digMode == DIG_MODE::COVERING;
    }
}

void DigObject::SpawnClumps() {
    // Adds at most one clump per dig and never runs ahead of the sectors done: the first appears
    // when the first sector fills.
    if (currentCountSpawnTanahDragable < maxSpawnCountTanahDragable &&
        currentCountSpawnTanahDragable < totalNumberOfClick)
        SpawnClumpAt(currentCountSpawnTanahDragable++);
    if (!IsDigComplete()) return;
    if (TamrokCode::buryObject* mound = buryObject_.Get()) mound->Object().SetActive(true);
    // The dig is complete, so the remaining clumps come out together. With the defaults the fifth
    // sector brings the fifth clump and this loop the sixth.
    while (currentCountSpawnTanahDragable < maxSpawnCountTanahDragable)
        SpawnClumpAt(currentCountSpawnTanahDragable++);
}

// Reaches the dug state without callback or event. Old clumps are removed and the counter
// restarted, so calling it again leaves one full set and not two.
void DigObject::ForceSetDigged() {
    ShowSoil(false);
    currentCountSpawnTanahDragable = 0;
    // Set directly, with the sector counts untouched; it is enough for IsDigComplete and Progress
    // to report a finished dig.
    totalNumberOfClick = maxNumberClick;
    for (auto& clump : listTanahDragable)
        if (engine::SceneObject* object = clump.Get(); object && !object->Destroying()) object->Destroy();
    listTanahDragable.clear();
    if (TamrokCode::buryObject* mound = buryObject_.Get()) mound->Object().SetActive(true);
    while (currentCountSpawnTanahDragable < maxSpawnCountTanahDragable)
        SpawnClumpAt(currentCountSpawnTanahDragable++);
}

void DigObject::RemoveTanahDragableConfirmed(engine::SceneObject& tanahDragAble) {
    auto found = std::find_if(
        listTanahDragable.begin(), listTanahDragable.end(),
        [&](const engine::Ref<engine::SceneObject>& clump) { return clump.Get() == &tanahDragAble; });
    if (found != listTanahDragable.end()) listTanahDragable.erase(found);
    // Clumps confirmed outside covering leave the list without ending anything.
    if (listTanahDragable.empty() && digMode == DIG_MODE::COVERING) CompleteCovering();
    TRSFX::PlayDropTanahKeLahatSFX();
}

void DigObject::CompleteCovering() {
    // OnUpdate and RemoveTanahDragableConfirmed can both get here; the mode lets only the first
    // one through.
    if (digMode != DIG_MODE::COVERING) return;
    // The finish callback replaces this dig object; it goes once this step is done, even outside a frame.
    engine::World::DestructionHold hold(GetWorld());
    // Changed before any callback runs, so a nested call returns at the check above.
    digMode = DIG_MODE::NONE;
    // Remembered because the flag must be down before the panel closes, while the closing itself
    // is for the player's run only.
    const bool byPlayer = playerPlaying_;
    playerPlaying_ = false;
    for (auto& clump : listTanahDragable)
        if (engine::SceneObject* object = clump.Get(); object && !object->Destroying()) object->Destroy();
    listTanahDragable.clear();
    if (DragTanahObject* drag = dragTanahObject.Get()) drag->SetEnabled(false);
    std::function<void()> finished = std::move(onCoverFinish_);
    onCoverFinish_ = nullptr;
    if (byPlayer) ClosePanelAndCamera();
    if (finished) finished();
    OnCoverFinish.Raise();
}

// Leaves playerPlaying_ alone, so UpdateBar does not finish the dig when the sectors are full and
// the worker plays out every hit.
void DigObject::DigByWorker(float diggingDuration, std::function<void(engine::Vec3)> digPosition,
                            std::function<void()> digged) {
    ShowSoil(true);
    ResetClickNumber();
    UpdateBar();
    digMode = DIG_MODE::DIGGING;
    onDiggedFinish_ = std::move(digged);
    // Six directions of three hits share the time: 9 seconds give 0.5 seconds a hit.
    const float delay = diggingDuration / (std::size(kWorkerDirections) * kWorkerHitsPerDirection);
    worker_ = Start(WorkerDig(delay, std::move(digPosition)));
}

engine::Routine DigObject::WorkerDig(float delay, std::function<void(engine::Vec3)> digPosition) {
    for (size_t i = 0; i < std::size(kWorkerDirections); ++i) {
        // The worker stands at the spawn point with the same index as the direction; where there
        // is none he is not told to move, but the hits still happen.
        if (digPosition && i < listPosisiSpawnTanahDragable.size())
            if (engine::SceneObject* point = listPosisiSpawnTanahDragable[i].Get())
                digPosition(point->Position());
        for (int hit = 0; hit < kWorkerHitsPerDirection; ++hit) {
            const engine::Vec3 direction = kWorkerDirections[i];
            Sector sector;
            // Each of the six directions falls in a different sector at the default threshold, so
            // no hits are wasted on a full one.
            if (ClassifySector(direction, centerThreshold, sector)) ++sectorCounts_[static_cast<int>(sector)];
            DigAtPoint(Object().Position() + direction);
            Recount();
            UpdateBar();
            SpawnClumps();
            TRSFX::PlayClickDigSFX();
            co_await engine::Seconds(delay);
        }
    }
    // One more pause, so the last hit is seen before the worker is sent on.
    co_await engine::Seconds(delay);
    std::function<void()> finished = std::move(onDiggedFinish_);
    onDiggedFinish_ = nullptr;
    if (finished) finished();
    OnDiggedFinish.Raise();
}

// With no clumps to carry, the routine ends at once and OnUpdate completes the covering, which
// calls `covered`.
void DigObject::CoverByWorker(float coverDuration, std::function<void(engine::Vec3)> coverPosition,
                              std::function<void()> covered) {
    SetModeCovering();
    onCoverFinish_ = std::move(covered);
    worker_ = Start(WorkerCover(coverDuration, std::move(coverPosition)));
}

engine::Routine DigObject::WorkerCover(float coverDuration, std::function<void(engine::Vec3)> coverPosition) {
    // A copy, because accepting a clump erases it from listTanahDragable while this loop is
    // waiting.
    const std::vector<engine::Ref<engine::SceneObject>> clumps = listTanahDragable;
    if (clumps.empty()) co_return;
    // The time is shared evenly: 12 seconds for 6 clumps is 2 seconds each. A clump already gone
    // is skipped without its wait.
    const float delay = coverDuration / static_cast<float>(clumps.size());
    for (const auto& clump : clumps) {
        engine::SceneObject* object = clump.Get();
        if (!object || object->Destroying()) continue;
        if (coverPosition) coverPosition(object->Position());
        // The callback holds a reference and looks the clump up again on arrival, since the hole's
        // trigger may have accepted it on the way.
        engine::TweenOptions options{engine::Ease::InOutSine, false, [this, clump] {
                                         if (engine::SceneObject* done = clump.Get();
                                             done && !done->Destroying())
                                             Accept(*done);
                                     }};
        workerMoves_.push_back(Start(engine::MoveTo(clump, Object().Position(), delay, options)));
        // As long as the move itself, so the clumps travel one after another.
        co_await engine::Seconds(delay);
    }
}

engine::Routine DigObject::DestroyLater(engine::Ref<engine::SceneObject> object, double seconds) {
    co_await engine::Seconds(seconds);
    // The effect may have been removed by something else during the wait.
    if (engine::SceneObject* found = object.Get(); found && !found->Destroying()) found->Destroy();
}

// Expects a clump that is not already being destroyed; the worker's tween and the hole's trigger
// both test that before calling.
void DigObject::Accept(engine::SceneObject& clump) {
    // The last clump completes the covering, which replaces this dig object and the clumps under it.
    engine::World::DestructionHold hold(GetWorld());
    // The mound rises before the confirmation, because confirming the last clump runs the finish
    // callback.
    if (TamrokCode::buryObject* mound = buryObject_.Get()) mound->RaiseOneStep();
    if (auto* tanah = clump.GetComponent<TanahDragAble>()) tanah->DraggedConfirmed();
    // The confirmation has already taken this clump off the list, so CompleteCovering does not
    // destroy it and it has to be done here.
    clump.Destroy();
}

// digObject is not in the schema; SpawnClumpAt gives it through Set when the clump is made.
void TanahDragAble::Describe(engine::Schema<TanahDragAble>& schema) {
    schema.Field("isCanBeDrag", &TanahDragAble::isCanBeDrag)
        .Operation("DraggedConfirmed", &TanahDragAble::DraggedConfirmed);
}

void TanahDragAble::Set(engine::Ref<DigObject> obj) {
    digObject = obj;
}

// A clump without a living dig object has no list to leave, so nothing happens.
void TanahDragAble::DraggedConfirmed() {
    if (DigObject* owner = digObject.Get()) owner->RemoveTanahDragableConfirmed(Object());
}

void buryObject::Describe(engine::Schema<buryObject>& schema) {
    schema.Field("meshRenderer", &buryObject::meshRenderer)
        .Field("flattenHeight", &buryObject::flattenHeight)
        .Field("raiseStep", &buryObject::raiseStep)
        .Property("shortfall", &buryObject::Shortfall)
        .Operation("RaiseOneStep", &buryObject::RaiseOneStep);
}

void buryObject::OnCreate() {
    if (!meshRenderer.Get())
        meshRenderer =
            engine::Ref<engine::render::MeshRenderer>(GetComponent<engine::render::MeshRenderer>());
    engine::render::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    // The mesh as loaded is the mound's full shape, so it must be copied before Apply writes the
    // flat one over it.
    originalVertices = renderer->EditMesh().positions;
    workingVertices = originalVertices;
    for (engine::Vec3& v : workingVertices) v.y = flattenHeight;
    Apply();
}

void buryObject::RaiseOneStep() {
    bool moved = false;
    for (size_t i = 0; i < workingVertices.size(); ++i) {
        // Also passes over vertices whose full height lies below flattenHeight; they start above
        // their goal and stay there.
        if (workingVertices[i].y >= originalVertices[i].y) continue;
        // The cap lands exactly on the full height, so the test above then skips the vertex. From
        // -0.5 to 0 in steps of 0.05 takes about ten clumps, while lower parts of the mound settle
        // sooner.
        workingVertices[i].y = std::min(workingVertices[i].y + raiseStep, originalVertices[i].y);
        moved = true;
    }
    // Once every vertex is up, further clumps cost no mesh update.
    if (moved) Apply();
}

// Starts at 0, so vertices above their full height do not count and an empty mesh gives 0.
float buryObject::Shortfall() const {
    float shortfall = 0;
    for (size_t i = 0; i < workingVertices.size(); ++i)
        shortfall = std::max(shortfall, originalVertices[i].y - workingVertices[i].y);
    return shortfall;
}

void buryObject::Apply() {
    engine::render::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    engine::render::MeshData& mesh = renderer->EditMesh();
    mesh.positions = workingVertices;
    mesh.RecomputeNormals();
    Upload(*renderer);
}

void DetectTanahDragable::Describe(engine::Schema<DetectTanahDragable>& schema) {
    schema.Field("buryObject", &DetectTanahDragable::buryObject_)
        .Field("digObject", &DetectTanahDragable::digObject);
}

void DetectTanahDragable::OnCreate() {
    if (digObject.Get()) return;
    // The search begins at the parent and stops at the nearest dig object above, so nested graves
    // keep to their own.
    for (engine::SceneObject* up = Object().Parent(); up; up = up->Parent())
        if (auto* owner = up->GetComponent<DigObject>()) {
            digObject = engine::Ref<DigObject>(owner);
            return;
        }
}

// Anything without a TanahDragAble, such as a passing character, is ignored.
void DetectTanahDragable::OnContactEnter(const engine::Contact& contact) {
    if (engine::SceneObject* other = contact.other.Get(); other && other->GetComponent<TanahDragAble>())
        Accept(*other);
}

// Tests the box's bounds in x and z with the edges included; without a box collider no point is
// inside.
bool DetectTanahDragable::Contains(engine::Vec3 point) const {
    const auto* box = GetComponent<engine::physics::BoxCollider>();
    if (!box) return false;
    engine::Vec3 low, high;
    box->GetBounds(low, high);
    return point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z;
}

void DetectTanahDragable::Accept(engine::SceneObject& clump) {
    // A clump can touch the trigger after it was accepted another way; this keeps it from raising
    // the mound twice.
    if (clump.Destroying()) return;
    // The dig object raises its own mound, so buryObject_ here is used only when there is no dig
    // object.
    if (DigObject* owner = digObject.Get()) return owner->Accept(clump);
    if (TamrokCode::buryObject* mound = buryObject_.Get()) mound->RaiseOneStep();
    if (auto* tanah = clump.GetComponent<TanahDragAble>()) tanah->DraggedConfirmed();
    clump.Destroy();
}

}  // namespace TamrokCode
