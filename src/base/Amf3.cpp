/*
 * Turns a Value into AMF3 bytes and back, each way by a recursive walk. The Encoder appends to one
 * string and refers back only to texts it has already written; lists and maps it spells out each
 * time. The Decoder takes its input from the front and keeps three tables, of texts, traits and
 * referable values. They must fill in the order of the bytes, because a reference is just an index
 * into one of them. Bad input throws Malformed from whatever depth, and decode turns that into a
 * log line and an empty result.
 */
#include "base/Amf3.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "base/Utf8.h"

namespace zumel::amf3 {
namespace {

// The order gives the numbers in the bytes, from 0 for Undefined to 12 for ByteArray. The decoder
// also relies on ByteArray being the last.
enum class Marker : uint8_t {
  Undefined,
  Null,
  False,
  True,
  Integer,
  Double,
  String,
  XmlDocument,
  Date,
  Array,
  Object,
  Xml,
  ByteArray
};

constexpr int32_t integerLimit = 1 << 28;
// The outermost value is at depth 0. The decoder recurses once or more per level, so this bounds
// its stack too.
constexpr size_t maxDepth = 64;

// References let a few bytes stand for a huge value. So each value is weighed as if all were
// spelled out (a fixed weight for each element, plus its texts' bytes), and the total is limited.
constexpr size_t elementWeight = 32;
constexpr size_t maxWeight = size_t{64} << 20;

class Encoder {
 public:
  std::string bytes;

  void write(const Value& value) {
    if (value.isNull()) return write(Marker::Null);
    if (value.isBool()) return write(value.truthy() ? Marker::True : Marker::False);
    if (value.isNumber()) return writeNumber(value.number(NAN));
    if (value.isList()) return writeList(value.list());
    if (value.isMap()) return writeMap(value.map());
    write(Marker::String);
    writeText(value.text());
  }

 private:
  void write(Marker marker) { bytes += static_cast<char>(marker); }

  // Seven bits to a byte, the high ones first, with the top bit set while more bytes follow; a
  // fourth byte holds eight bits. 300 splits into 2 and 44 and becomes 0x82 0x2c.
  void writeU29(size_t number) {
    const bool fourBytes = number >= 0x200000;
    const size_t high = number >> (fourBytes ? 8 : 7);
    for (const int shift : {14, 7, 0}) {
      if (high >> shift || fourBytes) bytes += static_cast<char>(0x80 | high >> shift);
    }
    bytes += static_cast<char>(number & (fourBytes ? 0xff : 0x7f));
  }

  void writeNumber(double number) {
    // NaN differs from its own floor and infinity is out of range, so both go out as doubles. The
    // mask keeps 29 bits of a negative number: -1 becomes 0x1fffffff.
    if (number == std::floor(number) && number >= -integerLimit && number < integerLimit) {
      write(Marker::Integer);
      return writeU29(static_cast<int32_t>(number) & (2 * integerLimit - 1));
    }
    write(Marker::Double);
    const auto bits = std::bit_cast<uint64_t>(number);
    for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(bits >> shift);
  }

  void writeText(const std::string& text) {
    if (!text.empty()) {
      // The table's size before the insertion is the new text's index. An empty text gets none,
      // just as in the decoder, or later references would be off by one. "ab" is written as 0x05
      // and its two bytes, then as 0x00 when it returns as text 0.
      const auto [known, isNew] = texts_.try_emplace(text, texts_.size());
      if (!isNew) return writeU29(known->second << 1);
    }
    writeU29(text.size() << 1 | 1);
    bytes += text;
  }

  void writeList(const Value::List& list) {
    write(Marker::Array);
    writeU29(list.size() << 1 | 1);
    // The empty name ends the named members, which come before the dense elements; here there are
    // none.
    writeText("");
    for (const Value& element : list) write(element);
  }

  void writeMap(const Value::Map& map) {
    // From the lowest bit: the object is inline, its traits are inline, it is not externalizable,
    // it is dynamic. The bits above count the sealed names, here 0.
    constexpr size_t inlineDynamicTraits = 0b1011;
    write(Marker::Object);
    writeU29(inlineDynamicTraits);
    writeText("");
    for (const auto& [key, member] : map) {
      if (key.empty()) continue;  // An empty name would end the object.
      writeText(key);
      write(member);
    }
    writeText("");
  }

  std::unordered_map<std::string, size_t> texts_;
};

struct Malformed {
  const char* reason;
};

class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : rest_(bytes) {}

  Value readAll() {
    Value value = read(0);
    if (!rest_.empty()) throw Malformed{"bytes after the value"};
    return value;
  }

 private:
  struct Traits {
    bool dynamic = false;
    std::vector<std::string_view> sealed;
  };
  // Weight and height cover only what lies inside the value: read() counts the element and the
  // level of a reference itself.
  struct Referable {
    Value value;  // Nothing until it is complete.
    size_t weight = 0;
    size_t height = 0;
  };

  Value read(size_t depth) {
    reach(depth);
    weigh(elementWeight);
    switch (const auto marker = static_cast<Marker>(readByte())) {
      case Marker::Undefined:
      case Marker::Null: return {};
      case Marker::False: return false;
      case Marker::True: return true;
      // Shifting up and back spreads bit 28 over the sign: 0x1fffffff gives -1.
      case Marker::Integer: return static_cast<int32_t>(readU29() << 3) >> 3;
      case Marker::Double: return readDouble();
      case Marker::String: return readText();
      default: return readReferable(marker, depth);
    }
  }

