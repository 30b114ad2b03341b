// The life of components: hook order, when creation and start happen, and what destroying,
// disabling or unsubscribing from inside a hook, an event or a routine does.

#include <gtest/gtest.h>

#include <functional>

#include "ContentFolder.h"
#include "Trace.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/World.h"

namespace {

using engine::Ref;
using engine::Routine;
using engine::SceneObject;
using scenetest::Lines;
using scenetest::Trace;

constexpr float kDt = 1.0f / 50.0f;  // one physics step per frame

/// Notes every hook it receives as "Object.Hook" and then runs the test's extra step, if any.
class Probe : public engine::Component {
public:
    static void Describe(engine::Schema<Probe>&) {}
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate(float) override { Note("Update"); }
    void OnLateUpdate(float) override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    std::function<void(const std::string& hook)> step;

private:
    void Note(const std::string& hook) {
        Trace::Add(Object().Name() + "." + hook);
        // The hook is noted before the extra step runs, so whatever the step sets off appears
        // after it in the trace.
        if (step) step(hook);
    }
};

// Overrides nothing itself. It stands for a type whose frame hooks all come from its base.
class LoudProbe : public Probe {
public:
    static void Describe(engine::Schema<LoudProbe>& schema) { schema.Base<Probe>(); }
};

// Overrides a hook, but none that runs every frame, so its mask of frame hooks must be empty.
class Quiet : public engine::Component {
public:
    static void Describe(engine::Schema<Quiet>&) {}
    void OnCreate() override {}
};

/// Creates an object "B" with a probe once, from the place named by `when`.
class Spawner : public engine::Component {
public:
    static void Describe(engine::Schema<Spawner>&) {}
    // Runs in the first frame and not inside AddComponent, which gives the test time to fill in
    // "when" after adding the component.
    void OnStart() override {
        if (when == "routine") Run(SpawnInRoutine());
        if (when == "end of frame") Run(SpawnAtEndOfFrame());
    }
    void OnUpdate(float) override {
        if (when == "update") Spawn();
    }
    void OnFixedUpdate(float) override {
        if (when == "fixed update") Spawn();
    }
    void OnLateUpdate(float) override {
        if (when == "late update") Spawn();
    }
    void Spawn() {
        // The update hooks come round every frame, and the test wants exactly one B.
        if (done_) return;
        done_ = true;
        GetWorld().CreateObject("B").AddComponent<Probe>();
    }

    std::string when;

private:
    Routine SpawnInRoutine() {
        co_await engine::NextFrame();
        Spawn();
    }
    Routine SpawnAtEndOfFrame() {
        co_await engine::EndOfFrame();
        Spawn();
    }
    bool done_ = false;
};

class Marker : public engine::Component {
public:
    static void Describe(engine::Schema<Marker>& schema) { schema.Field("value", &Marker::value); }
    int value = 0;
};

/// Notes in its creation hook what its reference and its own field hold at that moment.
class Reader : public engine::Component {
public:
    static void Describe(engine::Schema<Reader>& schema) {
        schema.Field("marker", &Reader::marker).Field("label", &Reader::label);
    }
    // Notes the value behind the reference, which is right only if the other object exists and its
    // fields have been read. A reference not yet set gives "nothing", and a marker without its
    // field gives 0.
    void OnCreate() override {
        Trace::Add(label + " saw " + (marker ? std::to_string(marker->value) : "nothing"));
    }
    Ref<Marker> marker;
    std::string label;
};

/// Destroys its victim during the first frame, from a hook, an event or a routine.
class Killer : public engine::Component {
public:
    static void Describe(engine::Schema<Killer>&) {}
    // Like the spawner, this reads its settings at the start and not at creation, because the test
    // assigns "how" and "victim" after AddComponent has returned.
    void OnStart() override {
        if (how == "routine") Run(KillSoon());
        if (how == "event") subscriptions_ += ring_.Subscribe([this] { victim->Destroy(); });
    }
    void OnUpdate(float) override {
        if (how == "hook") victim->Destroy();
        if (how == "event") ring_.Raise();
    }
    void OnLateUpdate(float) override {
        // The late update comes after the hook, the event and the routine phase, so whichever way
        // was chosen, the victim has been marked by now. It must still be reachable through its
        // handle and keep its components.
        victimStillThere = victim && victim->Destroying() && victim->GetComponent<Probe>();
    }

