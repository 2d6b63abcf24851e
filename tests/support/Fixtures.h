// What tests of every library need: scratch folders, design data, and a look at the log.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/Log.h"
#include "data/Content.h"

namespace zumel::test {

// A fresh folder that goes when this does.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// Design data from CSV texts: TestTables tables({{"Item", "id,name\n1,剑"}}).
class TestTables : private TempDir, public Template {
 public:
  explicit TestTables(const std::map<std::string, std::string>& csvByTable);
};

// The sample game, as built.
const Content& sampleContent();

// Collects the log's lines. Data that is reported missing meanwhile does not fail the test.
class LogCapture {
 public:
  const std::string& text() const { return text_; }
  bool contains(std::string_view part) const { return text_.find(part) != std::string::npos; }

 private:
  std::string text_;
  LogRedirect redirect_{[this](std::string_view line) { text_.append(line) += '\n'; }};
};

}  // namespace zumel::test
