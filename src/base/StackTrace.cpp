#include "base/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zumel {
namespace {

// "binary(mangled+0x1f) [0x...]": the mangled name, where there is one, is written plainly.
std::string readable(std::string frame) {
  const size_t open = frame.find('('), plus = frame.find('+', open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return frame;
  const std::string mangled = frame.substr(open + 1, plus - open - 1);
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  if (status == 0 && plain) frame.replace(open + 1, plus - open - 1, plain.get());
  return frame;
}

}  // namespace

std::vector<std::string> stackTrace(int most) {
  // One more for this function itself, which the caller does not ask about.
  std::vector<void*> addresses(static_cast<size_t>(std::max(most, 0)) + 1);
  const int count = backtrace(addresses.data(), static_cast<int>(addresses.size()));
  const std::unique_ptr<char*, decltype(&std::free)> symbols(
      backtrace_symbols(addresses.data(), count), &std::free);
  std::vector<std::string> frames;
  for (int i = 1; i < count; ++i) frames.push_back(symbols ? readable(symbols.get()[i]) : "?");
  return frames;
}

std::string stackTraceText(int most) {
  std::string text = "stack traceback:";
  for (const std::string& frame : stackTrace(most + 1)) text += "\n\t" + frame;
  return text;
}

}  // namespace zumel