    std::string how;
    Ref<SceneObject> victim;
    bool victimStillThere = false;

private:
    Routine KillSoon() {
        // A wait of zero seconds moves the destruction from the start hook into the routine phase
        // of the same frame.
        co_await engine::Seconds(0);
        victim->Destroy();
    }
    engine::Event<> ring_;
    engine::Subscriptions subscriptions_;
};

engine::Event<>& Bell() {
    // Created on first use and shared by the whole program, so it outlives the worlds of single
    // tests. Listeners must therefore give up their subscription when they are disabled.
    static engine::Event<> bell;
    return bell;
}

/// Listens to the bell while enabled.
class Listener : public engine::Component {
public:
    static void Describe(engine::Schema<Listener>&) {}
    void OnEnable() override {
        // The callback holds a plain pointer to the component, and clearing the list in OnDisable
        // is what keeps the bell from calling it later.
        subscriptions_ += Bell().Subscribe([this] {
            Trace::Add(Object().Name() + ".Heard");
            // Emptied before the call, so the test's step runs for the first ring only and a
            // second raise does not repeat it.
            if (onHeard) std::exchange(onHeard, nullptr)();
        });
    }
    void OnDisable() override { subscriptions_.Clear(); }

    std::function<void()> onHeard;

private:
    engine::Subscriptions subscriptions_;
};

/// Ticks once a frame in a routine started when it is enabled.
class Ticker : public engine::Component {
public:
    static void Describe(engine::Schema<Ticker>&) {}
    // A new routine is started each time the component is enabled. This relies on disabling to end
    // the old one, as two of them would count every frame twice.
    void OnEnable() override { Run(Tick()); }
    int ticks = 0;

private:
    Routine Tick() {
        while (true) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }
};

class Follower : public engine::Component {
public:
    static void Describe(engine::Schema<Follower>&) {}
    // Goes through the arrow without asking first, so an absent target throws out of the hook. The
    // test of reused slots uses this to provoke a fault.
    void OnUpdate(float) override { Trace::Add("Follower saw " + target->Name()); }
    Ref<SceneObject> target;
};

/// When destroyed, destroys its partner object or component too.
class Unlinker : public engine::Component {
public:
    static void Describe(engine::Schema<Unlinker>&) {}
    void OnDestroy() override {
        Trace::Add(Object().Name() + ".Unlink");
        // Get returns null for a partner that is already gone, so the hook works whichever of the
        // two is destroyed first.
        if (SceneObject* object = partnerObject.Get()) object->Destroy();
        if (Probe* component = partnerComponent.Get()) GetWorld().Destroy(*component);
    }
    Ref<SceneObject> partnerObject;
    Ref<Probe> partnerComponent;
};

/// Destroys its target, or its own object, while it is being created (a pickup already taken, say).
class Vanisher : public engine::Component {
public:
    static void Describe(engine::Schema<Vanisher>& schema) { schema.Field("target", &Vanisher::target); }
    // An unset target selects the component's own object, which is then destroyed in the middle of
    // its own creation.
    void OnCreate() override { (target ? *target : Object()).Destroy(); }
    Ref<SceneObject> target;
};

/// Found by others from their enable hooks once it has been created.
class Registry : public engine::Component {
public:
    static void Describe(engine::Schema<Registry>&) {}
    void OnCreate() override { instance = this; }
    void OnDestroy() override { instance = nullptr; }
    // A single pointer for the whole program, set at creation and taken back at destruction, so it
    // does not point to a component of an earlier world.
    static inline Registry* instance = nullptr;
};

class Client : public engine::Component {
public:
    static void Describe(engine::Schema<Client>&) {}
    void OnEnable() override {
        // Records whether the registry had been created when this client was enabled, without
        // touching the pointer any further.
        Trace::Add(Object().Name() + (Registry::instance ? " found" : " missed") + " the registry");
    }
};

[[maybe_unused]] const bool kRegistered = [] {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<Probe>("SceneProbe");
    registry.Register<LoudProbe>("SceneLoudProbe");
    registry.Register<Quiet>("SceneQuiet");
    registry.Register<Spawner>("SceneSpawner");
    registry.Register<Marker>("SceneMarker");
    registry.Register<Reader>("SceneReader");
    registry.Register<Killer>("SceneKiller");
    registry.Register<Listener>("SceneListener");
    registry.Register<Ticker>("SceneTicker");
    registry.Register<Follower>("SceneFollower");
    registry.Register<Unlinker>("SceneUnlinker");
    registry.Register<Vanisher>("SceneVanisher");
    registry.Register<Registry>("SceneRegistry");
    registry.Register<Client>("SceneClient");
    return true;
}();

class SceneTest : public testing::Test {
protected:
    SceneTest() { Trace::Clear(); }
    engine::World world;
};

TEST(World, TheCurrentWorldIsNeverOneThatIsGone) {
    // The second world becomes the current one by being made last. Destroying the older one must
    // not disturb that, and only when the second has gone too is there no current world.
    auto first = std::make_unique<engine::World>();
    auto second = std::make_unique<engine::World>();
    first.reset();
    EXPECT_EQ(&engine::World::Current(), second.get());
    second.reset();
    EXPECT_FALSE(engine::World::HasCurrent());
}

TEST_F(SceneTest, HooksRunInOrderOverFrames) {
    SceneObject& a = world.CreateObject("A");
    Probe& probe = a.AddComponent<Probe>();
    EXPECT_EQ(Trace::All(), (Lines{"A.Create", "A.Enable"}))
        << "creation and enable hooks run before AddComponent returns";
    world.Frame(kDt);
    world.Frame(kDt);
    // Outside a frame these switches run their hooks at once. Neither turning the component off
    // and on nor doing so with its object leads to a second Start, and the frame run while the
    // object is inactive adds no lines.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    a.SetActive(false);
    world.Frame(kDt);
    a.SetActive(true);
    world.Frame(kDt);
    // Also outside a frame, so Disable and Destroy are in the trace as soon as the call returns.
    a.Destroy();
    EXPECT_EQ(Trace::All(), (Lines{"A.Create", "A.Enable", "A.Start", "A.Update", "A.Late", "A.Update",
                                   "A.Late", "A.Disable", "A.Enable", "A.Disable", "A.Enable", "A.Update",
                                   "A.Late", "A.Disable", "A.Destroy"}));
}

TEST_F(SceneTest, InstantiateCreatesTheWholeCopyBeforeEnablingAny) {
    SceneObject& proto = world.CreatePrototype("P");
    proto.AddComponent<Probe>();
    world.CreateObject("C", &proto).AddComponent<Probe>();
    EXPECT_TRUE(Trace::All().empty()) << "prototypes run no hooks";
    // All creation hooks come first and then all enable hooks, parent before child in both rounds.
    // A component may therefore use its whole copy when it is enabled.
    SceneObject& copy = world.Instantiate(proto);
    EXPECT_EQ(Trace::All(), (Lines{"P.Create", "C.Create", "P.Enable", "C.Enable"}));
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_TRUE(copy.Find("C")->ActiveInHierarchy());
}

TEST_F(SceneTest, StartComesBeforeTheFirstUpdateWhereverTheComponentIsCreated) {
    // These are the places in a frame from which a component can be added. Where B comes too late
    // for the update of that frame, its start has to wait for the next one and still come first.
    for (std::string when : {"update", "fixed update", "late update", "routine", "draw", "end of frame"}) {
        SCOPED_TRACE(when);
        Trace::Clear();
        engine::World local;
        Spawner& spawner = local.CreateObject("A").AddComponent<Spawner>();
        spawner.when = when;
        // Drawing is a callback of the world and not a component hook, so here the test calls
        // Spawn itself. The done flag keeps it to one B over the four frames.
        if (when == "draw") local.systems.draw = [&] { spawner.Spawn(); };
        for (int frame = 0; frame < 4; ++frame) local.Frame(kDt);
        Lines b = Trace::Of("B.");
        // Three setup hooks and at least one more are needed for the comparison below, which would
        // otherwise read past the end of the list.
        ASSERT_GE(b.size(), 4u);
        EXPECT_EQ(Lines(b.begin(), b.begin() + 3), (Lines{"B.Create", "B.Enable", "B.Start"}));
        EXPECT_NE(std::find(b.begin(), b.end(), "B.Update"), b.end());
    }
}

TEST_F(SceneTest, OnlyTypesThatOverrideAFrameHookAreOnItsList) {
    auto hooks = [](const char* name) { return engine::TypeRegistry::Get().Find(name)->hooks; };
    // Probe overrides the start, enable and destroy hooks as well, but only those called every
    // frame have a bit in this mask.
    EXPECT_EQ(hooks("SceneProbe"), engine::kHookUpdate | engine::kHookLateUpdate);
    EXPECT_EQ(hooks("SceneLoudProbe"), engine::kHookUpdate | engine::kHookLateUpdate)
        << "inherited overrides count";
    EXPECT_EQ(hooks("SceneSpawner"),
              engine::kHookUpdate | engine::kHookFixedUpdate | engine::kHookLateUpdate);
    EXPECT_EQ(hooks("SceneQuiet"), 0u);
}

TEST_F(SceneTest, ContentIsBuiltWholeBeforeAnyCreationHook) {
    scenetest::ContentFolder content;
    // First refers to an object that comes after it in the file. Seeing 7 takes two things: Later
    // has to exist and its fields have to be read before the first creation hook runs.
    content.Write("scenes/yard.json", R"({"objects": [
        {"name": "First", "components": {"SceneReader": {"marker": "Later", "label": "scene"}}},
        {"name": "Later", "components": {"SceneMarker": {"value": 7}}}
    ]})");
    content.Write("templates/pair.json", R"({"name": "Pair", "children": [
        {"name": "R", "components": {"SceneReader": {"marker": "L", "label": "template"}}},
        {"name": "L", "components": {"SceneMarker": {"value": 3}}}
    ]})");
    engine::ContentLoader loader(world, content.Root());
    loader.LoadScene("yard");
    EXPECT_EQ(Trace::All(), (Lines{"scene saw 7"})) << "hooks have run when loading returns";
    // Two copies, so that both the call that builds the prototype and one that reuses it are
    // covered. Exactly two new lines also show that the prototype ran no creation hook itself.
    loader.Instantiate("pair");
    loader.Instantiate("pair");
    EXPECT_EQ(Trace::All(), (Lines{"scene saw 7", "template saw 3", "template saw 3"}));
}

