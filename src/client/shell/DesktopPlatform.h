// Desktop Linux: user defaults in a file, secrets in the session's keyring.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "client/core/Platform.h"

namespace zumel {

class DesktopPlatform final : public Platform {
 public:
  // The file "settings" in this folder holds one `key=value` a line.
  explicit DesktopPlatform(const std::filesystem::path& configDir);

  Kind kind() const override { return Kind::Desktop; }

  std::string userDefault(const std::string& key) const override;
  void setUserDefault(const std::string& key, const std::string& value) override;

  // A keyring that is locked, absent or slow counts as empty, and is not waited for.
  std::optional<std::string> secret(const std::string& key) override;
  void setSecret(const std::string& key, const std::string& value) override;

 private:
  class Keyring;

  std::filesystem::path file_;
  std::map<std::string, std::string> defaults_;
  // Shared with the threads that look into it, which may outlive this.
  std::shared_ptr<Keyring> keyring_;
};

}  // namespace zumel
