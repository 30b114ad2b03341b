#pragma once
// Draws the world's scene: gathers the live mesh renderers, lights, particles and lines, takes the view
// of the virtual camera in charge (blending when another takes over) and the first live atmosphere,
// and hands a frame to the Renderer.

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Appearance.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/StaticBatches.h"

namespace engine {
class World;
}

namespace engine::render {

class Window;
class Renderer;
class MeshRenderer;
class VirtualCamera;
class Atmosphere;
class LampLight;
class ParticleSystem;
class LineRenderer;

class SceneRenderer {
public:
    SceneRenderer(Window& window, World& world);
    ~SceneRenderer();

    /// The scene renderer of the running engine, or nullptr (tests without a window).
    static SceneRenderer* Current();

    /// Draws the current state of the scene into the window's back buffer.
    void Draw();
    /// Brings the camera up to date without drawing: what a frame that is not shown needs.
    void UpdateCamera();
    /// Where a world point is on screen, in pixels from the bottom-left; false when behind the camera.
    bool WorldToScreen(Vec3 world, Vec2& screen) const;
    /// The camera of the last frame drawn.
    const Camera& LastCamera() const { return camera_; }

    /// The quality level asked for: shadows, lights, particles and how far the view reaches. It is drawn
    /// at no more than the ceiling.
    void SetQuality(RenderQuality quality);
    RenderQuality Quality() const { return quality_; }
    /// The most the drawing may cost, whatever quality is asked for (a slow machine, a headless run).
    void SetQualityCeiling(RenderQuality ceiling);
    RenderQuality QualityCeiling() const { return ceiling_; }
    /// The level actually drawn: the one asked for, held to the ceiling.
    RenderQuality DrawnQuality() const { return std::min(quality_, ceiling_); }
    /// Resolution of the 3D view relative to the window (see Renderer::SetRenderScale).
    void SetRenderScale(float scale);
    float RenderScale() const;
    /// Caps every camera's far clip, in metres; 0 removes the cap.
    void SetFarClipLimit(float metres) { farClipLimit_ = metres; }
    float FarClipLimit() const { return farClipLimit_; }
    Renderer& GetRenderer() { return *renderer_; }

    // Registration by the components themselves while they are active.
    void Add(MeshRenderer& item);
    void Remove(MeshRenderer& item);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(Atmosphere& atmosphere) { Insert(atmospheres_, &atmosphere); }
    void Remove(Atmosphere& atmosphere) { std::erase(atmospheres_, &atmosphere); }
    void Add(LampLight& lamp) { Insert(lamps_, &lamp); }
    void Remove(LampLight& lamp) { std::erase(lamps_, &lamp); }
    void Add(ParticleSystem& particles) { Insert(particles_, &particles); }
    void Remove(ParticleSystem& particles) { std::erase(particles_, &particles); }
    void Add(LineRenderer& line) { Insert(lines_, &line); }
    void Remove(LineRenderer& line) { std::erase(lines_, &line); }
    /// A static item's placement changed or it was added or removed: batches are rebuilt at the next draw.
    void StaticsChanged() { staticsDirty_ = true; }

private:
    template <typename T>
    static void Insert(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }

    Window& window_;
    World& world_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<VirtualCamera*> cameras_;
    std::vector<Atmosphere*> atmospheres_;
    std::vector<LampLight*> lamps_;
    std::vector<ParticleSystem*> particles_;
    std::vector<LineRenderer*> lines_;
    struct StaticEntry {
        StaticBatches::Id id;
        /// The appearance the batches hold; the renderer's is compared with it at each draw.
        Appearance shown;
    };
    std::unordered_map<MeshRenderer*, StaticEntry> statics_;
    bool staticsDirty_ = false;
    RenderQuality quality_ = RenderQuality::High;
    RenderQuality ceiling_ = RenderQuality::Ultra;
    float farClipLimit_ = 0;

    Camera camera_;
    VirtualCamera* live_ = nullptr;
    Camera blendFrom_;
    double blendStart_ = 0;
    float blendSeconds_ = 0;
    /// The view shown came in by a cut; it is left by one too.
    bool liveCameInByCut_ = false;
    bool hasCamera_ = false;
};

}  // namespace engine::render
