/*
 * Maps a quality level to a full set of cost settings. Lower levels raise coarseFigurePixels, so
 * figures switch to plainer meshes while still larger on screen: with kMiddleFigureScale at 3, the
 * middle mesh starts below 360 pixels on Low and 120 on Ultra.
 */
#include "engine/render/RenderQuality.h"

namespace engine::render {

QualitySettings QualitySettings::For(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low:
            return {.shadowMapSize = 0,
                    .shadowDistance = 0,
                    .shadowTaps = 1,
                    .maxPointLights = 0,
                    .drawDistanceScale = 0.6f,
                    .maxParticles = 800,
                    .coarseFigurePixels = 120};
        case RenderQuality::Medium:
            return {.shadowMapSize = 1024,
                    .shadowDistance = 30,
                    .shadowTaps = 1,
                    .maxPointLights = 2,
                    .drawDistanceScale = 0.8f,
                    .maxParticles = 2000,
                    .coarseFigurePixels = 100};
        case RenderQuality::High:
            // High is the struct's own member defaults, so editing those defaults changes this
            // level too.
            return {};
        case RenderQuality::Ultra:
            return {.shadowMapSize = 4096,
                    .shadowDistance = 60,
                    .shadowTaps = 9,
                    .maxPointLights = 8,
                    .drawDistanceScale = 1.25f,
                    .maxParticles = 8000,
                    .coarseFigurePixels = 40};
    }
    // Reached only by a value outside the named levels, which gets the same settings as High.
    return {};
}

}  // namespace engine::render
