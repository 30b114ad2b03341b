#pragma once
// A keyframed clip: per bone, local rotations and positions at times, looping or not, with events
// that call an operation on the animated object at given times. Content writes rotations as Euler
// degrees; between keys the curve is smooth (Catmull-Rom) or linear.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine::animation {

enum class Interpolation { Smooth, Linear };

inline EnumInfo DescribeEnum(Interpolation*) {
    return {"Interpolation", {{"smooth", 0}, {"linear", 1}}};
}

/// The keys of one bone. `rotations` and `positions` each hold one value per time, or none.
struct ClipTrack {
    static void Describe(Schema<ClipTrack>& schema);

    std::string bone;
    /// Seconds, increasing. In a looping clip a key at the clip's end repeats the first and may be left out.
    std::vector<float> times;
    std::vector<Quat> rotations;
    std::vector<Vec3> positions;
    /// Also animates this bone (the other side's twin) with the keys mirrored across the body's middle
    /// plane (x = 0), shifted later by `mirrorShift` times the clip's length (looping clips only).
    std::string mirror;
    float mirrorShift = 0;
};

/// At `time` seconds, calls the operation `call` on the components of the animated object that have
/// it ("Footstep", or "Type.Operation" for one type). An operation with one number parameter is passed
/// the weight the clip had when the event fired.
struct ClipEvent {
    static void Describe(Schema<ClipEvent>& schema);

    float time = 0;
    std::string call;
};

class AnimationClip : public DataAsset {
public:
    static void Describe(Schema<AnimationClip>& schema);
    /// Prepares the curves; throws EngineError naming the clip for keys that do not fit.
    void OnLoaded() override;

    /// Seconds; 0 takes the last key's time.
    float length = 0;
    bool loop = false;
    /// Ground speed the clip is made for, metres per second (0 for clips that stay in place). A
    /// character moving at this speed plants its feet without sliding.
    float speed = 0;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    /// One animated bone: its mirrored twins are channels of their own. Rotations are kept as
    /// (x, y, z, w) with neighbouring keys in the same hemisphere; the tangents (per second) are those
    /// of the smooth curve through the keys.
    struct Channel {
        std::string bone;
        std::vector<float> times;
        std::vector<Vec4> rotations;
        std::vector<Vec3> positions;
        std::vector<Vec4> rotationTangents;
        std::vector<Vec3> positionTangents;
    };

    /// Seconds, above zero.
    float Length() const { return length_; }
    const std::vector<Channel>& Channels() const { return channels_; }
    /// Events in time order.
    const std::vector<ClipEvent>& Events() const { return sortedEvents_; }
    /// The channel's rotation and position at `time` seconds (wrapped into the clip when it loops,
    /// clamped otherwise). False for a part the channel does not animate.
    bool SampleRotation(const Channel& channel, float time, Quat& out) const;
    bool SamplePosition(const Channel& channel, float time, Vec3& out) const;
    /// `time` brought into 0..Length(): wrapped when looping, clamped otherwise.
    float LocalTime(double time) const;

private:
    float length_ = 1;
    std::vector<Channel> channels_;
    std::vector<ClipEvent> sortedEvents_;
};

/// The rotation seen in a mirror across the x = 0 plane.
Quat MirrorX(Quat rotation);

}  // namespace engine::animation
