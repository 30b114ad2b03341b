#pragma once
// An RGBA8 picture in memory, top row first (upright), as read back from the window or a render
// target. Pixel values are sRGB-encoded, as displayed.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Math.h"

namespace engine::render {

class Image {
public:
    Image() = default;
    /// A transparent black picture of `size` pixels.
    explicit Image(IVec2 size);

    IVec2 Size() const { return size_; }
    bool Empty() const { return pixels_.empty(); }
    uint8_t* Data() { return pixels_.data(); }
    const uint8_t* Data() const { return pixels_.data(); }

    /// The pixel at column x, row y (row 0 at the top), channels 0..255.
    glm::u8vec4 At(int x, int y) const;
    void FlipVertically();

    /// Writes a PNG file; throws EngineError when it cannot be written.
    void SavePng(const std::string& path) const;

private:
    IVec2 size_{0, 0};
    std::vector<uint8_t> pixels_;
};

}  // namespace engine::render
