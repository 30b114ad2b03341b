// Sound: what a loopback device hears of recipes played flat, placed and pitched; the voice pool;
// tracks; the shipped recipes; and the components that play sounds for objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/FeedbackPlayer.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Error.h"
#include "engine/core/Paths.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;
using namespace engine::audio;

// The lambda runs during static initialisation, so the types are registered before the first test
// uses them. The constant is there only for that side effect.
[[maybe_unused]] const bool kRegistered = [] {
    RegisterAudioTypes();
    render::RegisterRenderTypes();
    return true;
}();

/// A steady sine of `hz` for `seconds`, with 5 ms edges.
std::unique_ptr<SoundRecipe> Tone(float hz, float seconds) {
    auto recipe = std::make_unique<SoundRecipe>();
    recipe->duration = seconds;
    recipe->volume = 0.8f;
    SoundLayer layer;
    layer.frequency = hz;
    layer.attack = 0.005f;
    // No decay and full sustain keep the level flat between the edges, which the level and
    // frequency measurements count on.
    layer.decay = 0;
    layer.sustain = 1;
    layer.release = 0.005f;
    recipe->layers = {layer};
    // The recipe is built in code and not read by the asset loader, so this step is called by
    // hand. It throws on values out of range.
    recipe->OnLoaded();
    return recipe;
}

// One stretch of rendered sound, split into its two channels, with the measurements the tests make
// on it.
struct Heard {
    std::vector<float> left, right;

    float Rms(const std::vector<float>& channel) const {
        double sum = 0;
        for (float s : channel) sum += s * s;
        // An empty channel counts as silent, which avoids dividing by zero.
        return channel.empty() ? 0 : static_cast<float>(std::sqrt(sum / channel.size()));
    }
    float Rms() const { return (Rms(left) + Rms(right)) / 2; }
    /// Seconds from the start to the last sample above the noise floor.
    float AudibleSeconds() const {
        // Counts down with an unsigned index: the test compares before decrementing, so the body
        // sees the last index down to 0. Sample i ends at (i + 1) / kSampleRate, and a silent
        // channel gives 0. Only the left channel is searched.
        for (size_t i = left.size(); i-- > 0;)
            if (std::abs(left[i]) > 1e-3f) return static_cast<float>(i + 1) / kSampleRate;
        return 0;
    }
    /// Frequency from zero crossings over the steady middle of the sound.
    float Frequency(float fromSeconds, float toSeconds) const {
        // The window must lie within the recorded sound, as the indices aren't checked.
        auto from = static_cast<size_t>(fromSeconds * kSampleRate),
             to = static_cast<size_t>(toSeconds * kSampleRate);
        int crossings = 0;
        for (size_t i = from + 1; i < to; ++i)
            if ((left[i - 1] < 0) != (left[i] < 0)) ++crossings;
        // A sine crosses zero twice per cycle. At 440 Hz, 0.24 s holds 105.6 cycles or about 211
        // crossings, which gives back roughly 440.
        return crossings / 2.0f / (toSeconds - fromSeconds);
    }
};

class Loopback : public testing::Test {
protected:
    void SetUp() override {
        // The pool has four voices, a number the test of the full pool depends on. The device is a
        // loopback, so sound advances only as far as Listen renders it.
        sound = std::make_unique<SoundManager>(AudioDevice::OpenLoopback(kSampleRate), 4);
        ASSERT_TRUE(sound->Audible()) << "OpenAL Soft offers ALC_SOFT_loopback; without it no test can hear";
    }

    Heard Listen(float seconds) {
        std::vector<float> mixed = sound->Device()->Render(static_cast<int>(seconds * kSampleRate));
        Heard heard;
        // The mix is interleaved, left before right, so each step of two is one moment in time.
        for (size_t i = 0; i < mixed.size(); i += 2) {
            heard.left.push_back(mixed[i]);
            heard.right.push_back(mixed[i + 1]);
        }
        // Follows the rendering, because tests ask which voices are still active as soon as Listen
        // returns.
        sound->Update();
        return heard;
    }

    std::unique_ptr<SoundManager> sound;
};

TEST_F(Loopback, ASoundIsHeardThenSilenceFollowsItsEnd) {
    auto tone = Tone(440, 0.2f);
    Voice voice = sound->PlayFlat(*tone);
    EXPECT_TRUE(sound->IsActive(voice));
    EXPECT_GT(Listen(0.1f).Rms(), 0.1f);
    // 0.25 s have now been rendered, past the end of the 0.2 s tone.
    Listen(0.15f);
    EXPECT_FALSE(sound->IsActive(voice));
    EXPECT_EQ(sound->ActiveVoices(), 0);
    EXPECT_LT(Listen(0.1f).Rms(), 1e-5f);
}