TEST_F(SceneTest, CreationHooksOfEveryRootOfASceneRunBeforeAnyEnableHook) {
    scenetest::ContentFolder content;
    // One client stands before the registry and one after it. If each object were created and
    // enabled in turn, Early would miss a registry that does not exist yet.
    content.Write("scenes/yard.json", R"({"objects": [
        {"name": "Early", "components": {"SceneClient": {}}},
        {"name": "Registry", "components": {"SceneRegistry": {}}},
        {"name": "Late", "components": {"SceneClient": {}}}
    ]})");
    engine::ContentLoader loader(world, content.Root());
    loader.LoadScene("yard");
    EXPECT_EQ(Trace::All(), (Lines{"Early found the registry", "Late found the registry"}));
}

/// Each object's hooks pair up: as many creations as destructions, enables as disables.
void ExpectHooksPaired(const std::string& object) {
    SCOPED_TRACE(object);
    // Only the numbers are compared, so an object that never received a hook passes with 0 and 0.
    // Tests that need the hooks to have run check that separately.
    auto count = [&](const char* hook) { return Trace::Of(object + "." + hook).size(); };
    EXPECT_EQ(count("Create"), count("Destroy"));
    EXPECT_EQ(count("Enable"), count("Disable"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfWhileItIsBeingCreated) {
    SceneObject& proto = world.CreatePrototype("Taken");
    // The Vanisher is added ahead of the Probe and so destroys the object before the components
    // and the child behind it have been created.
    proto.AddComponent<Vanisher>();
    proto.AddComponent<Probe>();
    world.CreateObject("Inner", &proto).AddComponent<Probe>();
    // Taken with the prototype and its child already counted. Each stage below has to bring the
    // count back to this number.
    const size_t objects = world.ObjectCount();

    world.Instantiate(proto);
    EXPECT_EQ(world.ObjectCount(), objects) << "by Instantiate";

    SceneObject& solo = world.CreateObject("Solo");
    solo.AddComponent<Probe>();
    // The object is destroyed inside this call, so "solo" and the returned component must not be
    // used afterwards.
    solo.AddComponent<Vanisher>();
    EXPECT_EQ(world.ObjectCount(), objects) << "by AddComponent";

    // Repeats the first stage inside a frame, where destruction waits until the end. The object is
    // thus marked during its creation but removed only later.
    world.systems.agents = [&](float) { world.Instantiate(proto); };
    world.Frame(kDt);
    // Taken off again so that no later frame would make another copy.
    world.systems.agents = nullptr;
    EXPECT_EQ(world.ObjectCount(), objects) << "by Instantiate in a frame";

    scenetest::ContentFolder content;
    content.Write("scenes/yard.json", R"({"objects": [
        {"name": "Taken", "components": {"SceneVanisher": {}, "SceneProbe": {}}},
        {"name": "Thief", "components": {"SceneVanisher": {"target": "Victim"}}},
        {"name": "Victim", "components": {"SceneProbe": {}}}
    ]})");
    // In this scene Taken destroys itself, and Thief destroys Victim, which comes later in the
    // file and has not been created yet. Of the three only Thief remains, hence objects + 1.
    engine::ContentLoader loader(world, content.Root());
    loader.LoadScene("yard");
    EXPECT_EQ(world.ObjectCount(), objects + 1) << "by content loading: only the thief is left";
    EXPECT_NE(world.Find("Thief"), nullptr);
    for (const char* name : {"Solo", "Taken"}) ExpectHooksPaired(name);
    // Equal counts could also mean none at all, so this makes sure that Solo's probe really was
    // destroyed, and only once.
    EXPECT_EQ(Trace::Of("Solo.Destroy").size(), 1u);
    // These two were gone before their turn came, so they may show no hook at all, not even a
    // destroy hook.
    for (std::string name : {"Inner", "Victim"})
        EXPECT_TRUE(Trace::Of(name + ".").empty()) << name << " was destroyed before its creation";
}

