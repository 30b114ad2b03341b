/*
 * Turns a recipe's numbers into sound. OnLoaded only checks the values and takes a new serial; the
 * first Samples call then runs Synthesize, which renders the layers into one buffer, adds up the
 * repeats, scales the mix and fades its ends, and the result is cached as 16-bit samples. The
 * sound depends on the recipe and sample rate alone, so equal recipes give equal samples. Length
 * repeats Synthesize's size arithmetic, so the two must change together.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Error.h"

namespace engine::audio {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
/// Fade at either end of a sound that is not made to loop, so that it starts and stops without a click.
constexpr float kEdgeFadeSeconds = 0.003f;
constexpr float kLongestSeconds = 10;
constexpr int kMostRepeats = 64;

/// Smooths the step of a square or saw wave at phase 0 so that it does not alias (polynomial BLEP).
float Blep(float phase, float step) {
    // The wave jumps by 2, and each side of the jump takes half of it: just after the wrap this is
    // -1, climbing to 0 within one step, and just before it rises from 0 to 1. The caller caps
    // `step` at 0.5, so the two windows never overlap.
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

/// White noise from a small seeded generator: the same recipe always sounds the same.
class Noise {
public:
    // The shifts and xors would keep a zero state at zero for ever, hence the forced low bit.
    explicit Noise(uint64_t seed) : state_(seed | 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 23) - 1;
    }

private:
    uint64_t state_;
};

float Oscillate(Waveform wave, float phase, float step, float duty, Noise& noise) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square: {
            float square = phase < duty ? 1.0f : -1.0f;
            // The rise at phase 0 is smoothed by adding, the fall at `duty` by subtracting.
            // Shifting by 1 - duty moves the fall to phase 0: with duty 0.25, phase 0.25 becomes
            // 0.
            return square + Blep(phase, step) - Blep(std::fmod(phase + 1 - duty, 1.0f), step);
        }
        case Waveform::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Waveform::Saw:
            return 2 * phase - 1 - Blep(phase, step);
        case Waveform::Noise:
            return noise.Next();
    }
    return 0;
}

/// The envelope's level `t` seconds into a layer of `length` seconds.
float Envelope(const SoundLayer& layer, float t, float length) {
    float attack = layer.attack, decay = layer.decay, release = layer.release;
    float total = attack + decay + release;
    // Stages too long for the layer shrink in proportion, so the release still follows the decay:
    // 0.05 + 0.1 + 0.05 in a layer of 0.1 s becomes 0.025 + 0.05 + 0.025.
    if (total > length) {
        float fit = length / total;
        attack *= fit;
        decay *= fit;
        release *= fit;
    }
    float level;
    // A stage of zero length is skipped by its strict comparison, so no division here meets a
    // zero.
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        float x = 1 - (t - attack) / decay;
        level = layer.sustain + (1 - layer.sustain) * x * x;
    } else {
        level = layer.sustain;
    }
    float left = length - t;
    if (left < release) level *= (left / release) * (left / release);
    return level;
}

float Sweep(float from, float to, float fraction) {
    // Equal times give equal musical intervals: 1400 to 700 Hz passes about 990 Hz halfway, not
    // 1050.
    return to > 0 ? from * std::pow(to / from, fraction) : from;
}

/// Coefficient of a one-pole filter with cutoff `hz`.
float PoleCoefficient(float hz, int sampleRate) {
    // The cap, 19845 Hz at 44100 samples a second, keeps the cutoff below half the sample rate.
    hz = std::min(hz, 0.45f * static_cast<float>(sampleRate));
    return 1 - std::exp(-kTwoPi * hz / static_cast<float>(sampleRate));
}

void AddLayer(const SoundLayer& layer, size_t index, float soundDuration, int sampleRate,
              std::vector<float>& out) {
    float length = layer.duration > 0 ? layer.duration : soundDuration - layer.start;
    if (length <= 0) return;
    const auto first = static_cast<size_t>(layer.start * static_cast<float>(sampleRate));
    const auto count = static_cast<size_t>(length * static_cast<float>(sampleRate));
    // Seeding by position gives two noise layers of one recipe different noise, the same on every
    // run.
    Noise noise(0x9E3779B97F4A7C15ull * (index + 1));
    float phase = 0, low1 = 0, low2 = 0, high = 0;
    const float rate = static_cast<float>(sampleRate);
    // A layer that runs past the end of the sound is cut there; its envelope and sweeps still span
    // its full length, so its release may go unheard.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float fraction = t / length;
        float hz = Sweep(layer.frequency, layer.frequencyEnd, fraction);
        if (layer.vibratoDepth > 0)
            hz *= std::exp2(layer.vibratoDepth / 12 * std::sin(kTwoPi * layer.vibratoRate * t));
        float step = std::min(hz / rate, 0.5f);
        float x = Oscillate(layer.wave, phase, step, layer.duty, noise);
        // Phase is accumulated instead of computed from time, so a changing pitch bends the wave
        // without jumps.
        phase += step;
        phase -= std::floor(phase);
        if (layer.lowPass > 0) {
            float a = PoleCoefficient(Sweep(layer.lowPass, layer.lowPassEnd, fraction), sampleRate);
            low1 += a * (x - low1);
            low2 += a * (low1 - low2);
            x = low2;
        }
        if (layer.highPass > 0) {
            high += PoleCoefficient(layer.highPass, sampleRate) * (x - high);
            x -= high;
        }
        out[first + i] += x * layer.volume * Envelope(layer, t, length);
    }
}

void Check(bool ok, const std::string& asset, const std::string& place, const std::string& rule) {
    if (!ok) throw EngineError(asset + ": " + place + ": " + rule);
}

// Throws at the first broken rule. The conditions state what is allowed, so a NaN fails them too.
// A layer may outlast the sound, and noise may have any frequency, as it ignores pitch.
void Validate(const SoundRecipe& recipe) {
    const std::string& path = recipe.Path();
    Check(recipe.duration > 0 && recipe.duration <= kLongestSeconds, path, "/duration",
          "must be above 0 and at most 10 seconds");
    Check(recipe.volume >= 0 && recipe.volume <= 1, path, "/volume", "must be between 0 and 1");
    Check(recipe.repeats >= 1 && recipe.repeats <= kMostRepeats, path, "/repeats", "must be from 1 to 64");
    Check(recipe.repeatEvery >= 0, path, "/repeatEvery", "must not be negative");
    Check(recipe.pitchVariation >= 0 && recipe.pitchVariation < 0.5f, path, "/pitchVariation",
          "must be from 0 to below 0.5");
    Check(!recipe.layers.empty(), path, "/layers", "a recipe needs at least one layer");
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        const SoundLayer& l = recipe.layers[i];
        std::string at = "/layers/" + std::to_string(i) + "/";
        auto audible = [](float hz) { return hz >= 20 && hz <= 20000; };
        Check(l.wave == Waveform::Noise || audible(l.frequency), path, at + "frequency",
              "must be 20 to 20000 Hz");
        Check(l.frequencyEnd == 0 || audible(l.frequencyEnd), path, at + "frequencyEnd",
              "must be 0 (no sweep) or 20 to 20000 Hz");
        Check(l.start >= 0 && l.start < recipe.duration, path, at + "start", "must lie within the sound");
        Check(l.duration >= 0, path, at + "duration", "must not be negative");
        Check(l.volume >= 0, path, at + "volume", "must not be negative");
        Check(l.attack >= 0 && l.decay >= 0 && l.release >= 0, path, at + "attack",
              "envelope times must not be negative");
        Check(l.sustain >= 0 && l.sustain <= 1, path, at + "sustain", "must be between 0 and 1");
        Check(l.duty > 0 && l.duty < 1, path, at + "duty", "must lie between 0 and 1");
        Check(l.vibratoRate >= 0 && l.vibratoDepth >= 0 && l.vibratoDepth <= 12, path, at + "vibratoDepth",
              "vibrato must not be negative, and at most 12 semitones deep");
        Check(l.lowPass == 0 || audible(l.lowPass), path, at + "lowPass",
              "must be 0 (off) or 20 to 20000 Hz");
        Check(l.lowPassEnd == 0 || audible(l.lowPassEnd), path, at + "lowPassEnd",
              "must be 0 (no sweep) or 20 to 20000 Hz");
        Check(l.highPass == 0 || audible(l.highPass), path, at + "highPass",
              "must be 0 (off) or 20 to 20000 Hz");
    }
}

}  // namespace

void SoundLayer::Describe(Schema<SoundLayer>& schema) {
    schema.Field("wave", &SoundLayer::wave)
        .Field("frequency", &SoundLayer::frequency)
        .Field("frequencyEnd", &SoundLayer::frequencyEnd)
        .Field("start", &SoundLayer::start)
        .Field("duration", &SoundLayer::duration)
        .Field("volume", &SoundLayer::volume)
        .Field("attack", &SoundLayer::attack)
        .Field("decay", &SoundLayer::decay)
        .Field("sustain", &SoundLayer::sustain)
        .Field("release", &SoundLayer::release)
        .Field("duty", &SoundLayer::duty)
        .Field("vibratoRate", &SoundLayer::vibratoRate)
        .Field("vibratoDepth", &SoundLayer::vibratoDepth)
        .Field("lowPass", &SoundLayer::lowPass)
        .Field("lowPassEnd", &SoundLayer::lowPassEnd)
        .Field("highPass", &SoundLayer::highPass);
}

void SoundRecipe::Describe(Schema<SoundRecipe>& schema) {
    schema.Field("duration", &SoundRecipe::duration)
        .Field("volume", &SoundRecipe::volume)
        .Field("layers", &SoundRecipe::layers)
        .Field("repeats", &SoundRecipe::repeats)
        .Field("repeatEvery", &SoundRecipe::repeatEvery)
        .Field("pitchVariation", &SoundRecipe::pitchVariation)
        .Field("seamless", &SoundRecipe::seamless)
        .Property("length", &SoundRecipe::Length);
}

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
    Validate(recipe);
    const float rate = static_cast<float>(sampleRate);
    std::vector<float> once(static_cast<size_t>(recipe.duration * rate));
    for (size_t i = 0; i < recipe.layers.size(); ++i)
        AddLayer(recipe.layers[i], i, recipe.duration, sampleRate, once);

    // Plays overlap and add up when `repeatEvery` is shorter than `duration`. At 44100 samples a
    // second, 0.5 s played 3 times every 0.25 s takes 11025 * 2 + 22050 = 44100 samples.
    const auto every = static_cast<size_t>(recipe.repeatEvery * rate);
    std::vector<float> out(every * static_cast<size_t>(recipe.repeats - 1) + once.size());
    for (int r = 0; r < recipe.repeats; ++r)
        for (size_t i = 0; i < once.size(); ++i) out[every * static_cast<size_t>(r) + i] += once[i];

    // Only a mix beyond full scale is turned down; a quiet one is not raised. A peak of 1.6 at
    // volume 0.5 gives a gain of 0.3125, so the loudest sample ends at 0.5.
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    float gain = recipe.volume * (peak > 1 ? 1 / peak : 1);
    for (float& s : out) s *= gain;
    if (!recipe.seamless) {
        // This is 132 samples at 44100 a second. Neither fade may take more than half the sound,
        // so they never overlap in a very short one.
        const auto fade = std::min(static_cast<size_t>(kEdgeFadeSeconds * rate), out.size() / 2);
        for (size_t i = 0; i < fade; ++i) {
            float level = static_cast<float>(i) / static_cast<float>(fade);
            out[i] *= level;
            out[out.size() - 1 - i] *= level;
        }
    }
    return out;
}

void SoundRecipe::OnLoaded() {
    static std::atomic<uint64_t> serials{0};
    // Checking first means that a throw leaves the earlier samples and serial as they were.
    Validate(*this);
    samples_.clear();
    synthesised_ = false;
    loaded_ = true;
    // Counting starts at 1, so 0 marks a recipe never loaded. A reload gets a new number, so a
    // buffer kept under the old one is not taken for the new sound.
    serial_ = ++serials;
}

// The reference points into the cache, which the next OnLoaded empties. Edits to the fields after
// the first call go unheard until then.
const std::vector<int16_t>& SoundRecipe::Samples() const {
    if (loaded_ && !synthesised_) {
        std::vector<float> sound = Synthesize(*this);
        samples_.resize(sound.size());
        for (size_t i = 0; i < sound.size(); ++i)
            samples_[i] = static_cast<int16_t>(std::lround(std::clamp(sound[i], -1.0f, 1.0f) * 32767));
        synthesised_ = true;
    }
    return samples_;
}

float SoundRecipe::Length() const {
    if (!loaded_) return 0;
    // Truncates to whole samples just as Synthesize does, so the length matches without rendering
    // anything.
    const auto once = static_cast<size_t>(duration * static_cast<float>(kSampleRate));
    const auto every = static_cast<size_t>(repeatEvery * static_cast<float>(kSampleRate));
    return static_cast<float>(every * static_cast<size_t>(repeats - 1) + once) / kSampleRate;
}

}  // namespace engine::audio