TEST_F(Loopback, PitchScalesLengthAndFrequency) {
    auto tone = Tone(440, 0.4f);
    for (float pitch : {0.5f, 1.0f, 2.0f}) {
        sound->PlayFlat(*tone, Track::Sfx, pitch);
        // One second covers even the slowest case: at pitch 0.5 the tone lasts 0.8 s. It has ended
        // before the next pitch starts.
        Heard heard = Listen(1.0f);
        float length = 0.4f / pitch;
        EXPECT_NEAR(heard.AudibleSeconds(), length, 0.01f) << "pitch " << pitch;
        // Measures from 20 to 80 percent of the length, away from the fades at both ends.
        EXPECT_NEAR(heard.Frequency(length * 0.2f, length * 0.8f), 440 * pitch, 440 * pitch * 0.02f)
            << "pitch " << pitch;
    }
}

TEST_F(Loopback, AFullPoolCutsOffTheOldestOneShotAndSparesLoops) {
    auto tone = Tone(300, 1.0f);
    PlayOptions looping;
    looping.loop = true;
    Voice loop = sound->Play(*tone, looping);
    Voice first = sound->PlayFlat(*tone);
    Voice second = sound->PlayFlat(*tone);
    Voice third = sound->PlayFlat(*tone);
    EXPECT_EQ(sound->ActiveVoices(), 4);

    // All four voices are taken. The loop is the oldest, but the oldest one-shot gives way.
    Voice fourth = sound->PlayFlat(*tone);
    EXPECT_EQ(sound->ActiveVoices(), 4);
    EXPECT_FALSE(sound->IsActive(first));
    for (Voice v : {loop, second, third, fourth}) EXPECT_TRUE(sound->IsActive(v));
    sound->Stop(first);  // a stale handle does nothing to the voice now in its slot
    EXPECT_TRUE(sound->IsActive(fourth));

    // Longer than the 1 s tone, so the one-shots are over and the loop has started again.
    Listen(1.5f);
    EXPECT_TRUE(sound->IsActive(loop)) << "a loop plays on after the one-shots end";
    EXPECT_EQ(sound->ActiveVoices(), 1);
}

TEST_F(Loopback, AMutedTrackIsSilentWhileOthersPlay) {
    auto tone = Tone(500, 0.3f);
    sound->SetTrackVolume(Track::Ui, 0);
    sound->PlayFlat(*tone, Track::Ui);
    EXPECT_LT(Listen(0.1f).Rms(), 1e-5f);
    // The muted tone still has 0.2 s to run, so whatever is heard next comes from the Sfx track
    // alone.
    sound->PlayFlat(*tone, Track::Sfx);
    EXPECT_GT(Listen(0.1f).Rms(), 0.1f);
}

TEST_F(Loopback, APlacedSoundPansToItsSideAndFadesWithDistance) {
    auto tone = Tone(500, 0.3f);
    sound->SetListener({0, 0, 0}, kForward, kUp);
    sound->PlayAt(*tone, {4, 0, 0});
    Heard right = Listen(0.2f);
    EXPECT_GT(right.Rms(right.right), 2 * right.Rms(right.left))
        << "+X is to the right of a listener facing +Z";
    // Renders the rest of the 0.3 s tone, so that it doesn't mix into the next measurement.
    Listen(0.2f);

    sound->PlayAt(*tone, {0, 0, 2});
    float near = Listen(0.2f).Rms();
    Listen(0.2f);
    sound->PlayAt(*tone, {0, 0, 20});
    float far = Listen(0.2f).Rms();
    // Both sounds are straight ahead, so only the distance, ten times greater for the second, sets
    // them apart.
    EXPECT_GT(near, 5 * far);
}

TEST(SoundRecipe, ShippedRecipesAreShortAudibleAndWithinFullScale) {
    Assets& assets = Assets::Get();
    // Set before loading, so that the files in this folder are read as sound recipes.
    assets.SetFolderType("sounds", "SoundRecipe");
    assets.LoadAll(paths::ContentFolder().string(), {"sounds"});
    auto recipes = assets.InFolder<SoundRecipe>("sounds/");
    // Also keeps the loop below from passing because it found no recipes.
    EXPECT_GE(recipes.size(), 12u);
    for (const SoundRecipe* recipe : recipes) {
        const auto& s = recipe->Samples();
        int peak = 0;
        double sum = 0;
        for (int16_t v : s) {
            // Widened to int first, since the magnitude of -32768 doesn't fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            sum += static_cast<double>(v) * v;
        }
        float rms = static_cast<float>(std::sqrt(sum / s.size()) / 32767);
        EXPECT_LE(recipe->Length(), 1.5f) << recipe->Path();
        EXPECT_GT(rms, 0.01f) << recipe->Path() << " is too quiet";
        EXPECT_LT(peak, 32767) << recipe->Path() << " clips";
        if (recipe->seamless) {
            // The jump from the last sample back to the first must stay below 3 percent of full
            // scale, about 983 steps.
            EXPECT_LT(std::abs(s.back() - s.front()), 0.03 * 32767)
                << recipe->Path() << " clicks where it loops";
        }
    }
    // The assets are one shared instance, so they are emptied for the tests that follow.
    assets.Clear();
}