TEST_F(SceneTest, DestroyHooksMayDestroyMoreWhileTheSceneEnds) {
    // Three ways of ending combined with two kinds of partner give six runs. In each, a destroy
    // hook destroys something else while destruction is already under way.
    for (std::string ending : {"frame", "scene load", "world end"}) {
        for (bool partnerIsRoot : {true, false}) {
            SCOPED_TRACE(ending + (partnerIsRoot ? ", partner root" : ", partner component"));
            Trace::Clear();
            auto local = std::make_unique<engine::World>();
            SceneObject& a = local->CreateObject("A");
            // A contains Child, which contains Grandchild, so destroying A has to go down two
            // levels.
            SceneObject& grandchild = local->CreateObject("Grandchild", &local->CreateObject("Child", &a));
            // Grandchild gets two probes, and only this one is the partner. It is destroyed by the
            // hook and also belongs to an object that is going away, yet each probe may be
            // destroyed only once.
            Probe& far = grandchild.AddComponent<Probe>();
            grandchild.AddComponent<Probe>();
            SceneObject& b = local->CreateObject("B");
            b.AddComponent<Probe>();
            Unlinker& unlinker = a.AddComponent<Unlinker>();
            if (partnerIsRoot)
                unlinker.partnerObject = b.Self();
            else
                unlinker.partnerComponent = &far;
            if (ending == "frame") {
                local->systems.agents = [&](float) { a.Destroy(); };
                local->Frame(kDt);
                // When B is the partner it goes together with A and nothing is left. Otherwise the
                // partner lies inside A, and B stays.
                EXPECT_EQ(local->ObjectCount(), partnerIsRoot ? 0u : 1u);
            } else if (ending == "scene load") {
                // This world has no scene loader, so no content is needed: the load only has to
                // clear away the old objects.
                local->LoadScene("next");
                EXPECT_EQ(local->ObjectCount(), 0u);
            }
            // For "world end" this is the ending itself. In the other runs it also removes what is
            // left, such as B after the frame, so the counts below are the same for all six.
            local.reset();
            EXPECT_EQ(Trace::Of("A.Unlink").size(), 1u);
            ExpectHooksPaired("B");
            EXPECT_EQ(Trace::Of("B.Destroy").size(), 1u);
            // Two probes sit on this object, so two lines mean one destruction for each.
            EXPECT_EQ(Trace::Of("Grandchild.Destroy").size(), 2u);
        }
    }
}

