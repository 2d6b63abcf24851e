#include "server/host/MariaDbUrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace zumel::server {
namespace {

// Database names also name the server's lock, so they keep to the plainest characters.
bool isPlainName(std::string_view name) {
  constexpr size_t maxLength = 64;
  return !name.empty() && name.size() <= maxLength && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

MariaDbUrl MariaDbUrl::parse(std::string_view url) {
  // The URL is not repeated: it may hold a password after all.
  const auto refuse = [](const char* why) { return std::invalid_argument(why); };
  if (!names(url)) throw refuse("not a mariadb:// URL");
  std::string_view rest = url.substr(scheme.size());

  MariaDbUrl parsed;
  const size_t at = rest.find('@');
  const size_t slash = rest.find('/');
  if (at == std::string_view::npos || slash == std::string_view::npos || at > slash)
    throw refuse("give it as mariadb://USER@HOST:PORT/NAME");
  parsed.user = rest.substr(0, at);
  if (parsed.user.find(':') != std::string::npos)
    throw refuse("the password goes in ZUMEL_DB_PASSWORD, never in the URL");
  std::string_view address = rest.substr(at + 1, slash - at - 1);
  // Any further slash ends up in the name, where isPlainName refuses it.
  parsed.database = rest.substr(slash + 1);

  // [::1]:3306 or 127.0.0.1:3306 or a bare host.
  const size_t bracket = address.starts_with('[') ? address.find(']') : 0;
  // The search starts at the closing bracket, so the colons inside an IPv6 address are not taken
  // for the port's. In [::1]:3307 the bracket is at 4 and the colon at 5, which leaves port 3307
  // and host ::1. Without a colon the default port stays.
  const size_t colon = address.find(':', bracket == std::string_view::npos ? 0 : bracket);
  if (colon != std::string_view::npos) {
    const std::string_view port = address.substr(colon + 1);
    const auto [end, error] = std::from_chars(port.begin(), port.end(), parsed.port);
    if (error != std::errc() || end != port.end() || parsed.port == 0 || parsed.port > 65535)
      throw refuse("the port is not a port");
    address = address.substr(0, colon);
  }
  if (address.starts_with('[') && address.ends_with(']'))
    address = address.substr(1, address.size() - 2);
  parsed.host = address;
  if (parsed.user.empty() || parsed.host.empty() || !isPlainName(parsed.database))
    throw refuse("give it as mariadb://USER@HOST:PORT/NAME, NAME of letters, digits and _");
  return parsed;
}

// Brackets return around a host with colons, so that parse can read the result. The port is
// written even if the URL left it out: u@db/game becomes u@db:3306/game.
std::string MariaDbUrl::text() const {
  const bool v6 = host.find(':') != std::string::npos;
  return fmt::format("{}{}@{}{}{}:{}/{}", scheme, user, v6 ? "[" : "", host, v6 ? "]" : "", port,
                     database);
}

}  // namespace zumel::server
