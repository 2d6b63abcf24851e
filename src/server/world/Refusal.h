// How a rule turns a request down. Everything that the request has changed so far is undone, and
// nothing that it has sent goes out.
#pragma once

#include <stdexcept>
#include <string>

namespace zumel::server {

struct Refusal : std::runtime_error {
  // With the id of the message that tells the player why, or "" for a request that no honest
  // client sends.
  explicit Refusal(std::string id = "")
      : runtime_error("refused " + id), messageId(std::move(id)) {}

  std::string messageId;
};

inline void require(bool condition, const char* messageId = "") {
  if (!condition) throw Refusal(messageId);
}

// For a row or the like that must be there.
template <class T>
T& required(T* pointer, const char* messageId = "") {
  require(pointer, messageId);
  return *pointer;
}

}  // namespace zumel::server
