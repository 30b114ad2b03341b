#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/ShaderChunks.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SplitPass.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::render {

namespace {

constexpr int kMaxPointLights = 8;
/// Triangles after which drawing is flushed, so that a software rasteriser starts on them while the
/// rest is still being submitted (a hardware driver treats the flush as a hint). Each flush costs the
/// submitting thread a new batch of work to set up: on the busiest view 10,000 made frames 0.7 ms
/// slower, 32,000 gave the rasteriser too late a start.
constexpr int kFlushTriangles = 25000;
constexpr GLint kShadowUnit = 1;
constexpr GLint kMergeDepthUnit = 2;
constexpr GLint kFigureShadowUnit = 3;
/// Split passes that draw figures beside the window's thread. The second only on a machine with this
/// many hardware threads (the rasteriser's own threads serve every context), and for a view of
/// at most this many pixels: in a larger one shading pixels bounds the frame, not submitting triangles,
/// and a third picture costs time and memory.
constexpr size_t kSplitLanes = 2;
constexpr unsigned kSecondLaneThreads = 8;
constexpr int64_t kSecondLanePixels = 1'500'000;

/// Per-instance data, matching attribute::kWorldRow0..kFlags.
struct InstanceData {
    Vec4 rows[3];
    Color tint;
    /// rgb added emission colour, w glow scale of emissive vertices.
    Vec4 emission;
    /// x 1 when the item receives shadows.
    Vec4 flags;
};
static_assert(sizeof(InstanceData) == 96);

InstanceData ToInstance(const DrawItem& item) {
    InstanceData data;
    Mat4 rows = glm::transpose(item.world);
    for (int i = 0; i < 3; ++i) data.rows[i] = rows[i];
    data.tint = Color{Vec3(item.tint), item.tint.w * item.alpha};
    data.emission = Vec4{Vec3(item.emission), item.glow};
    data.flags = Vec4{item.receivesShadow ? 1.0f : 0.0f, 0, 0, 0};
    return data;
}

/// Skinned items carry their placement in their bone rows; the instance gives the rest.
InstanceData ToInstance(const SkinnedDrawItem& item) {
    InstanceData data;
    data.rows[0] = Vec4{1, 0, 0, 0};
    data.rows[1] = Vec4{0, 1, 0, 0};
    data.rows[2] = Vec4{0, 0, 1, 0};
    data.tint = Color{Vec3(item.tint), item.tint.w * item.alpha};
    data.emission = Vec4{Vec3(item.emission), item.glow};
    data.flags = Vec4{item.receivesShadow ? 1.0f : 0.0f, 0, 0, 0};
    return data;
}

/// Defines of the skinned variants of the mesh and shadow programs.
std::string SkinnedDefines() {
    return fmt::format("#define SKINNED 1\n#define SKIN_ROWS {}\n", kMaxSkinBones * 3);
}

std::string WithFinish(const char* source) {
    std::string text = source;
    text.replace(text.find("#include_finish"), 15, glsl::kFinish);
    return text;
}

/// Bits over the frame's chosen point lights: those whose reach meets an item.
using LampMask = uint8_t;

struct Visible {
    const DrawItem* item;
    /// The item's mesh, or its coarse one where it is small on screen.
    const Mesh* mesh;
    bool flips;
    LampMask lamps;
    /// Squared distance from the camera to the bounds' centre.
    float distance2;
    /// Diagonal of the world bounds, metres.
    float size;
};

/// How the statics reach the frame's shadow map.
enum class StaticShadows {
    /// Drawn into the frame's map with what moves (a picture drawn off screen).
    InFrame,
    /// Drawn into the cached statics' layer, which the frame's map starts from.
    Redraw,
    /// The cached statics' layer is still good: not drawn at all.
    Cached,
};

/// A run of instances of one mesh sharing a winding, drawn in one call.
struct Group {
    const Mesh* mesh;
    bool flips;
    LampMask lamps;
    size_t first;
    int count;
};

struct FrameSetup {
    IVec2 size;
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    Camera camera;
    bool shadows;
    Vec3 toSun;
    Vec3 sunLight;
    /// Pixels of height on screen per metre, one metre from the camera.
    float pixelsPerMetre;
    /// Figures shorter than this on screen, in pixels, are drawn with their coarse mesh.
    float coarseFigurePixels;
    /// World to clip of the camera's view cut off where shadows end: a caster matters only when its
    /// shadow can fall inside it.
    Mat4 shadowedViewProjection;
    StaticShadows staticShadows = StaticShadows::InFrame;
};

/// A share of some work that a split pass takes, another thread doing the rest: moved a little from
/// frame to frame towards the thread that waited less for the other.
struct SplitShare {
    float share = 1.0f;

    size_t Of(size_t count) const {
        return static_cast<size_t>(std::lround(share * static_cast<float>(count)));
    }
    /// Given how long the other thread waited for the split pass's part (less than nothing when the
    /// pass was done first).
    void Balance(std::chrono::steady_clock::duration waited) {
        // The wait includes the split pass's pixels being written: a short one is a balanced frame.
        constexpr auto kBalanced = std::chrono::microseconds(500);
        constexpr float kStep = 0.02f;
        share = std::clamp(share + (waited > kBalanced ? -kStep : kStep), 0.0f, 1.0f);
    }
};

/// A vertex array reading clip-space corners (two floats) from `buffer` at location 0.
GLuint CornerArray(GLuint buffer) {
    GLuint array = gl::NewVertexArray();
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return array;
}

}  // namespace

/// Mesh programs by variant (see Renderer::Impl::MeshProgram), one set a drawing context: a program's
/// uniforms are shared by every context that uses it.
using MeshPrograms = std::map<int, std::unique_ptr<ShaderProgram>>;

/// The shadow map as bound in a split pass's context, which binds it again only when it changed. A
/// binding, even of the same texture, has the driver check the context's textures again at its next
/// draw, and a software rasteriser does that by reading the work queued by every context, the window's
/// among them, without holding off their threads (see SplitPass::Open).
struct BoundShadowMap {
    GLuint depth = 0, figures = 0;
    uint64_t revision = 0;

    void Bind(const ShadowMap& map);
};

/// A split pass and what its context holds of its own.
struct SplitLane {
    std::unique_ptr<SplitPass> pass;
    MeshPrograms programs;
    /// The frame's instances as this pass reads them: a buffer of its own, filled on its thread.
    /// Storage that one context gives a shared buffer anew is not seen by another whose bindings stay
    /// the same, and the driver then reads the storage freed.
    GlBuffer instanceBuffer;
    RenderStats stats;
    SplitShare share;
    BoundShadowMap shadowMap;
    /// The frame's opaque figures that this pass draws: `count` from `first`.
    size_t first = 0, count = 0;
};

