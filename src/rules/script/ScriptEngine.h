// Runs template scripts (see Script.h) against a vocabulary of named functions. Each run has its
// own environment and info list, so a function may well run further scripts.
#pragma once

#include <functional>
#include <optional>

#include "base/Value.h"

namespace zumel {

struct Expression;
class PlayerRecord;
class Row;

// What a script is run for.
struct ScriptEnv {
  const PlayerRecord& player;
  Id subject = {};  // The quest, character, record or activity whose column it is.
  Id detail = {};
};

struct ScriptResult {
  Value ret;         // True or false for a sequence.
  Value::List info;  // Words and amounts that the functions left for display.
};

// What a function is called with.
struct ScriptCall {
  // An argument, counted from 0; nothing beyond the last.
  const Value& operator[](size_t index) const { return arguments.at(index); }

  const ScriptEnv& env;
  Value::List& info;
  Value arguments;
};

class ScriptEngine {
 public:
  using Function = std::function<Value(const ScriptCall&)>;

  // Under a name such as "Quest:isComplete", in place of any function that had it.
  void define(std::string name, Function function);
  // An action gives nothing, and so it ends a sequence.
  void defineAction(std::string name, std::function<void(const ScriptCall&)> action);

  // A sequence stops, with false, at the first piece that gives nothing or false. A call of an
  // unknown function is reported as missing and gives nothing.
  ScriptResult exec(std::string_view text, const ScriptEnv& env,
                    const Value::List& extra = {}) const;

  // Over the columns <prefix>1 ... <prefix><count> of a row: whether each one that holds a
  // condition is met, and the results of all of them, empty or not.
  bool allMet(const Row& row, std::string_view prefix, int count, const ScriptEnv& env,
              const Value::List& extra = {}) const;
  std::vector<ScriptResult> execAll(const Row& row, std::string_view prefix, int count,
                                    const ScriptEnv& env) const;

  // The first function that the text calls and the vocabulary lacks. Runs nothing.
  std::optional<std::string> findUnknownCall(std::string_view text) const;

 private:
  struct Run;

  std::map<std::string, Function, std::less<>> functions_;
};

}  // namespace zumel
