// Content: mistakes reported with file, place and cause; event slots bound to operations; the generic
// operations of objects and the scene; switching scenes.

#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "Trace.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/World.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using scenetest::Lines;
using scenetest::Trace;

// Has one member of each kind a scene file can get wrong: a whole number, an object reference, an
// event slot and an operation. Ring takes the same int that onRing carries, so a binding of the
// slot to Ring can either pass the raised value on or replace it with a fixed one.
class Bell : public engine::Component {
public:
    static void Describe(engine::Schema<Bell>& schema) {
        schema.Field("count", &Bell::count)
            .Field("target", &Bell::target)
            .Event("onRing", &Bell::onRing)
            .Operation("Ring", &Bell::Ring);
    }
    // The line holds both the object reached and the argument received, so "Tower rang 3" proves
    // the binding's target and its value in one comparison.
    void Ring(int strokes) { Trace::Add(Object().Name() + " rang " + std::to_string(strokes)); }

    int count = 0;
    Ref<SceneObject> target;
    engine::EventSlot<int> onRing;
};

/// Notes where its object stands when it is created and enabled.
class Whereabouts : public engine::Component {
public:
    static void Describe(engine::Schema<Whereabouts>&) {}
    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }

private:
    void Note(const char* what) {
        // This is the position in the world, and the cast drops the fraction, so an object at x =
        // 4 gives "at 4" instead of "at 4.000000".
        engine::Vec3 p = Object().Position();
        Trace::Add(Object().Name() + " " + what + " at " + std::to_string(static_cast<int>(p.x)));
    }
};

// Registration runs while the program's static objects are set up, before any test body. The names
// given here are the ones the JSON below has to use as component keys and in front of the dot in
// "call".
[[maybe_unused]] const bool kRegistered = [] {
    engine::TypeRegistry::Get().Register<Bell>("ContentBell");
    engine::TypeRegistry::Get().Register<Whereabouts>("ContentWhereabouts");
    return true;
}();

// Each case loads one faulty scene and looks for three separate pieces in the error text, so the
// wording around them may change without breaking the test.
TEST(Content, MistakesNameFilePlaceAndCause) {
    struct Case {
        const char* name;
        std::string scene;
        std::string file;
        std::string place;
        std::string cause;
    };
    // Wraps the fields in a scene with a single object A and a single component, which is why the
    // places expected for these cases all start with /objects/0/components/ContentBell.
    auto bell = [](const std::string& fields) {
        return R"({"objects": [{"name": "A", "components": {"ContentBell": )" + fields + "}}]}";
    };
    // Places are paths into the JSON with list positions counted from 0. Text that can't be parsed
    // has no such path, so that case expects a line number instead. The looping template is
    // reported in templates/loop.json and not in the scene: its own child 0 has a child 0 whose
    // "template" names loop again, and that key is the place given.
    const std::vector<Case> cases = {
        {"unknown type", R"({"objects": [{"name": "A", "components": {"Gong": {}}}]})", "scenes/bad.json",
         "/objects/0/components/Gong", "unknown component type"},
        {"unknown field", bell(R"({"colour": 1})"), "scenes/bad.json",
         "/objects/0/components/ContentBell/colour", "no field \"colour\""},
        {"wrong value type", bell(R"({"count": "three"})"), "scenes/bad.json",
         "/objects/0/components/ContentBell/count", "expected a whole number"},
        {"dangling reference", bell(R"({"target": "Nowhere"})"), "scenes/bad.json",
         "/objects/0/components/ContentBell/target", "no object \"Nowhere\""},
        {"unknown operation", bell(R"({"onRing": [{"call": "ContentBell.Toll"}]})"), "scenes/bad.json",
         "/objects/0/components/ContentBell/onRing/0/call", "no operation \"Toll\""},
        {"binding target that is no path", bell(R"({"onRing": [{"object": 5, "call": "ContentBell.Ring"}]})"),
         "scenes/bad.json", "/objects/0/components/ContentBell/onRing/0/object", "expected an object path"},
        {"unknown key of an object", R"({"objects": [{"name": "A", "colour": "red"}]})", "scenes/bad.json",
         "/objects/0/colour", "unknown key of an object"},
        {"template that contains itself", R"({"objects": [{"template": "loop"}]})", "templates/loop.json",
         "/children/0/children/0/template", "contains itself"},
        {"invalid JSON", R"({"objects": [{"name": "A",}]})", "scenes/bad.json", "line 1", "not valid JSON"},
        {"persistent child",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "persistent": true}]}]})",
         "scenes/bad.json", "/objects/0/children/0/persistent", "only a root object of a scene"},
        {"override children that are no list",
         R"({"objects": [{"template": "pair", "override": {"Inner": {"children": 3}}}]})", "scenes/bad.json",
         "/objects/0/override/Inner/children", "expected a list of objects"},
        {"unknown key of an override",
         R"({"objects": [{"template": "pair", "override": {"Inner": {"colour": 1}}}]})", "scenes/bad.json",
         "/objects/0/override/Inner/colour", "unknown key of an override"},
    };
    // The folder and its two templates serve all cases, and only scenes/bad.json is overwritten
    // each time. World and loader are made anew for each case, so nothing a failed load leaves
    // could reach the next one.
    scenetest::ContentFolder content;
    // A valid template, so that the override cases fail on the override itself and have a child
    // called Inner to aim at.
    content.Write("templates/pair.json", R"({"name": "Pair", "children": [{"name": "Inner"}]})");
    // Valid JSON whose mistake shows only when the template is expanded: building loop needs
    // Inner, which needs loop.
    content.Write("templates/loop.json",
                  R"({"name": "Loop", "children": [{"name": "Inner", "children": [{"template": "loop"}]}]})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        content.Write("scenes/bad.json", test.scene);
        engine::World world;
        engine::ContentLoader loader(world, content.Root());
        // Caught by hand because the message has to be searched afterwards. ADD_FAILURE covers the
        // load that does not throw, and the loop then goes on to the next case.
        try {
            loader.LoadScene("bad");
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(test.file), std::string::npos) << message;
            EXPECT_NE(message.find(test.place), std::string::npos) << message;
            EXPECT_NE(message.find(test.cause), std::string::npos) << message;
        }
        // Checked in either outcome. In a case such as the dangling reference the object A is well
        // formed by itself, so it too must be gone once the load has failed.
        EXPECT_TRUE(world.Roots().empty()) << "a scene that fails leaves nothing behind";
    }
}

