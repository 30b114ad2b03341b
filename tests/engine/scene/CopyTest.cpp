// Copies: references that lead inside the source lead into each copy, references to the rest of the
// scene stay, whether the copy is made from an object in code or from a content template.

#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/scene/Content.h"
#include "engine/scene/World.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Holds every form of reference that a copy has to sort out: to an object, to a component, in a
// list, and as the target of a binding. The counter pokes is left out of Describe and serves only
// to show which lamp a binding reached.
class Link : public engine::Component {
public:
    static void Describe(engine::Schema<Link>& schema) {
        schema.Field("inside", &Link::inside)
            .Field("outside", &Link::outside)
            .Field("partner", &Link::partner)
            .Field("chain", &Link::chain)
            .Event("onPoke", &Link::onPoke)
            .Operation("Poke", &Link::Poke);
    }
    void Poke() { ++pokes; }

    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    Ref<Link> partner;
    std::vector<Ref<SceneObject>> chain;
    engine::EventSlot<> onPoke;
    int pokes = 0;
};

[[maybe_unused]] const bool kRegistered = [] {
    engine::TypeRegistry::Get().Register<Link>("CopyLink");
    return true;
}();

/// Checks a copy of the grave: its link leads to its own stone and lamp, and to the gate outside.
void ExpectLinkedWithin(SceneObject& grave, SceneObject& gate) {
    SCOPED_TRACE(grave.Name());
    SceneObject* stone = grave.Find("Stone");
    SceneObject* lamp = grave.Find("Lamp");
    // An ASSERT leaves only this function, not the test that called it. It is needed because the
    // lines below dereference the lamp.
    ASSERT_TRUE(stone && lamp);
    Link& link = *grave.GetComponent<Link>();
    Link* lampLink = lamp->GetComponent<Link>();
    EXPECT_EQ(link.inside.Get(), stone);
    EXPECT_EQ(link.outside.Get(), &gate);
    EXPECT_EQ(link.partner.Get(), lampLink);
    // The size is asserted before the elements are read, since indexing past the end of a shorter
    // list would be undefined.
    ASSERT_EQ(link.chain.size(), 3u);
    EXPECT_EQ(link.chain[0].Get(), stone);
    EXPECT_EQ(link.chain[1].Get(), lamp);
    EXPECT_EQ(link.chain[2].Get(), &gate);
    // Compared with the count before the raise and not with a fixed number, so the helper can be
    // used on any lamp whatever its history.
    const int before = lampLink->pokes;
    link.onPoke.Raise();
    EXPECT_EQ(lampLink->pokes, before + 1) << "the binding calls this copy's lamp";
}

TEST(Copy, InstantiatingAnInactiveObjectLeadsReferencesIntoEachCopy) {
    engine::World world;
    SceneObject& gate = world.CreateObject("Gate");
    SceneObject& grave = world.CreateObject("Grave");
    // The copies inherit this state, yet the bindings still have to work: ExpectLinkedWithin
    // raises onPoke on the inactive copies and expects their lamps to count it.
    grave.SetActive(false);
    SceneObject& stone = world.CreateObject("Stone", &grave);
    SceneObject& lamp = world.CreateObject("Lamp", &grave);
    Link& lampLink = lamp.AddComponent<Link>();
    Link& link = grave.AddComponent<Link>();
    link.inside = stone.Self();
    link.outside = gate.Self();
    link.partner = &lampLink;
    link.chain = {stone.Self(), lamp.Self(), gate.Self()};
    // A binding put together in code. The type is set first because the operation is looked up
    // through it, and passArguments is off because onPoke carries nothing.
    engine::Binding poke;
    poke.target = lamp.Self();
    poke.type = &engine::TypeOf<Link>();
    poke.operation = poke.type->FindOperation("Poke");
    poke.passArguments = false;
    link.onPoke.AddBinding(poke);

    SceneObject& first = world.Instantiate(grave);
    // This copy goes under the very object that "outside" refers to. Gate is still not part of the
    // source, so the reference must lead to the same Gate and the new parent must make no
    // difference.
    SceneObject& second = world.Instantiate(grave, &gate);
    EXPECT_FALSE(first.ActiveSelf()) << "a copy of an inactive object is inactive";
    ExpectLinkedWithin(first, gate);
    ExpectLinkedWithin(second, gate);
    // The source is checked last and pokes its own lamp once. Had the binding of either copy still
    // led to the source's lamp, the count below would be higher than 1.
    ExpectLinkedWithin(grave, gate);
    EXPECT_EQ(lampLink.pokes, 1) << "the source's lamp was poked only through the source";
}

