/*
 * Finds and reads content files under one root, and gives the folders for the user's own files.
 * Lookups by name all pass through find(), which checks the name before it touches the disk.
 */
#include "base/FileLookup.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zumel {

namespace fs = std::filesystem;

namespace {

fs::path userDir(const char* variable, const char* belowHome) {
  // An empty variable counts as unset. Without HOME the path starts at the current folder.
  if (const char* set = std::getenv(variable); set && *set) return fs::path(set) / "zumel";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / belowHome / "zumel";
}

}  // namespace

FileLookup::FileLookup(fs::path root) : root_(std::move(root)) {
  if (std::error_code error; !fs::is_directory(root_, error)) {
    throw StartupError("no content folder at " + root_.string());
  }
}

std::optional<fs::path> FileLookup::find(std::string_view name) const {
  const fs::path relative(name);
  // Joining an absolute path would replace the root, and the system would end the name at a zero
  // byte, so that another file than the one checked could be opened.
  if (relative.is_absolute() || name.find('\0') != std::string_view::npos ||
      std::find(relative.begin(), relative.end(), "..") != relative.end()) {
    return std::nullopt;
  }
  std::error_code error;
  if (fs::path path = root_ / relative; fs::is_regular_file(path, error)) return path;
  return std::nullopt;
}

std::optional<std::string> FileLookup::read(std::string_view name) const {
  const auto path = find(name);
  return path ? readFile(*path) : std::nullopt;
}

fs::path FileLookup::require(std::string_view name) const {
  if (auto path = find(name)) return *path;
  throw StartupError("no " + std::string(name) + " in " + root_.string());
}

std::optional<std::string> readFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool writeFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The draft lies beside the target, so the rename stays within one file system and readers see
  // the old file or the new one.
  const fs::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes the last bytes, so a full disk shows in the test below and the old file stays.
  file.close();
  if (!file) return false;
  fs::rename(draft, path, error);
  return !error;
}

fs::path defaultContentDir() {
  // A program at /opt/zumel/bin/game gives /opt/zumel/content.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

fs::path defaultConfigDir() { return userDir("XDG_CONFIG_HOME", ".config"); }
fs::path defaultDataDir() { return userDir("XDG_DATA_HOME", ".local/share"); }
fs::path defaultStateDir() { return userDir("XDG_STATE_HOME", ".local/state"); }

}  // namespace zumel
