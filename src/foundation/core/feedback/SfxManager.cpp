/*
 * Chooses a clip and hands it to the engine's current sound manager. The methods with a default
 * clip go through PlayOr into the PlaySfx overload that takes a clip, and playing by name ends
 * there too, so the checks for a missing clip or manager sit in one place. The positional money
 * sound takes its own route because it needs play options. Both routes replace lastVoice when a
 * sound is handed over and leave it alone otherwise. The TRSFX functions forward to the shared
 * instance.
 */
#include "foundation/core/feedback/SfxManager.h"

namespace TamrokCode {

namespace {
constexpr float kMoneySoundNear = 5;
constexpr float kMoneySoundPitch = 1.2f;

std::string ClipName(const engine::audio::SoundRecipe& recipe) {
    const std::string& path = recipe.Path();
    // A path without a slash is returned whole, because npos + 1 wraps to 0. The extension stays:
    // "sfx/ui/click.wav" gives "click.wav", which is what callers must pass to find the clip.
    return path.substr(path.find_last_of('/') + 1);
}
}  // namespace

void SfxManager::Describe(engine::Schema<SfxManager>& schema) {
    using Self = SfxManager;
    // The casts below pick one overload for binding: PlaySfx by name, and PlaySFXGetMoney without
    // a position.
    schema.Field("allClips", &Self::allClips)
        .Field("generalButtonSFX", &Self::generalButtonSFX)
        .Field("coinOut", &Self::coinOut)
        .Field("error", &Self::error)
        .Field("clickDig", &Self::clickDig)
        .Field("dropTanahKeLahat", &Self::dropTanahKeLahat)
        .Field("getMoney", &Self::getMoney)
        .Field("throwSfx", &Self::throwSfx)
        .Field("pickupJenazah", &Self::pickupJenazah)
        .Field("rewardSFX", &Self::rewardSFX)
        .Field("questCompleted", &Self::questCompleted)
        .Operation("PlaySfx", static_cast<void (Self::*)(const std::string&)>(&Self::PlaySfx))
        .Operation("PlaySFXGetMoney", static_cast<void (Self::*)(SoundClip)>(&Self::PlaySFXGetMoney))
        .Operation("PlaySFXCoinOut", &Self::PlaySFXCoinOut)
        .Operation("PlaySFXError", &Self::PlaySFXError)
        .Operation("PlayButtonSFX", &Self::PlayButtonSFX)
        .Operation("PlayRewardSFX", &Self::PlayRewardSFX)
        .Operation("PlaySfxQuestComplete", &Self::PlaySfxQuestComplete)
        .Operation("PlaySfxClickDig", &Self::PlaySfxClickDig)
        .Operation("PlaySfxDropTanahKeLahat", &Self::PlaySfxDropTanahKeLahat)
        .Operation("PlaySfxErrorNotification", &Self::PlaySfxErrorNotification)
        .Operation("PlaySfxThrowJenazah", &Self::PlaySfxThrowJenazah)
        .Operation("PlaySfxPickupJenazah", &Self::PlaySfxPickupJenazah);
}

void SfxManager::PlaySfx(SoundClip clip) {
    engine::audio::SoundManager* sounds = engine::audio::SoundManager::Current();
    if (!clip || !sounds) return;
    lastVoice = sounds->PlayFlat(*clip, engine::audio::Track::Sfx);
}

// An unknown name gives an empty clip, which the other overload ignores, so a misspelt name is
// silent.
void SfxManager::PlaySfx(const std::string& clipName) {
    PlaySfx(GetClip(clipName));
}

SoundClip SfxManager::GetClip(const std::string& clipName) const {
    // Empty entries are skipped. The comparison is case-sensitive, and with "a/hit.wav" and
    // "b/hit.wav" both listed, the earlier entry wins, so the order of allClips matters.
    for (const SoundClip& clip : allClips)
        if (clip && ClipName(*clip) == clipName) return clip;
    return {};
}

void SfxManager::PlaySFXGetMoney(engine::Vec3 position, SoundClip clip) {
    engine::audio::SoundManager* sounds = engine::audio::SoundManager::Current();
    // The default is chosen before the check, so the call stays silent only if both the given clip
    // and getMoney are empty, or there is no sound manager.
    SoundClip chosen = clip ? clip : getMoney;
    if (!chosen || !sounds) return;
    engine::audio::PlayOptions options;
    options.spatial = true;
    options.position = position;
    options.minDistance = kMoneySoundNear;
    options.pitch = kMoneySoundPitch;
    lastVoice = sounds->Play(*chosen, options);
}

// Also the overload that a call without arguments reaches. It plays flat, without the position,
// near distance or raised pitch of the positional one.
void SfxManager::PlaySFXGetMoney(SoundClip clip) {
    PlayOr(clip, getMoney);
}
void SfxManager::PlaySFXCoinOut(SoundClip clip) {
    PlayOr(clip, coinOut);
}
void SfxManager::PlaySFXError(SoundClip clip) {
    PlayOr(clip, error);
}
void SfxManager::PlayButtonSFX(SoundClip clip) {
    PlayOr(clip, generalButtonSFX);
}
void SfxManager::PlayRewardSFX(SoundClip clip) {
    PlayOr(clip, rewardSFX);
}
void SfxManager::PlaySfxQuestComplete(SoundClip clip) {
    PlayOr(clip, questCompleted);
}
void SfxManager::PlaySfxClickDig(SoundClip clip) {
    PlayOr(clip, clickDig);
}
void SfxManager::PlaySfxDropTanahKeLahat(SoundClip clip) {
    PlayOr(clip, dropTanahKeLahat);
}
// Shares the error clip with PlaySFXError, so assigning another clip to that field changes both
// sounds.
void SfxManager::PlaySfxErrorNotification(SoundClip clip) {
    PlayOr(clip, error);
}
void SfxManager::PlaySfxThrowJenazah(SoundClip clip) {
    PlayOr(clip, throwSfx);
}
void SfxManager::PlaySfxPickupJenazah(SoundClip clip) {
    PlayOr(clip, pickupJenazah);
}

// The empty clip makes the manager use getMoney.
void TRSFX::PlaySFXGetMoney(engine::Vec3 position) {
    SfxManager::Instance().PlaySFXGetMoney(position, {});
}
void TRSFX::PlaySFXGetMoney(SoundClip clip) {
    SfxManager::Instance().PlaySFXGetMoney(clip);
}
void TRSFX::PlaySFXCoinOut() {
    SfxManager::Instance().PlaySFXCoinOut();
}
// Goes through the notification method, not the manager's PlaySFXError; both fall back to the same
// clip, so a change to just one of them would make the two doors differ.
void TRSFX::PlaySFXError() {
    SfxManager::Instance().PlaySfxErrorNotification();
}
// No default stands behind this one: an empty clip is silent here, while PlaySFXReward would play
// rewardSFX.
void TRSFX::PlaySFXClip(SoundClip clip) {
    SfxManager::Instance().PlaySfx(clip);
}
void TRSFX::PlaySFXClip(const std::string& clipName) {
    SfxManager::Instance().PlaySfx(clipName);
}
void TRSFX::PlaySFXReward(SoundClip clip) {
    SfxManager::Instance().PlayRewardSFX(clip);
}
void TRSFX::PlayClickDigSFX() {
    SfxManager::Instance().PlaySfxClickDig();
}
void TRSFX::PlayDropTanahKeLahatSFX() {
    SfxManager::Instance().PlaySfxDropTanahKeLahat();
}
void TRSFX::PlaySfxThrowJenazah() {
    SfxManager::Instance().PlaySfxThrowJenazah();
}
void TRSFX::PlaySfxPickUpJenazah() {
    SfxManager::Instance().PlaySfxPickupJenazah();
}

}  // namespace TamrokCode
