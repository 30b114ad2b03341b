#pragma once
// Draws the interface: rounded shapes with soft edges, glyphs and pictures, gathered as quads in one
// vertex buffer and drawn in as few calls as the clipping, the pictures and the kinds of quad allow
// (shapes and glyphs take turns, each kind with a program of its own).
// Shapes are signed distance fields, so corners, borders and shadows stay smooth at any size.
//
// GL state contract: call between the scene's Render and SwapBuffers. End leaves the default
// framebuffer bound with a viewport covering the window, depth test, blending, face culling and the
// scissor test off, no program or vertex array bound, and texture unit 0 active.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlHandle.h"
#include "engine/ui/Rect.h"

namespace engine::render {
class ShaderProgram;
}

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A rounded rectangle in pixels.
struct ShapeQuad {
    Rect rect;
    Color color{1};  ///< Linear, straight alpha.
    float radius = 0;
    /// 0: a crisp edge; above 0: the edge fades over this many pixels each way (a soft shadow).
    float softness = 0;
    /// Above 0: a ring this many pixels wide inside the edge, in `borderColor`, over the fill.
    float border = 0;
    Color borderColor{0};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  ///< 0..1 of the shape shown, from the left, the bottom or clockwise from the top.
    /// Pixels that something opaque will cover anyway (a card over its own shadow): left undrawn.
    Rect hidden;
};

struct DrawCounts {
    int drawCalls = 0;
    int quads = 0;
};

class UiRenderer {
public:
    /// Needs a current GL context; throws EngineError when the shader does not build.
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Begin(IVec2 viewport);
    /// Later quads are cut to `pixels`; Unclip lifts that.
    void Clip(const Rect& pixels);
    void Unclip();
    bool Clipped() const { return clipped_; }
    const Rect& ClipArea() const { return clip_; }
    void Shape(const ShapeQuad& shape);
    /// A glyph from the glyph texture: `texels` is its place there (top row first).
    void Glyph(const Rect& pixels, const Rect& texels, Color color);
    /// A picture (row 0 at the bottom, as GL stores render targets), cut to rounded corners.
    void Picture(GLuint texture, const Rect& pixels, Color color, float radius);
    /// Draws everything added since Begin, glyphs from `glyphTexture` of `glyphTextureSize` texels.
    void End(GLuint glyphTexture, IVec2 glyphTextureSize);

    const DrawCounts& Counts() const { return counts_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 local;
        Vec4 shape;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u8vec4 border;
        Vec4 params;
    };
    /// Programs by the kind of quad they draw (see UiRenderer.cpp).
    static constexpr int kKinds = 4;

    struct Run {
        GLuint picture = 0;
        int kind = 0;
        bool clipped = false;
        Rect clip;
        size_t firstQuad = 0;
        size_t quads = 0;
    };

    void Quad(const Rect& pixels, const Rect& uv, const ShapeQuad& shape, int mode, GLuint picture);
    Run& CurrentRun(GLuint picture, int kind);

    std::unique_ptr<render::ShaderProgram> programs_[kKinds];
    render::GlVertexArray vertexArray_;
    render::GlBuffer vertexBuffer_;
    render::GlBuffer indexBuffer_;
    render::GlTexture white_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Run> runs_;
    IVec2 viewport_{0};
    bool clipped_ = false;
    Rect clip_;
    DrawCounts counts_;
};

}  // namespace engine::ui