  Value readReferable(Marker marker, size_t depth) {
    if (marker > Marker::ByteArray) throw Malformed{"unsupported type"};
    const uint32_t header = readU29();
    if (!(header & 1)) {
      const Referable& earlier = lookUp(referables_, header >> 1);
      if (earlier.value.isNull()) throw Malformed{"cyclic reference"};
      weigh(earlier.weight);
      reach(depth + earlier.height);
      return earlier.value;
    }

    // The slot is taken before the contents are read, as an outer value is numbered before those
    // inside it. While it is null, a reference to it is known to be cyclic. It is held by index
    // because inner values can make the vector move.
    const size_t index = referables_.size();
    referables_.emplace_back();
    const size_t weightBefore = weight_;
    // Measured afresh from this depth, then merged with the earlier maximum by the last reach(). A
    // value at depth 3 with contents down to 5 has height 2, so a reference to it at depth 63 is
    // refused.
    const size_t deepestBefore = std::exchange(deepest_, depth);
    Value value = readInline(marker, header >> 1, depth + 1);
    referables_[index] = {value, weight_ - weightBefore, deepest_ - depth};
    reach(deepestBefore);
    return value;
  }

  Value readInline(Marker marker, uint32_t header, size_t depth) {
    switch (marker) {
      case Marker::Date: return readDouble();
      case Marker::Array: return readArray(header, depth);
      case Marker::Object: return readObject(header, depth);
      default: weigh(header); return take(header);
    }
  }

  Value readArray(size_t count, size_t depth) {
    Value::Map named;
    readMembers(named, depth);
    // Each element takes at least one byte, so a larger count cannot be met.
    if (count > rest_.size()) throw Malformed{"truncated"};
    if (!named.empty()) {
      // The dense part of a mixed array takes the keys "1" and up, like slots.
      for (size_t i = 1; i <= count; ++i) readMember(named, std::to_string(i), depth);
      return named;
    }
    // Until the elements are read the count is only a claim, so it may not reserve much memory.
    constexpr size_t trustedCount = 256;
    Value::List list;
    list.reserve(std::min(count, trustedCount));
    for (size_t i = 0; i < count; ++i) list.push_back(read(depth));
    return list;
  }

  Value readObject(uint32_t header, size_t depth) {
    const Traits& traits = header & 1 ? readTraits(header >> 1) : lookUp(traits_, header >> 1);
    Value::Map members;
    for (const std::string_view name : traits.sealed) {
      // The bytes name a sealed member once for all objects with these traits, but each result
      // holds the name again.
      weigh(name.size());
      readMember(members, name, depth);
    }
    if (traits.dynamic) readMembers(members, depth);
    return members;
  }

  const Traits& readTraits(uint32_t header) {
    if (header & 1) throw Malformed{"externalizable object"};
    readText();  // The class name.
    Traits& traits = traits_.emplace_back(Traits{.dynamic = (header & 2) != 0});
    for (uint32_t i = 0; i < header >> 2; ++i) {
      weigh(elementWeight);
      traits.sealed.push_back(readText());
    }
    return traits;
  }

  void readMembers(Value::Map& members, size_t depth) {
    for (auto name = readText(); !name.empty(); name = readText()) readMember(members, name, depth);
  }

  void readMember(Value::Map& members, std::string_view name, size_t depth) {
    // Nothing is left out of a map, while a list keeps it to hold the later positions.
    // emplace_hint does not overwrite, so the first of two equal names stays.
    Value member = read(depth);
    if (!member.isNull()) members.emplace_hint(members.end(), name, std::move(member));
  }

  // The views point into the input, which must outlive the decoder. A reference weighs as much as
  // the text it stands for.
  std::string_view readText() {
    const uint32_t header = readU29();
    const std::string_view text = header & 1 ? take(header >> 1) : lookUp(texts_, header >> 1);
    weigh(text.size());
    if (header & 1 && !text.empty()) {
      if (!utf8::isValid(text)) throw Malformed{"invalid UTF-8"};
      texts_.push_back(text);
    }
    return text;
  }

  double readDouble() {
    uint64_t bits = 0;
    for (const char byte : take(8)) bits = bits << 8 | static_cast<uint8_t>(byte);
    return std::bit_cast<double>(bits);
  }

  uint32_t readU29() {
    uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const uint8_t byte = readByte();
      number = number << 7 | (byte & 0x7f);
      if (byte < 0x80) return number;
    }
    // Three times seven bits and these eight make 29.
    return number << 8 | readByte();
  }

  uint8_t readByte() { return take(1)[0]; }

  std::string_view take(size_t count) {
    if (count > rest_.size()) throw Malformed{"truncated"};
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  template <class Table>
  static const typename Table::value_type& lookUp(const Table& table, size_t index) {
    if (index >= table.size()) throw Malformed{"unknown reference"};
    return table[index];
  }

  void weigh(size_t weight) {
    if ((weight_ += weight) > maxWeight) throw Malformed{"too large"};
  }

  void reach(size_t depth) {
    if (depth > maxDepth) throw Malformed{"nested too deeply"};
    deepest_ = std::max(deepest_, depth);
  }

  std::string_view rest_;
  std::vector<std::string_view> texts_;
  // A deque, because readObject holds a reference to its traits while nested objects append more;
  // a vector could move them.
  std::deque<Traits> traits_;
  std::vector<Referable> referables_;
  size_t weight_ = 0;
  size_t deepest_ = 0;
};

}  // namespace

std::string encode(const Value& value) {
  Encoder encoder;
  encoder.write(value);
  return std::move(encoder.bytes);
}

std::optional<Value> decode(std::string_view bytes) {
  try {
    return Decoder(bytes).readAll();
  } catch (const Malformed& error) {
    logPrint("AMF3.decode failed:", error.reason);
    return std::nullopt;
  }
}

}  // namespace zumel::amf3