TEST_F(SceneTest, DestructionTakesEffectAtTheEndOfTheFrame) {
    for (std::string how : {"hook", "event", "routine"}) {
        SCOPED_TRACE(how);
        Trace::Clear();
        // Created before the killer, so its update comes first and is noted even when the killer
        // strikes from its own update.
        SceneObject& victim = world.CreateObject("V");
        victim.AddComponent<Probe>();
        Ref<SceneObject> handle = victim.Self();
        Killer& killer = world.CreateObject("K").AddComponent<Killer>();
        killer.how = how;
        killer.victim = handle;
        const size_t objects = world.ObjectCount();
        world.Frame(kDt);
        EXPECT_TRUE(killer.victimStillThere) << "the victim is there, marked, until the frame ends";
        EXPECT_FALSE(handle);
        EXPECT_EQ(world.ObjectCount(), objects - 1);
        // V.Late follows the moment of destruction in all three runs: a marked object still gets
        // the remaining hooks of its frame, and Disable and Destroy come after them.
        EXPECT_EQ(Trace::All(),
                  (Lines{"V.Create", "V.Enable", "V.Start", "V.Update", "V.Late", "V.Disable", "V.Destroy"}));
        // The world is shared by the three runs, so the killer has to go before the next one. In
        // another frame its update would reach for a victim that no longer exists.
        killer.Object().Destroy();
    }
}

