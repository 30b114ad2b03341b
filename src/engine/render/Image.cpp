/*
 * Holds a picture as rows of four-byte RGBA pixels, with access, flipping and PNG output.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Error.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::render {

// Negative sizes become 0, and pixels start as transparent black. `pixels_` is sized from `size_`,
// so `size_` must be declared first in the class.
Image::Image(IVec2 size)
    : size_(glm::max(size, IVec2{0, 0})), pixels_(static_cast<size_t>(size_.x) * size_.y * 4, 0) {}

// No range check: `x` and `y` must lie inside the picture.
glm::u8vec4 Image::At(int x, int y) const {
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * size_.x + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::FlipVertically() {
    size_t row = static_cast<size_t>(size_.x) * 4;
    // Swaps rows in pairs from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and
    // row 2 stays.
    for (int y = 0; y < size_.y / 2; ++y) {
        auto top = pixels_.begin() + static_cast<ptrdiff_t>(y * row);
        auto bottom = pixels_.begin() + static_cast<ptrdiff_t>((size_.y - 1 - y) * row);
        std::swap_ranges(top, top + static_cast<ptrdiff_t>(row), bottom);
    }
}

// An empty picture throws just like a failed write, before anything is written.
void Image::SavePng(const std::string& path) const {
    if (Empty() || stbi_write_png(path.c_str(), size_.x, size_.y, 4, pixels_.data(), size_.x * 4) == 0) {
        throw EngineError(fmt::format("could not write the picture '{}'", path));
    }
}

}  // namespace engine::render
