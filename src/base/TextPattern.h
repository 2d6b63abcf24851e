// The pattern language of delimiters and of the word filter. It works on bytes:
//
//   .  %a %c %d %l %p %s %u %w %x %z   any byte; classes (upper case: the complement; %z: zero)
//   %.  [a-z%d]  [^...]                an escaped byte; sets
//   * + - ?                            longest, longest and at least one, shortest, optional
//   ^ $  (...)  %1  %bxy  %f[set]      anchors, captures, back references, balanced runs, frontiers
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumel {

class TextPattern {
 public:
  struct Match {
    size_t begin = 0;
    size_t end = 0;
  };

  // A malformed pattern is logged and matches nothing.
  TextPattern(std::string_view pattern);
  TextPattern(const char* pattern) : TextPattern(std::string_view(pattern)) {}

  bool valid() const { return valid_; }

  // The leftmost match that starts at `from` or later. A search that backtracks out of all
  // proportion gives up and finds nothing.
  std::optional<Match> find(std::string_view text, size_t from = 0) const;

  // Replaces every match, left to right. The replacement is taken literally.
  std::string replace(std::string_view text, std::string_view replacement) const;

 private:
  enum class Kind { Bytes, Open, Close, BackReference, Balanced, Frontier, End };
  struct Item {
    Kind kind = Kind::Bytes;
    std::bitset<256> bytes;
    char repeat = 0;
    size_t capture = 0;
    char opener = 0;
    char closer = 0;
  };
  class Search;

  bool compile(std::string_view pattern);

  std::vector<Item> items_;
  size_t captures_ = 0;
  bool anchored_ = false;
  bool valid_ = false;
};

}  // namespace zumel
