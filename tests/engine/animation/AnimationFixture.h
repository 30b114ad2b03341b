#pragma once
// A world that animates, with assets written inline, and a small rig: a figure whose "Hips" bone
// carries an "Arm" with a "Hand" below it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace animationtest {

constexpr float kDt = 1.0f / 60.0f;

/// The shipped palette, clips, controllers and people's models, for tests of the shipped figures.
inline void LoadShippedFigureAssets() {
    engine::LoadContext palette("content/palette.json");
    engine::SetPalette(engine::ReadContentJson(std::string(FRANGIPANI_SOURCE_CONTENT) + "/palette.json"),
                       palette);
    engine::Assets& assets = engine::Assets::Get();
    assets.SetFolderType("animation/clips", "AnimationClip");
    assets.SetFolderType("animation/controllers", "AnimatorController");
    assets.LoadAll(FRANGIPANI_SOURCE_CONTENT, {"animation", "models/people"});
}

class AnimationFixture : public testing::Test {
protected:
    AnimationFixture() {
        engine::animation::RegisterAnimationTypes();
        engine::Assets::Get().Clear();
        engine::animation::InstallAnimation(world);
    }
    ~AnimationFixture() override { engine::Assets::Get().Clear(); }

    template <typename T>
    const T* Asset(const std::string& path, const char* json, const std::string& type) {
        return dynamic_cast<const T*>(
            &engine::Assets::Get().Add(path, engine::Json::parse(json, nullptr, true, true), type));
    }
    const engine::animation::AnimationClip* Clip(const std::string& path, const char* json) {
        return Asset<engine::animation::AnimationClip>(path, json, "AnimationClip");
    }
    const engine::animation::AnimatorController* Controller(const std::string& path, const char* json) {
        return Asset<engine::animation::AnimatorController>(path, json, "AnimatorController");
    }

    /// A figure with the three bones and an animator playing `controller`.
    engine::animation::Animator& Figure(const engine::animation::AnimatorController* controller) {
        engine::SceneObject& figure = world.CreateObject("Figure");
        engine::SceneObject& hips = world.CreateObject("Hips", &figure);
        hips.SetLocalPosition({0, 1, 0});
        engine::SceneObject& arm = world.CreateObject("Arm", &hips);
        arm.SetLocalPosition({0.2f, 0.4f, 0});
        engine::SceneObject& hand = world.CreateObject("Hand", &arm);
        hand.SetLocalPosition({0, -0.5f, 0});
        auto& animator = figure.AddComponent<engine::animation::Animator>();
        animator.controller = engine::AssetRef<engine::animation::AnimatorController>(controller);
        return animator;
    }
    engine::SceneObject& Bone(const std::string& path) { return *world.Find("Figure/" + path); }
    /// Degrees the bone has turned about y from its rest.
    float Yaw(const std::string& path) {
        engine::Vec3 forward = Bone(path).LocalRotation() * engine::kForward;
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Frame(kDt);
    }

    engine::World world{7};
};

}  // namespace animationtest
