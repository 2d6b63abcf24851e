/*
 * Spawns the server program, reads its standard output through a pipe until it announces its
 * address, and then takes the fingerprint of the certificate in its data folder. The server is
 * told to listen on port 0, so the announced line is the only source of the endpoint. pid_ is
 * above 0 while there is a process to end, and kill() sets it back to 0.
 */
#include "servers/ServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "net/Certificate.h"
#include "net/rpc/Account.h"

extern char** environ;

namespace zumel::test {
namespace {

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end marks where the list stops for posix_spawn().
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string awaitLine(int reading, std::string_view prefix) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::string lines;
  while (std::chrono::steady_clock::now() < deadline) {
    for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
         start = end + 1) {
      const std::string_view line = std::string_view(lines).substr(start, end - start);
      if (line.starts_with(prefix)) return std::string(line.substr(prefix.size()));
    }
    pollfd ready{.fd = reading, .events = POLLIN};
    // Waits a second at most, so that the deadline is checked even when the server prints nothing.
    if (::poll(&ready, 1, 1000) <= 0) continue;
    char bytes[512];
    const ssize_t count = read(reading, bytes, sizeof bytes);
    // The end of the output: the server has exited or closed it, and no line can follow.
    if (count <= 0) break;
    lines.append(bytes, static_cast<size_t>(count));
  }
  throw std::runtime_error("the server did not start: " + lines);
}

bool entered(const Value& message) { return message.at(0) == RPC::onEnterScene.name; }

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& data, const ScratchMariaDb* mariaDb,
                             const std::vector<std::string>& options) {
  std::vector<std::string> arguments{ZUMEL_SERVER_BINARY, "--listen", "127.0.0.1:0", "--data",
                                     data.string()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  if (mariaDb) {
    arguments.insert(arguments.end(), {"--database", mariaDb->url().text()});
    environment.push_back("ZUMEL_DB_PASSWORD=" + mariaDb->url().password);
  }
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  const int spawned = posix_spawn(&pid_, arguments[0].c_str(), &actions, nullptr,
                                  pointers(arguments).data(), pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the writing end open, read() would never report the end of the output.
  close(output[1]);
  const std::unique_ptr<int, void (*)(const int*)> reading(&output[0],
                                                           [](const int* fd) { close(*fd); });
  if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
  try {
    endpoint_ = Endpoint::parse(awaitLine(*reading, "listening on "));
  } catch (...) {
    // The destructor does not run when the constructor throws, so the process must be ended here.
    kill();
    throw;
  }
  fingerprint_ = fingerprintOfPem(readFile(Certificate::file(data)).value_or(""));
}

void ServerProcess::kill() {
  // Makes a second call harmless; a pid of 0 would signal the test's own process group.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  // Waiting collects the dead child, which would otherwise remain as a zombie.
  waitpid(std::exchange(pid_, 0), nullptr, 0);
}

void ServerProcess::pause() const { ::kill(pid_, SIGSTOP); }
void ServerProcess::resume() const { ::kill(pid_, SIGCONT); }

Value ServerProcess::enter(WireClient& client, const std::string& name) const {
  Value::List messages = client.call(RPC::login, name, "secret");
  // No scene was entered, so the account still needs its character. If that fails too, the result
  // is an empty Value.
  if (std::ranges::none_of(messages, entered)) messages = client.call(RPC::create, name, 1);
  const auto found = std::ranges::find_if(messages, entered);
  return found == messages.end() ? Value() : found->at(1);
}

}  // namespace zumel::test
