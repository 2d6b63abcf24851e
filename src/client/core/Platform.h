// What the client asks of the system that it runs on.
#pragma once

#include <optional>
#include <string>

namespace zumel {

class Platform {
 public:
  enum class Kind { Desktop, Android, Ios };

  virtual ~Platform() = default;

  virtual Kind kind() const = 0;
  bool ios() const { return kind() == Kind::Ios; }

  // User defaults: small settings that outlast the process. "" for one that was never set.
  virtual std::string userDefault(const std::string& key) const = 0;
  virtual void setUserDefault(const std::string& key, const std::string& value) = 0;

  // Protected storage. Where there is none, nothing is remembered.
  virtual std::optional<std::string> secret(const std::string& key) = 0;
  virtual void setSecret(const std::string& key, const std::string& value) = 0;

  // The account hooks, which only iOS has a use for.
  virtual void setAccount() {}
  virtual void setAccountName(const std::string& /*name*/) {}
  virtual void setGameServer(const std::string& /*area*/) {}
  virtual void setLevel(int /*level*/) {}
};

}  // namespace zumel