struct Renderer::Impl {
    ShaderProgram shadowProgram{"shadow", glsl::kShadowVertex, glsl::kShadowFragment};
    ShaderProgram skinnedShadowProgram{"skinned shadow", glsl::kShadowVertex, glsl::kShadowFragment,
                                       SkinnedDefines()};
    ShaderProgram skyProgram{"sky", glsl::kSkyVertex, WithFinish(glsl::kSkyFragment)};
    ShaderProgram mergeProgram{"merge", glsl::kMergeVertex, glsl::kMergeFragment};
    MeshPrograms meshPrograms;
    /// On a software rasteriser, the opaque figures of the window's view are drawn by split passes,
    /// each its share of them balanced against the last pass, which takes the rest, while the
    /// window's thread draws the other items. The first pass also casts
    /// the figures' shadows (`casterShare` of them, the rest cast by the window's thread).
    std::vector<SplitLane> lanes;
    /// How many split passes the window may have, once asked (none off a software rasteriser); and
    /// whether a pass failed to open, after which no more are tried.
    std::optional<size_t> mostLanes;
    bool laneFailed = false;
    std::unique_ptr<ShaderProgram> splitShadowProgram;
    SplitShare casterShare;
    SpriteRenderer sprites;
    ShadowMap shadowMap;
    std::unique_ptr<RenderTarget> scaledView;
    GlVertexArray emptyVertexArray{gl::NewVertexArray()};
    GlBuffer instanceBuffer{gl::NewBuffer()};
    /// The cells of the view that a split pass's figures may cover (see MergeCorners).
    std::vector<Vec2> mergeCorners;
    GlBuffer mergeBuffer{gl::NewBuffer()};
    GlVertexArray mergeArray{CornerArray(mergeBuffer.Get())};
    std::vector<InstanceData> instances;
    std::vector<Visible> opaque, blended, casters, staticCasters;
    std::vector<PointLight> lights;
    std::vector<Group> opaqueGroups, casterGroups, staticCasterGroups;
    /// The statics' shadow revision that the cached layer shows.
    uint64_t cachedStaticShadows = 0;
    bool cachedAny = false;
    /// Moving items that have stood still a while join the statics in the cached shadow layer.
    struct ShadowLayer {
        /// Held frames an item must keep its mesh and place before it joins the layer.
        static constexpr uint32_t kSettleFrames = 30;
        struct Still {
            uint32_t since = 0;
            uint32_t lastFrame = 0;
            bool inLayer = false;
        };
        struct Caster {
            Visible visible;
            uint64_t key;
        };
        /// Casters by StillKey, those of the last held frame only.
        std::unordered_map<uint64_t, Still> still;
        std::vector<Caster> kept, settled;
        /// Distinct items in the layer.
        size_t size = 0;
        /// Held frames counted from 1, and the one in which the layer was last drawn.
        uint32_t frame = 0;
        uint32_t drawnFrame = 0;
    } layer;
    size_t blendedFirst = 0;
    /// Skinned items of the frame; the lists point into `skinned` and `skinnedFirst` at their instances.
    std::vector<SkinnedDrawItem> skinned;
    std::vector<const SkinnedDrawItem*> skinnedOpaque, skinnedBlended, skinnedCasters;
    size_t skinnedFirst = 0;
    bool windowHasDepth = false;

    /// The frame being drawn and the program and lamps last made current for it, one a drawing thread.
    struct Drawing {
        const Frame* frame = nullptr;
        const FrameSetup* setup = nullptr;
        const QualitySettings* quality = nullptr;
        MeshPrograms* programs = nullptr;
        /// Drawing in a context that does not share the meshes' own vertex arrays.
        bool sharedBuffersOnly = false;
        /// Holds the frame's instances for this context; 0 for the window's own (instanceBuffer).
        GLuint instances = 0;
        /// Lamp slots of every item's program when not -1: a split pass keeps one program for its figures,
        /// the same from frame to frame while the lamps reaching them are (see BoundShadowMap).
        int slots = -1;
        const ShaderProgram* program = nullptr;
        int lamps = -1;
    } windowDrawing;

    /// `lightSlots` point lights (0 for none), each lit pixel paying for every slot.
    static const ShaderProgram& MeshProgram(MeshPrograms& programs, int shadowTaps, int lightSlots,
                                            bool skinnedMesh);
    /// Sorts the items into the frame's lists; may turn cached statics' shadows into a redraw (see
    /// ShadowLayer).
    void Collect(const Frame& frame, FrameSetup& setup, const StaticBatches& statics, RenderStats& stats);
    void CollectSkinned(const Frame& frame, const std::vector<SkinnedSource*>& sources,
                        const FrameSetup& setup, RenderStats& stats);
    /// Draws `items` for the shadow pass with `positionsProgram`, or shaded and lit when it is null.
    void DrawSkinned(Drawing& drawing, const ShaderProgram* positionsProgram,
                     std::span<const SkinnedDrawItem* const> items, size_t firstInstance, RenderStats& stats);
    void SetShadowUniforms(const ShaderProgram& program, const QualitySettings& quality);
    /// The point lights whose reach meets `bounds`, as bits over `lights`.
    LampMask LampsReaching(const Bounds& bounds) const;
    /// Makes current the mesh program lit by the lamps of `mask` alone, its uniforms set for the frame
    /// being drawn (see Drawing); an item no lamp reaches pays for none.
    const ShaderProgram& UseLamps(Drawing& drawing, LampMask mask, bool skinnedMesh);
    void Upload();
    /// But for the first `splitCasters` figures, whose shadows the first split pass draws.
    void ShadowPass(const FrameSetup& setup, RenderStats& stats, size_t splitCasters);
    /// The point lights of the frame: lit, reaching into view, the nearest `maxPointLights`.
    void ChooseLights(const Frame& frame, const FrameSetup& setup, const QualitySettings& quality);
    void SetLighting(const ShaderProgram& program, const Frame& frame, const FrameSetup& setup);
    void SetLamps(const ShaderProgram& program, LampMask mask, int slots) const;
    void DrawGroups(const std::vector<Group>& groups, bool positionsOnly, RenderStats& stats);
    /// The split passes that draw beside the window's thread in its view of `size` (see SplitPass and
    /// kSplitLanes), opened the first time they are wanted; none off a software rasteriser.
    std::span<SplitLane> Lanes(Window& window, IVec2 size);
    /// Gives each of `splitting` its share of the frame's opaque figures, in order; the figures that
    /// they take.
    size_t ShareFigures(std::span<SplitLane> splitting);
    /// The opaque items but for the first `splitFigures` figures, which the split passes draw;
    /// `figuresApart`: the figures' shadows are in the shadow map's figure layer.
    void OpaquePass(const Frame& frame, const FrameSetup& setup, const QualitySettings& quality,
                    RenderStats& stats, size_t splitFigures, bool figuresApart);
    /// On `lane`'s thread: for the first lane, the first `splitCasters` figures' shadows into the
    /// shadow map's figure layer; then, once the window's thread says the map is whole, the lane's
    /// opaque figures.
    void SplitDraw(SplitLane& lane, const Frame& frame, const FrameSetup& setup,
                   const QualitySettings& quality, size_t splitCasters);
    /// The first `count` figures' shadows.
    void SplitFigureShadows(SplitLane& lane, size_t count);
    /// Lays `lane`'s picture of its figures into the bound framebuffer by depth.
    void MergeSplit(const SplitLane& lane, const FrameSetup& setup);
    void SkyPass(const Frame& frame, const FrameSetup& setup);
    void BlendedPass(const Frame& frame, const FrameSetup& setup, const QualitySettings& quality,
                     RenderStats& stats);
};

