// Widgets: the owned-item card, the money card, the typewriter, the distance guide and the slider pin.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ModelPicture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScene.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "foundation/ui/ShippedLook.h"
#include "foundation/ui/TypingEffect.h"
#include "foundation/ui/UIGuideDistance.h"
#include "foundation/ui/UIItemCardStatus.h"
#include "foundation/ui/UISnapToSlider.h"

namespace {

using namespace TamrokCode;

class WidgetsTest : public foundationtest::FoundationTest {
protected:
    WidgetsTest() { foundationtest::LoadShippedContent({"ui"}); }

    engine::ui::UiLabel& Label(const std::string& name, engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent).AddComponent<engine::ui::UiLabel>();
    }
    template <typename T>
    static engine::Ref<T> RefTo(T& target) {
        return engine::Ref<T>(&target);
    }
};

TEST_F(WidgetsTest, AnOwnedCardShowsItsItemAndAmountAndEmptiesWhole) {
    const ItemData& melati = Flower("melati");
    engine::SceneObject& object = world.CreateObject("Owned");
    auto& owned = object.AddComponent<UIItemCardStatus>();
    auto& card = world.CreateObject("Card", &object).AddComponent<UIItemCard>();
    card.textItemName = RefTo(Label("Name", &card.Object()));
    card.textItemDesc = RefTo(Label("Desc", &card.Object()));
    owned.uiItemCard = RefTo(card);
    owned.textAmount = RefTo(Label("Amount", &object));
    owned.textAmount->Object().SetActive(false);

    ItemDataStatus status;
    status.SetData(&melati);
    status.amount = 1234;
    owned.Set(status);
    EXPECT_EQ(card.GetItemData(), &melati);
    EXPECT_EQ(card.textItemName->Text(), melati.GetName());
    EXPECT_TRUE(owned.textAmount->Object().ActiveSelf());
    EXPECT_EQ(owned.textAmount->Text(), "1.234");
    EXPECT_EQ(owned.currentItemStatus.itemID, "melati");

    owned.SetEmpty();
    EXPECT_EQ(card.GetItemData(), nullptr);
    EXPECT_EQ(card.textItemName->Text(), "");
    EXPECT_FALSE(owned.textAmount->Object().ActiveSelf());
    EXPECT_EQ(owned.currentItemStatus.itemID, "");
    EXPECT_EQ(owned.currentItemStatus.amount, 0);
}

TEST_F(WidgetsTest, AMoneyCardNamesItsAmountOnceWithItsIconInPlaceOfTheLastItemsPicture) {
    engine::SceneObject& object = world.CreateObject("Card");
    auto& card = object.AddComponent<UIItemCard>();
    card.textItemName = RefTo(Label("Name", &object));
    card.textItemDesc = RefTo(Label("Desc", &object));
    card.imgIconItem = RefTo(world.CreateObject("Icon", &object).AddComponent<engine::ui::UiIcon>());
    card.imgPictureItem =
        RefTo(world.CreateObject("Picture", &object).AddComponent<engine::ui::ModelPicture>());
    card.Set(&Flower("melati"));
    ASSERT_EQ(card.textItemName->Text(), "melati");
    // Whatever the item before was drawn with, the money shows its own glyph.
    card.imgPictureItem->Object().SetActive(true);
    card.imgIconItem->Object().SetActive(false);

    card.Set(Currency{CURRENCY_TYPE::TR, 5000});
    EXPECT_EQ(card.textItemName->Text(), "TR5.000");
    EXPECT_EQ(card.textItemDesc->Text(), "");
    EXPECT_FALSE(card.imgPictureItem->Object().ActiveSelf());
    EXPECT_TRUE(card.imgIconItem->Object().ActiveSelf());
}

TEST_F(WidgetsTest, ASkinCardWritesItsValueAsTheLanguageWritesNumbers) {
    struct Row {
        const char* type;
        const char* skinType;
        const char* value;
        const char* shown;
    };
    const Row rows[] = {{"ItemData_Skin", "LAHAT_NISAN", "12500", "+12.500"},
                        {"ItemData_Skin_PallPerson", "PALL_PERSON", "2.1", " 2,1"},
                        {"ItemData_Skin", "PLAYER_CHARACTER", "1.15", " 115%"}};
    auto& card = world.CreateObject("Card").AddComponent<UIItemCard>();
    card.textItemDesc = RefTo(Label("Desc", &card.Object()));
    for (const Row& row : rows) {
        const std::string id = std::string("skin_") + row.skinType;
        const auto& skin =
            Asset<ItemData>("data/items/" + id, std::string(R"({"type": ")") + row.type +
                                                    R"(", "itemID": ")" + id + R"(", "skinType": ")" +
                                                    row.skinType + R"(", "variable1": )" + row.value + "}");
        card.Set(&skin);
        EXPECT_NE(card.textItemDesc->Text().find(std::string(row.shown) + "<"), std::string::npos)
            << row.type << " " << row.value << ": " << card.textItemDesc->Text();
    }
}

