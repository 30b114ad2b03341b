/*
 * Turns shapes, glyphs and pictures into quads and draws them in the order they were added. Begin
 * empties the lists; Shape, Glyph and Picture then all pass through Quad, which appends four
 * vertices and six indices and counts the quad in a run. A run is a stretch of neighbouring quads
 * with the same program, picture and clip, so it costs one draw call. No GL call is made until
 * End, which uploads both lists and replays the runs. Clip and Unclip affect only the quads added
 * after them.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>
#include <string>

#include "engine/render/ShaderProgram.h"

namespace engine::ui {

namespace {

// Positions arrive in window pixels from the bottom-left and become clip coordinates: in a
// viewport 1920 wide, x = 960 gives 0 and x = 1920 gives 1. The locations must match the slots set
// in the constructor.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aParams;
layout(location = 6) in vec4 aBorder;
uniform vec2 uViewport;
out vec2 vLocal;
out vec4 vShape;
out vec2 vUv;
out vec4 vColor;
out vec4 vBorder;
out vec4 vParams;
void main() {
    vLocal = aLocal;
    vShape = aShape;
    vUv = aUv;
    vColor = aColor;
    vBorder = aBorder;
    vParams = aParams;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes: 0 a shape, 1 a glyph, 2 a picture. Fill methods: 0 none, 1 horizontal, 2 vertical, 3 radial.
// Built once per KIND (see Kind): a software rasteriser runs every branch of a shader for every pixel,
// so each kind of quad gets a program with only its own work.
constexpr const char* kFragment = R"(#version 300 es
in vec2 vLocal;
in vec4 vShape;
in vec2 vUv;
in vec4 vColor;
in vec4 vBorder;
in vec4 vParams;
uniform sampler2D uGlyphs;
uniform sampler2D uPicture;
uniform vec2 uGlyphsSize;
out vec4 fragColor;

float RoundBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Fill(float method, float amount) {
    vec2 halfSize = vShape.xy;
    if (method < 0.5) return 1.0;
    if (method < 1.5) return clamp(amount * 2.0 * halfSize.x - (vLocal.x + halfSize.x) + 0.5, 0.0, 1.0);
    if (method < 2.5) return clamp(amount * 2.0 * halfSize.y - (vLocal.y + halfSize.y) + 0.5, 0.0, 1.0);
    if (amount >= 1.0) return 1.0;
    float turn = atan(vLocal.x, vLocal.y) / 6.2831853;
    turn = turn < 0.0 ? turn + 1.0 : turn;
    float reach = length(vLocal) * 6.2831853;
    return clamp((amount - turn) * reach + 0.5, 0.0, 1.0) * clamp(turn * reach + 0.5, 0.0, 1.0);
}

void main() {
    vec4 color = vColor;
#if KIND == 1
    color.a *= texture(uGlyphs, vUv / uGlyphsSize).r;
    fragColor = color;
#else
    float radius = min(vShape.z, min(vShape.x, vShape.y));
    float d = RoundBox(vLocal, vShape.xy, radius);
    float softness = vShape.w;
    float coverage = softness > 0.0 ? 1.0 - smoothstep(-softness, softness, d) : clamp(0.5 - d, 0.0, 1.0);
    float border = vParams.y;
    if (border > 0.0) {
        // The ring over the fill, blended as premultiplied colours.
        float ring = clamp(d + border + 0.5, 0.0, 1.0) * vBorder.a;
        float alpha = ring + color.a * (1.0 - ring);
        vec3 rgb = vBorder.rgb * ring + color.rgb * color.a * (1.0 - ring);
        color = vec4(alpha > 0.0 ? rgb / alpha : rgb, alpha);
    }
#if KIND == 2
    coverage *= Fill(vParams.w, vParams.z);
#elif KIND == 3
    color *= texture(uPicture, vUv);
#endif
    color.a *= coverage;
    if (color.a <= 0.0) discard;
    fragColor = color;
#endif
}
)";

float ToSrgb(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

/// The program a quad is drawn with: 0 a shape, 1 a glyph, 2 a shape partly filled, 3 a picture.
int Kind(int mode, FillMethod fill) {
    // The result indexes programs_ and equals the KIND that program was built with, so it is not
    // the same number as the mode: a picture is mode 2 but kind 3. Glyphs and pictures ignore the
    // fill.
    if (mode == 1) return 1;
    if (mode == 2) return 3;
    return fill == FillMethod::None ? 0 : 2;
}

// Colour channels go through the sRGB curve; alpha does not, being a coverage and not a light
// level. Linear 0.5 becomes about 0.735 and is stored as 188, while alpha 0.5 is stored as 128.
glm::u8vec4 Encode(Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(ToSrgb(c.x)), byte(ToSrgb(c.y)), byte(ToSrgb(c.z)), byte(c.w)};
}

}  // namespace

UiRenderer::UiRenderer()
    : vertexArray_(render::gl::NewVertexArray()),
      vertexBuffer_(render::gl::NewBuffer()),
      indexBuffer_(render::gl::NewBuffer()),
      white_(render::gl::NewTexture()) {
    for (int kind = 0; kind < kKinds; ++kind) {
        programs_[kind] = std::make_unique<render::ShaderProgram>(
            "interface", kVertex, kFragment, "#define KIND " + std::to_string(kind) + "\n");
    }
    // The vertex array remembers the attribute pointers and the index buffer binding, so End needs
    // to bind only the array to get them back.
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get());
    auto attribute = [](GLuint slot, GLint count, GLenum type, bool normalized, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, count, type, normalized ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, false, offsetof(Vertex, local));
    attribute(2, 4, GL_FLOAT, false, offsetof(Vertex, shape));
    attribute(3, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Normalized, so the bytes 0..255 reach the shader as 0..1.
    attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    attribute(5, 4, GL_FLOAT, false, offsetof(Vertex, params));
    attribute(6, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, border));
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Defined here because the header only declares ShaderProgram, and unique_ptr needs the complete
// type to delete it.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Begin(IVec2 viewport) {
    viewport_ = viewport;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    clipped_ = false;
    counts_ = {};
}

// Replaces the current clip instead of narrowing it; a caller that nests clips must intersect them
// and restore the outer one itself.
void UiRenderer::Clip(const Rect& pixels) {
    clipped_ = true;
    clip_ = pixels;
}

void UiRenderer::Unclip() {
    clipped_ = false;
}

// Only the last run is a candidate, because joining an earlier one would change what is painted
// over what: shape, glyph, shape makes three runs. Call this before adding the quad's vertices,
// since a new run takes its start from their count. The reference holds until the next run is
// added.
UiRenderer::Run& UiRenderer::CurrentRun(GLuint picture, int kind) {
    if (!runs_.empty()) {
        Run& last = runs_.back();
        bool samePicture = picture == 0 || last.picture == 0 || last.picture == picture;
        if (samePicture && last.kind == kind && last.clipped == clipped_ &&
            (!clipped_ || last.clip == clip_)) {
            if (picture != 0) last.picture = picture;
            return last;
        }
    }
    Run run;
    run.picture = picture;
    run.kind = kind;
    run.clipped = clipped_;
    run.clip = clip_;
    run.firstQuad = vertices_.size() / 4;
    return runs_.emplace_back(run);
}

void UiRenderer::Quad(const Rect& pixels, const Rect& uv, const ShapeQuad& shape, int mode, GLuint picture) {
    // A transparent fill still counts when a visible border surrounds it. Leaving before
    // CurrentRun keeps dropped quads from opening a run.
    if (pixels.Empty() || (shape.color.w <= 0 && (shape.border <= 0 || shape.borderColor.w <= 0))) return;
    if (clipped_ && pixels.Intersect(clip_).Empty()) return;
    Run& run = CurrentRun(picture, Kind(mode, shape.fill));
    // Local coordinates are measured from the centre of the shape, not of the quad, so a quad that
    // covers only part of a shape still gets the right distances.
    Vec2 center = shape.rect.Center();
    Vec4 form{shape.rect.Size() * 0.5f, shape.radius, shape.softness};
    // The shader reads the border from y, the fill amount from z and the method from w. It tells
    // methods apart by number, so the order of FillMethod must match its Fill function.
    Vec4 params{static_cast<float>(mode), shape.border, shape.fillAmount, static_cast<float>(shape.fill)};
    glm::u8vec4 color = Encode(shape.color), border = Encode(shape.borderColor);
    auto base = static_cast<uint32_t>(vertices_.size());
    // Counter-clockwise from the bottom-left; the uvs follow the same order, so uv.min lands on
    // pixels.min.
    const Vec2 corners[4] = {
        pixels.min, {pixels.max.x, pixels.min.y}, pixels.max, {pixels.min.x, pixels.max.y}};
    const Vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], corners[i] - center, form, uvs[i], color, border, params});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    ++run.quads;
}

void UiRenderer::Shape(const ShapeQuad& shape) {
    // Room for the edge outside the rectangle: a crisp edge fades out half a pixel beyond it, a
    // soft one `softness` pixels beyond. With softness 12 the quad grows by 13 on each side.
    float grow = shape.softness + 1.0f;
    Rect outer = shape.rect.Inset(Vec2{-grow});
    Rect hole = shape.hidden.Intersect(outer);
    if (hole.Empty()) {
        Quad(outer, {}, shape, 0, 0);
        return;
    }
    // A frame of four strips round the hidden middle.
    Quad({outer.min, {outer.max.x, hole.min.y}}, {}, shape, 0, 0);
    // The top strip, like the bottom one, takes the full width; the side strips fill only the
    // height between them, so no pixel is blended twice.
    Quad({{outer.min.x, hole.max.y}, outer.max}, {}, shape, 0, 0);
    Quad({{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, {}, shape, 0, 0);
    Quad({{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}, {}, shape, 0, 0);
}

// The uvs stay in texels; the shader divides them by the size given to End, so texel 64 of a 512
// wide texture becomes 0.125.
void UiRenderer::Glyph(const Rect& pixels, const Rect& texels, Color color) {
    ShapeQuad shape;
    shape.rect = pixels;
    shape.color = color;
    Quad(pixels, texels, shape, 1, 0);
}

// The quad is not grown as in Shape, because uv 0..1 must span exactly the given rectangle.
void UiRenderer::Picture(GLuint texture, const Rect& pixels, Color color, float radius) {
    ShapeQuad shape;
    shape.rect = pixels;
    shape.color = color;
    shape.radius = radius;
    Quad(pixels, {{0, 0}, {1, 1}}, shape, 2, texture);
}

void UiRenderer::End(GLuint glyphTexture, IVec2 glyphTextureSize) {
    // Done even with nothing to draw, so the state promised to the caller holds for an empty
    // interface too.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport_.x, viewport_.y);
    if (!vertices_.empty()) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's coverage adds up: 0.5 over an opaque 1
        // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Uniforms belong to a program, so each one needs its own copy. Glyphs are read from unit
        // 0, pictures from unit 1.
        for (const auto& program : programs_) {
            program->Use();
            program->Set("uViewport", Vec2(viewport_));
            program->Set("uGlyphsSize", Vec2(glyphTextureSize));
            program->Set("uGlyphs", 0);
            program->Set("uPicture", 1);
        }
        // No run has this kind, so the first one always selects its program; the loop above left
        // the last program in use.
        int kind = -1;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, glyphTexture);
        glBindVertexArray(vertexArray_.Get());
        // The array buffer binding is not part of the vertex array and has to be set again before
        // the upload.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_STREAM_DRAW);
        for (const Run& run : runs_) {
            if (run.quads == 0) continue;
            if (run.clipped) {
                glEnable(GL_SCISSOR_TEST);
                // Rounded outwards, so pixels the clip only partly covers are kept: 10.4 to 20.2
                // becomes 10 to 21.
                IVec2 low = glm::max(IVec2(glm::floor(run.clip.min)), IVec2(0));
                IVec2 high = glm::min(IVec2(glm::ceil(run.clip.max)), viewport_);
                // A clip wholly outside the window would give a negative size, which glScissor
                // rejects; 0 draws nothing.
                glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            if (run.kind != kind) {
                kind = run.kind;
                programs_[kind]->Use();
            }
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, run.picture ? run.picture : white_.Get());
            // Each quad owns six indices, in the order of the vertices: a run starting at quad 10
            // begins at byte 10 * 6 * 4 = 240.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(uint32_t)));
            ++counts_.drawCalls;
        }
        counts_.quads = static_cast<int>(vertices_.size() / 4);
        // Unit 1 is still active here, so this releases the last picture; only then does unit 0
        // become active.
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(0);
        glUseProgram(0);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace engine::ui
