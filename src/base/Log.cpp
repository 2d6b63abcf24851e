#include "base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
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

// The file that a process has to itself: the one named, or the first of "NAME-2.EXT",
// "NAME-3.EXT" ... that no other process holds. It is held by a lock that ends with the process, so
// a window that was closed leaves its name free for the next.
class OwnFile {
 public:
  static constexpr int maxNumber = 99;

  OwnFile() = default;
  OwnFile(OwnFile&& other) noexcept { *this = std::move(other); }
  OwnFile& operator=(OwnFile&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(number_, other.number_);
    std::swap(path_, other.path_);
    return *this;
  }
  ~OwnFile() {
    if (fd_ >= 0) close(fd_);
  }

  // The first free one from `number` on, or none.
  static OwnFile first(const std::filesystem::path& named, int number = 1) {
    for (; number <= maxNumber; ++number) {
      OwnFile file(named, number);
      if (file) return file;
    }
    return {};
  }

  static std::filesystem::path numbered(const std::filesystem::path& named, int number) {
    if (number == 1) return named;
    return named.parent_path() /
           fmt::format("{}-{}{}", named.stem().string(), number, named.extension().string());
  }

  explicit operator bool() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  int number() const { return number_; }
  int fd() const { return fd_; }
  uintmax_t size() const {
    struct stat status {};
    return fstat(fd_, &status) == 0 ? static_cast<uintmax_t>(status.st_size) : 0;
  }

 private:
  OwnFile(const std::filesystem::path& named, int number)
      : number_(number), path_(numbered(named, number)) {
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) close(std::exchange(fd_, -1));
  }

  int fd_ = -1;
  int number_ = 0;
  std::filesystem::path path_;
};

struct LogFile::Sink {
  Sink(std::filesystem::path path, bool mirror, uintmax_t maxBytes)
      : named(std::move(path)), mirror(mirror), maxBytes(maxBytes) {
    std::error_code error;
    std::filesystem::create_directories(named.parent_path(), error);
    file = OwnFile::first(named);
    if (file) {
      written = file.size();
    } else {
      writeLine(stderr, "cannot keep the log in " + named.string());
    }
  }

  void operator()(std::string_view line) {
    if (mirror) writeLine(stdout, line);
    if (!file) return;
    if (written > 0 && written + line.size() + 1 > maxBytes) rotate();
    std::string text(line);
    text += '\n';
    for (std::string_view left = text; !left.empty();) {
      const ssize_t done = write(file.fd(), left.data(), left.size());
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) break;
      left.remove_prefix(static_cast<size_t>(done));
    }
    written += text.size();
  }

  // Another process may take the new file in the moment before it is held: this one then moves on
  // to the next free name.
  void rotate() {
    std::error_code error;
    std::filesystem::rename(file.path(), file.path().string() + ".1", error);
    file = OwnFile::first(named, file.number());
    written = file ? file.size() : 0;
  }

  const std::filesystem::path& path() const { return file ? file.path() : named; }

  std::filesystem::path named;
  bool mirror;
  uintmax_t maxBytes;
  uintmax_t written = 0;
  OwnFile file;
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
    : sink_(std::make_unique<Sink>(std::move(path), mirror, maxBytes)) {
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

const std::filesystem::path& LogFile::path() const { return sink_->path(); }

}  // namespace zumel