const ShaderProgram& Renderer::Impl::MeshProgram(MeshPrograms& programs, int shadowTaps, int lightSlots,
                                                 bool skinnedMesh) {
    auto& program = programs[shadowTaps * 16 + lightSlots + (skinnedMesh ? 1000 : 0)];
    if (!program) {
        std::string defines =
            fmt::format("#define SHADOW_TAPS {}\n#define POINT_LIGHTS {}\n", shadowTaps, lightSlots);
        if (skinnedMesh) defines += SkinnedDefines();
        program = std::make_unique<ShaderProgram>("mesh", glsl::kMeshVertex, WithFinish(glsl::kMeshFragment),
                                                  defines);
    }
    return *program;
}

namespace {

bool DefaultFramebufferHasDepth() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &bits);
    return glGetError() == GL_NO_ERROR && bits >= 16;
}

void PointInstances(GLuint buffer, size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint i = 0; i < 6; ++i) {
        GLuint location = attribute::kWorldRow0 + i;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + i * sizeof(Vec4)));
        glVertexAttribDivisor(location, 1);
    }
}

/// Slots of the mesh program for `lamps`: the count rounded up to 1, 2, 4 or 8, so that few programs
/// are built; unused slots are black.
int LampSlots(LampMask lamps) {
    int count = std::popcount(lamps);
    return count == 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(count)));
}

/// Sorts `visible` by mesh and winding and appends their instances; one group per run. Instances, and
/// groups by their nearest instance, go nearest first, so that pixels hidden behind them fail the
/// depth test before being shaded: the ground, whose centre is far, comes after what stands on it.
/// Groups drawn with the same program (as many lamp slots) go together, so that the program changes a
/// few times a frame instead of at every other group; each change has the software rasteriser look
/// for the program's textures through the work every other context has queued.
void BuildGroups(std::vector<Visible>& visible, std::vector<InstanceData>& instances,
                 std::vector<Group>& groups) {
    std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.flips != b.flips) return a.flips < b.flips;
        if (a.lamps != b.lamps) return a.lamps < b.lamps;
        return a.distance2 < b.distance2;
    });
    groups.clear();
    std::vector<float> nearest;
    size_t base = instances.size();
    for (const Visible& v : visible) {
        if (groups.empty() || groups.back().mesh != v.mesh || groups.back().flips != v.flips ||
            groups.back().lamps != v.lamps) {
            groups.push_back(Group{v.mesh, v.flips, v.lamps, instances.size() - base, 0});
            // A group's instances go nearest first.
            nearest.push_back(v.distance2);
        }
        instances.push_back(ToInstance(*v.item));
        ++groups.back().count;
    }
    std::vector<size_t> order(groups.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int slotsA = LampSlots(groups[a].lamps), slotsB = LampSlots(groups[b].lamps);
        return slotsA != slotsB ? slotsA < slotsB : nearest[a] < nearest[b];
    });
    std::vector<Group> sorted;
    for (size_t i : order) sorted.push_back(groups[i]);
    for (Group& g : sorted) g.first += base;
    groups = std::move(sorted);
}

/// Flushes once `limit` triangles have been submitted since the last flush (see kFlushTriangles).
struct FlushEvery {
    int limit;
    int since = 0;
    void Add(int triangles) {
        since += triangles;
        if (since < limit) return;
        glFlush();
        since = 0;
    }
};

/// Edge in pixels of the view's cells that the merge of a split pass's picture reads or skips.
constexpr int kMergeCell = 32;

/// The cells of a view `size` big that `bounds` may cover on screen, inclusive; all of them when
/// the bounds reach behind the camera, none (low above high) when they are off screen.
std::pair<IVec2, IVec2> CellsCovered(const Bounds& bounds, const Mat4& viewProjection, IVec2 size) {
    IVec2 cells = (size + (kMergeCell - 1)) / kMergeCell;
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                   corner & 4 ? bounds.max.z : bounds.min.z};
        Vec4 clip = viewProjection * Vec4(point, 1.0f);
        if (clip.w < 1e-3f) return {IVec2{0, 0}, cells - 1};
        Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    IVec2 first = glm::max(IVec2(glm::floor(low / static_cast<float>(kMergeCell))), IVec2{0, 0});
    IVec2 last = glm::min(IVec2(glm::floor(high / static_cast<float>(kMergeCell))), cells - 1);
    return {first, last};
}

/// Clip-space triangles over the cells that `figures` may cover, a quad for each run of covered cells
/// along a row.
void MergeCorners(std::span<const SkinnedDrawItem* const> figures, const Mat4& viewProjection, IVec2 size,
                  std::vector<Vec2>& corners) {
    corners.clear();
    IVec2 cells = (size + (kMergeCell - 1)) / kMergeCell;
    std::vector<bool> covered(static_cast<size_t>(cells.x * cells.y), false);
    for (const SkinnedDrawItem* figure : figures) {
        auto [first, last] = CellsCovered(figure->worldBounds, viewProjection, size);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x) covered[static_cast<size_t>(y * cells.x + x)] = true;
    }
    auto clipX = [&](int cell) { return std::min(cell * kMergeCell, size.x) * 2.0f / size.x - 1.0f; };
    auto clipY = [&](int cell) { return std::min(cell * kMergeCell, size.y) * 2.0f / size.y - 1.0f; };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x;) {
            if (!covered[static_cast<size_t>(y * cells.x + x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < cells.x && covered[static_cast<size_t>(y * cells.x + end)]) ++end;
            Vec2 low{clipX(x), clipY(y)}, high{clipX(end), clipY(y + 1)};
            corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
            x = end;
        }
    }
}

/// A shadow is too soft to show a figure's small parts and bevels.
const Mesh& ShadowMesh(const SkinnedDrawItem& item) {
    if (item.shadowMesh) return *item.shadowMesh;
    return item.coarseMesh ? *item.coarseMesh : *item.mesh;
}

/// Waits until what was submitted before `fence` (made by either context) is drawn; nothing for null.
void WaitFor(GLsync fence) {
    if (fence) glClientWaitSync(fence, 0, GL_TIMEOUT_IGNORED);
}

/// `figuresApart`: the figures' shadows are in the map's figure layer, not in the map itself.
void BindShadowMap(const ShadowMap& map, bool figuresApart) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map.DepthTexture());
    glActiveTexture(GL_TEXTURE0 + kFigureShadowUnit);
    glBindTexture(GL_TEXTURE_2D, figuresApart ? map.FigureTexture() : map.DepthTexture());
    glActiveTexture(GL_TEXTURE0);
}

