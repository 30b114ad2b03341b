#pragma once
// Space: metres; left-handed, +X right, +Y up, +Z forward. Positive yaw turns right, positive pitch
// looks down. Euler angles (degrees in content) apply Z, then X, then Y. Screen Y points up.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using IVec2 = glm::ivec2;

/// Linear RGBA in 0..1; content writes colours as "#RRGGBB" or "#RRGGBBAA" (sRGB) or a palette name.
using Color = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Rotation from Euler angles in degrees (pitch about X, yaw about Y, roll about Z), applied Z, X, Y.
Quat EulerDegrees(Vec3 degrees);
/// The Euler angles in degrees that EulerDegrees turns back into `rotation`.
Vec3 ToEulerDegrees(Quat rotation);
/// Rotation whose forward (+Z) points along `direction` with +Y as near to `up` as possible.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
/// Parses "#RRGGBB" or "#RRGGBBAA" (sRGB); false when the text is not such a colour.
bool ParseHexColor(const char* text, Color& out);

}  // namespace engine