// The order of the members matters: the loader is built from the world and the folder, so it is
// declared after both, and it is also destroyed before them.
class ContentTest : public testing::Test {
protected:
    ContentTest() : loader(world, content.Root()) {
        Trace::Clear();
        // Connects the world to the loader, so that world.LoadScene and the Scene.LoadScene
        // operation read files from this test's folder. The callback holds the fixture by pointer,
        // which works because the fixture owns the world that stores it.
        world.sceneLoader = [this](engine::World&, const std::string& name) { loader.LoadScene(name); };
    }
    scenetest::ContentFolder content;
    engine::World world;
    engine::ContentLoader loader;
};

// One raise runs seven bindings in the order of the list. Between them they cover a passed-on
// argument, fixed arguments, operations of objects and of the scene, and one binding that fails in
// the middle.
TEST_F(ContentTest, SlotsCallOperationsWithFixedOrPassedOnArguments) {
    content.Write("templates/ghost.json", R"({"name": "Ghost", "components": {"ContentWhereabouts": {}}})");
    // The first binding gives no "args" and so passes on the raised 3, while the second always
    // sends 7. Binding 5 names a template that has no file. Scene.Quit stands after it on purpose,
    // since only a binding behind the failing one can show that the rest still run.
    content.Write("scenes/tower.json", R"({"objects": [
        {"name": "Rope", "components": {"ContentBell": {"onRing": [
            {"object": "Tower", "call": "ContentBell.Ring"},
            {"object": "Tower", "call": "ContentBell.Ring", "args": [7]},
            {"object": "Lamp", "call": "Object.SetActive", "args": [false]},
            {"object": "Rubble", "call": "Object.Destroy"},
            {"object": "Tower", "call": "Object.Spawn", "args": ["ghost"]},
            {"object": "Tower", "call": "Object.Spawn", "args": ["nowhere"]},
            {"call": "Scene.Quit"}
        ]}}},
        {"name": "Tower", "position": [4, 0, 0], "components": {"ContentBell": {}}},
        {"name": "Lamp"},
        {"name": "Rubble"}
    ]})");
    world.LoadScene("tower");
    // A handle is taken before the raise because it can still be asked after the object is gone,
    // which a plain pointer could not.
    Ref<SceneObject> rubble = world.Find("Rubble")->Self();
    // No frame is running here, so Object.Destroy takes effect during the raise and the handle to
    // Rubble is already empty in the checks below.
    world.Find("Rope")->GetComponent<Bell>()->onRing.Raise(3);
    // Spawn puts the ghost where the Tower stands, at x = 4, before its creation hook runs. A
    // ghost moved there afterwards would have noted "created at 0".
    EXPECT_EQ(Trace::All(),
              (Lines{"Tower rang 3", "Tower rang 7", "Ghost created at 4", "Ghost enabled at 4"}));
    EXPECT_FALSE(world.Find("Lamp")->ActiveSelf());
    EXPECT_FALSE(rubble);
    EXPECT_TRUE(world.QuitRequested()) << "a binding that fails does not stop the ones after it";
    EXPECT_EQ(engine::log::FaultCount(), 1);
    // The fault names the slot and the position of the binding counted from 0, so onRing/5 is the
    // spawn of "nowhere".
    EXPECT_NE(engine::log::LastFault().find("onRing/5"), std::string::npos) << engine::log::LastFault();
    EXPECT_NE(engine::log::LastFault().find("templates/nowhere.json"), std::string::npos);
    // The count is not part of the fixture and would carry over into later tests, which expect
    // exactly one fault of their own.
    engine::log::ResetFaultCount();
}

