#include "client/shell/DesktopPlatform.h"

#include <libsecret/secret.h>

#include <future>
#include <sstream>
#include <thread>

#include "base/FileLookup.h"
#include "base/Log.h"

namespace zumel {
namespace {

constexpr std::chrono::milliseconds keyringPatience{200};

const SecretSchema schema = {
    "zumel.Login", SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Searching, unlike looking up, never asks the user to unlock anything.
std::optional<std::string> searchKeyring(const std::string& key) {
  GList* found = secret_password_search_sync(&schema, SECRET_SEARCH_LOAD_SECRETS, nullptr, nullptr,
                                             "key", key.c_str(), nullptr);
  std::optional<std::string> secret;
  SecretValue* value = found ? secret_retrievable_retrieve_secret_sync(
                                   SECRET_RETRIEVABLE(found->data), nullptr, nullptr)
                             : nullptr;
  if (value) {
    if (const char* text = secret_value_get_text(value)) secret = text;
    secret_value_unref(value);
  }
  g_list_free_full(found, g_object_unref);
  return secret;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::filesystem::path& configDir)
    : file_(configDir / "settings") {
  std::istringstream lines(readFile(file_).value_or(""));
  for (std::string line; std::getline(lines, line);) {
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
  defaults_[key] = value.substr(0, value.find('\n'));
  std::string text;
  for (const auto& [name, setting] : defaults_) text += name + '=' + setting + '\n';
  if (!writeFile(file_, text)) logPrint("cannot write", file_.string());
}

std::optional<std::string> DesktopPlatform::secret(const std::string& key) {
  std::packaged_task search([key] { return searchKeyring(key); });
  auto answer = search.get_future();
  std::thread(std::move(search)).detach();
  return answer.wait_for(keyringPatience) == std::future_status::ready ? answer.get()
                                                                       : std::nullopt;
}

void DesktopPlatform::setSecret(const std::string& key, const std::string& value) {
  std::thread([key, value] {
    secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Zumel", value.c_str(), nullptr,
                               nullptr, "key", key.c_str(), nullptr);
  }).detach();
}

}  // namespace zumel
