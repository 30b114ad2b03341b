/*
 * Binds a redeem code's fields to their content names and, once loaded, gathers the mistakes of
 * all its rewards before throwing, so that one ContentError reports them together.
 */
#include "foundation/data/RedeemCodeSO.h"

#include "engine/scene/Content.h"

namespace TamrokCode {

void RedeemCodeSO::Describe(engine::Schema<RedeemCodeSO>& schema) {
    schema.Field("ID", &RedeemCodeSO::ID)
        .Field("redeemCode", &RedeemCodeSO::redeemCode)
        .Field("maxPlayerRedeemed", &RedeemCodeSO::maxPlayerRedeemed)
        .Field("reward", &RedeemCodeSO::reward);
}

void RedeemCodeSO::OnLoaded() {
    std::vector<std::string> mistakes;
    for (size_t i = 0; i < reward.size(); ++i)
        reward[i].Validate(Path(), "/reward/" + std::to_string(i), mistakes);
    if (!mistakes.empty()) throw engine::ContentError(mistakes);
}

}  // namespace TamrokCode
