/*
 * Holds the two balances and raises a change event carrying the new total, whereas the game-wide
 * events carry the amount gained or spent. AddCurrency and DecreaseCurrency pick the balance by
 * type. The subscriptions made in OnCreate close the circle: CurrencyClass changes a balance here,
 * raises its event, and that event asks for the save.
 */
#include "foundation/core/economy/CurrencyManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/CurrencyClass.h"

namespace TamrokCode {

void CurrencyManager::Describe(engine::Schema<CurrencyManager>& schema) {
    using Self = CurrencyManager;
    schema.Field("tr", &Self::tr)
        .Field("diamond", &Self::diamond)
        .Event("OnTRChanged", &Self::OnTRChanged)
        .Event("OnDiamondChanged", &Self::OnDiamondChanged)
        .Operation("AddTR", &Self::AddTR)
        .Operation("AddDiamond", &Self::AddDiamond)
        .Operation("DecreaseTR", &Self::DecreaseTR)
        .Operation("DecreaseDiamond", &Self::DecreaseDiamond)
        .Operation("LoadInitialization", &Self::LoadInitialization)
        .Operation("ApplyLoadedBalances", &Self::ApplyLoadedBalances);
}

void CurrencyManager::OnCreate() {
    TRSingleton::OnCreate();
    // On creation rather than first run: a manager made on demand by a payment must save that payment.
    savesOnIncrease_ =
        CurrencyEvent::OnCurrencyIncrease.Subscribe([](Currency) { TRSave::SaveAllByButton(); });
    savesOnDecrease_ =
        CurrencyEvent::OnCurrencyDecrease.Subscribe([](Currency) { TRSave::SaveAllByButton(); });
}

void CurrencyManager::AddTR(int amount) {
    // Held at the limit: 2147483600 plus 100 gives 2147483647.
    tr = ClampedSum(tr, amount);
    OnTRChanged.Raise(tr);
}

void CurrencyManager::AddDiamond(int amount) {
    diamond = ClampedSum(diamond, amount);
    OnDiamondChanged.Raise(diamond);
    // Covers direct calls, which raise no game-wide event; a gain through CurrencyClass therefore
    // asks for a save twice. AddTR relies on the event alone.
    TRSave::SaveAllByButton();
}

void CurrencyManager::DecreaseTR(int amount) {
    // Widened before the sign is turned, because the lowest 32-bit value has no positive
    // counterpart in 32 bits. There is no floor at zero: 30 less 50 leaves -20.
    tr = ClampedSum(tr, -static_cast<int64_t>(amount));
    OnTRChanged.Raise(tr);
}

void CurrencyManager::DecreaseDiamond(int amount) {
    diamond = ClampedSum(diamond, -static_cast<int64_t>(amount));
    OnDiamondChanged.Raise(diamond);
}

void CurrencyManager::AddCurrency(Currency gain) {
    // A value outside the enum matches no case, so neither a balance nor a change event is
    // touched.
    switch (gain.currencyType) {
        case CURRENCY_TYPE::DIAMOND:
            AddDiamond(gain.amount);
            return;
        case CURRENCY_TYPE::TR:
            AddTR(gain.amount);
            return;
    }
}

void CurrencyManager::DecreaseCurrency(Currency cost) {
    switch (cost.currencyType) {
        case CURRENCY_TYPE::DIAMOND:
            DecreaseDiamond(cost.amount);
            return;
        case CURRENCY_TYPE::TR:
            DecreaseTR(cost.amount);
            return;
    }
}

void CurrencyManager::LoadInitialization(engine::Ref<CurrencyManager> source) {
    const CurrencyManager* from = source.Get();
    // Without a source the balances stay and no event is raised.
    if (!from) return;
    tr = from->tr;
    diamond = from->diamond;
    // Both balances are copied before the first event, so a listener to either one sees the new
    // pair.
    OnDiamondChanged.Raise(diamond);
    OnTRChanged.Raise(tr);
}

void CurrencyManager::ApplyLoadedBalances(int loadedTR, int loadedDiamond) {
    tr = loadedTR;
    diamond = loadedDiamond;
    OnTRChanged.Raise(tr);
    OnDiamondChanged.Raise(diamond);
    // Raises the event directly instead of adding, so no balance moves. It must follow both
    // assignments, because the save it triggers would otherwise be asked for with old balances
    // still in place.
    CurrencyEvent::IncreaseCurrency({CURRENCY_TYPE::TR, 0});
    engine::log::Warn("LOADED CUYRRENCYT: {}|{}", tr, diamond);
}

}  // namespace TamrokCode
