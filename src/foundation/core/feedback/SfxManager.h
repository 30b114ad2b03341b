#pragma once
// The game's sound effects: named clips and the default clip of each kind of event, played through the
// engine's sound manager. Without a sound manager or a clip, nothing is heard and nothing fails.

#include <string>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

using SoundClip = engine::AssetRef<engine::audio::SoundRecipe>;

/// Plays the game's sound effects; it lives across scene loads.
class SfxManager : public TRSingletonDontDestroyOnLoad<SfxManager> {
public:
    static void Describe(engine::Schema<SfxManager>& schema);

    /// Plays `clip` evenly on the sound-effect track; nothing without a clip.
    void PlaySfx(SoundClip clip);
    /// Plays the first clip of `allClips` whose name (its file name) is exactly `clipName`.
    void PlaySfx(const std::string& clipName);
    /// The first clip of `allClips` named `clipName`, or an empty reference.
    SoundClip GetClip(const std::string& clipName) const;
    /// The money sound at a world position: fully positional, full level within 5 m, a little higher.
    void PlaySFXGetMoney(engine::Vec3 position, SoundClip clip = {});

    // Each plays `clip`, or the kind's default clip when none is given.
    void PlaySFXGetMoney(SoundClip clip = {});
    void PlaySFXCoinOut(SoundClip clip = {});
    void PlaySFXError(SoundClip clip = {});
    void PlayButtonSFX(SoundClip clip = {});
    void PlayRewardSFX(SoundClip clip = {});
    void PlaySfxQuestComplete(SoundClip clip = {});
    void PlaySfxClickDig(SoundClip clip = {});
    void PlaySfxDropTanahKeLahat(SoundClip clip = {});
    void PlaySfxErrorNotification(SoundClip clip = {});
    void PlaySfxThrowJenazah(SoundClip clip = {});
    void PlaySfxPickupJenazah(SoundClip clip = {});

    std::vector<SoundClip> allClips;
    SoundClip generalButtonSFX;
    SoundClip coinOut;
    SoundClip error;
    SoundClip clickDig;
    SoundClip dropTanahKeLahat;
    SoundClip getMoney;
    SoundClip throwSfx;
    SoundClip pickupJenazah;
    SoundClip rewardSFX;
    SoundClip questCompleted;

    /// The voice of the sound played last (a weak handle; silent when it has ended).
    engine::audio::Voice lastVoice;

private:
    void PlayOr(SoundClip clip, SoundClip fallback) { PlaySfx(clip ? clip : fallback); }
};

/// The static door to the sound effects.
class TRSFX {
public:
    static void PlaySFXGetMoney(engine::Vec3 position);
    static void PlaySFXGetMoney(SoundClip clip);
    static void PlaySFXCoinOut();
    static void PlaySFXError();
    static void PlaySFXClip(SoundClip clip);
    static void PlaySFXClip(const std::string& clipName);
    static void PlaySFXReward(SoundClip clip = {});
    static void PlayClickDigSFX();
    static void PlayDropTanahKeLahatSFX();
    static void PlaySfxThrowJenazah();
    static void PlaySfxPickUpJenazah();
};

}  // namespace TamrokCode
