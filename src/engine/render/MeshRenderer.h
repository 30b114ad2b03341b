#pragma once

#include <memory>
#include <vector>

#include "engine/render/Appearance.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshData.h"
#include "engine/render/Model.h"
#include "engine/render/StaticBatches.h"
#include "engine/scene/Component.h"

namespace engine::render {

class Mesh;

/// Draws a model at its object's place. Static ones are merged with their neighbours and must not
/// move; a renderer whose mesh is edited (EditMesh) keeps a copy of its own.
class MeshRenderer : public Component, public Appearance {
public:
    static void Describe(Schema<MeshRenderer>& schema);
    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;

    AssetRef<Model> model;
    /// Never moves: drawn from merged batches.
    bool isStatic = false;

    /// The mesh this renderer draws, or nullptr when it has no model.
    const Mesh* DrawnMesh() const;
    /// A private copy of the model's mesh to change (a deformable mesh); call ApplyMeshEdits after
    /// (and MeshData::RecomputeNormals first when positions moved). Static ones are merged again.
    MeshData& EditMesh();
    void ApplyMeshEdits();
    /// Drops the private copy and draws the model again.
    void RevertMesh();
    /// Local bounds of what is drawn.
    Bounds LocalBounds() const;

private:
    void RefreshStatic();

    std::unique_ptr<MeshData> edited_;
    std::unique_ptr<Mesh> editedMesh_;
};

/// A view the scene can be seen through. The live one with the highest priority is in charge; when
/// another takes over, the view blends to it over its blendSeconds.
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);
    void OnEnable() override;
    void OnDisable() override;

    int priority = 0;
    float fieldOfView = 50;
    float nearClip = 0.1f;
    float farClip = 400;
    /// Seconds to blend from the previous view when this camera takes over; 0 cuts.
    float blendSeconds = 0.8f;

    /// Sets the priority; the highest live one is shown.
    void SetPriority(int value) { priority = value; }

private:
    friend class SceneRenderer;
    uint64_t enabledOrder_ = 0;
};

/// One look of the atmosphere, such as a time of day, that an Atmosphere blends to by number.
struct AtmosphereLook : Environment {
    static void Describe(Schema<AtmosphereLook>& schema);
};

/// The sun, the ambient light, the fog and the sky of the scene. The first live one is used. It blends
/// over time to one of its numbered looks or to any other environment.
class Atmosphere : public Component, public Environment {
public:
    static void Describe(Schema<Atmosphere>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// The sun shines along its object's forward when `useObjectRotation`, else along sunDirection.
    bool useObjectRotation = false;
    /// The looks BlendTo(number) blends to, e.g. morning, day, evening and night.
    std::vector<AtmosphereLook> looks;

    /// Blends from what is shown now to looks[look] over `seconds` of game time (0, or an inactive
    /// component: at once). A new blend replaces one under way; a look that does not exist is a fault.
    void BlendTo(int look, float seconds);
    void BlendTo(const Environment& target, float seconds);
    bool Blending() const { return blend_.Running(); }

private:
    Task blend_;
};

/// A small light that falls off at `range` metres, e.g. a lamp's glow on the ground.
class LampLight : public Component {
public:
    static void Describe(Schema<LampLight>& schema);
    void OnEnable() override;
    void OnDisable() override;

    Color color{1, 0.8f, 0.5f, 1};
    float intensity = 1;
    float range = 6;
};

}  // namespace engine::render
