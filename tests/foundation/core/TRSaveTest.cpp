// The save hook: requests reach the installed save manager, or are dropped while there is none.

#include <gtest/gtest.h>

#include "foundation/FoundationFixture.h"
#include "foundation/core/TRSave.h"

namespace {

using foundationtest::SaveRecorder;
using TamrokCode::SaveRequest;
using TamrokCode::TRSave;

TEST(TRSaveTest, RequestsReachTheNewestInstalledTargetAndAreDroppedWithoutOne) {
    EXPECT_FALSE(TRSave::HasTarget());
    TRSave::SaveAll();  // dropped

    SaveRecorder older, newer;
    auto first = TRSave::Install(older);
    {
        auto second = TRSave::Install(newer);
        TRSave::SaveAll();
        TRSave::SaveAllByButton();
        TRSave::SaveSetting();
        TRSave::SaveRedeemCode();
        first.Reset();  // the older installation ending leaves the newer one installed
        TRSave::SaveAll();
    }
    EXPECT_FALSE(TRSave::HasTarget());
    TRSave::SaveAllByButton();  // dropped

    EXPECT_TRUE(older.requests.empty());
    EXPECT_EQ(newer.requests,
              (std::vector<SaveRequest>{SaveRequest::Ordinary, SaveRequest::Forced, SaveRequest::Settings,
                                        SaveRequest::Ordinary, SaveRequest::Ordinary}));
}

TEST(TRSaveTest, LoadedAllReachesEverySubscriberUntilItsSubscriptionEnds) {
    int heard = 0;
    {
        engine::Subscription listening = TRSave::OnLoadedAll.Subscribe([&] { ++heard; });
        TRSave::LoadedAll();
    }
    TRSave::LoadedAll();
    EXPECT_EQ(heard, 1);
}

}  // namespace
