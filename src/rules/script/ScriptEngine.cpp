/*
 * Parses a script text and evaluates it against the registered functions. A Run lives for one exec
 * and carries the environment, the extra arguments and the info list that its calls write to in
 * turn. Arguments are evaluated before their function is called, so inner calls note their info
 * first.
 */
#include "rules/script/ScriptEngine.h"

#include <algorithm>

#include "base/Log.h"
#include "data/Row.h"
#include "rules/script/Script.h"

namespace zumel {

struct ScriptEngine::Run {
  Value evaluate(const Expression& expression) {
    if (expression.kind == Expression::Kind::Literal) return expression.text;

    Value::List arguments = expression.kind == Expression::Kind::BareCall ? extra : Value::List{};
    for (const Expression& argument : expression.arguments) {
      // Null results are not passed on, and the arguments after one move forward a place.
      // Functions therefore see fewer arguments, not a gap.
      if (Value value = evaluate(argument); !value.isNull()) arguments.push_back(std::move(value));
    }
    const auto found = engine.functions_.find(expression.text);
    if (found != engine.functions_.end()) return found->second({env, info, std::move(arguments)});
    // An unknown function counts as null, after its arguments have already been evaluated.
    logMissing("script function", expression.text);
    return {};
  }

  const ScriptEngine& engine;
  const ScriptEnv& env;
  const Value::List& extra;
  Value::List info = {};
};

void ScriptEngine::define(std::string name, Function function) {
  // Defining a name again replaces the earlier function.
  functions_[std::move(name)] = std::move(function);
}

void ScriptEngine::defineAction(std::string name, std::function<void(const ScriptCall&)> action) {
  define(std::move(name), [action = std::move(action)](const ScriptCall& call) {
    action(call);
    return Value();
  });
}

ScriptResult ScriptEngine::exec(std::string_view text, const ScriptEnv& env,
                                const Value::List& extra) const {
  const Script script(text);
  Run run{*this, env, extra};
  const auto met = [&](const Expression& piece) { return run.evaluate(piece).truthy(); };
  // A sequence gives a bool and stops at the first piece that is not truthy; later pieces neither
  // run nor add info. A single piece gives its own value, such as a reward's map.
  Value ret = script.isSequence ? Value(std::ranges::all_of(script.pieces, met))
                                : run.evaluate(script.pieces.front());
  return {std::move(ret), std::move(run.info)};
}

bool ScriptEngine::allMet(const Row& row, std::string_view prefix, int count, const ScriptEnv& env,
                          const Value::List& extra) const {
  // With prefix "c" and count 3 this reads c1, c2 and c3. A null column counts as met, and a count
  // of 0 gives true.
  for (int i = 1; i <= count; ++i) {
    const std::string& text = row.text(fmt::format("{}{}", prefix, i));
    if (!Row::isNull(text) && !exec(text, env, extra).ret.truthy()) return false;
  }
  return true;
}

std::vector<ScriptResult> ScriptEngine::execAll(const Row& row, std::string_view prefix, int count,
                                                const ScriptEnv& env) const {
  std::vector<ScriptResult> results;
  for (int i = 1; i <= count; ++i) {
    // Null columns are not skipped here, so result 0 belongs to column 1 and so on.
    results.push_back(exec(row.text(fmt::format("{}{}", prefix, i)), env));
  }
  return results;
}

std::optional<std::string> ScriptEngine::findUnknownCall(std::string_view text) const {
  const Script script(text);
  // Checks names without running anything, so it is meaningful only once the functions are all
  // defined. The outer call is reported before those inside it.
  for (const Expression* call : script.calls()) {
    if (!functions_.contains(call->text)) return call->text;
  }
  return std::nullopt;
}

}  // namespace zumel
