// Passwords are kept only as salted hashes. Both calls are slow on purpose.
#pragma once

#include <string>

namespace zumel::server {

// The cheap kind is for tests, which log in all the time.
enum class HashCost { Interactive, Minimal };

std::string hashPassword(const std::string& password, HashCost cost);
bool verifyPassword(const std::string& password, const std::string& hash);

}  // namespace zumel::server
