// The builder works in two steps: each stage reads its sources and adds jobs to the plan, and the
// plan then runs, in parallel, those jobs whose inputs have changed since the last build.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Value.h"

namespace zumel::content {

namespace fs = std::filesystem;

// A fault in the sources, worded for whoever wrote them.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Job {
  std::vector<std::string> outputs;  // Relative to the output folder.
  std::string inputs;                // Everything that the result depends on, as any text.
  std::function<std::vector<std::string>()> make;  // The bytes of each output. Runs on any thread.
};

class Plan {
 public:
  explicit Plan(fs::path source) : source_(std::move(source)) {}

  const fs::path& source() const { return source_; }
  // The files below a source folder whose names end in `suffix`, relative to the source, sorted.
  std::vector<fs::path> list(const fs::path& folder, std::string_view suffix) const;
  std::string read(const fs::path& file) const;
  Value readJson(const fs::path& file) const;

  void add(Job job);
  void add(std::string output, std::string inputs, std::function<std::string()> make);

  // Also removes outputs that no job makes any more. Answers how many jobs ran.
  size_t run(const fs::path& output) const;

 private:
  fs::path source_;
  std::vector<Job> jobs_;
};

}  // namespace zumel::content