bool IsSoftwareRenderer(std::string_view name) {
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

void SetMeshState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

/// The state promised to the interface after Render.
void RestoreState(IVec2 windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void BoundShadowMap::Bind(const ShadowMap& map) {
    if (map.DepthTexture() == depth && map.FigureTexture() == figures && map.Revision() == revision) return;
    BindShadowMap(map, true);
    depth = map.DepthTexture();
    figures = map.FigureTexture();
    revision = map.Revision();
}

Renderer::Renderer(Window& window, RenderQuality quality)
    : window_(window), quality_(QualitySettings::For(quality)), impl_(std::make_unique<Impl>()) {
    impl_->windowHasDepth = DefaultFramebufferHasDepth();
    SetQuality(quality_);
    RestoreState(window_.DrawableSize());
}

Renderer::~Renderer() = default;

void Renderer::SetQuality(const QualitySettings& settings) {
    quality_ = settings;
    quality_.maxPointLights = std::clamp(quality_.maxPointLights, 0, kMaxPointLights);
    quality_.shadowTaps = quality_.shadowTaps >= 9 ? 9 : (quality_.shadowTaps >= 4 ? 4 : 1);
    if (quality_.shadowMapSize > 0) {
        quality_.shadowMapSize = std::clamp(quality_.shadowMapSize, 256, 8192);
        impl_->shadowMap.Resize(quality_.shadowMapSize);
    }
}

void Renderer::AddSkinned(SkinnedSource& source) {
    if (std::find(skinnedSources_.begin(), skinnedSources_.end(), &source) == skinnedSources_.end())
        skinnedSources_.push_back(&source);
}

void Renderer::RemoveSkinned(SkinnedSource& source) {
    std::erase(skinnedSources_, &source);
}

void Renderer::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.125f, 2.0f);
}

namespace {

FrameSetup Setup(const Frame& frame, IVec2 size, const QualitySettings& quality) {
    FrameSetup s;
    s.size = size;
    s.camera = frame.camera;
    s.camera.farClip = std::max(frame.camera.farClip * quality.drawDistanceScale, s.camera.nearClip + 1.0f);
    s.view = s.camera.view;
    s.projection = s.camera.Projection(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    s.viewProjection = s.projection * s.view;
    s.pixelsPerMetre = s.projection[1][1] * 0.5f * static_cast<float>(size.y);
    s.coarseFigurePixels = quality.coarseFigurePixels;
    const Environment& env = frame.environment;
    Vec3 travel = glm::length(env.sunDirection) > 1e-6f ? glm::normalize(env.sunDirection) : Vec3{0, -1, 0};
    s.toSun = -travel;
    // A sun under the horizon lights nothing and casts nothing.
    float above = glm::smoothstep(-0.02f, 0.06f, s.toSun.y);
    s.sunLight = Vec3(env.sunColor) * env.sunIntensity * above;
    s.shadows = env.shadows && quality.shadowMapSize > 0 && quality.shadowDistance > 0 && above > 0;
    if (s.shadows) {
        Camera shadowed = s.camera;
        shadowed.farClip = std::clamp(quality.shadowDistance, shadowed.nearClip + 0.1f, s.camera.farClip);
        s.shadowedViewProjection =
            shadowed.Projection(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1))) *
            s.view;
    }
    return s;
}

}  // namespace

void Renderer::Render(const Frame& frame) {
    IVec2 windowSize = window_.DrawableSize();
    IVec2 viewSize = glm::max(IVec2(Vec2(windowSize) * renderScale_ + 0.5f), IVec2{1, 1});
    bool direct = renderScale_ == 1.0f && impl_->windowHasDepth;
    if (direct) {
        impl_->scaledView.reset();
        RenderScene(frame, viewSize, 0, Background::Sky, true);
    } else {
        if (!impl_->scaledView) {
            impl_->scaledView = std::make_unique<RenderTarget>(viewSize);
        } else {
            impl_->scaledView->Resize(viewSize);
        }
        RenderScene(frame, viewSize, impl_->scaledView->Framebuffer(), Background::Sky, true);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->scaledView->Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, viewSize.x, viewSize.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                          viewSize == windowSize ? GL_NEAREST : GL_LINEAR);
    }
    RestoreState(windowSize);
}

void Renderer::Render(const Frame& frame, RenderTarget& target, Background background) {
    RenderScene(frame, target.Size(), target.Framebuffer(), background, false);
    RestoreState(window_.DrawableSize());
}

