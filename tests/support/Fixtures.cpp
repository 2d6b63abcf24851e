/*
 * Makes scratch folders that vanish with their objects, and loads the design data that tests use.
 */
#include "support/Fixtures.h"

#include <cstdlib>

#include "content/Tables.h"

namespace zumel::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string name = fs::temp_directory_path() / "zumel-test-XXXXXX";
  // mkdtemp() writes the final name over the six X's, hence the writable string.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, as suits a destructor.
  fs::remove_all(path_, ignored);
}

fs::path TempDir::write(const std::string& name, std::string_view bytes) const {
  if (!writeFile(path_ / name, bytes)) throw std::runtime_error("cannot write " + name);
  return path_ / name;
}

// TempDir is the first base, so the folder exists before Template gets the file and outlives it.
TestTables::TestTables(const std::map<std::string, std::string>& csvByTable)
    : Template(write("zumel.db", content::makeDatabase(csvByTable))) {}

const Content& sampleContent() {
  // It closes after main(), where a line of the log would trail a benchmark's JSON.
  const auto closeQuietly = [](const Content* content) {
    const LogCapture log;
    delete content;
  };
  static const std::shared_ptr<Content> content(new Content(defaultContentDir()), closeQuietly);
  return *content;
}

}  // namespace zumel::test