TEST_F(SceneTest, ChangesMadeDuringARaiseApplyToTheSubscribersThemselves) {
    Listener& first = world.CreateObject("First").AddComponent<Listener>();
    Listener& second = world.CreateObject("Second").AddComponent<Listener>();
    SceneObject& third = world.CreateObject("Third");
    // Made inactive before the listener is added, so the listener is not enabled and does not
    // subscribe until the raise below.
    third.SetActive(false);
    third.AddComponent<Listener>();
    first.onHeard = [&] {
        second.SetEnabled(false);  // unsubscribes the second before its turn
        third.SetActive(true);     // subscribes the third during the raise
    };
    Bell().Raise();
    // Second loses its turn although it was subscribed when the raise began, and Third has to wait
    // for the next raise although it subscribed during this one.
    EXPECT_EQ(Trace::All(), (Lines{"First.Heard"}));
    Trace::Clear();
    // First no longer has its step, so this raise changes nothing and simply shows who is
    // subscribed now.
    Bell().Raise();
    EXPECT_EQ(Trace::All(), (Lines{"First.Heard", "Third.Heard"}));
    third.Destroy();
    Trace::Clear();
    Bell().Raise();
    EXPECT_EQ(Trace::All(), (Lines{"First.Heard"})) << "a destroyed component's subscription ended with it";
}

