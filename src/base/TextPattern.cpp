#include "base/TextPattern.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"

namespace zumel {
namespace {

using ByteSet = std::bitset<256>;

constexpr size_t maxItems = 200;  // Matching recurses once for each item.
constexpr size_t maxSteps = 2'000'000;

unsigned char take(std::string_view& text) {
  const char byte = text.front();
  text.remove_prefix(1);
  return byte;
}

std::optional<bool> inClass(int name, int byte) {
  switch (name) {
    case 'a': return std::isalpha(byte);
    case 'c': return std::iscntrl(byte);
    case 'd': return std::isdigit(byte);
    case 'l': return std::islower(byte);
    case 'p': return std::ispunct(byte);
    case 's': return std::isspace(byte);
    case 'u': return std::isupper(byte);
    case 'w': return std::isalnum(byte);
    case 'x': return std::isxdigit(byte);
    case 'z': return byte == 0;
    default: return std::nullopt;
  }
}

// What a percent sign and this byte stand for.
ByteSet escaped(unsigned char name) {
  const int lower = std::tolower(name);
  if (!inClass(lower, 0)) return ByteSet().set(name);
  ByteSet bytes;
  for (int byte = 0; byte < 128; ++byte) bytes[byte] = *inClass(lower, byte);
  return name == lower ? bytes : ~bytes;
}

// Reads what follows an opening bracket. A closing bracket that comes first is a member.
std::optional<ByteSet> takeSet(std::string_view& pattern) {
  const bool complement = pattern.starts_with('^');
  if (complement) take(pattern);
  ByteSet bytes;
  do {
    if (pattern.size() < 2) return std::nullopt;
    const unsigned char first = take(pattern);
    if (first == '%') {
      bytes |= escaped(take(pattern));
    } else if (pattern.size() > 1 && pattern[0] == '-' && pattern[1] != ']') {
      take(pattern);
      for (int byte = first, last = take(pattern); byte <= last; ++byte) bytes.set(byte);
    } else {
      bytes.set(first);
    }
  } while (!pattern.starts_with(']'));
  take(pattern);
  return complement ? ~bytes : bytes;
}

std::optional<ByteSet> takeClass(std::string_view& pattern) {
  switch (const unsigned char first = take(pattern)) {
    case '.': return ByteSet().set();
    case '[': return takeSet(pattern);
    case '%': return pattern.empty() ? std::nullopt : std::optional(escaped(take(pattern)));
    default: return ByteSet().set(first);
  }
}

}  // namespace

class TextPattern::Search {
 public:
  using End = std::optional<size_t>;

  Search(const TextPattern& pattern, std::string_view text)
      : items_(pattern.items_), text_(text), captures_(pattern.captures_) {}

  // Where the items from `index` on end when they are matched at `at`.
  End match(size_t index, size_t at) {
    if (++steps_ > maxSteps) return std::nullopt;
    if (index == items_.size()) return at;
    const Item& item = items_[index];
    if (item.repeat) return matchRepeated(index, at);
    const End next = matchOnce(item, at);
    return next ? match(index + 1, *next) : std::nullopt;
  }

 private:
  bool fits(const Item& item, size_t at) const {
    return item.bytes[at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0];
  }

  End matchRepeated(size_t index, size_t at) {
    const Item& item = items_[index];
    const size_t limit = std::min(text_.size() - at, item.repeat == '?' ? 1 : text_.size());
    size_t longest = 0;
    while (longest < limit && fits(item, at + longest) && ++steps_ < maxSteps) ++longest;
    const size_t shortest = item.repeat == '+' ? 1 : 0;
    for (size_t tried = 0; shortest + tried <= longest; ++tried) {
      const size_t count = item.repeat == '-' ? tried : longest - tried;
      if (const End end = match(index + 1, at + count)) return end;
    }
    return std::nullopt;
  }

