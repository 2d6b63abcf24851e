/*
 * Derives broken variants of good input by random edits, to texts and to nested values alike. Each
 * choice is drawn from one generator, so results depend on the order of calls as much as on the
 * seed. mutateText splices bytes within and between samples, while mutateValue walks down one
 * random path and takes its replacements from oddValue.
 */
#include "scenarios/attacks/Mutator.h"

#include <cmath>
#include <cstdlib>

namespace zumel::test {
namespace {

int factor() {
  const char* setting = std::getenv("ZUMEL_ATTACK");
  return setting ? Value(setting).integer(1) : 1;
}

}  // namespace

Mutator::Mutator() : random(factor()) {}

int Mutator::rounds(int usually) { return usually * factor(); }

std::string Mutator::mutateText(const std::vector<std::string>& samples) {
  const auto piece = [this](const std::string& text) {
    // Both draws include their upper end, so the start may equal the size: substr then gives an
    // empty piece, where one further would throw. A count past the end is clipped.
    return text.substr(random.between(0, static_cast<int>(text.size())), random.between(1, 24));
  };
  std::string text = pick(samples);
  for (int edits = random.between(1, 4); edits > 0; --edits) {
    const size_t at = random.between(0, static_cast<int>(text.size()));
    switch (random.between(1, 4)) {
      case 1: text.replace(at, 1, 1, static_cast<char>(random.between(0, 255))); break;
      case 2: text.erase(at, oneIn(10) ? text.size() : random.between(1, 8)); break;
      case 3: text.insert(at, piece(pick(samples))); break;
      default:
        // Copied out first, because the inserts change the text it came from. With 2000 copies of
        // up to 24 bytes, one edit can add 48,000.
        const std::string repeated = piece(text);
        for (int times = oneIn(50) ? 2000 : 2; times > 0; --times) text.insert(at, repeated);
    }
  }
  return text;
}

Value Mutator::mutateValue(const Value& value) {
  // The size check also keeps pick and the range below from an empty container.
  if (value.size() == 0 || oneIn(12)) return oddValue();
  if (value.isMap()) {
    const auto& [key, member] = pick(value.map());
    return oneIn(10) ? Value(value).set(oddValue(), member)
                     : Value(value).set(key, mutateValue(member));
  }
  Value::List list = value.list();
  const auto element = list.begin() + random.between(0, static_cast<int>(list.size()) - 1);
  // Drops the element in 8 of 64 cases, duplicates some element in 7, and goes deeper in the other
  // 49.
  if (oneIn(8)) {
    list.erase(element);
  } else if (oneIn(8)) {
    list.insert(element, pick(value.list()));
  } else {
    *element = mutateValue(*element);
  }
  return list;
}

Value Mutator::oddValue() {
  static const Value::List odd{{},
                               true,
                               false,
                               -1,
                               0.5,
                               51,
                               101,
                               2147483647,
                               -2147483648.0,
                               1e15,
                               1e300,
                               NAN,
                               "",
                               "-1",
                               "1e99",
                               "bag",
                               "equip",
                               "b_bag",
                               "{}%s%n",
                               "../../../etc/passwd",
                               std::string(3000, 'x'),
                               Value::array(),
                               Value::object(),
                               Value::array({1, "2"}),
                               Value::object({{"id", "1"}})};
  if (oneIn(2)) return pick(odd);
  const Value small = random.between(0, 12);
  return oneIn(2) ? small : small.text();
}

}  // namespace zumel::test