TEST_F(SceneTest, DisablingAComponentStopsItsRoutines) {
    Ticker& ticker = world.CreateObject("T").AddComponent<Ticker>();
    Probe& switcher = world.CreateObject("S").AddComponent<Probe>();
    // Declared outside the loop because the step below reads the current number through a
    // reference.
    int frame = 0;
    switcher.step = [&](const std::string& hook) {
        if (hook == "Update" && frame == 2) ticker.SetEnabled(false);
    };
    for (frame = 0; frame < 5; ++frame) world.Frame(kDt);
    // Frames 0 and 1 tick once each. In frame 2 the switcher's update disables the ticker before
    // its routine would resume, and frames 3 and 4 add nothing.
    EXPECT_EQ(ticker.ticks, 2) << "disabled in the third frame's update, before its routine phase";
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(SceneTest, AHandleToAReusedSlotReadsAbsent) {
    SceneObject& yard = world.CreateObject("Yard");
    SceneObject& gone = world.CreateObject("Gone");
    Ref<SceneObject> oldObject = gone.Self();
    Ref<Probe> oldProbe = &gone.AddComponent<Probe>();
    // Kept as a plain id because the object itself can't be asked any more once it is destroyed.
    const engine::RefId oldId = gone.Id();
    gone.Destroy();

    SceneObject& fresh = world.CreateObject("Fresh");
    fresh.AddComponent<Probe>();
    // A precondition for the rest: only if the slot is used again do the old handles have a living
    // object at their index that they could mistake for their own.
    ASSERT_EQ(fresh.Id().index, oldId.index) << "the new object takes the freed slot";
    EXPECT_EQ(oldObject.Get(), nullptr);
    EXPECT_EQ(oldProbe.Get(), nullptr);
    // Get answers null for an absent target, whereas the arrow and the star throw. Callers that
    // expect absence use the first.
    EXPECT_THROW(oldObject->Name(), engine::MissingReference);
    EXPECT_THROW(*oldProbe, engine::MissingReference);

    // Placed under Yard so that the fault has to give the full path of the object and not just its
    // name.
    world.CreateObject("Follower", &yard).AddComponent<Follower>().target = oldObject;
    // Added after the follower, so its update shows that the frame goes on beyond the component
    // that threw.
    world.CreateObject("After").AddComponent<Probe>();
    // Drops the creation and enable lines, leaving only what the frame itself writes.
    Trace::Clear();
    world.Frame(kDt);
    EXPECT_EQ(engine::log::FaultCount(), 1);
    EXPECT_NE(engine::log::LastFault().find("Yard/Follower"), std::string::npos) << engine::log::LastFault();
    EXPECT_NE(engine::log::LastFault().find("OnUpdate"), std::string::npos) << engine::log::LastFault();
    EXPECT_EQ(Trace::Of("After."), (Lines{"After.Start", "After.Update", "After.Late"}))
        << "the frame carries on";
    EXPECT_EQ(Trace::Of("Fresh."), (Lines{"Fresh.Start", "Fresh.Update", "Fresh.Late"}));
    engine::log::ResetFaultCount();
}

}  // namespace
