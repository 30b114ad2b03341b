/*
 * Gives the advertising service a callback while enabled and answers each showing with whether a
 * card was opened for it. Present opens the panel first and then starts the card's countdown
 * through Show.
 */
#include "services/ads/HouseAdPresenter.h"

#include "engine/core/Random.h"
#include "foundation/ui/PanelsManager.h"
#include "services/ads/HouseAdCard.h"

namespace TamrokCode {

void HouseAdPresenter::Describe(engine::Schema<HouseAdPresenter>& schema) {
    schema.Field("cardTemplate", &HouseAdPresenter::cardTemplate);
}

void HouseAdPresenter::OnEnable() {
    engine::online::AdService* service = engine::online::AdService::Current();
    if (!service) return;
    // The callback looks the presenter up through a Ref, so a call that comes after it is gone
    // answers false.
    engine::Ref<HouseAdPresenter> self(this);
    installation_ = service->InstallPresenter([self](const engine::online::AdShowing& showing) {
        HouseAdPresenter* presenter = self.Get();
        return presenter && presenter->Present(showing);
    });
}

void HouseAdPresenter::OnDisable() {
    installation_ = {};
}

bool HouseAdPresenter::Present(const engine::online::AdShowing& showing) {
    const HouseAdCard* source = cardTemplate.Get();
    if (!source) return false;
    auto* card = dynamic_cast<HouseAdCard*>(PanelsManager::Instance().OpenPanel(cardTemplate.Get()));
    if (!card) return false;
    // The upper bound is at least 1, so a template without creatives does not ask for an empty
    // range.
    card->Show(showing, GetRandom().Range(0, std::max<int>(1, static_cast<int>(source->creatives.size()))));
    return true;
}

}  // namespace TamrokCode
