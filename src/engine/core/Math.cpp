/*
 * Turns angles and colour text as content writes them into the quaternions and linear colours the
 * engine computes with, and turns rotations back into angles. The two Euler functions must keep
 * the same axis order, or a round trip changes the rotation.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <cstring>

namespace engine {

Quat EulerDegrees(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    Quat x = glm::angleAxis(r.x, kRight);
    Quat y = glm::angleAxis(r.y, kUp);
    Quat z = glm::angleAxis(r.z, kForward);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return y * x * z;
}

Vec3 ToEulerDegrees(Quat q) {
    // Inverse of y * x * z: rotation matrix columns give the angles.
    Mat4 m = glm::mat4_cast(q);
    float sinPitch = -m[2][1];
    sinPitch = glm::clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Near 90 degrees of pitch, yaw and roll turn about the same axis, so roll is set to 0 and yaw
    // takes the whole turn.
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return glm::degrees(Vec3{pitch, yaw, roll});
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    float length = glm::length(direction);
    if (length < 1e-6f) return Quat{1, 0, 0, 0};
    Vec3 forward = direction / length;
    Vec3 right = glm::cross(up, forward);
    // `direction` runs along `up`, so the cross product vanishes. Looking straight up, -Z as the
    // substitute gives right = +X.
    if (glm::length(right) < 1e-6f) right = glm::cross(Vec3{0, 0, -1}, forward);
    right = glm::normalize(right);
    Vec3 trueUp = glm::cross(forward, right);
    glm::mat3 basis{right, trueUp, forward};
    return glm::quat_cast(basis);
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
float SrgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

bool ParseHexColor(const char* text, Color& out) {
    size_t length = std::strlen(text);
    if (text[0] != '#' || (length != 7 && length != 9)) return false;
    float channels[4] = {0, 0, 0, 1};
    // Each turn reads two digits: "80" gives 128 / 255, about 0.502, which becomes about 0.216
    // linear. Alpha stays 1 without a fourth pair and is never converted.
    for (size_t i = 0; i * 2 + 1 < length; ++i) {
        int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color{SrgbToLinear(channels[0]), SrgbToLinear(channels[1]), SrgbToLinear(channels[2]), channels[3]};
    return true;
}

}  // namespace engine
