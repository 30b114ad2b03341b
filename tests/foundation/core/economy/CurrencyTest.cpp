// Money: spending is tested first and refused without a change, every balance change asks for a forced
// save, and sums stay within the 32-bit range.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"

namespace {

using namespace TamrokCode;
using foundationtest::FoundationTest;

// Builds a price in the currency whose amounts the tests write without a suffix, so TR(100) takes
// from the tr balance and leaves diamonds alone.
constexpr Currency TR(int amount) {
    return {CURRENCY_TYPE::TR, amount};
}
constexpr Currency Diamonds(int amount) {
    return {CURRENCY_TYPE::DIAMOND, amount};
}

class CurrencyTest : public FoundationTest {
protected:
    // All three events write into one list, so a test can check the order between different events
    // and not just that each came. The sign marks the event: + for a gain, - for a payment, ! for
    // a refusal.
    CurrencyTest() {
        increases = CurrencyEvent::OnCurrencyIncrease.Subscribe(
            [this](Currency c) { heard.push_back("+" + Text(c)); });
        decreases = CurrencyEvent::OnCurrencyDecrease.Subscribe(
            [this](Currency c) { heard.push_back("-" + Text(c)); });
        refusals = CurrencyEvent::OnCurrencyNotEnough.Subscribe(
            [this](Currency c) { heard.push_back("!" + Text(c)); });
    }
    // Adds D for diamonds and nothing for any other type, so "-120" is a payment of 120 TR and
    // "+3D" a gain of three diamonds.
    static std::string Text(Currency c) {
        return std::to_string(c.amount) + (c.currencyType == CURRENCY_TYPE::DIAMOND ? "D" : "");
    }
    // Writes the fields directly, which raises no event and asks for no save. What a test then
    // finds in heard and in saves comes from the call it makes itself.
    CurrencyManager& Balances(int tr, int diamond) {
        CurrencyManager& balances = CurrencyManager::Instance();
        balances.tr = tr;
        balances.diamond = diamond;
        return balances;
    }

    std::vector<std::string> heard;
    engine::Subscription increases, decreases, refusals;
};

TEST_F(CurrencyTest, SpendingPaysWhatTheBalanceCoversAndRefusesTheRest) {
    struct Case {
        const char* what;
        Currency cost;
        bool paid;
        int tr, diamond;
    };
    // Each row starts from 100 TR and 5 diamonds. A cost of 101 is refused and leaves 100. The
    // negative price must be refused by its sign: -50 is below any balance held here, and
    // subtracting it would raise 100 to 150.
    const Case cases[] = {
        {"exactly the balance", TR(100), true, 0, 5},
        {"one more than the balance", TR(101), false, 100, 5},
        {"nothing", TR(0), true, 100, 5},
        {"diamonds, from the diamonds only", Diamonds(5), true, 100, 0},
        {"more diamonds than held", Diamonds(6), false, 100, 5},
        {"a negative price", TR(-50), false, 100, 5},
        {"a type that is no currency", {static_cast<CURRENCY_TYPE>(7), 1}, false, 100, 5},
    };
    for (const Case& c : cases) {
        // Set again for each row, otherwise the first payment would leave 0 TR for the rows after
        // it.
        CurrencyManager& balances = Balances(100, 5);
        EXPECT_EQ(CurrencyClass::SpendCurrency(c.cost), c.paid) << c.what;
        EXPECT_EQ(balances.tr, c.tr) << c.what;
        EXPECT_EQ(balances.diamond, c.diamond) << c.what;
    }
}

TEST_F(CurrencyTest, APaymentLowersTheBalanceThenAsksForAForcedAndAnOrdinarySave) {
    Balances(300, 0);
    ASSERT_TRUE(CurrencyClass::SpendCurrency(TR(120)));
    EXPECT_EQ(heard, (std::vector<std::string>{"-120"}));
    EXPECT_EQ(saves.requests, (std::vector<SaveRequest>{SaveRequest::Forced, SaveRequest::Ordinary}));
}

TEST_F(CurrencyTest, ARefusedPaymentTellsThePlayerAndChangesNothing) {
    Toasts();
    Balances(10, 0);
    EXPECT_FALSE(CurrencyClass::SpendCurrency(TR(11)));
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), "Not Enough Money!");
    // The refusal carries the full price of 11, not the missing 1 or the 10 held.
    EXPECT_EQ(heard, (std::vector<std::string>{"!11"}));
    EXPECT_TRUE(saves.requests.empty());
}

TEST_F(CurrencyTest, GainingDiamondsReportsTheBalanceFirstAndAsksForTwoForcedSaves) {
    CurrencyManager& balances = Balances(0, 0);
    // Writes into the same list as the currency events, which is what makes "D=3" before "+3D" a
    // check of order.
    engine::Subscription changed = balances.OnDiamondChanged.Subscribe(
        [this](int balance) { heard.push_back("D=" + std::to_string(balance)); });
    CurrencyClass::AddCurrency(Diamonds(3));
    EXPECT_EQ(heard, (std::vector<std::string>{"D=3", "+3D"}));
    EXPECT_EQ(saves.Count(SaveRequest::Forced), 2);
}

TEST_F(CurrencyTest, BalancesStayWithinTheThirtyTwoBitRange) {
    CurrencyManager& balances = Balances(INT_MAX - 5, INT_MIN + 5);
    CurrencyClass::AddCurrency(TR(100));
    // Called on the manager itself, because SpendCurrency would refuse a cost the balance does not
    // cover. Both steps overshoot by 95: the sum stops at INT_MAX and the difference at INT_MIN
    // instead of wrapping round to the other sign.
    balances.DecreaseDiamond(100);
    EXPECT_EQ(balances.tr, INT_MAX);
    EXPECT_EQ(balances.diamond, INT_MIN);
}

TEST_F(CurrencyTest, LoadedBalancesRefreshEveryMoneyListenerWithAZeroGain) {
    CurrencyManager& balances = Balances(7, 7);
    balances.ApplyLoadedBalances(0, 0);
    EXPECT_EQ(balances.tr, 0);
    // Going from 7 to 0 is reported as a gain of 0, not as a loss of 7, and once in TR for both
    // balances.
    EXPECT_EQ(heard, (std::vector<std::string>{"+0"}));
    EXPECT_EQ(saves.Count(SaveRequest::Forced), 1);
}

TEST(MoneyRoundingTest, HalvesGoToTheEvenNeighbourAfterNarrowingToSinglePrecision) {
    // 2.5 and 3.5 both lie halfway, yet one goes down to 2 and the other up to 4, as each takes
    // its even neighbour. 1e12 does not fit an int and ends at the nearest limit.
    const std::pair<double, int> cases[] = {{2.5, 2},  {3.5, 4},        {-2.5, -2},
                                            {7.49, 7}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
    for (auto [value, rounded] : cases) EXPECT_EQ(RoundMoney(value), rounded) << value;
}

}  // namespace
