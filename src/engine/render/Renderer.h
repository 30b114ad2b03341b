#pragma once
// Draws a frame of the 3D world: gradient sky, flat-shaded meshes lit by the sun (with a soft shadow
// map), hemisphere ambient and point lights, distance fog, glow, blended items, lines and particles.
//
// Each frame the caller hands over a Frame: the camera, the environment and the items to draw.
// Colours given are linear; the output is tone-mapped and sRGB-encoded in the shaders.
//
// GL state contract: Render leaves the default framebuffer bound with a viewport covering the
// window, depth test, blending and face culling off, no program or vertex array bound, texture
// unit 0 active, so that the interface can draw at full resolution on top.

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Environment.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkinnedDrawItem.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/Window.h"

namespace engine::render {

struct Frame {
    Camera camera;
    Environment environment;
    /// Dynamic items; static ones are held by the renderer (see AddStatic).
    std::span<const DrawItem> items;
    std::span<const LineStrip> lines;
    std::span<const ParticleEmitter* const> particles;
    /// Skinned items besides those of the registered sources (see AddSkinned).
    std::span<const SkinnedDrawItem> skinned;
};

/// Counts from the last Render, for tests, the debug overlay and tuning.
struct RenderStats {
    int itemsConsidered = 0;
    int itemsDrawn = 0;
    int itemsCulled = 0;
    int shadowCasters = 0;
    /// Figures and items drawn with their coarse mesh, small on screen.
    int coarseItems = 0;
    /// Figures and items drawn with their middle mesh.
    int middleItems = 0;
    /// 1 when the statics were drawn into the cached shadow layer this frame, else 0.
    int staticShadowsDrawn = 0;
    int drawCalls = 0;
    /// Drawn in view, and into the shadow map.
    int triangles = 0;
    int shadowTriangles = 0;
    int particles = 0;
};

enum class Background {
    /// The gradient sky fills every pixel that no item covers.
    Sky,
    /// Pixels that no item covers keep alpha 0 (item icons and portraits).
    Transparent,
};

class Renderer {
public:
    /// Needs the window's GL context to be current. Throws EngineError when a shader does not build.
    explicit Renderer(Window& window, RenderQuality quality = RenderQuality::High);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetQuality(RenderQuality quality) { SetQuality(QualitySettings::For(quality)); }
    void SetQuality(const QualitySettings& settings);
    const QualitySettings& Quality() const { return quality_; }

    /// Resolution of the 3D view relative to the window, clamped to 0.125..2. Below 1 it is drawn
    /// smaller and stretched up; above 1 it is drawn larger and filtered down.
    void SetRenderScale(float scale);
    float RenderScale() const { return renderScale_; }

    /// Draws into the window's back buffer (then call Window::SwapBuffers, after any interface).
    void Render(const Frame& frame);
    /// Draws into `target` at its own size, e.g. an item icon on a transparent background.
    void Render(const Frame& frame, RenderTarget& target, Background background = Background::Sky);

    /// Hands over an item that will not move; drawn every frame until removed.
    StaticBatches::Id AddStatic(const DrawItem& item) { return statics_.Add(item); }
    void RemoveStatic(StaticBatches::Id id) { statics_.Remove(id); }
    void UpdateStatic(StaticBatches::Id id, const DrawItem& item) { statics_.Update(id, item); }
    void ClearStatic() { statics_.Clear(); }
    /// Merges static items into combined meshes by `regionSize`-metre ground regions. Until this is
    /// called, new, removed or changed static items of a region are drawn one by one.
    void BuildStaticBatches(float regionSize = 24.0f) { statics_.Build(regionSize); }
    const StaticBatches& Statics() const { return statics_; }

    /// A source of skinned items asked at every Render until removed (the scene's skinned meshes).
    void AddSkinned(SkinnedSource& source);
    void RemoveSkinned(SkinnedSource& source);

    const RenderStats& Stats() const { return stats_; }

private:
    struct Impl;
    /// `holdShadows`: the window's view, whose statics' shadows are cached between frames.
    void RenderScene(const Frame& frame, IVec2 size, unsigned framebuffer, Background background,
                     bool holdShadows);

    Window& window_;
    QualitySettings quality_;
    float renderScale_ = 1;
    StaticBatches statics_;
    std::vector<SkinnedSource*> skinnedSources_;
    RenderStats stats_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
