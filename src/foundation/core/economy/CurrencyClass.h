#pragma once
// The only way money is added or spent, and the game-wide money events.

#include "engine/core/Event.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

/// Game-wide money events, each with the amount concerned.
class CurrencyEvent {
public:
    /// Money was gained.
    static inline engine::Event<Currency> OnCurrencyIncrease;
    /// Money was spent.
    static inline engine::Event<Currency> OnCurrencyDecrease;
    /// A spend was refused for lack of money.
    static inline engine::Event<Currency> OnCurrencyNotEnough;

    static void IncreaseCurrency(Currency gain) { OnCurrencyIncrease.Raise(gain); }
    static void DecreaseCurrency(Currency cost) { OnCurrencyDecrease.Raise(cost); }
    static void CurrencyNotEnough(Currency cost) { OnCurrencyNotEnough.Raise(cost); }
};

/// The door through which all money is added and spent.
class CurrencyClass {
public:
    /// Adds to the balance, then raises the increase event.
    static void AddCurrency(Currency gain);
    /// Lowers the balance without any test, then raises the decrease event; SpendCurrency is the way
    /// to pay for anything.
    static void DecreaseCurrency(Currency cost);
    /// Pays `cost` when the balance allows: the balance goes down, the coin sound plays and a save is
    /// asked for. Otherwise the player is told "Not Enough Money!" and nothing changes. A negative price
    /// is refused without a word to the player: it would pay the buyer.
    static bool SpendCurrency(Currency cost);
    /// The balance of the cost's type covers it; false for a type that is no currency.
    static bool IsPlayerCurrencyEnough(Currency cost);
    static int GetCurrentTRAmount();
    static bool IsCurrencyTRType(Currency currency) { return currency.currencyType == CURRENCY_TYPE::TR; }
};

}  // namespace TamrokCode
