#pragma once

#include <memory>
#include <vector>

#include "engine/render/Model.h"
#include "engine/render/SkinnedModel.h"
#include "engine/ui/UiWidget.h"

namespace engine::render {
class RenderTarget;
class Renderer;
}  // namespace engine::render

namespace engine::ui {

/// A model drawn into a picture with a clear background and shown in the rectangle: item icons, and
/// portraits of figures in their rest pose. The picture is drawn again only when the model, the view or
/// the size changes, or every frame while it spins.
class ModelPicture : public UiWidget {
public:
    static void Describe(Schema<ModelPicture>& schema);
    ModelPicture();
    ~ModelPicture() override;
    void OnDisable() override;
    void Paint(UiPainter& painter) const override;
    bool Opaque() const override { return true; }

    AssetRef<render::Model> model;
    /// A figure to show instead of a model (portraits).
    AssetRef<render::SkinnedModel> figure;
    /// Degrees the model is turned (positive: its right side comes forward) and looked down on.
    float yaw = -30;
    float pitch = 18;
    float fieldOfView = 24;
    /// Room left around the model, as a fraction of its size.
    float margin = 0.06f;
    /// 1 shows the whole model; 3 shows a third of it, about `height`.
    float zoom = 1;
    /// Where the picture centres, as a fraction of the model's height (0.85: a figure's face).
    float height = 0.5f;
    /// Degrees per second it turns (portraits on show); 0: still.
    float spin = 0;
    Color tint{1};
    float radius = 0;

    void SetModel(const std::string& path);
    void SetYaw(float degrees) { yaw = degrees; }
    /// The picture's texture (0 before it is first drawn).
    unsigned Texture() const;

    /// Draws the picture at `pixels` when anything changed; called by the interface before drawing.
    void Render(IVec2 pixels, render::Renderer& renderer, double time);

private:
    std::unique_ptr<render::RenderTarget> target_;
    const void* drawn_ = nullptr;
    Vec4 drawnView_{0};
    std::vector<Vec4> restRows_;
};

}  // namespace engine::ui
