#pragma once

namespace engine::render {

/// Registers the drawing components and the model asset for content.
void RegisterRenderTypes();

}  // namespace engine::render
