#include <gtest/gtest.h>

#include "app/Types.h"
#include "engine/core/Log.h"

namespace {

/// Fails any test during which the engine logged a fault. Tests that expect faults check them and
/// reset the counter themselves before they end.
class FaultListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { engine::log::ResetFaultCount(); }
    void OnTestEnd(const testing::TestInfo&) override {
        if (engine::log::FaultCount() > 0)
            ADD_FAILURE() << engine::log::FaultCount()
                          << " fault(s) logged, the last: " << engine::log::LastFault();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    app::RegisterAllTypes();
    testing::UnitTest::GetInstance()->listeners().Append(new FaultListener);
    return RUN_ALL_TESTS();
}