  End matchOnce(const Item& item, size_t at) {
    const auto endIf = [](bool matches, size_t end) { return matches ? End(end) : std::nullopt; };
    switch (item.kind) {
      case Kind::Bytes: return endIf(at < text_.size() && fits(item, at), at + 1);
      case Kind::Open: return captures_[item.capture].begin = at;
      case Kind::Close: return captures_[item.capture].end = at;
      case Kind::End: return endIf(at == text_.size(), at);
      case Kind::Frontier:
        return endIf(!fits(item, at == 0 ? text_.size() : at - 1) && fits(item, at), at);
      case Kind::BackReference: {
        const auto [begin, end] = captures_[item.capture];
        return endIf(text_.substr(at).starts_with(text_.substr(begin, end - begin)),
                     at + end - begin);
      }
      case Kind::Balanced: return matchBalanced(item, at);
    }
    return std::nullopt;
  }

  End matchBalanced(const Item& item, size_t at) {
    if (!text_.substr(at).starts_with(item.opener)) return std::nullopt;
    for (int depth = 1; ++at < text_.size() && ++steps_ < maxSteps;) {
      if (text_[at] == item.closer) {
        if (--depth == 0) return at + 1;
      } else if (text_[at] == item.opener) {
        ++depth;
      }
    }
    return std::nullopt;
  }

  const std::vector<Item>& items_;
  std::string_view text_;
  std::vector<Match> captures_;
  size_t steps_ = 0;
};

TextPattern::TextPattern(std::string_view pattern) {
  valid_ = compile(pattern);
  if (!valid_) logPrint("malformed pattern", pattern);
}

bool TextPattern::compile(std::string_view pattern) {
  anchored_ = pattern.starts_with('^');
  if (anchored_) take(pattern);

  std::vector<size_t> open;
  const auto skip = [&](std::string_view prefix) {
    const bool present = pattern.starts_with(prefix);
    if (present) pattern.remove_prefix(prefix.size());
    return present;
  };
  while (!pattern.empty()) {
    if (items_.size() == maxItems) return false;
    if (skip("(")) {
      items_.push_back({.kind = Kind::Open, .capture = open.emplace_back(captures_++)});
    } else if (skip(")")) {
      if (open.empty()) return false;
      items_.push_back({.kind = Kind::Close, .capture = open.back()});
      open.pop_back();
    } else if (pattern == "$" && skip("$")) {
      items_.push_back({.kind = Kind::End});
    } else if (skip("%b")) {
      if (pattern.size() < 2) return false;
      items_.push_back({.kind = Kind::Balanced, .opener = pattern[0], .closer = pattern[1]});
      pattern.remove_prefix(2);
    } else if (skip("%f")) {
      const auto bytes = skip("[") ? takeSet(pattern) : std::nullopt;
      if (!bytes) return false;
      items_.push_back({.kind = Kind::Frontier, .bytes = *bytes});
    } else if (pattern.size() > 1 && pattern[1] >= '0' && pattern[1] <= '9' && skip("%")) {
      const auto capture = static_cast<size_t>(take(pattern) - '1');
      if (capture >= captures_ || std::ranges::count(open, capture)) return false;
      items_.push_back({.kind = Kind::BackReference, .capture = capture});
    } else {
      const auto bytes = takeClass(pattern);
      if (!bytes) return false;
      const bool repeated = pattern.substr(0, 1).find_first_of("*+-?") == 0;
      items_.push_back(
          {.bytes = *bytes, .repeat = static_cast<char>(repeated ? take(pattern) : 0)});
    }
  }
  return open.empty();
}

std::optional<TextPattern::Match> TextPattern::find(std::string_view text, size_t from) const {
  if (!valid_) return std::nullopt;
  Search search(*this, text);
  for (size_t begin = from; begin <= (anchored_ ? 0 : text.size()); ++begin) {
    if (const auto end = search.match(0, begin)) return Match{begin, *end};
  }
  return std::nullopt;
}

std::string TextPattern::replace(std::string_view text, std::string_view replacement) const {
  std::string result;
  size_t copied = 0;
  for (size_t from = 0; const auto match = find(text, from);) {
    result.append(text.substr(copied, match->begin - copied)).append(replacement);
    copied = match->end;
    from = std::max(match->end, match->begin + 1);
  }
  return result.append(text.substr(copied));
}

}  // namespace zumel
