#include "client/shell/ServerTrust.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "client/core/Platform.h"

namespace zumel {

ServerTrust::ServerTrust(Platform& platform, std::string given)
    : platform_(platform), given_(std::move(given)) {}

std::string ServerTrust::expected(const Endpoint& server) const {
  return given_.empty() ? platform_.userDefault(settingOf(server)) : given_;
}

void ServerTrust::reached(const Endpoint& server, const std::string& fingerprint) {
  // A connection without a certificate has nothing to remember.
  if (given_.empty() && !fingerprint.empty() && expected(server).empty()) {
    platform_.setUserDefault(settingOf(server), fingerprint);
  }
}

std::string ServerTrust::refuse(const Endpoint& server, const std::string& fingerprint) const {
  // For whoever has to act on it, who can compare the fingerprints with the server's own.
  logNotice(fmt::format("refused {}: its certificate has the SHA-256 fingerprint {}, not {}",
                        server.text(), fingerprint, expected(server)));
  if (!given_.empty()) {
    return fmt::format("服务器 {} 出示的证书不是 --trust 给出的那一份，已拒绝连接。",
                       server.text());
  }
  return fmt::format(
      "服务器 {} 出示的证书与上次不同，可能有人冒充，已拒绝连接。若服务器确实换了证书，请从设置中"
      "删去“{}”一行，再重新启动。",
      server.text(), settingOf(server));
}

std::string ServerTrust::settingOf(const Endpoint& server) {
  return "certificate." + server.text();
}

}  // namespace zumel