void Renderer::RenderScene(const Frame& frame, IVec2 size, unsigned framebuffer, Background background,
                           bool holdShadows) {
    stats_ = {};
    FrameSetup setup = Setup(frame, size, quality_);
    if (setup.shadows) {
        float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
        bool moved =
            impl_->shadowMap.Fit(setup.camera, aspect, -setup.toSun, quality_.shadowDistance, holdShadows);
        if (holdShadows) {
            uint64_t revision = statics_.ShadowRevision();
            bool stale = moved || !impl_->cachedAny || impl_->cachedStaticShadows != revision;
            setup.staticShadows = stale ? StaticShadows::Redraw : StaticShadows::Cached;
            impl_->cachedStaticShadows = revision;
            impl_->cachedAny = true;
        }
    }
    impl_->ChooseLights(frame, setup, quality_);
    impl_->Collect(frame, setup, statics_, stats_);
    stats_.staticShadowsDrawn = setup.staticShadows == StaticShadows::Redraw ? 1 : 0;
    impl_->CollectSkinned(frame, skinnedSources_, setup, stats_);
    impl_->Upload();
    SetMeshState();
    impl_->windowDrawing = Impl::Drawing{&frame, &setup, &quality_, &impl_->meshPrograms};
    std::span<SplitLane> lanes =
        holdShadows && !impl_->skinnedOpaque.empty() ? impl_->Lanes(window_, size) : std::span<SplitLane>{};
    bool splits = !lanes.empty();
    // The split passes draw the figures, the first pass their first shadows too, into the shadow map's
    // figure layer.
    std::array<std::optional<SplitPass::Waiter>, kSplitLanes> waiters;
    size_t figures = impl_->ShareFigures(lanes);
    size_t casters = splits && setup.shadows ? impl_->casterShare.Of(impl_->skinnedCasters.size()) : 0;
    for (size_t i = 0; i < lanes.size(); ++i) {
        SplitLane* lane = &lanes[i];
        lane->pass->Start(size, [&, lane] { impl_->SplitDraw(*lane, frame, setup, quality_, casters); });
        waiters[i].emplace(*lane->pass);
    }
    GLsync shadowsDrawn = nullptr;
    if (setup.shadows) {
        impl_->ShadowPass(setup, stats_, casters);
        if (splits) {
            shadowsDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
            SplitPass& casting = *lanes.front().pass;
            casting.HandToPass(shadowsDrawn);
            auto waitFrom = std::chrono::steady_clock::now();
            GLsync figureShadowsDrawn = casting.TakeFromPass();
            WaitFor(figureShadowsDrawn);
            if (figureShadowsDrawn) glDeleteSync(figureShadowsDrawn);
            impl_->casterShare.Balance(std::chrono::steady_clock::now() - waitFrom);
            // The map is whole now: the first pass's figure layer was waited for.
            for (SplitLane& lane : lanes.subspan(1)) lane.pass->HandToPass(shadowsDrawn);
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT | (background == Background::Transparent ? GL_COLOR_BUFFER_BIT : 0));
    impl_->OpaquePass(frame, setup, quality_, stats_, figures, splits);
    for (size_t i = 0; i < lanes.size(); ++i) waiters[i]->Finish();
    if (shadowsDrawn) glDeleteSync(shadowsDrawn);
    for (SplitLane& lane : lanes) {
        if (&lane != &lanes.back())
            lane.share.Balance(lane.pass->FinishedAt() - lanes.back().pass->FinishedAt());
        stats_.drawCalls += lane.stats.drawCalls;
        stats_.triangles += lane.stats.triangles;
        stats_.shadowTriangles += lane.stats.shadowTriangles;
        impl_->MergeSplit(lane, setup);
    }
    if (background == Background::Sky) impl_->SkyPass(frame, setup);
    impl_->BlendedPass(frame, setup, quality_, stats_);
}

namespace {

/// Whether the shadow of `bounds` can be seen: the box swept along the sunlight down to its own base
/// meets the shadowed part of the view.
bool CastsVisibleShadow(const Bounds& bounds, const Frustum& shadowed, const FrameSetup& setup) {
    Vec3 extent = bounds.Extent();
    float reach = std::min(extent.y / std::max(setup.toSun.y, 0.05f), ShadowMap::kCasterReach);
    Bounds swept = bounds;
    swept.Add(Bounds{bounds.min - setup.toSun * reach, bounds.max - setup.toSun * reach});
    return shadowed.Intersects(swept);
}

/// The same for an item that keeps its mesh and place from frame to frame.
uint64_t StillKey(const DrawItem& item) {
    uint64_t hash = 1469598103934665603ull;
    auto add = [&](const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    add(&item.mesh, sizeof(item.mesh));
    add(&item.world, sizeof(item.world));
    return hash;
}

Visible MakeVisible(const DrawItem& item, const Bounds& bounds, Vec3 camera, LampMask lamps) {
    Vec3 offset = bounds.Center() - camera;
    float distance2 = glm::dot(offset, offset);
    return Visible{&item, item.mesh, glm::determinant(glm::mat3(item.world)) < 0.0f,
                   lamps, distance2, glm::length(bounds.Extent())};
}

/// `visible` drawn with its item's coarse mesh when it has one and is smaller on screen than
/// `pixels` across, or always when `pixels` is negative (a shadow: too soft to show small parts);
/// with its middle mesh when it is smaller than kMiddlePropScale times that.
Visible Coarsened(Visible visible, const FrameSetup& setup, float pixels, RenderStats& stats) {
    const DrawItem& item = *visible.item;
    if (pixels < 0) {
        if (item.coarseMesh) visible.mesh = item.coarseMesh;
        return visible;
    }
    float across = visible.size * setup.pixelsPerMetre, distance = std::sqrt(visible.distance2);
    if (item.coarseMesh && across < pixels * distance) {
        visible.mesh = item.coarseMesh;
        if (visible.mesh != item.mesh) ++stats.coarseItems;
    } else if (item.middleMesh && across < pixels * kMiddlePropScale * distance) {
        visible.mesh = item.middleMesh;
        if (visible.mesh != item.mesh) ++stats.middleItems;
    }
    return visible;
}

}  // namespace

void Renderer::Impl::Collect(const Frame& frame, FrameSetup& setup, const StaticBatches& statics,
                             RenderStats& stats) {
    opaque.clear();
    blended.clear();
    casters.clear();
    staticCasters.clear();
    Frustum view(setup.viewProjection);
    Frustum light(shadowMap.LightViewProjection());
    Frustum shadowed(setup.shadows ? setup.shadowedViewProjection : setup.viewProjection);
    auto draw = [&](const DrawItem& item, const Bounds& bounds) {
        if (!view.Intersects(bounds)) {
            ++stats.itemsCulled;
            return;
        }
        bool isBlended = item.alpha * item.tint.w < 1.0f;
        Visible visible = MakeVisible(item, bounds, setup.camera.position, LampsReaching(bounds));
        (isBlended ? blended : opaque)
            .push_back(Coarsened(visible, setup, setup.coarseFigurePixels * kCoarsePropScale, stats));
    };
    auto castsInView = [&](const Bounds& bounds) { return CastsVisibleShadow(bounds, shadowed, setup); };

    bool holding = setup.shadows && setup.staticShadows != StaticShadows::InFrame;
    if (holding) ++layer.frame;
    layer.kept.clear();
    layer.settled.clear();
    size_t keptSeen = 0;
    for (const DrawItem& item : frame.items) {
        if (!item.mesh || item.mesh->IndexCount() == 0) continue;
        ++stats.itemsConsidered;
        Bounds bounds = item.mesh->LocalBounds().Transformed(item.world);
        if (setup.shadows && item.castsShadow && light.Intersects(bounds)) {
            Visible caster = Coarsened(MakeVisible(item, bounds, setup.camera.position, 0), setup, -1, stats);
            if (!holding) {
                if (castsInView(bounds)) casters.push_back(caster);
            } else {
                uint64_t key = StillKey(item);
                ShadowLayer::Still& still = layer.still[key];
                bool firstSight = still.lastFrame != layer.frame;
                if (firstSight && still.lastFrame + 1 != layer.frame) still.since = layer.frame;
                still.lastFrame = layer.frame;
                if (still.inLayer) {
                    layer.kept.push_back({caster, key});
                    if (firstSight) ++keptSeen;
                } else if (layer.frame - still.since >= ShadowLayer::kSettleFrames) {
                    layer.settled.push_back({caster, key});
                } else if (castsInView(bounds)) {
                    casters.push_back(caster);
                }
            }
        }
        draw(item, bounds);
    }
    if (holding) {
        // A kept item that moved or went away is missing from the layer's place: draw it again, with
        // what has settled since. Settling alone waits a while, so that staggered stops cost one redraw.
        bool settledLong =
            !layer.settled.empty() && layer.frame - layer.drawnFrame >= ShadowLayer::kSettleFrames;
        if (keptSeen != layer.size || settledLong) setup.staticShadows = StaticShadows::Redraw;
        if (setup.staticShadows == StaticShadows::Redraw) {
            for (auto& [key, still] : layer.still) still.inLayer = false;
            layer.size = 0;
            for (const auto* list : {&layer.kept, &layer.settled}) {
                for (const auto& [caster, key] : *list) {
                    ShadowLayer::Still& still = layer.still[key];
                    if (!still.inLayer) ++layer.size;
                    still.inLayer = true;
                    staticCasters.push_back(caster);
                }
            }
            layer.drawnFrame = layer.frame;
        } else {
            for (const auto& [caster, key] : layer.settled) {
                Bounds bounds = caster.item->mesh->LocalBounds().Transformed(caster.item->world);
                if (castsInView(bounds)) casters.push_back(caster);
            }
        }
        std::erase_if(layer.still, [&](const auto& entry) { return entry.second.lastFrame != layer.frame; });
    }

    for (const DrawItem& item : statics.Items()) {
        if (!item.mesh || item.mesh->IndexCount() == 0) continue;
        ++stats.itemsConsidered;
        Bounds bounds = item.mesh->LocalBounds().Transformed(item.world);
        if (setup.shadows && item.castsShadow && setup.staticShadows != StaticShadows::Cached &&
            light.Intersects(bounds)) {
            // The cached layer serves any view inside the held placement, so it takes every caster there.
            if (setup.staticShadows == StaticShadows::Redraw) {
                staticCasters.push_back(MakeVisible(item, bounds, setup.camera.position, 0));
            } else if (castsInView(bounds)) {
                casters.push_back(MakeVisible(item, bounds, setup.camera.position, 0));
            }
        }
        draw(item, bounds);
    }
    stats.itemsDrawn = static_cast<int>(opaque.size() + blended.size());
    stats.shadowCasters = static_cast<int>(casters.size() + staticCasters.size());
}

void Renderer::Impl::CollectSkinned(const Frame& frame, const std::vector<SkinnedSource*>& sources,
                                    const FrameSetup& setup, RenderStats& stats) {
    skinned.assign(frame.skinned.begin(), frame.skinned.end());
    for (SkinnedSource* source : sources) source->GatherSkinned(skinned);
    skinnedOpaque.clear();
    skinnedBlended.clear();
    skinnedCasters.clear();
    Frustum view(setup.viewProjection);
    Frustum light(shadowMap.LightViewProjection());
    Frustum shadowed(setup.shadows ? setup.shadowedViewProjection : setup.viewProjection);
    for (SkinnedDrawItem& item : skinned) {
        if (!item.mesh || item.mesh->IndexCount() == 0) continue;
        ++stats.itemsConsidered;
        if (item.coarseMesh || item.middleMesh) {
            float distance = std::max(glm::distance(item.worldBounds.Center(), setup.camera.position), 0.1f);
            float pixels = item.worldBounds.Extent().y * setup.pixelsPerMetre / distance;
            if (item.coarseMesh && pixels < setup.coarseFigurePixels) {
                item.mesh = item.coarseMesh;
                ++stats.coarseItems;
            } else if (item.middleMesh && pixels < setup.coarseFigurePixels * kMiddleFigureScale) {
                item.mesh = item.middleMesh;
                ++stats.middleItems;
            }
        }
        if (setup.shadows && item.castsShadow && light.Intersects(item.worldBounds) &&
            CastsVisibleShadow(item.worldBounds, shadowed, setup))
            skinnedCasters.push_back(&item);
        if (!view.Intersects(item.worldBounds)) {
            ++stats.itemsCulled;
            continue;
        }
        ++stats.itemsDrawn;
        (item.alpha * item.tint.w < 1.0f ? skinnedBlended : skinnedOpaque).push_back(&item);
    }
    stats.shadowCasters += static_cast<int>(skinnedCasters.size());
    // Figures lit alike go together, so that the program changes seldom, and a split pass's share holds
    // few lamps.
    std::stable_sort(skinnedOpaque.begin(), skinnedOpaque.end(), [&](const auto* a, const auto* b) {
        return LampsReaching(a->worldBounds) < LampsReaching(b->worldBounds);
    });
}

LampMask Renderer::Impl::LampsReaching(const Bounds& bounds) const {
    LampMask mask = 0;
    for (size_t i = 0; i < lights.size(); ++i) {
        Vec3 nearest = glm::clamp(lights[i].position, bounds.min, bounds.max);
        Vec3 offset = nearest - lights[i].position;
        float range = std::max(lights[i].range, 0.01f);
        if (glm::dot(offset, offset) < range * range) mask |= static_cast<LampMask>(1u << i);
    }
    return mask;
}

const ShaderProgram& Renderer::Impl::UseLamps(Drawing& drawing, LampMask mask, bool skinnedMesh) {
    const FrameSetup& setup = *drawing.setup;
    int slots = drawing.slots >= 0 ? drawing.slots : LampSlots(mask);
    const ShaderProgram& program =
        MeshProgram(*drawing.programs, setup.shadows ? drawing.quality->shadowTaps : 0, slots, skinnedMesh);
    if (&program != drawing.program) {
        SetLighting(program, *drawing.frame, setup);
        if (setup.shadows) SetShadowUniforms(program, *drawing.quality);
        drawing.program = &program;
        drawing.lamps = -1;
    }
    if (mask != drawing.lamps) {
        SetLamps(program, mask, slots);
        drawing.lamps = mask;
    }
    return program;
}

void Renderer::Impl::DrawSkinned(Drawing& drawing, const ShaderProgram* positionsProgram,
                                 std::span<const SkinnedDrawItem* const> items, size_t firstInstance,
                                 RenderStats& stats) {
    if (items.empty()) return;
    FlushEvery flush{kFlushTriangles};
    glFrontFace(GL_CW);
    for (size_t i = 0; i < items.size(); ++i) {
        const SkinnedDrawItem& item = *items[i];
        bool positionsOnly = positionsProgram != nullptr;
        const ShaderProgram& drawn =
            positionsOnly ? *positionsProgram : UseLamps(drawing, LampsReaching(item.worldBounds), true);
        auto rows = static_cast<GLsizei>(std::min<size_t>(item.boneRows.size(), kMaxSkinBones * 3));
        glUniform4fv(drawn.Uniform("uBones"), rows, &item.boneRows[0].x);
        const Mesh& mesh = positionsOnly ? ShadowMesh(item) : *item.mesh;
        if (positionsOnly && drawing.sharedBuffersOnly) {
            mesh.AttachPositionBuffers();
        } else if (positionsOnly) {
            mesh.BindPositions();
        } else if (drawing.sharedBuffersOnly) {
            mesh.AttachBuffers();
        } else {
            mesh.Bind();
        }
        GLenum indexType = positionsOnly ? mesh.PositionIndexType() : mesh.IndexType();
        PointInstances(drawing.instances ? drawing.instances : instanceBuffer.Get(), firstInstance + i);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), indexType, nullptr, 1);
        ++stats.drawCalls;
        stats.triangles += mesh.TriangleCount();
        flush.Add(mesh.TriangleCount());
    }
}

