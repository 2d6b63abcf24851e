#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "base/Log.h"

namespace {

// Keeps each test's log, shows its end when the test fails (or all of it, with ZUMEL_LOG set), and
// fails the test for any data reported missing.
class LogWatcher final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    log_.clear();
    redirect_.emplace([this](std::string_view line) {
      if (std::getenv("ZUMEL_LOG")) std::cout << line << std::endl;
      log_.append(line) += '\n';
      if (line.starts_with(zumel::missingPrefix)) ADD_FAILURE() << line;
    });
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    redirect_.reset();
    constexpr size_t shown = 2000;
    if (test.result()->Failed()) {
      std::cout << "The log ends:\n" << log_.substr(log_.size() - std::min(shown, log_.size()));
    }
  }

  std::string log_;
  std::optional<zumel::LogRedirect> redirect_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher);
  return RUN_ALL_TESTS();
}
