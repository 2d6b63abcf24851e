/*
 * Keeps plain settings in memory and in a text file, and reaches secrets through libsecret, loaded
 * at run time. The settings are read on construction, and the file is rewritten whole on each
 * change. Secrets are read and written on detached threads that share one Keyring, whose first
 * user binds the library's functions. A read waits briefly for its thread, a write not at all.
 */
#include "client/shell/DesktopPlatform.h"

#include <dlfcn.h>
#include <libsecret/secret.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

#include "base/FileLookup.h"
#include "base/Log.h"

namespace zumel {
namespace {

// The longest that secret() holds up its caller: an answer after 150 ms is used, one after 300 ms
// is dropped.
constexpr std::chrono::milliseconds keyringPatience{200};

// GLib finds the session bus by $DBUS_SESSION_BUS_ADDRESS, else at $XDG_RUNTIME_DIR/bus, else
// starts one with dbus-launch. Where none of the three is there, no keyring service can answer, and
// libsecret with GIO, some 3 MB once mapped and set up, would stay for nothing.
bool mayReachSessionBus() {
  const auto set = [](const char* name) -> std::string_view {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  if (!set("DBUS_SESSION_BUS_ADDRESS").empty()) return true;
  std::error_code error;
  if (const std::string_view runtime = set("XDG_RUNTIME_DIR");
      !runtime.empty() && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) {
    return true;
  }
  const std::string_view path = set("PATH");
  for (size_t start = 0; start <= path.size();) {
    // The last folder has no colon after it, so min turns npos into the length. For
    // "/bin:/usr/bin", 13 characters, end is 4, then 13; start becomes 5, then 14, which ends the
    // loop.
    const size_t end = std::min(path.find(':', start), path.size());
    const std::string_view folder = path.substr(start, end - start);
    if (!folder.empty() &&
        std::filesystem::exists(std::filesystem::path(folder) / "dbus-launch", error)) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

const SecretSchema schema = {
    "zumel.Login", SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

// libsecret brings GIO and five libraries more of its own, whose loading would add to every
// start: it is opened on the first look into the keyring, on that look's own thread.
class DesktopPlatform::Keyring {
 public:
  // Null where the library is missing.
  const Keyring* open() {
    // Threads that arrive together wait for the first to finish. What it finds stands from then
    // on: a library that was missing is not looked for again.
    std::call_once(opened_, [this] {
      if (!mayReachSessionBus()) return logPrint("keyring: no session bus to ask");
      void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
      if (!library) return logPrint("no keyring:", dlerror());
      bool found = true;
      const auto bind = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        found = found && function;
      };
      // GLib's own functions are found through the same handle, since dlsym also searches the
      // libraries that this one depends on.
      bind(search_, "secret_password_search_sync");
      bind(retrieve_, "secret_retrievable_retrieve_secret_sync");
      bind(text_, "secret_value_get_text");
      bind(unrefValue_, "secret_value_unref");
      bind(freeList_, "g_list_free_full");
      bind(unrefObject_, "g_object_unref");
      bind(store_, "secret_password_store_sync");
      if (!found) logPrint("no keyring: libsecret lacks a function");
      usable_ = found;
    });
    return usable_ ? this : nullptr;
  }

  // Searching, unlike looking up, never asks the user to unlock anything.
  std::optional<std::string> search(const std::string& key) const {
    GList* found =
        search_(&schema, SECRET_SEARCH_LOAD_SECRETS, nullptr, nullptr, "key", key.c_str(), nullptr);
    std::optional<std::string> secret;
    // The items found are SecretRetrievable objects.
    SecretValue* value =
        found ? retrieve_(static_cast<SecretRetrievable*>(found->data), nullptr, nullptr) : nullptr;
    if (value) {
      // The text belongs to the value, so it is copied before the value is released.
      if (const char* text = text_(value)) secret = text;
      unrefValue_(value);
    }
    freeList_(found, unrefObject_);
    return secret;
  }

  void store(const std::string& key, const std::string& value) const {
    store_(&schema, SECRET_COLLECTION_DEFAULT, "Zumel", value.c_str(), nullptr, nullptr, "key",
           key.c_str(), nullptr);
  }

 private:
  std::once_flag opened_;
  // Written only inside call_once and read after it, so the threads need no further lock.
  bool usable_ = false;
  // decltype does not evaluate its operand: the types come from the headers, and the program need
  // not be linked with libsecret.
  decltype(&secret_password_search_sync) search_ = nullptr;
  decltype(&secret_retrievable_retrieve_secret_sync) retrieve_ = nullptr;
  decltype(&secret_value_get_text) text_ = nullptr;
  decltype(&secret_value_unref) unrefValue_ = nullptr;
  decltype(&g_list_free_full) freeList_ = nullptr;
  decltype(&g_object_unref) unrefObject_ = nullptr;
  decltype(&secret_password_store_sync) store_ = nullptr;
};

DesktopPlatform::DesktopPlatform(const std::filesystem::path& configDir)
    : file_(configDir / "settings"), keyring_(std::make_shared<Keyring>()) {
  std::istringstream lines(readFile(file_).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    // Only the first '=' splits, so "a=b=c" gives "b=c" under "a". A line without one is passed
    // over, and the later of two lines for one key wins.
    if (const size_t equals = line.find('='); equals != std::string::npos) {
      defaults_[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
}

std::string DesktopPlatform::userDefault(const std::string& key) const {
  const auto found = defaults_.find(key);
  return found == defaults_.end() ? "" : found->second;
}

void DesktopPlatform::setUserDefault(const std::string& key, const std::string& value) {
  // A setting takes one line of the file, so a value is cut at its first line break: "a\nb" is
  // kept as "a".
  defaults_[key] = value.substr(0, value.find('\n'));
  std::string text;
  for (const auto& [name, setting] : defaults_) text += name + '=' + setting + '\n';
  if (!writeFile(file_, text)) logPrint("cannot write", file_.string());
}

std::optional<std::string> DesktopPlatform::secret(const std::string& key) {
  // The future of a packaged_task, unlike that of std::async, does not wait in its destructor, so
  // a slow search can be left behind. The task holds its own key and a share of the keyring, and
  // uses nothing of this object.
  std::packaged_task search([key, keyring = keyring_]() -> std::optional<std::string> {
    const Keyring* opened = keyring->open();
    return opened ? opened->search(key) : std::nullopt;
  });
  auto answer = search.get_future();
  std::thread(std::move(search)).detach();
  return answer.wait_for(keyringPatience) == std::future_status::ready ? answer.get()
                                                                       : std::nullopt;
}

void DesktopPlatform::setSecret(const std::string& key, const std::string& value) {
  std::thread([key, value, keyring = keyring_] {
    if (const Keyring* opened = keyring->open()) opened->store(key, value);
  }).detach();
}

}  // namespace zumel