void Renderer::Impl::Upload() {
    instances.clear();
    BuildGroups(staticCasters, instances, staticCasterGroups);
    BuildGroups(casters, instances, casterGroups);
    BuildGroups(opaque, instances, opaqueGroups);
    std::sort(blended.begin(), blended.end(),
              [](const Visible& a, const Visible& b) { return a.distance2 > b.distance2; });
    blendedFirst = instances.size();
    for (const Visible& v : blended) instances.push_back(ToInstance(*v.item));
    // Skinned instances: casters, then opaque, then blended, each list in its own order.
    skinnedFirst = instances.size();
    for (const auto* list : {&skinnedCasters, &skinnedOpaque, &skinnedBlended})
        for (const SkinnedDrawItem* item : *list) instances.push_back(ToInstance(*item));
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
    auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

void Renderer::Impl::DrawGroups(const std::vector<Group>& groups, bool positionsOnly, RenderStats& stats) {
    FlushEvery flush{kFlushTriangles};
    for (const Group& group : groups) {
        if (!positionsOnly) UseLamps(windowDrawing, group.lamps, false);
        glFrontFace(group.flips ? GL_CCW : GL_CW);
        if (positionsOnly) {
            group.mesh->BindPositions();
        } else {
            group.mesh->Bind();
        }
        GLenum indexType = positionsOnly ? group.mesh->PositionIndexType() : group.mesh->IndexType();
        int perInstance = std::max(group.mesh->TriangleCount(), 1);
        int chunk = std::max(1, kFlushTriangles / perInstance);
        for (int first = 0; first < group.count; first += chunk) {
            int count = std::min(chunk, group.count - first);
            PointInstances(instanceBuffer.Get(), group.first + static_cast<size_t>(first));
            glDrawElementsInstanced(GL_TRIANGLES, group.mesh->IndexCount(), indexType, nullptr, count);
            ++stats.drawCalls;
            stats.triangles += perInstance * count;
            flush.Add(perInstance * count);
        }
    }
    glFrontFace(GL_CW);
}

void Renderer::Impl::ShadowPass(const FrameSetup& setup, RenderStats& stats, size_t splitCasters) {
    shadowProgram.Use();
    shadowProgram.Set("uLightViewProjection", shadowMap.LightViewProjection());
    // Only the faces turned away from the sun cast: lit faces then never shade themselves (no acne),
    // and half the triangles are dropped early. Models are closed, so every caster has such faces.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    RenderStats shadowStats;
    if (setup.staticShadows == StaticShadows::Redraw) {
        shadowMap.BeginStaticPass();
        DrawGroups(staticCasterGroups, true, shadowStats);
    }
    std::span<const SkinnedDrawItem* const> figures = std::span(skinnedCasters).subspan(splitCasters);
    bool moving = !casterGroups.empty() || !figures.empty();
    if (setup.staticShadows != StaticShadows::InFrame && !moving) {
        shadowMap.UseStaticLayer();
    } else {
        shadowMap.BeginPass(setup.staticShadows != StaticShadows::InFrame);
    }
    DrawGroups(casterGroups, true, shadowStats);
    if (!figures.empty()) {
        skinnedShadowProgram.Use();
        skinnedShadowProgram.Set("uLightViewProjection", shadowMap.LightViewProjection());
        DrawSkinned(windowDrawing, &skinnedShadowProgram, figures, skinnedFirst + splitCasters, shadowStats);
    }
    stats.drawCalls += shadowStats.drawCalls;
    stats.shadowTriangles = shadowStats.triangles;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

void Renderer::Impl::ChooseLights(const Frame& frame, const FrameSetup& setup,
                                  const QualitySettings& quality) {
    lights.clear();
    if (quality.maxPointLights <= 0) return;
    // A lamp that is off, or whose reach lies wholly out of view, would cost every pixel for nothing.
    Frustum view(setup.viewProjection);
    for (const PointLight& light : frame.environment.lights) {
        float range = std::max(light.range, 0.01f);
        if (light.intensity <= 0.0f || Vec3(light.color) == Vec3{0}) continue;
        if (!view.Intersects(Bounds{light.position - Vec3{range}, light.position + Vec3{range}})) continue;
        lights.push_back(light);
    }
    auto nearer = [&](const PointLight& a, const PointLight& b) {
        return glm::distance(a.position, setup.camera.position) <
               glm::distance(b.position, setup.camera.position);
    };
    size_t count = std::min(lights.size(), static_cast<size_t>(quality.maxPointLights));
    std::partial_sort(lights.begin(), lights.begin() + static_cast<ptrdiff_t>(count), lights.end(), nearer);
    lights.resize(count);
}

void Renderer::Impl::SetLighting(const ShaderProgram& program, const Frame& frame, const FrameSetup& setup) {
    const Environment& env = frame.environment;
    program.Use();
    program.Set("uViewProjection", setup.viewProjection);
    program.Set("uCameraPosition", setup.camera.position);
    program.Set("uToSun", setup.toSun);
    program.Set("uSunLight", setup.sunLight);
    program.Set("uAmbientSky", Vec3(env.ambientSky) * env.ambientIntensity);
    program.Set("uAmbientGround", Vec3(env.ambientGround) * env.ambientIntensity);
    program.Set("uFogColor", Vec3(env.fogColor));
    program.Set("uFog", Vec2{env.fogStart, std::max(env.fogDensity, 0.0f)});
    program.Set("uExposure", env.exposure);
    program.Set("uNightShift", env.nightShift);
}

void Renderer::Impl::SetLamps(const ShaderProgram& program, LampMask mask, int slots) const {
    if (slots == 0) return;
    Vec4 positions[kMaxPointLights];
    Vec3 colors[kMaxPointLights];
    int slot = 0;
    for (size_t i = 0; i < lights.size() && slot < slots; ++i) {
        if (!(mask & (1u << i))) continue;
        positions[slot] = Vec4{lights[i].position, 1.0f / std::max(lights[i].range, 0.01f)};
        colors[slot] = Vec3(lights[i].color) * lights[i].intensity;
        ++slot;
    }
    for (; slot < slots; ++slot) {
        positions[slot] = Vec4{0, 0, 0, 1};
        colors[slot] = Vec3{0};
    }
    glUniform4fv(program.Uniform("uLightPosition"), slots, &positions[0].x);
    glUniform3fv(program.Uniform("uLightColor"), slots, &colors[0].x);
}

void Renderer::Impl::OpaquePass(const Frame& frame, const FrameSetup& setup, const QualitySettings& quality,
                                RenderStats& stats, size_t splitFigures, bool figuresApart) {
    windowDrawing = Drawing{&frame, &setup, &quality, &meshPrograms};
    if (setup.shadows) BindShadowMap(shadowMap, figuresApart);
    DrawSkinned(windowDrawing, nullptr, std::span(skinnedOpaque).subspan(splitFigures),
                skinnedFirst + skinnedCasters.size() + splitFigures, stats);
    DrawGroups(opaqueGroups, false, stats);
}

std::span<SplitLane> Renderer::Impl::Lanes(Window& window, IVec2 size) {
    if (!mostLanes) {
        mostLanes = 0;
        if (IsSoftwareRenderer(window.RendererName()))
            mostLanes = std::thread::hardware_concurrency() >= kSecondLaneThreads ? kSplitLanes : 1;
    }
    if (*mostLanes == 0) return {};
    size_t wanted = int64_t{size.x} * size.y <= kSecondLanePixels ? *mostLanes : 1;
    if (lanes.size() < wanted && !laneFailed) {
        while (lanes.size() < wanted) {
            std::unique_ptr<SplitPass> pass = SplitPass::Open(window);
            if (!pass) {
                laneFailed = true;
                break;
            }
            lanes.push_back(SplitLane{std::move(pass)});
        }
        // Equal shares to begin with, the window's thread drawing its own items.
        for (SplitLane& lane : lanes) lane.share.share = 1.0f / static_cast<float>(lanes.size());
    }
    return std::span(lanes).first(std::min(wanted, lanes.size()));
}

size_t Renderer::Impl::ShareFigures(std::span<SplitLane> splitting) {
    size_t total = skinnedOpaque.size(), taken = 0;
    float left = 1.0f;
    for (SplitLane& lane : splitting) {
        // A share beyond what the passes before it leave would only grow unseen; the last pass takes
        // what is left.
        bool last = &lane == &splitting.back();
        lane.share.share = last ? left : std::min(lane.share.share, left);
        left -= lane.share.share;
        lane.first = taken;
        lane.count = last ? total - taken : std::min(lane.share.Of(total), total - taken);
        taken += lane.count;
    }
    return taken;
}

void Renderer::Impl::SplitDraw(SplitLane& lane, const Frame& frame, const FrameSetup& setup,
                               const QualitySettings& quality, size_t splitCasters) {
    lane.stats = {};
    SetMeshState();
    if (!lane.instanceBuffer) lane.instanceBuffer = GlBuffer{gl::NewBuffer()};
    glBindBuffer(GL_ARRAY_BUFFER, lane.instanceBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);
    if (setup.shadows) {
        if (&lane == &lanes.front()) {
            SplitFigureShadows(lane, splitCasters);
            lane.pass->HandToWindow(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
            glFlush();
            lane.pass->BindPicture();
        }
        WaitFor(lane.pass->TakeFromWindow());
        lane.shadowMap.Bind(shadowMap);
    }
    std::span<const SkinnedDrawItem* const> drawn = std::span(skinnedOpaque).subspan(lane.first, lane.count);
    Drawing figures{&frame, &setup, &quality, &lane.programs, true, lane.instanceBuffer.Get()};
    LampMask lamps = 0;
    for (const SkinnedDrawItem* item : drawn) lamps |= LampsReaching(item->worldBounds);
    figures.slots = LampSlots(lamps);
    DrawSkinned(figures, nullptr, drawn, skinnedFirst + skinnedCasters.size() + lane.first, lane.stats);
}

void Renderer::Impl::SplitFigureShadows(SplitLane& lane, size_t count) {
    glBindFramebuffer(GL_FRAMEBUFFER, lane.pass->DepthTarget(shadowMap.FigureTexture()));
    glViewport(0, 0, shadowMap.Size(), shadowMap.Size());
    glClear(GL_DEPTH_BUFFER_BIT);
    if (count == 0) return;
    if (!splitShadowProgram) {
        splitShadowProgram = std::make_unique<ShaderProgram>("skinned shadow", glsl::kShadowVertex,
                                                             glsl::kShadowFragment, SkinnedDefines());
    }
    splitShadowProgram->Use();
    splitShadowProgram->Set("uLightViewProjection", shadowMap.LightViewProjection());
    // As in ShadowPass.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    RenderStats shadowStats;
    Drawing positions{nullptr, nullptr, nullptr, &lane.programs, true, lane.instanceBuffer.Get()};
    DrawSkinned(positions, splitShadowProgram.get(), std::span(skinnedCasters).first(count), skinnedFirst,
                shadowStats);
    lane.stats.drawCalls += shadowStats.drawCalls;
    lane.stats.shadowTriangles = shadowStats.triangles;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

void Renderer::Impl::MergeSplit(const SplitLane& lane, const FrameSetup& setup) {
    MergeCorners(std::span(skinnedOpaque).subspan(lane.first, lane.count), setup.viewProjection, setup.size,
                 mergeCorners);
    if (mergeCorners.empty()) return;
    mergeProgram.Use();
    mergeProgram.Set("uColor", 0);
    mergeProgram.Set("uDepth", kMergeDepthUnit);
    glBindTexture(GL_TEXTURE_2D, lane.pass->ColorTexture());
    glActiveTexture(GL_TEXTURE0 + kMergeDepthUnit);
    glBindTexture(GL_TEXTURE_2D, lane.pass->DepthTexture());
    glDisable(GL_CULL_FACE);
    glBindVertexArray(mergeArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, mergeBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mergeCorners.size() * sizeof(Vec2)),
                 mergeCorners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mergeCorners.size()));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::Impl::SetShadowUniforms(const ShaderProgram& program, const QualitySettings& quality) {
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uFigureShadowMap", kFigureShadowUnit);
    program.Set("uShadowMatrix", shadowMap.TextureMatrix());
    program.Set("uShadowNormalOffset", shadowMap.TexelWorldSize() * 1.0f);
    program.Set("uShadowSpread", 1.5f / static_cast<float>(shadowMap.Size()));
    program.Set("uShadowFade", Vec2{quality.shadowDistance * 0.8f, quality.shadowDistance});
}

void Renderer::Impl::SkyPass(const Frame& frame, const FrameSetup& setup) {
    const Environment& env = frame.environment;
    // Rotation only, so the sky stays at infinity.
    Mat4 rotation = setup.view;
    rotation[3] = Vec4{0, 0, 0, 1};
    skyProgram.Use();
    skyProgram.Set("uInverseViewProjection", glm::inverse(setup.projection * rotation));
    skyProgram.Set("uSkyTop", Vec3(env.skyTop));
    skyProgram.Set("uSkyHorizon", Vec3(env.skyHorizon));
    skyProgram.Set("uSkyBottom", Vec3(env.skyBottom));
    skyProgram.Set("uToSun", setup.toSun);
    skyProgram.Set("uSunLight", setup.sunLight);
    skyProgram.Set("uFogColor", Vec3(env.fogColor));
    skyProgram.Set("uFog", Vec2{env.fogStart, std::max(env.fogDensity, 0.0f)});
    skyProgram.Set("uExposure", env.exposure);
    skyProgram.Set("uNightShift", env.nightShift);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void Renderer::Impl::BlendedPass(const Frame& frame, const FrameSetup& setup, const QualitySettings& quality,
                                 RenderStats& stats) {
    // The sky's program was used since the opaque pass.
    windowDrawing = Drawing{&frame, &setup, &quality, &meshPrograms};
    if (!blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (size_t i = 0; i < blended.size(); ++i) {
            const Visible& v = blended[i];
            DrawGroups({Group{v.mesh, v.flips, v.lamps, blendedFirst + i, 1}}, false, stats);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    if (!skinnedBlended.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawSkinned(windowDrawing, nullptr, skinnedBlended,
                    skinnedFirst + skinnedCasters.size() + skinnedOpaque.size(), stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    const Environment& env = frame.environment;
    SpriteLighting lighting{
        setup.viewProjection,
        setup.view,
        setup.camera.position,
        Vec3(env.ambientSky + env.ambientGround) * 0.5f * env.ambientIntensity + setup.sunLight * 0.55f,
        Vec3(env.fogColor),
        Vec2{env.fogStart, std::max(env.fogDensity, 0.0f)},
        env.exposure,
        env.nightShift};
    stats.particles = sprites.Draw(frame.lines, frame.particles, quality.maxParticles, lighting);
}

}  // namespace engine::render
