/*
 * Keeps the active animators of a world and evaluates them when its animation hook runs. Each
 * system enters itself in a static list, where For finds it by the world's address, and leaves it
 * on destruction. Add and Remove count their changes so that Update can tell when its copy of the
 * list is out of date.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace engine::animation {

namespace {
std::vector<AnimationSystem*>& Systems() {
    static std::vector<AnimationSystem*> systems;
    return systems;
}
}  // namespace

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    Systems().push_back(this);
}

AnimationSystem::~AnimationSystem() {
    std::erase(Systems(), this);
}

AnimationSystem* AnimationSystem::For(const World& world) {
    for (AnimationSystem* system : Systems())
        if (&system->world_ == &world) return system;
    return nullptr;
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) != animators_.end()) return;
    animators_.push_back(&animator);
    ++changes_;
}

void AnimationSystem::Remove(Animator& animator) {
    if (std::erase(animators_, &animator) > 0) ++changes_;
}

void AnimationSystem::Update(float dt) {
    // A copy: animation events may enable or disable animators.
    std::vector<Animator*> animators = animators_;
    uint64_t changes = changes_;
    for (Animator* animator : animators) {
        // An animator removed during this pass may already be gone, so its pointer is only
        // compared, not followed. One added during the pass waits for the next.
        if (changes_ != changes &&
            std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
            continue;
        world_.Guard(*animator, "Animate", [&] { animator->Evaluate(dt); });
    }
}

void InstallAnimation(World& world) {
    auto system = std::make_shared<AnimationSystem>(world);
    // The hook's captured pointer keeps the system alive after this returns.
    world.systems.animation = [system](float dt) { system->Update(dt); };
}

}  // namespace engine::animation
