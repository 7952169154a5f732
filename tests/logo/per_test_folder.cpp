// Runs every test of this program in a fresh folder of its own below the working folder, so
// that the files of the conversion ("logo0.yuv", "logo.bin", ...) never meet between tests,
// also when CTest runs them side by side.
#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PerTestFolder : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    home_ = std::filesystem::current_path();
    const std::filesystem::path folder = home_ / (std::string(test.test_suite_name()) + "." + test.name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
  }
  void OnTestEnd(const testing::TestInfo&) override { std::filesystem::current_path(home_); }

  std::filesystem::path home_;
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new PerTestFolder);
  return true;
}();

}  // namespace
