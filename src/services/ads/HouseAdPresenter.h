#pragma once

#include "engine/online/AdService.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

class HouseAdCard;

/// Draws the advertising service's showings while enabled: each one opens a house advertisement card
/// from `cardTemplate` as a panel, with a creative drawn at random.
class HouseAdPresenter : public engine::Component {
public:
    static void Describe(engine::Schema<HouseAdPresenter>& schema);
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<HouseAdCard> cardTemplate;

private:
    bool Present(const engine::online::AdShowing& showing);

    engine::online::AdPresenterInstallation installation_;
};

}  // namespace TamrokCode
