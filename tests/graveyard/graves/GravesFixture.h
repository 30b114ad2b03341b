#pragma once
// A world with the shipped grave template, its models and items, a graveyard registry holding the
// default skins, and the money and inventory managers.

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/ShippedLook.h"
#include "graveyard/graves/DigObject.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/registry/KuburanManager.h"

namespace gravestest {

class GravesTest : public testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    GravesTest() {
        engine::Assets::Get().Clear();
        foundationtest::LoadShippedContent({"data", "models", "sounds", "animation", "ui"});
        engine::text::Localization::Get().Load(root + "/strings");
        engine::physics::PhysicsWorld::Of(world);
        auto& registry = world.CreateObject("Registry").AddComponent<TamrokCode::KuburanManager>();
        registry.defaultSkinLahatBase = Skin("skin_kijing_batu");
        registry.defaultSkinNisan = Skin("skin_nisan_kayu");
        registry.defaultSkinGate = Skin("skin_pagar_bambu");
        registry.defaultSkinAccBush_1 = Skin("skin_semak_melati");
        registry.defaultSkinAccBush_2 = Skin("skin_semak_melati");
        registry.defaultSkinAccStatue_1 = Skin("skin_patung_lentera");
        registry.defaultSkinAccStatue_2 = Skin("skin_patung_lentera");
        Frames(1);
    }
    ~GravesTest() override {
        engine::Assets::Get().Clear();
        engine::text::Localization::Get().Reset();
    }

    static engine::AssetRef<TamrokCode::ItemData_Skin> Skin(const std::string& id) {
        return engine::AssetRef<TamrokCode::ItemData_Skin>(
            dynamic_cast<const TamrokCode::ItemData_Skin*>(TamrokCode::ItemClass::GetItemByID(id)));
    }
    const TamrokCode::ItemData_Skin* SkinData(const std::string& id) { return Skin(id).Get(); }

    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) world.Frame(dt);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
    /// Frames until `done` holds, for at most `seconds` of game time.
    template <typename Condition>
    bool SecondsUntil(float seconds, Condition done) {
        for (float t = 0; t < seconds; t += kDt) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    /// Someone who gives way to nobody walks straight through `point` along x, from 3 m before it to 6 m
    /// past it, driving whoever stands there before him, and goes; `each` runs at every frame of the
    /// walk. False when the walk did not end (a navigation mesh must lie under it).
    template <typename Each>
    bool WalkThrough(engine::Vec3 point, Each each) {
        engine::SceneObject& walker = world.CreateObject("Walker");
        walker.SetPosition(point - engine::Vec3(3, 0, 0));
        auto& stride = walker.AddComponent<engine::nav::NavAgent>();
        stride.avoidance = false;
        Frames(1);
        const bool walked = stride.SetDestination(point + engine::Vec3(6, 0, 0)) && SecondsUntil(20, [&] {
                                each();
                                return stride.HasArrived();
                            });
        walker.Destroy();
        return walked;
    }

    /// A grave from the shipped template, its first frame run.
    TamrokCode::Interactable_Lahat& NewGrave(const std::string& name = "Grave") {
        engine::SceneObject& object = loader.Instantiate("graveyard/grave");
        object.SetName(name);
        Frames(1);
        return *object.GetComponent<TamrokCode::Interactable_Lahat>();
    }
    TamrokCode::DigObject& Dig(TamrokCode::Interactable_Lahat& grave) {
        return *grave.currentDigObjectInteractive.Get();
    }
    /// Taps each of the first `sectors` outer sectors three times: five dig the grave.
    void TapSectors(TamrokCode::DigObject& dig, int sectors) {
        static const engine::Vec3 kOuter[] = {
            {0.4f, 0, 0}, {-0.4f, 0, 0}, {0, 0, 0.8f}, {0, 0, -0.8f}, {0.4f, 0, 0.8f}};
        for (int s = 0; s < sectors; ++s)
            for (int tap = 0; tap < 3; ++tap) dig.TapSoilAt(kOuter[s]);
    }
    /// A grave bought and dug by the player, its clumps lying ready.
    TamrokCode::Interactable_Lahat& DugGrave() {
        TamrokCode::Interactable_Lahat& grave = NewGrave();
        grave.SetUnlockLahat();
        grave.Interact({});
        TapSectors(Dig(grave), 5);
        Frames(1);
        return grave;
    }
    /// Every clump of the grave's soil goes into its hole.
    void DropAllClumps(TamrokCode::DigObject& dig) {
        const auto clumps = dig.listTanahDragable;
        for (const auto& clump : clumps)
            if (engine::SceneObject* object = clump.Get(); object && !object->Destroying())
                dig.Accept(*object);
    }

    const std::string root = engine::paths::ContentFolder().string();
    engine::World world;
    engine::ContentLoader loader{world, root};
};

}  // namespace gravestest
