#pragma once
// A sound recipe: a short sound synthesised once, when it is first wanted, from layers of oscillators
// with pitch sweeps, envelopes, filters and vibrato; its values are checked when content loads.
// content/sounds/NAME.json is the asset "sounds/NAME".
//
//   {"duration": 0.12, "volume": 0.5,
//    "layers": [{"wave": "sine", "frequency": 1400, "frequencyEnd": 700, "attack": 0.002, "decay": 0.05,
//                "sustain": 0, "release": 0.02, "lowPass": 5000}]}

#include <cstdint>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine::audio {

/// Samples per second of every synthesised sound (and of the loopback device tests listen with).
inline constexpr int kSampleRate = 44100;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

inline EnumInfo DescribeEnum(Waveform*) {
    return {"Waveform", {{"sine", 0}, {"square", 1}, {"triangle", 2}, {"saw", 3}, {"noise", 4}}};
}

/// One voice of a recipe. Times in seconds, frequencies in Hz, levels 0..1.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    /// Pitch at the layer's start; noise has none.
    float frequency = 440;
    /// Pitch at the layer's end, reached along an exponential sweep; 0 keeps `frequency`.
    float frequencyEnd = 0;
    /// When the layer begins, from the start of the sound.
    float start = 0;
    /// How long it lasts; 0 lasts to the end of the sound.
    float duration = 0;
    float volume = 1;
    /// The envelope: rise to full level, fall to `sustain`, hold, and fade out over the last `release`.
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    /// Square waves: the fraction of each period spent high.
    float duty = 0.5f;
    /// Vibrato: how often the pitch wavers and by how many semitones either way.
    float vibratoRate = 0;
    float vibratoDepth = 0;
    /// Two-pole low-pass cutoff, sweeping to `lowPassEnd` (0 keeps it); 0 leaves the layer unfiltered.
    float lowPass = 0;
    float lowPassEnd = 0;
    /// One-pole high-pass cutoff; 0 leaves the layer unfiltered.
    float highPass = 0;

    static void Describe(Schema<SoundLayer>& schema);
};

class SoundRecipe : public DataAsset {
public:
    static void Describe(Schema<SoundRecipe>& schema);
    /// Checks the values, throwing EngineError naming the asset when one is out of range, and drops any
    /// samples made from earlier values.
    void OnLoaded() override;

    /// Seconds of one play of the layers.
    float duration = 0.3f;
    /// Level of the whole sound; the mix is kept within full scale.
    float volume = 0.6f;
    std::vector<SoundLayer> layers;
    /// The layers play this many times, a play every `repeatEvery` seconds (footsteps, a knock).
    int repeats = 1;
    float repeatEvery = 0.25f;
    /// Each play's pitch is scaled by a random factor within 1 ± this, drawn from the world's source.
    float pitchVariation = 0;
    /// Made to loop (an engine): no fades at the ends, which would dip at every turn.
    bool seamless = false;

    /// Mono 16-bit samples at kSampleRate, synthesised at the first call after OnLoaded (a sound that is
    /// never played costs nothing at load); empty before OnLoaded. Main thread only.
    const std::vector<int16_t>& Samples() const;
    /// Seconds of the synthesised sound at pitch 1.
    float Length() const;
    /// Distinct for every synthesis, so that a device can keep one buffer per recipe.
    uint64_t Serial() const { return serial_; }

private:
    mutable std::vector<int16_t> samples_;
    mutable bool synthesised_ = false;
    bool loaded_ = false;
    uint64_t serial_ = 0;
};

/// The recipe's sound as floats in -1..1 at `sampleRate`; what OnLoaded stores, before quantising.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate = kSampleRate);

}  // namespace engine::audio