TEST(Copy, ACopyMadeUnderItsOwnSourceCopiesTheSourceAsItWas) {
    engine::World world;
    SceneObject& grave = world.CreateObject("Grave");
    Link& link = grave.AddComponent<Link>();
    link.inside = world.CreateObject("Stone", &grave).Self();
    world.CreateObject("Lamp", &grave);
    // The copy becomes a child of the object being copied. If the children were walked while the
    // copy is already among them, it would take itself in as well.
    SceneObject& copy = world.Instantiate(grave, &grave);
    // Stone, Lamp and the copy make three, while the copy has only Stone and Lamp. With both
    // graves that is 3 + 3 = 6 objects in the world.
    ASSERT_EQ(grave.Children().size(), 3u);
    EXPECT_EQ(grave.Children()[2], &copy);
    ASSERT_EQ(copy.Children().size(), 2u);
    EXPECT_EQ(copy.GetComponent<Link>()->inside.Get(), copy.Find("Stone"));
    EXPECT_EQ(world.ObjectCount(), 6u);
}

TEST(Copy, ContentTemplatesLeadReferencesIntoEachCopy) {
    scenetest::ContentFolder content;
    // A plain path such as "Stone" is looked up from the object that holds the component, and one
    // with a leading slash from the roots of the scene. Gate is not in the template at all, so
    // "/Gate" can only be met in the scene that uses it.
    content.Write("templates/grave.json", R"({
        "name": "Grave",
        "components": {"CopyLink": {
            "inside": "Stone", "outside": "/Gate", "partner": "Lamp", "chain": ["Stone", "Lamp", "/Gate"],
            "onPoke": [{"object": "Lamp", "call": "CopyLink.Poke"}]
        }},
        "children": [{"name": "Stone"}, {"name": "Lamp", "components": {"CopyLink": {}}}]
    })");
    // Gate is listed once and shared by both graves. Each grave replaces the template's name, so
    // the two can be found separately below.
    content.Write("scenes/yard.json", R"({"objects": [
        {"name": "Gate"},
        {"name": "Grave A", "template": "grave"},
        {"name": "Grave B", "template": "grave", "position": [2, 0, 0]}
    ]})");
    engine::World world;
    engine::ContentLoader loader(world, content.Root());
    loader.LoadScene("yard");
    SceneObject& gate = *world.Find("Gate");
    // Copies come from the prototype built on first use: the file is not read again.
    content.Write("templates/grave.json", "not JSON");
    // The template file no longer parses at this point, so this call succeeds only if the
    // prototype is reused.
    SceneObject& spawned = loader.Instantiate("grave");
    ExpectLinkedWithin(*world.Find("Grave A"), gate);
    ExpectLinkedWithin(*world.Find("Grave B"), gate);
    ExpectLinkedWithin(spawned, gate);
    // Gate, Grave A, Grave B and the spawned grave. A fifth root would be the prototype showing up
    // in the scene.
    EXPECT_EQ(world.Roots().size(), 4u) << "the template's prototype is not part of the scene";
}

TEST(Copy, ATemplateBasedOnAnotherStaysOutOfTheScene) {
    scenetest::ContentFolder content;
    content.Write("templates/grave.json", R"({"name": "Grave", "children": [{"name": "Stone"}]})");
    // Built on grave, so preparing this template involves a second one, and neither may appear
    // among the roots.
    content.Write("templates/tall.json", R"({"template": "grave", "name": "Tall", "scale": 2})");
    engine::World world;
    engine::ContentLoader loader(world, content.Root());
    SceneObject& tall = loader.Template("tall");
    // Kept as a handle so that the last check can tell a surviving prototype from one that was
    // dropped and built again: the old handle would then be empty.
    Ref<SceneObject> prototype = tall.Self();
    EXPECT_TRUE(world.Roots().empty());
    EXPECT_EQ(world.FindPrototype("Tall"), &tall);
    SceneObject& copy = loader.Instantiate("tall");
    // The prototype stays out of the scene, but a copy of it has to be active, down to the child
    // that came from the grave template.
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_TRUE(copy.Find("Stone")->ActiveInHierarchy());
    EXPECT_EQ(world.Roots().size(), 1u);
    world.LoadScene("");
    EXPECT_EQ(prototype.Get(), &loader.Template("tall")) << "loading a scene keeps the prototypes";
}

}  // namespace
