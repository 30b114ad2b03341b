#pragma once

#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

/// Holds the two money balances. Every change goes through CurrencyClass, and every change the currency
/// events report asks for a forced save.
class CurrencyManager : public TRSingleton<CurrencyManager> {
public:
    static void Describe(engine::Schema<CurrencyManager>& schema);
    void OnCreate() override;

    void AddTR(int amount);
    /// Also asks for a forced save of its own.
    void AddDiamond(int amount);
    void DecreaseTR(int amount);
    void DecreaseDiamond(int amount);
    /// Adds to the balance of the currency's type; a type that is no currency changes nothing.
    void AddCurrency(Currency gain);
    void DecreaseCurrency(Currency cost);
    /// Copies both balances from another manager, then reports diamonds, then soft currency.
    void LoadInitialization(engine::Ref<CurrencyManager> source);
    /// Takes the balances of a loaded game: both change events, then a zero gain of soft currency so
    /// that every money listener refreshes (and a forced save is asked for).
    void ApplyLoadedBalances(int loadedTR, int loadedDiamond);

    /// The soft-currency balance; the scene's value is the starting balance of a new game.
    int tr = 0;
    int diamond = 0;
    engine::EventSlot<int> OnTRChanged;
    engine::EventSlot<int> OnDiamondChanged;

private:
    engine::Subscription savesOnIncrease_;
    engine::Subscription savesOnDecrease_;
};

}  // namespace TamrokCode
