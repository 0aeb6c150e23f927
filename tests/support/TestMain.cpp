// Test entry point: every test starts from a fresh process state.
#include <gtest/gtest.h>

#include "base/RuntimeRegistry.h"

namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { airport::RuntimeRegistry::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { airport::RuntimeRegistry::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
