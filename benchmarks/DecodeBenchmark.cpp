// The codec against a well-known JSON parser, on the same value: a veteran's player record.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "base/Amf3.h"

namespace zumel {
namespace {

// Six containers of 160 slots make 960 entries. Slot 1 holds the id "10037", num 1, level 1 and
// time 1700000001; num falls back to 0 at slot 99.
Value playerRecord() {
  Value record = Value::object({{"id", "10042"}, {"name", "无名剑客"}, {"job", 1}, {"level", 60}});
  for (const char* name : {"b_bag", "b_gem", "b_wainBag", "b_petEquip", "b_questLog", "b_pet"}) {
    Value container;
    for (int slot = 1; slot <= 160; ++slot) {
      container.set(slot, Value::object({{"id", std::to_string(10000 + slot * 37)},
                                         {"num", slot % 99},
                                         {"level", slot % 60},
                                         {"time", 1.7e9 + slot}}));
    }
    record.set(name, container);
  }
  return record;
}

// Whatever is neither text nor number is walked as a map. The cast drops fractions, which loses
// nothing here because the record's numbers are whole.
nlohmann::json toJson(const Value& value) {
  if (value.isText()) return value.text();
  if (value.isNumber()) return static_cast<int64_t>(value.number());
  nlohmann::json object;
  for (const auto& [key, member] : value.map()) object[key] = toJson(member);
  return object;
}

// Encoding happens once, before the loop, so only decoding is timed. DoNotOptimize keeps the
// unused result from being optimised away.
void DecodeAmf3(benchmark::State& state) {
  const std::string bytes = amf3::encode(playerRecord());
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(amf3::decode(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeAmf3);

// Starts from the same record as DecodeAmf3, so the times and the bytes counters can be compared
// directly.
void DecodeJson(benchmark::State& state) {
  const std::string text = toJson(playerRecord()).dump();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(DecodeJson);

}  // namespace
}  // namespace zumel
