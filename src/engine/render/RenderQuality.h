#pragma once

namespace engine::render {

enum class RenderQuality { Low, Medium, High, Ultra };

/// Figures shorter on screen than this times QualitySettings::coarseFigurePixels are drawn with their
/// middle mesh.
inline constexpr float kMiddleFigureScale = 3;
/// Items with a coarse mesh narrower on screen (their bounds' diagonal) than this times
/// QualitySettings::coarseFigurePixels are drawn with it.
inline constexpr float kCoarsePropScale = 0.5f;
/// Items with a middle mesh narrower on screen than this times the coarse ones' width are drawn with
/// it: there a bevel of a few centimetres is under a pixel.
inline constexpr float kMiddlePropScale = 2;

/// The cost knobs behind a quality level; each can also be set on its own.
struct QualitySettings {
    /// Shadow map edge in texels; 0 turns sun shadows off.
    int shadowMapSize = 1024;
    /// Metres from the camera that the shadow map covers; nearer means sharper.
    float shadowDistance = 40;
    /// Filtered shadow lookups per pixel: 1, 4 or 9. More gives softer, smoother edges; one filtered
    /// lookup of a 1024 map is as soft as four of a 2048 one, at a third of the cost.
    int shadowTaps = 1;
    /// Point lights used per frame (the nearest to the camera), at most 8.
    int maxPointLights = 4;
    /// Multiplies the camera's far clip (beyond it nothing is drawn; fog hides the edge).
    float drawDistanceScale = 1;
    /// Largest number of particles drawn per frame.
    int maxParticles = 4000;
    /// Figures shorter than this on screen (pixels of the 3D view) are drawn with their coarse mesh;
    /// 0 keeps every figure whole. Figures up to kMiddleFigureScale times as tall are drawn with their
    /// middle mesh. Figures always cast their shadow with the coarse mesh.
    float coarseFigurePixels = 80;

    static QualitySettings For(RenderQuality quality);
};

}  // namespace engine::render
