// Points the engine's tests at their own assets, which are baked beside the test program.
#include <gtest/gtest.h>

#include "engine/core/assets.h"

namespace {

class TestAssets : public testing::Environment {
  void SetUp() override {
    Assets::UseFolder(std::filesystem::read_symlink("/proc/self/exe").replace_filename("test-assets"));
  }
};

const testing::Environment* const kRegistered =
    testing::AddGlobalTestEnvironment(std::make_unique<TestAssets>().release());

}  // namespace
