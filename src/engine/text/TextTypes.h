#pragma once

namespace engine::text {

/// Registers the localised-string record for content.
void RegisterTextTypes();

}  // namespace engine::text
