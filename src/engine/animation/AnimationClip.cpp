/*
 * Turns the tracks read from content into curves that can be sampled, and samples them. OnLoaded
 * checks the tracks, settles the clip's length and builds one channel per track, plus one for a
 * mirrored twin. It also stores the tangents that the two sampling methods read, so it has to run
 * before them. Both stages look at key times through Keys, which hides the difference between
 * wrapping and clamping at the ends. Sampling expects a time within the clip, which LocalTime
 * produces.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine::animation {

void ClipTrack::Describe(Schema<ClipTrack>& schema) {
    schema.Field("bone", &ClipTrack::bone)
        .Field("times", &ClipTrack::times)
        .Field("rotations", &ClipTrack::rotations)
        .Field("positions", &ClipTrack::positions)
        .Field("mirror", &ClipTrack::mirror)
        .Field("mirrorShift", &ClipTrack::mirrorShift);
}

void ClipEvent::Describe(Schema<ClipEvent>& schema) {
    schema.Field("time", &ClipEvent::time).Field("call", &ClipEvent::call);
}

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("speed", &AnimationClip::speed)
        .Field("interpolation", &AnimationClip::interpolation)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

// A reflection across x = 0 keeps turns about x and reverses turns about y and z. A quarter turn
// about y, (w 0.707, y 0.707), becomes (w 0.707, y -0.707), the same turn the other way.
Quat MirrorX(Quat q) {
    return Quat{q.w, q.x, -q.y, -q.z};
}

namespace {

// Puts w last, while Quat's constructor takes it first, so the way back has to be spelled
// Quat{v.w, v.x, v.y, v.z}.
Vec4 AsVec(Quat q) {
    return Vec4{q.x, q.y, q.z, q.w};
}

/// Key times of a curve, wrapping around when the clip loops.
struct Keys {
    // A reference, so a Keys must not outlive the channel whose times it looks at.
    const std::vector<float>& times;
    float length;
    bool loop;

    int Count() const { return static_cast<int>(times.size()); }
    /// Index in 0..n-1 of any key position, wrapping or clamping.
    int Wrap(int k) const {
        int n = Count();
        // The remainder of a negative number is negative in C++, hence the second step: with n =
        // 4, k = -1 gives -1, then 3, the last key. n must not be 0; OnLoaded refuses tracks
        // without times.
        return loop ? ((k % n) + n) % n : std::clamp(k, 0, n - 1);
    }
    /// Time of key position k, for k in -1..n, counting a loop's wrap as a whole length.
    float TimeOf(int k) const {
        int n = Count();
        if (!loop) return times[static_cast<size_t>(std::clamp(k, 0, n - 1))];
        // With length 2 and keys at 0, 0.5 and 1.5, position -1 lies at -0.5 and position 3 at 2,
        // so spans across the seam stay positive.
        if (k < 0) return times[static_cast<size_t>(k + n)] - length;
        if (k >= n) return times[static_cast<size_t>(k - n)] + length;
        return times[static_cast<size_t>(k)];
    }
};

/// Per-second tangents of the Catmull-Rom curve through `values` at each key: the slope between the
/// neighbouring keys (one-sided at the ends of a clip that does not loop).
template <typename V>
std::vector<V> Tangents(const Keys& keys, const std::vector<V>& values) {
    std::vector<V> tangents(values.size(), V{0});
    int n = static_cast<int>(values.size());
    // A single key, or a channel without this kind of value, gets zero tangents.
    if (n < 2) return tangents;
    for (int i = 0; i < n; ++i) {
        int before = keys.loop ? i - 1 : std::max(i - 1, 0),
            after = keys.loop ? i + 1 : std::min(i + 1, n - 1);
        float span = keys.TimeOf(after) - keys.TimeOf(before);
        V next = values[static_cast<size_t>(keys.Wrap(after))],
          previous = values[static_cast<size_t>(keys.Wrap(before))];
        if constexpr (std::is_same_v<V, Vec4>) {
            V own = values[static_cast<size_t>(i)];
            // q and -q are the same rotation, so both neighbours are turned to this key's side
            // before subtracting. OnLoaded aligns keys in sequence but not the last with the
            // first, so this matters at a loop's seam.
            if (glm::dot(next, own) < 0) next = -next;
            if (glm::dot(previous, own) < 0) previous = -previous;
        }
        // Keys that practically coincide keep a zero tangent instead of a huge one.
        if (span > 1e-6f) tangents[static_cast<size_t>(i)] = (next - previous) / span;
    }
    return tangents;
}

/// Finds the segment holding `time`: key position a (-1..n-1 for loops) and the fraction u towards
/// the next key. False before the first or after the last key of a clip that does not loop.
bool FindSegment(const Keys& keys, float time, int& a, float& u, float& span) {
    // Finds the first key strictly after `time`, so a time exactly on a key starts that key's
    // segment: for keys 0, 0.5, 1.5 and time 0.5, a is 1.
    auto it = std::upper_bound(keys.times.begin(), keys.times.end(), time);
    a = static_cast<int>(it - keys.times.begin()) - 1;
    // In a loop, a = -1 and a = n-1 are both valid and mean the segment across the seam.
    if (!keys.loop && (a < 0 || a >= keys.Count() - 1)) return false;
    float ta = keys.TimeOf(a);
    span = keys.TimeOf(a + 1) - ta;
    u = span > 1e-6f ? std::clamp((time - ta) / span, 0.0f, 1.0f) : 0.0f;
    return true;
}

/// The curve's value at `time`: Hermite between the keys around it, or a straight line.
template <typename V>
V Sample(const Keys& keys, const std::vector<V>& values, const std::vector<V>& tangents, float time,
         bool smooth) {
    if (values.size() == 1) return values[0];
    int a = 0;
    float u = 0, span = 0;
    // No segment means the time is before the first key or at or past the last, so the nearest end
    // value is held.
    if (!FindSegment(keys, time, a, u, span))
        return values[time < keys.times.front() ? 0 : values.size() - 1];
    size_t i = static_cast<size_t>(keys.Wrap(a)), j = static_cast<size_t>(keys.Wrap(a + 1));
    V from = values[i], to = values[j], fromSlope = tangents[i], toSlope = tangents[j];
    if constexpr (std::is_same_v<V, Vec4>) {
        if (glm::dot(from, to) < 0) {
            to = -to;
            // The slope was measured on the sign its key is stored with, so it has to flip along
            // with the value.
            toSlope = -toSlope;
        }
    }
    // Neither form keeps a rotation at unit length; SampleRotation normalises the result.
    if (!smooth) return from + (to - from) * u;
    float u2 = u * u, u3 = u2 * u;
    // Tangents are per second and u runs over 0..1, so they are scaled by the segment's span.
    // Halfway, at u = 0.5, both keys weigh 0.5 and the slopes add 0.125 and -0.125 times the span.
    return from * (2 * u3 - 3 * u2 + 1) + fromSlope * (span * (u3 - 2 * u2 + u)) + to * (3 * u2 - 2 * u3) +
           toSlope * (span * (u3 - u2));
}

void Check(bool ok, const std::string& clip, const std::string& what) {
    if (!ok) throw EngineError(clip + ": " + what);
}

/// Shifts a looping channel's keys later by `shift` seconds, wrapping them into 0..length.
void ShiftKeys(AnimationClip::Channel& channel, float shift, float length) {
    size_t n = channel.times.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::vector<float> shifted(n);
    for (size_t i = 0; i < n; ++i) shifted[i] = std::fmod(channel.times[i] + shift, length);
    // Sorts indices rather than times, so that rotations and positions can follow in the same
    // order. With length 2 and shift 1, keys 0, 0.5, 1.5 become 1, 1.5, 0.5 and are taken in the
    // order 2, 0, 1.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return shifted[a] < shifted[b]; });
    // Tangents stay empty here, since OnLoaded computes them after shifting.
    AnimationClip::Channel sorted{channel.bone, {}, {}, {}, {}, {}};
    for (size_t i : order) {
        sorted.times.push_back(shifted[i]);
        if (!channel.rotations.empty()) sorted.rotations.push_back(channel.rotations[i]);
        if (!channel.positions.empty()) sorted.positions.push_back(channel.positions[i]);
    }
    channel = std::move(sorted);
}

}  // namespace

// All tracks are checked before a member is changed. The order after that matters: length first,
// then channels, mirroring and shifting, sign alignment, and tangents last.
void AnimationClip::OnLoaded() {
    float last = 0;
    for (const ClipTrack& track : tracks) {
        std::string where = fmt::format("track \"{}\"", track.bone);
        Check(!track.bone.empty(), Path(), "a track names no bone");
        Check(!track.times.empty(), Path(), where + " has no times");
        Check(track.rotations.empty() || track.rotations.size() == track.times.size(), Path(),
              where + " needs one rotation per time");
        Check(track.positions.empty() || track.positions.size() == track.times.size(), Path(),
              where + " needs one position per time");
        Check(!track.rotations.empty() || !track.positions.empty(), Path(), where + " has no keys");
        // Strictly increasing times are what the binary search in FindSegment and the spans
        // between keys rely on.
        for (size_t i = 1; i < track.times.size(); ++i)
            Check(track.times[i] > track.times[i - 1], Path(), where + ": times must increase");
        Check(track.times.front() >= 0, Path(), where + ": times start at 0 or later");
        Check(track.mirrorShift == 0 || (loop && !track.mirror.empty()), Path(),
              where + ": mirrorShift needs a looping clip and a mirror bone");
        last = std::max(last, track.times.back());
    }
    // The fallback of one second covers a clip whose only keys are at 0, and keeps length_ above
    // zero for the divisions by it.
    length_ = length > 0 ? length : (last > 0 ? last : 1.0f);

    channels_.clear();
    for (const ClipTrack& track : tracks) {
        Channel own{track.bone, track.times, {}, track.positions, {}, {}};
        for (Quat q : track.rotations) own.rotations.push_back(AsVec(q));
        // A key at the loop's end stands at the same moment as the first, so it is dropped and the
        // seam runs from the key before it to the first. With length 1, keys 0, 0.5, 1 become 0,
        // 0.5. A lone key is never dropped.
        if (loop && own.times.size() > 1 && own.times.back() >= length_ - 1e-5f) {
            own.times.pop_back();
            if (!own.rotations.empty()) own.rotations.pop_back();
            if (!own.positions.empty()) own.positions.pop_back();
        }
        // A clip that does not loop may have keys past its length; LocalTime just never gets
        // there.
        Check(!loop || own.times.back() < length_, Path(),
              fmt::format("track \"{}\" has keys after the clip's end", track.bone));
        channels_.push_back(own);
        if (track.mirror.empty()) continue;
        Channel twin = own;
        twin.bone = track.mirror;
        for (Vec4& q : twin.rotations) q = AsVec(MirrorX(Quat{q.w, q.x, q.y, q.z}));
        for (Vec3& p : twin.positions) p.x = -p.x;
        // mirrorShift is a fraction of the clip: 0.5 in a clip of 2 seconds moves the twin's keys
        // 1 second later, as for the opposite leg of a walk.
        if (track.mirrorShift != 0) ShiftKeys(twin, track.mirrorShift * length_, length_);
        channels_.push_back(std::move(twin));
    }
    for (Channel& channel : channels_) {
        // Each key is compared with the one before it after that one's own flip, so the alignment
        // carries through the whole channel.
        for (size_t i = 1; i < channel.rotations.size(); ++i)
            if (glm::dot(channel.rotations[i], channel.rotations[i - 1]) < 0)
                channel.rotations[i] = -channel.rotations[i];
        Keys keys{channel.times, length_, loop};
        channel.rotationTangents = Tangents(keys, channel.rotations);
        channel.positionTangents = Tangents(keys, channel.positions);
    }
    sortedEvents_ = events;
    // A stable sort keeps events at the same time in the order content lists them.
    std::stable_sort(sortedEvents_.begin(), sortedEvents_.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    for (const ClipEvent& event : sortedEvents_)
        Check(!event.call.empty() && event.time >= 0 && event.time <= length_, Path(),
              "an event needs a \"call\" and a time within the clip");
}

float AnimationClip::LocalTime(double time) const {
    if (!loop) return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length_)));
    // fmod keeps the sign of `time`, so with length 2 a time of -0.5 stays -0.5 and is then raised
    // to 1.5. The wrap is done in double so that a long running time keeps its fraction.
    double wrapped = std::fmod(time, static_cast<double>(length_));
    return static_cast<float>(wrapped < 0 ? wrapped + length_ : wrapped);
}

bool AnimationClip::SampleRotation(const Channel& channel, float time, Quat& out) const {
    // `out` is left untouched when there is nothing to sample.
    if (channel.rotations.empty()) return false;
    Keys keys{channel.times, length_, loop};
    Vec4 v = Sample(keys, channel.rotations, channel.rotationTangents, time,
                    interpolation == Interpolation::Smooth);
    out = glm::normalize(Quat{v.w, v.x, v.y, v.z});
    return true;
}

bool AnimationClip::SamplePosition(const Channel& channel, float time, Vec3& out) const {
    if (channel.positions.empty()) return false;
    Keys keys{channel.times, length_, loop};
    out = Sample(keys, channel.positions, channel.positionTangents, time,
                 interpolation == Interpolation::Smooth);
    return true;
}

}  // namespace engine::animation
