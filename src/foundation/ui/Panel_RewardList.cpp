/*
 * Shows one card per reward, using the authored cards first and copies of the template after them.
 * OnCreate hides the authored cards, so those that Set does not fill stay out of sight.
 */
#include "foundation/ui/Panel_RewardList.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "foundation/ui/PopUp_RewardCard.h"

namespace TamrokCode {

void Panel_RewardList::Describe(engine::Schema<Panel_RewardList>& schema) {
    schema.Base<PanelBase>()
        .Field("contentSizeFitter", &Panel_RewardList::contentSizeFitter)
        .Field("templatePopUp_RewardCard", &Panel_RewardList::templatePopUp_RewardCard)
        .Field("defaultRewardCards", &Panel_RewardList::defaultRewardCards);
}

void Panel_RewardList::OnCreate() {
    for (const engine::Ref<PopUp_RewardCard>& card : defaultRewardCards)
        if (PopUp_RewardCard* c = card.Get()) c->Object().SetActive(false);
}

bool Panel_RewardList::IsFitterOn() const {
    const engine::ui::UiRect* fitter = contentSizeFitter.Get();
    return fitter && fitter->fit != engine::ui::Fit::None;
}

void Panel_RewardList::Set(const std::vector<RewardData>& rewards) {
    // Five rewards give Fit::Width and four give Fit::None; IsFitterOn reads this choice back.
    if (engine::ui::UiRect* fitter = contentSizeFitter.Get())
        fitter->fit = rewards.size() > 4 ? engine::ui::Fit::Width : engine::ui::Fit::None;
    // Copies go under the parent of the first authored card, so they join the same row; without
    // that card they go under the panel itself.
    PopUp_RewardCard* first = defaultRewardCards.empty() ? nullptr : defaultRewardCards.front().Get();
    engine::SceneObject* row = first ? first->Object().Parent() : &Object();
    for (size_t i = 0; i < rewards.size(); ++i) {
        // With 3 authored cards and 5 rewards, indices 0 to 2 use those cards and 3 and 4 spawn
        // copies. An absent reference in the list is replaced by a copy too.
        PopUp_RewardCard* card = i < defaultRewardCards.size() ? defaultRewardCards[i].Get() : nullptr;
        if (!card) {
            PopUp_RewardCard* shape = templatePopUp_RewardCard.Get();
            if (!shape) break;
            card = TransformClass::Spawn(shape->Object(), row).GetComponent<PopUp_RewardCard>();
        }
        card->Object().SetActive(true);
        card->Set(rewards[i]);
        popUpCards.emplace_back(card);
    }
}

}  // namespace TamrokCode
