#include "base/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <utility>

namespace zumel {
namespace {

// Names can come from a peer, so what is remembered of them must be bounded.
constexpr size_t maxRemembered = 4096;

std::recursive_mutex mutex;
std::function<void(std::string_view)> redirect;
std::set<std::string> reported;
bool noticesToConsole = false;

void writeLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

StandardErrorToLog::StandardErrorToLog()
    : file_(std::tmpfile(), std::fclose), saved_(file_ ? dup(STDERR_FILENO) : -1) {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(fileno(file_.get()), STDERR_FILENO);
}

StandardErrorToLog::~StandardErrorToLog() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  std::rewind(file_.get());
  std::string line;
  for (int c = 0; (c = std::fgetc(file_.get())) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      logLine(std::exchange(line, {}));
    }
  }
  if (!line.empty()) logLine(line);
}

struct LogFile::Sink {
  Sink(std::filesystem::path path, bool mirror, uintmax_t maxBytes)
      : path(std::move(path)), mirror(mirror), maxBytes(maxBytes) {
    std::error_code error;
    std::filesystem::create_directories(this->path.parent_path(), error);
    written = std::filesystem::file_size(this->path, error);
    if (error) written = 0;
    file.open(this->path, std::ios::app | std::ios::binary);
    if (!file) writeLine(stderr, "cannot keep the log in " + this->path.string());
  }

  void operator()(std::string_view line) {
    if (mirror) writeLine(stdout, line);
    if (!file) return;
    if (written > 0 && written + line.size() + 1 > maxBytes) rotate();
    file << line << '\n';
    file.flush();
    written += line.size() + 1;
  }

  void rotate() {
    file.close();
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".1", error);
    file.open(path, std::ios::trunc | std::ios::binary);
    written = 0;
  }

  std::filesystem::path path;
  bool mirror;
  uintmax_t maxBytes;
  uintmax_t written = 0;
  std::ofstream file;
};

void logLine(std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (redirect) return redirect(line);
  writeLine(stdout, line);
}

void logValues(std::initializer_list<Value> values) {
  std::string line;
  for (const Value& value : values) {
    if (!value.isNull()) line += ' ' + (value.isText() ? value.text() : value.describe());
  }
  logLine(line);
}

void logNotice(std::string_view line) {
  const std::scoped_lock lock(mutex);
  logLine(line);
  if (noticesToConsole) writeLine(stderr, line);
}

void logMissing(std::string_view kind, std::string_view name) {
  const std::string line = fmt::format("{}{}: {}", missingPrefix, kind, name);
  const std::scoped_lock lock(mutex);
  if (reported.size() >= maxRemembered) reported.clear();
  if (reported.insert(line).second) logNotice(line);
}

LogRedirect::LogRedirect(std::function<void(std::string_view)> sink) {
  const std::scoped_lock lock(mutex);
  previous_ = std::exchange(redirect, std::move(sink));
  reported.clear();
}

LogRedirect::~LogRedirect() {
  const std::scoped_lock lock(mutex);
  redirect = std::move(previous_);
  reported.clear();
}

LogFile::LogFile(std::filesystem::path path, bool mirror, uintmax_t maxBytes)
    : path_(std::move(path)), sink_(std::make_unique<Sink>(path_, mirror, maxBytes)) {
  const std::scoped_lock lock(mutex);
  previous_ =
      std::exchange(redirect, [sink = sink_.get()](std::string_view line) { (*sink)(line); });
  // A mirrored log shows the notices already.
  noticesToConsole = !mirror;
}

LogFile::~LogFile() {
  const std::scoped_lock lock(mutex);
  redirect = std::move(previous_);
  noticesToConsole = false;
}

}  // namespace zumel