TEST(SoundRecipe, ValuesOutOfRangeNameTheirPlace) {
    struct Case {
        const char* name;
        void (*spoil)(SoundRecipe&);
        const char* place;
    };
    // Each entry breaks one value of a valid 0.1 s tone; a start of 1 s, for example, lies beyond
    // its end. The colon closing each place makes the match exact: "/layers:" isn't found in
    // "/layers/0/start:".
    const Case cases[] = {
        {"no layers", [](SoundRecipe& r) { r.layers.clear(); }, "/layers:"},
        {"inaudible", [](SoundRecipe& r) { r.layers[0].frequency = 5; }, "/layers/0/frequency:"},
        {"sustain above 1", [](SoundRecipe& r) { r.layers[0].sustain = 2; }, "/layers/0/sustain:"},
        {"starts after the end", [](SoundRecipe& r) { r.layers[0].start = 1; }, "/layers/0/start:"},
        {"no duration", [](SoundRecipe& r) { r.duration = 0; }, "/duration:"},
    };
    for (const Case& c : cases) {
        auto recipe = Tone(440, 0.1f);
        c.spoil(*recipe);
        try {
            recipe->OnLoaded();
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

class Playing : public Loopback {
protected:
    // Advances the world but renders no sound, so a voice doesn't reach its end here, however many
    // frames run. Only Listen moves the audio on.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Frame(kDt);
            sound->Update();
        }
    }
    static constexpr float kDt = 0.05f;
    // As a member of the derived class it is destroyed before the SoundManager in the base, so the
    // objects go while the manager still exists.
    World world;
};

TEST_F(Playing, AnAudioSourcePlaysOnEnableAndStopsWhenDisabled) {
    auto hum = Tone(200, 0.5f);
    SceneObject& scooter = world.CreateObject("Scooter");
    // Inactive during setup, so that the source is first enabled with its recipe and flags in
    // place.
    scooter.SetActive(false);
    auto& source = scooter.AddComponent<AudioSource>();
    source.recipe = AssetRef<SoundRecipe>(hum.get());
    source.loop = true;
    source.playOnEnable = true;
    scooter.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());

    source.Pause();
    EXPECT_TRUE(source.IsPlaying()) << "paused still holds its sound";
    EXPECT_LT(Listen(0.1f).Rms(), 1e-5f);
    source.Play();
    EXPECT_GT(Listen(0.1f).Rms(), 0.05f);

    scooter.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(sound->ActiveVoices(), 0);
}

TEST_F(Playing, AFeedbackRunsItsStepsInOrderAndStopEndsItsLoops) {
    auto click = Tone(900, 0.05f);
    auto loop = Tone(300, 0.5f);
    SceneObject& grave = world.CreateObject("Grave");
    auto& petals = world.CreateObject("Petals", &grave).AddComponent<render::ParticleSystem>();
    // With steady emission off, the particles counted below can come only from the burst.
    petals.emitting = false;
    auto& feedback = grave.AddComponent<FeedbackPlayer>();
    auto step = [](FeedbackKind kind) {
        FeedbackStep s;
        s.kind = kind;
        return s;
    };
    FeedbackStep play = step(FeedbackKind::Sound), wait = step(FeedbackKind::Wait);
    // `hum` copies `play` while only its kind is set; each gets its own sound below.
    FeedbackStep burst = step(FeedbackKind::Particles), punch = step(FeedbackKind::Punch), hum = play;
    play.sound = AssetRef<SoundRecipe>(click.get());
    wait.seconds = 0.2f;
    burst.particles = &petals;
    burst.count = 5;
    punch.seconds = 0.5f;
    hum.sound = AssetRef<SoundRecipe>(loop.get());
    hum.loop = true;
    // The list copies the steps, so they have to be filled in before this line.
    feedback.steps = {play, wait, burst, punch, hum};
    int finished = 0;
    auto done = feedback.OnFinished.Subscribe([&] { ++finished; });

    feedback.Play();
    EXPECT_EQ(sound->ActiveVoices(), 1);
    // 0.1 s of the 0.2 s wait.
    Frames(2);
    EXPECT_TRUE(petals.Emitter().Particles().empty()) << "the wait holds the later steps back";
    // 0.3 s in all: the wait is over, and the 0.5 s punch is still under way.
    Frames(4);
    EXPECT_EQ(petals.Emitter().Particles().size(), 5u);
    // Finishing is reported once the last step has started, while the punch and the loop still
    // run.
    EXPECT_EQ(finished, 1);
    EXPECT_GT(grave.LocalScale().x, 1.01f) << "punching";
    // The 0.05 s click still counts although 0.3 s of world time have passed, because nothing has
    // been rendered.
    EXPECT_EQ(sound->ActiveVoices(), 2) << "the click and the loop";

    feedback.Stop();
    EXPECT_EQ(grave.LocalScale(), Vec3(1)) << "a stopped punch puts the scale back";
    // Lets the click play out; the loop has been ended by Stop.
    Listen(0.1f);
    EXPECT_EQ(sound->ActiveVoices(), 0);
}

}  // namespace