TEST_F(WidgetsTest, TypingShowsACharacterPerWaitAndANewTextRestartsFromEmpty) {
    constexpr float kStep = 0.125f;
    auto& typing = world.CreateObject("Bubble").AddComponent<TypingEffect>();
    typing.textComponent = RefTo(Label("Text", &typing.Object()));
    typing.typingSpeed = kStep;
    engine::ui::UiLabel& label = *typing.textComponent;

    typing.SetText("Halo, <b>Pak</b>");
    EXPECT_EQ(label.Text(), "H");
    Frames(3, kStep);
    EXPECT_EQ(label.Text(), "Halo");

    typing.SetText("Sé");
    EXPECT_EQ(label.Text(), "S");
    Frames(1, kStep);
    EXPECT_EQ(label.Text(), "Sé") << "a character of two bytes arrives whole";
    EXPECT_TRUE(typing.IsTyping()) << "the wait after the last character still runs";
    Frames(20, kStep);
    EXPECT_EQ(label.Text(), "Sé") << "the earlier text never completes";
    EXPECT_FALSE(typing.IsTyping());

    typing.SetText("");
    EXPECT_EQ(label.Text(), "");
    EXPECT_FALSE(typing.IsTyping());
}

TEST_F(WidgetsTest, AGuideShowsTheDistanceAndPointsLevelUntilStopped) {
    engine::SceneObject& guideObject = world.CreateObject("Guide");
    auto& guide = guideObject.AddComponent<UIGuideDistance>();
    guide.textDistance = RefTo(Label("Distance", &guideObject));
    engine::SceneObject& arrow = world.CreateObject("Arrow");
    guide.arrowTransform = RefTo(arrow);
    engine::SceneObject& warning = world.CreateObject("Warning", &guideObject);
    guide.warningNoLahat = RefTo(warning);
    guideObject.SetActive(false);

    engine::SceneObject& grave = world.CreateObject("Grave");
    grave.SetPosition({12, 5, 0});
    auto& player = world.CreateObject("Player").AddComponent<Player::PlayerManager>();
    player.Object().SetPosition({0, 0, 0});

    guide.SetGuideDistance(RefTo(grave), {}, true);
    EXPECT_TRUE(guideObject.ActiveSelf());
    Frames(1);
    EXPECT_EQ(guide.textDistance->Text(), "13m");
    const engine::Vec3 forward = arrow.Forward();
    EXPECT_NEAR(forward.y, 0, 1e-5f) << "the arrow stays level";
    EXPECT_NEAR(forward.x, 1, 1e-5f);

    guide.SetGuideWarningNoLahat();
    EXPECT_TRUE(warning.ActiveSelf());
    guide.StopGuide();
    EXPECT_FALSE(guideObject.ActiveSelf());
    EXPECT_FALSE(warning.ActiveSelf());
    EXPECT_FALSE(guide.hasSet);

    engine::SceneObject& coffin = world.CreateObject("Coffin");
    coffin.SetPosition({12, 5, 0});
    guide.SetGuideDistance(RefTo(grave), RefTo(coffin), false);
    Frames(1);
    EXPECT_EQ(guide.textDistance->Text(), "0m");
    EXPECT_NEAR(glm::length(arrow.Forward() - forward), 0, 1e-5f) << "no way to point: the arrow is left";
}

TEST(UISnapToSliderTest, ThePinnedRectangleSitsOnTheHandleWhereverItsParentIs) {
    TamrokCode::RegisterFoundationUiTypes();
    uitest::UiScene scene({1280, 720});
    scene.Load(uitest::Canvas(R"([
        {"name": "Track", "components": {"UiRect": {"anchor": "center", "size": [800, 40]}}, "children": [
            {"name": "Handle", "components": {"UiRect": {"anchorMin": [0.3, 0.5], "anchorMax": [0.3, 0.5],
                                                         "size": [40, 40]}}}]},
        {"name": "Card", "components": {"UiRect": {"anchor": "topLeft", "offset": [100, -80], "size": [500, 300]}},
         "children": [
            {"name": "Bubble", "components": {"UiRect": {"anchor": "bottom", "pivot": [0.5, 0], "size": [90, 30]}}}]},
        {"name": "Pin", "components": {"UISnapToSlider": {}}}])"));
    auto& pin = scene.Get<UISnapToSlider>("Canvas/Pin");
    auto& handle = scene.Get<engine::ui::UiRect>("Canvas/Track/Handle");
    auto& bubble = scene.Get<engine::ui::UiRect>("Canvas/Card/Bubble");
    pin.target = engine::Ref<engine::ui::UiRect>(&handle);

    for (float along : {0.3f, 0.85f}) {
        handle.anchorMin = handle.anchorMax = {along, 0.5f};
        scene.Frame();
        pin.SetPositionBasedOnWorldRect(engine::Ref<engine::ui::UiRect>(&bubble));
        scene.Frame();
        const engine::Vec2 gap = bubble.Area().At(bubble.Pivot()) - handle.Area().At(handle.Pivot());
        EXPECT_NEAR(glm::length(gap), 0, 1e-3f) << along;
    }
}

}  // namespace
