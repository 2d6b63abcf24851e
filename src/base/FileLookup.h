// The one way from a resource's name to its file. Names are often built from what the server
// sends, so none may lead out of the content folder.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zumel {

// Something without which a program cannot start. The message is the one line to show the user.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FileLookup {
 public:
  // Throws StartupError when the folder does not exist.
  explicit FileLookup(std::filesystem::path root);

  // Nothing for a file that is not there, an absolute path or a path with a ".." segment.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;

  // As find(), but throws StartupError.
  std::filesystem::path require(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

std::optional<std::string> readFile(const std::filesystem::path& path);
// Makes the file's folder and replaces the file in one step.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes);

// The build's content, found from the running program's own location.
std::filesystem::path defaultContentDir();
// "zumel" under $XDG_CONFIG_HOME, $XDG_DATA_HOME and $XDG_STATE_HOME.
std::filesystem::path defaultConfigDir();
std::filesystem::path defaultDataDir();
std::filesystem::path defaultStateDir();

}  // namespace zumel
