/*
 * Fills a card from an item, an owned record, an amount of money or a reward; the overloads of Set
 * reduce each source to an item, a currency or the empty card. For an item, a picture drawn from a
 * model is tried first and the icon glyph is the fallback, so at most one of the two is shown.
 * Widgets the card lacks are skipped. The stored item follows the item calls and SetEmpty, while
 * money leaves it alone.
 */
#include "foundation/ui/UIItemCard.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/ModelPicture.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/core/economy/StringFormatClass.h"
#include "foundation/core/feedback/TRIcon.h"
#include "foundation/ui/UIRarity.h"

namespace TamrokCode {

namespace {
void SetLabel(const engine::Ref<engine::ui::UiLabel>& label, const std::string& text) {
    if (engine::ui::UiLabel* l = label.Get()) l->SetText(text);
}
/// What an item is drawn from: its icon when that names a model, else the first model or figure of
/// the template it is seen as (a skin's model, a picked or laid flower, the model held in the hand, a
/// vehicle, a worker); neither when it has no such template.
struct PictureSource {
    const engine::render::Model* model = nullptr;
    const engine::render::SkinnedModel* figure = nullptr;
    // Either pointer is enough for a picture; PictureOf fills at most one of them.
    explicit operator bool() const { return model || figure; }
};

// Tries the icon as the name of a model, then picks a template name by the item's concrete class.
// An item of none of these classes, or one whose own template name is empty, falls back to
// modelInHandObject. Without a name or a current loader the result is empty, and the card shows
// the glyph instead.
PictureSource PictureOf(const ItemData& item) {
    if (auto* model = engine::Assets::Get().Find<engine::render::Model>(item.icon)) return {model, nullptr};
    std::string shown;
    if (auto* skin = dynamic_cast<const ItemData_Skin*>(&item)) shown = skin->skinModel;
    if (auto* flower = dynamic_cast<const ItemData_Bunga*>(&item))
        shown = !flower->templateModelPetikBunga.empty() ? flower->templateModelPetikBunga
                                                         : flower->templateBunga;
    if (auto* vehicle = dynamic_cast<const ItemData_Vehicle*>(&item)) shown = vehicle->car;
    if (auto* worker = dynamic_cast<const ItemData_Worker*>(&item)) shown = worker->templateWorker;
    if (shown.empty()) shown = item.modelInHandObject;
    engine::ContentLoader* loader = engine::ContentLoader::Current();
    if (shown.empty() || !loader) return {};
    try {
        // A template that cannot be had raises ContentError; the catch below turns it into a
        // warning and an empty result, so one bad item does not stop the card from being filled.
        const engine::SceneObject& prototype = loader->Template(shown);
        // The first mesh found decides: if its model reference is empty the result is empty too,
        // and no skinned figure is looked for.
        if (const auto* mesh = prototype.GetComponentInChildren<engine::render::MeshRenderer>(true))
            return {mesh->model.Get(), nullptr};
        if (const auto* body = prototype.GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true))
            return {nullptr, body->model.Get()};
        return {};
    } catch (const engine::ContentError& error) {
        engine::log::Warn("\"{}\" has no picture: {}", item.itemID, error.what());
        return {};
    }
}

/// How far from a whole number a value may lie and still be written as one (a percentage made from a
/// float fraction lands just beside it).
constexpr float kWholeTolerance = 1e-3f;

/// A skin's value as the selected language writes it: whole numbers in grouped thousands ("12.500"),
/// others with one decimal ("1,6").
std::string Number(float value) {
    // 109.9999 lies within the tolerance of 110 and is written as a whole number, while 1.6 is 0.4
    // away from 2 and keeps one decimal. The rounded value has to fit an int.
    const float whole = std::round(value);
    if (std::abs(value - whole) < kWholeTolerance)
        return NumberFormatter::FormatNumber(static_cast<int>(whole));
    return NumberFormatter::FormatFloat(value, 1);
}
}  // namespace

void UIItemCard::Describe(engine::Schema<UIItemCard>& schema) {
    schema.Field("isEditorSetOnly", &UIItemCard::isEditorSetOnly)
        .Field("itemData", &UIItemCard::itemData)
        .Field("imgIconItem", &UIItemCard::imgIconItem)
        .Field("imgPictureItem", &UIItemCard::imgPictureItem)
        .Field("textItemName", &UIItemCard::textItemName)
        .Field("textItemDesc", &UIItemCard::textItemDesc)
        .Field("rarityStar", &UIItemCard::rarityStar)
        .Operation("SetEmpty", &UIItemCard::SetEmpty);
}

// A card filled by code starts out empty instead of showing what its content holds. An item set
// before this runs is wiped as well, unless isEditorSetOnly is true.
void UIItemCard::OnCreate() {
    if (!isEditorSetOnly) SetEmpty();
}

// An empty glyph hides the icon's object and leaves its last glyph and style in place; any other
// glyph shows the object again.
void UIItemCard::ShowIcon(const std::string& glyph, const std::string& style) {
    engine::ui::UiIcon* icon = imgIconItem.Get();
    if (!icon) return;
    icon->Object().SetActive(!glyph.empty());
    if (glyph.empty()) return;
    icon->SetIcon(glyph);
    icon->style = style;
}