TEST_F(ContentTest, SwitchingScenesKeepsPersistentObjectsAndDestroysTheRest) {
    content.Write("scenes/first.json", R"({"objects": [
        {"name": "Keeper", "persistent": true, "children": [{"name": "Lantern"}],
         "components": {"ContentBell": {"onRing": [{"call": "Scene.LoadScene", "args": ["second"]}]}}},
        {"name": "Grave", "children": [{"name": "Stone"}]}
    ]})");
    content.Write("scenes/second.json", R"({"objects": [{"name": "Chapel"}]})");
    world.LoadScene("first");
    // Keeper is made persistent by its scene file and Cat by a call, so both ways of marking an
    // object are covered.
    SceneObject& cat = world.CreateObject("Cat");
    cat.MarkPersistent();
    Ref<SceneObject> keeper = world.Find("Keeper")->Self();
    Ref<SceneObject> lantern = world.Find("Keeper/Lantern")->Self();
    Ref<SceneObject> grave = world.Find("Grave")->Self();
    Ref<SceneObject> stone = world.Find("Grave/Stone")->Self();
    // Looks for Chapel inside the callback, so the trace line records whether the new scene's
    // objects were already in place when the change was announced.
    engine::Subscription changes = world.sceneChanged.Subscribe([&](const std::string& name) {
        Trace::Add("changed to " + name + (world.Find("Chapel") ? " with" : " without") + " its objects");
    });
    bool graveAtDraw = false;
    // Raises Keeper's slot in the middle of the frame, and its binding asks for the scene
    // "second". The draw callback runs later in the same frame and notes whether Grave still
    // exists, which it must until the frame ends.
    world.systems.agents = [&](float) { keeper->GetComponent<Bell>()->onRing.Raise(1); };
    world.systems.draw = [&] { graveAtDraw = static_cast<bool>(grave); };
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(graveAtDraw) << "the scene switches at the end of the frame";
    EXPECT_EQ(world.CurrentScene(), "second");
    // Lantern carries no mark of its own and survives as a child of Keeper, just as Stone goes
    // with Grave.
    EXPECT_TRUE(keeper && lantern && Ref<SceneObject>(&cat));
    EXPECT_FALSE(grave || stone);
    EXPECT_NE(world.Find("Chapel"), nullptr);
    // The three roots are Keeper, Cat and Chapel. Lantern is not counted, being a child.
    EXPECT_EQ(world.Roots().size(), 3u);
    EXPECT_EQ(Trace::Of("changed"), (Lines{"changed to second with its objects"}));
}

TEST(ContentLoaderLife, SpawningAfterTheLoaderIsGoneFailsCleanly) {
    scenetest::ContentFolder content;
    content.Write("templates/ghost.json", R"({"name": "Ghost"})");
    engine::World world;
    // World and tower outlive the loader, whose block ends below. The first Spawn works, the
    // second finds no current loader and must throw, and the ghost made by the first stays in the
    // world.
    SceneObject& tower = world.CreateObject("Tower");
    {
        engine::ContentLoader loader(world, content.Root());
        tower.Spawn("ghost");
    }
    EXPECT_EQ(engine::ContentLoader::Current(), nullptr);
    EXPECT_THROW(tower.Spawn("ghost"), engine::EngineError);
    EXPECT_NE(world.Find("Ghost"), nullptr);
}

}  // namespace
