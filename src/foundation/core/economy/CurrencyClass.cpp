/*
 * Pairs each balance change in CurrencyManager with a game-wide event, the balance first so that
 * listeners read the new amount. SpendCurrency puts tests in front of that pair, and a sound and a
 * save behind it.
 */
#include "foundation/core/economy/CurrencyClass.h"

#include "engine/core/Log.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/SfxManager.h"

namespace TamrokCode {

void CurrencyClass::AddCurrency(Currency gain) {
    CurrencyManager::Instance().AddCurrency(gain);
    CurrencyEvent::IncreaseCurrency(gain);
}

void CurrencyClass::DecreaseCurrency(Currency cost) {
    CurrencyManager::Instance().DecreaseCurrency(cost);
    CurrencyEvent::DecreaseCurrency(cost);
}

bool CurrencyClass::SpendCurrency(Currency cost) {
    // Has to come before the balance test: a price of -50 passes it even with a balance of 0, and
    // subtracting it would add 50.
    if (cost.amount < 0) {
        engine::log::Error("a negative price ({}) is refused: paying it would pay the buyer", cost.amount);
        return false;
    }
    // A type that is no currency ends up here as well, since the test returns false for it.
    if (!IsPlayerCurrencyEnough(cost)) {
        engine::log::Warn("DUIT KAGAK CCUKUP BUOSSS!");
        TRNotification::ShowNotification(UIText("Not Enough Money!"), NOTIF_TYPE::WARNING);
        TRSFX::PlaySFXError();
        CurrencyEvent::CurrencyNotEnough(cost);
        return false;
    }
    DecreaseCurrency(cost);
    TRSFX::PlaySFXCoinOut();
    TRSave::SaveAll();
    return true;
}

bool CurrencyClass::IsPlayerCurrencyEnough(Currency cost) {
    const CurrencyManager& balances = CurrencyManager::Instance();
    switch (cost.currencyType) {
        case CURRENCY_TYPE::TR:
            // An exact match is enough: a balance of 100 pays 100 and leaves 0.
            return balances.tr >= cost.amount;
        case CURRENCY_TYPE::DIAMOND:
            return balances.diamond >= cost.amount;
    }
    return false;
}

int CurrencyClass::GetCurrentTRAmount() {
    return CurrencyManager::Instance().tr;
}

}  // namespace TamrokCode