void UIItemCard::Set(const ItemData* item) {
    itemData = engine::AssetRef<ItemData>(item);
    if (!item) {
        SetEmpty();
        return;
    }
    // Showing money hides the rarity object, so an item has to switch it on again.
    if (UIRarity* rarity = rarityStar.Get()) rarity->Object().SetActive(true);
    // The picture goes first because its result decides whether the glyph is needed; when there is
    // a picture, the empty glyph hides the icon.
    if (!ShowPicture(item))
        ShowIcon(TRIcon::GetItemIcon(*item), "icon");
    else
        ShowIcon("", "icon");
    SetLabel(textItemName, item->GetName());
    if (textItemDesc) {
        std::string desc = item->GetDesc();
        if (auto* skin = dynamic_cast<const ItemData_Skin*>(item)) desc += "\n" + ShowLocalizedText(*skin);
        SetLabel(textItemDesc, desc);
    }
    SetRarity(item->GetRarity());
}

// Only the record's item is passed on; its amount is not shown here.
void UIItemCard::Set(const ItemDataStatus& status) {
    if (const ItemData* item = status.data())
        Set(item);
    else
        SetEmpty();
}

// GetItemData goes on returning the earlier item while money is shown, so it does not tell what
// the card displays. An unknown currency type empties the card, and that does clear the item.
void UIItemCard::Set(Currency currency) {
    if (!currency.IsKnownType()) {
        SetEmpty();
        return;
    }
    if (UIRarity* rarity = rarityStar.Get()) rarity->Object().SetActive(false);
    // Hides the picture of an earlier item, which would otherwise stay beside the currency's icon.
    ShowPicture(nullptr);
    ShowIcon(TRIcon::GetCurrencyIcon(currency), TRIcon::GetCurrencyIconStyle(currency));
    // The amount is the card's name; a description repeating it under the name says nothing more.
    SetLabel(textItemName, StringFormatClass::GetCurrencyString(currency));
    SetLabel(textItemDesc, "");
}

void UIItemCard::Set(const RewardData& reward) {
    switch (reward.rewardType) {
        case REWARD_TYPE::CURRENCY:
            Set(reward.currencyReward);
            return;
        case REWARD_TYPE::ITEM:
            // An empty item reference leaves the card as it was, unlike Set with a null item,
            // which empties it.
            if (reward.itemReward) Set(reward.itemReward.Get());
            return;
    }
}

// A null item hides the picture and clears its sources. Without a picture widget the answer is
// false before any template is looked up, so such a card uses the glyph.
bool UIItemCard::ShowPicture(const ItemData* item) {
    engine::ui::ModelPicture* picture = imgPictureItem.Get();
    if (!picture) return false;
    const PictureSource source = item ? PictureOf(*item) : PictureSource{};
    picture->Object().SetActive(static_cast<bool>(source));
    // Both sources are assigned on each call, since the unused one is null: an item drawn as a
    // figure thereby clears the model left by the item before it.
    picture->model = engine::AssetRef<engine::render::Model>(source.model);
    picture->figure = engine::AssetRef<engine::render::SkinnedModel>(source.figure);
    return static_cast<bool>(source);
}

// Clears the stars and the rarity word but not the active flag of the rarity object, so a card
// emptied after showing money keeps that object hidden until the next item.
void UIItemCard::SetEmpty() {
    itemData = {};
    ShowPicture(nullptr);
    ShowIcon("", "icon");
    SetLabel(textItemName, "");
    SetLabel(textItemDesc, "");
    SetRarityEmpty();
}

void UIItemCard::SetRarity(ITEM_RARITY rarity) {
    if (UIRarity* widget = rarityStar.Get()) widget->SetRarity(rarity);
}

void UIItemCard::SetRarityEmpty() {
    if (UIRarity* widget = rarityStar.Get()) widget->SetRarityEmpty();
}

// The order of the checks matters: ItemData_Skin_PallPerson is recognised by its class before
// skinType is looked at. These first two forms show one value, while a PLAYER_CHARACTER skin shows
// both variables and ignores descVar.
std::string UIItemCard::ShowLocalizedText(const ItemData_Skin& skin) {
    // A descVar that names neither variable gives 0.
    const float value = skin.descVar == DescriptionVariable::VARIABLE_1   ? skin.variable1
                        : skin.descVar == DescriptionVariable::VARIABLE_2 ? skin.variable2
                                                                          : 0.0f;
    if (dynamic_cast<const ItemData_Skin_PallPerson*>(&skin))
        return UIText("Kecepatan Pallbearer") + "<color=green> " + Number(value) + "</color>";
    if (skin.skinType != SKIN_TYPE::PLAYER_CHARACTER)
        return UIText("Menambah nilai kuburan") + "<color=green> +" + Number(value) + "</color>";
    const engine::text::LocalizedString carry{"Item Description", "Kecepatan Bawa Jenazah:"};
    const engine::text::LocalizedString dig{"Item Description", "Kecepatan Gali Kuburan:"};
    // Here the variables are fractions written as percentages: a variable1 of 1.25 is shown as
    // 125%.
    return LocalizedText(carry, "Kecepatan Bawa Jenazah:") + "<color=green> " + Number(skin.variable1 * 100) +
           "%</color>\n" + LocalizedText(dig, "Kecepatan Gali Kuburan:") + "<color=green> " +
           Number(skin.variable2 * 100) + "%</color>\n";
}

}  // namespace TamrokCode
