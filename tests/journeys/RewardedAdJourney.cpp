// A rewarded advertisement on a phone: a floating button offering a reward appears at the right edge,
// a tap on it shows the house advertisement, and watched to the end it pays the reward it showed, once.
// A second offer closed before its countdown ends pays nothing.

#include "journeys/Journey.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "services/ads/UIButtonRewardAd.h"

namespace journeys {
namespace {

constexpr const char* kStack = "Ads/Buttons/Stack";
constexpr const char* kCard = "Feedback/Panels/HouseAd";

/// The path of the first floating reward button on screen, once there is one.
std::string FirstButton(pilot::Pilot& p) {
    engine::SceneObject* stack = p.Game().GetWorld().Find(kStack);
    if (!stack) return {};
    for (engine::SceneObject* child : stack->Children())
        if (child->ActiveInHierarchy() && !child->Destroying() &&
            child->GetComponent<TamrokCode::UIButtonRewardAd>())
            return std::string(kStack) + "/" + child->Name();
    return {};
}
/// What the button offers.
TamrokCode::Currency RewardOf(pilot::Pilot& p, const std::string& button) {
    auto* offer = p.Game().GetWorld().Find(button)->GetComponent<TamrokCode::UIButtonRewardAd>();
    return offer->rewardData->reward.currencyReward;
}

int Balance(pilot::Pilot& p, TamrokCode::CURRENCY_TYPE type) {
    return p.Read(type == TamrokCode::CURRENCY_TYPE::TR ? "CurrencyManager.tr" : "CurrencyManager.diamond")
        .get<int>();
}

TEST_F(Journey, RewardedAd) {
    Begin("gameplay", "mobile");
    pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
    pilot->Wait(0.5);
    pilot->Click("InsertPlayerName/Card/Field");
    pilot->Type("Dewi");
    pilot->Click("InsertPlayerName/Card/Ok");
    pilot->Wait(0.5);

    pilot->Until([&] { return !FirstButton(*pilot).empty(); }, 45, "a floating reward button");
    pilot->Wait(0.5);
    const std::string button = FirstButton(*pilot);
    const TamrokCode::Currency reward = RewardOf(*pilot, button);
    ASSERT_GT(reward.amount, 0);
    EXPECT_FALSE(pilot->Read(button + "/Reward/Amount:UiLabel.text").get<std::string>().empty());
    Stage("offer");

    const int before = Balance(*pilot, reward.currencyType);
    pilot->Click(button);
    pilot->Until([&] { return Has(kCard); }, 2, "the advertisement");
    pilot->Wait(1);
    EXPECT_EQ(Balance(*pilot, reward.currencyType), before) << "nothing is paid before the end";
    Stage("advertisement");

    pilot->Until([&] { return !Has(kCard); }, 12, "the advertisement to end");
    pilot->Until([&] { return Balance(*pilot, reward.currencyType) == before + reward.amount; }, 2,
                 "the reward");
    Stage("rewarded");
    pilot->Wait(3);
    EXPECT_EQ(Balance(*pilot, reward.currencyType), before + reward.amount) << "one reward";

    // The next offer, closed before the countdown ends, pays nothing.
    pilot->Until([&] { return !FirstButton(*pilot).empty(); }, 45, "another floating reward button");
    pilot->Wait(0.5);
    const std::string next = FirstButton(*pilot);
    const TamrokCode::Currency nextReward = RewardOf(*pilot, next);
    const int beforeNext = Balance(*pilot, nextReward.currencyType);
    pilot->Click(next);
    pilot->Until([&] { return Has(kCard); }, 2, "the second advertisement");
    pilot->Wait(2);
    pilot->Click(std::string(kCard) + "/Card/Close");
    pilot->Until([&] { return !Has(kCard); }, 1, "the advertisement closed");
    pilot->Wait(10);
    EXPECT_EQ(Balance(*pilot, nextReward.currencyType), beforeNext);
}

}  // namespace
}  // namespace journeys
