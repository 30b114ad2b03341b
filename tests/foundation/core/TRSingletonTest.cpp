// Scene singletons: finding, making and registering managers, the persistent variant, and the static
// state that must not outlive its world.

#include <gtest/gtest.h>

#include "foundation/FoundationFixture.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/core/player/PlayerInputClass.h"

namespace {

using TamrokCode::CurrencyManager;
using TamrokCode::ScreenCanvasManager;
using TamrokCode::Input::PlayerInputClass;

class TRSingletonTest : public foundationtest::FoundationTest {};

TEST_F(TRSingletonTest, InstanceMakesANamedManagerOnceAndTheQueriesNeverDo) {
    // The root count is taken first, so that the three queries can be shown to add no object. They
    // have to come before Instance(), which makes and registers a manager.
    const size_t before = world.Roots().size();
    EXPECT_FALSE(CurrencyManager::HasInstance());
    EXPECT_EQ(CurrencyManager::TryGetInstance(), nullptr);
    EXPECT_FALSE(CurrencyManager::Current());
    EXPECT_EQ(world.Roots().size(), before);

    CurrencyManager& made = CurrencyManager::Instance();
    EXPECT_EQ(made.Object().Name(), "CurrencyManager_AutoCreated");
    EXPECT_EQ(&CurrencyManager::Instance(), &made);
    EXPECT_EQ(world.FindComponents<CurrencyManager>().size(), 1u);
}

TEST_F(TRSingletonTest, InstanceFindsOneInTheSceneAndTheNewestCreatedIsRegistered) {
    auto& first = world.CreateObject("A").AddComponent<CurrencyManager>();
    // A component already in the scene is returned as it is; nothing is created beside it.
    EXPECT_EQ(&CurrencyManager::Instance(), &first);
    // Creating a second manager moves the registration to it while the first stays alive, so two
    // components exist although Instance() answers with just one.
    auto& second = world.CreateObject("B").AddComponent<CurrencyManager>();
    EXPECT_EQ(&CurrencyManager::Instance(), &second);
    EXPECT_EQ(world.FindComponents<CurrencyManager>().size(), 2u);

    // Destroying the registered manager leaves the registration empty. HasInstance does not search
    // the scene, so it says false although the first manager is still there; Instance() does
    // search and registers that one again.
    second.Object().Destroy();
    EXPECT_FALSE(CurrencyManager::HasInstance());
    EXPECT_EQ(&CurrencyManager::Instance(), &first);
}

TEST_F(TRSingletonTest, APersistentManagerKeepsItsFirstInstanceAndALaterCopyRemovesItself) {
    // The holder gives the manager a parent to lose: becoming persistent detaches the object and
    // makes it a root.
    engine::SceneObject& holder = world.CreateObject("Holder");
    auto& first = world.CreateObject("Overlays", &holder).AddComponent<ScreenCanvasManager>();
    EXPECT_TRUE(first.Object().Persistent());
    EXPECT_EQ(first.Object().Parent(), nullptr);

    // The returned reference is not kept, because the copy's object can no longer be found on the
    // very next line, without a frame in between.
    world.CreateObject("Overlays again").AddComponent<ScreenCanvasManager>();
    EXPECT_EQ(world.Find("Overlays again"), nullptr);
    EXPECT_EQ(ScreenCanvasManager::TryGetInstance(), &first);
}

TEST_F(TRSingletonTest, RegistrationsAndStaticStateBelongToTheirWorld) {
    // Three pieces of static state are changed here, the registration, the interaction switch and
    // the input type, so that the second world can be seen to start with none of them.
    CurrencyManager& mine = CurrencyManager::Instance();
    PlayerInputClass::DisableAnyInteraction();
    PlayerInputClass::ActivateCarInput();
    {
        // While this world exists the static queries answer for it. When the block ends it is
        // destroyed, and the first world's registration counts again.
        engine::World next;
        next.CreateObject("Filler")
            .AddComponent<ScreenCanvasManager>();  // takes the slots the first world used
        EXPECT_FALSE(CurrencyManager::HasInstance());
        EXPECT_TRUE(PlayerInputClass::IsEnableInteraction());
        EXPECT_EQ(PlayerInputClass::CurrentInputType(), TamrokCode::Input::INPUT_TYPE::CHARACTER);
    }
    EXPECT_EQ(&CurrencyManager::Instance(), &mine);
    // A count of one shows that the manager was found again and not made anew.
    EXPECT_EQ(world.FindComponents<CurrencyManager>().size(), 1u);
}

}  // namespace
