#include "server/debug/GmScript.h"

#include <fmt/format.h>
#include <deque>
#include <set>

#include "base/NumberText.h"
#include "battle/ai/dsl/DSLCal.h"
#include "battle/ai/dsl/DSLParser.h"

namespace zumel::server {
namespace {

using battle::DSLArguments;
using battle::DSLCallable;
using battle::DSLError;
using battle::DSLMap;
using battle::DSLValue;

// The pieces between the semicolons that stand outside quotes.
std::vector<std::string_view> pieces(std::string_view text) {
  std::vector<std::string_view> found;
  char quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote && c == '\\')
      ++i;
    else if (quote)
      quote = c == quote ? 0 : quote;
    else if (c == '"' || c == '\'')
      quote = c;
    else if (c == ';')
      found.push_back(text.substr(start, i - start)), start = i + 1;
  }
  found.push_back(text.substr(start));
  std::erase_if(found, [](std::string_view piece) {
    return piece.find_first_not_of(" \t\r\n") == std::string_view::npos;
  });
  return found;
}

// Ends the script with these results.
struct Given {
  Value::List results;
};

// One run: what the script's names stand for, and what keeps their maps and functions alive.
class Run final : public battle::DSLHandlers {
 public:
  Run(const GmScript::Env& env, GmScript::Limits limits, std::vector<std::string>& calls)
      : env_(env),
        calls_(calls),
        stepsLeft_(limits.steps),
        deadline_(std::chrono::steady_clock::now() + limits.time) {
    give_ = [this](DSLArguments arguments) -> DSLValue {
      Value::List results;
      for (const DSLValue& argument : arguments.first(std::min<size_t>(arguments.size(), 2))) {
        results.push_back(fromScript(argument));
      }
      while (!results.empty() && results.back().isNull()) results.pop_back();
      throw Given{results};
    };
  }

  DSLValue varHandler(const std::string& name) const override {
    step();
    const auto found = env_.names.find(name);
    if (found == env_.names.end()) throw DSLError("nothing is called " + name);
    const GmScript::Object& object = found->second;
    if (object.methods.empty()) return toScript(object.value);
    DSLMap& map = maps_.emplace_back();
    fill(map, object.value);
    for (const auto& [member, method] : object.methods) {
      // Called as object:member(...), a method gets the object first, and needs it not.
      map.emplace_back(
          member, keep([this, &method, called = name + ':' + member](DSLArguments arguments) {
            return call(called, method, arguments.subspan(std::min<size_t>(arguments.size(), 1)));
          }));
    }
    return &map;
  }

  DSLValue funcHandler(const std::string& name) const override {
    step();
    if (name == "give") return &give_;
    const auto found = env_.functions.find(name);
    if (found == env_.functions.end()) throw DSLError("no function is called " + name);
    return keep([this, &function = found->second, name](DSLArguments arguments) {
      return call(name, function, arguments);
    });
  }

  Value fromScript(const DSLValue& value) const {
    if (value.isNone()) return {};
    if (const bool* truth = value.as<bool>()) return *truth;
    if (const double* number = value.as<double>()) return *number;
    if (const std::string* text = value.as<std::string>()) return *text;
    const DSLMap* const* map = value.as<const DSLMap*>();
    if (!map) throw DSLError("a function is no value");
    // The language makes no maps, so each is one of ours, made from a list or from a map.
    Value result = lists_.contains(*map) ? Value::array() : Value::object();
    Value::List elements;
    for (const auto& [key, element] : **map) {
      if (element.as<const DSLCallable*>()) continue;
      if (result.isList())
        elements.push_back(fromScript(element));
      else
        result.set(fromScript(key).text(), fromScript(element));
    }
    return result.isList() ? Value(elements) : result;
  }

 private:
  DSLValue call(const std::string& name, const GmScript::Function& function,
                DSLArguments arguments) const {
    step();
    Value::List values;
    for (const DSLValue& argument : arguments) values.push_back(fromScript(argument));
    calls_.push_back(name);
    struct Return {
      std::vector<std::string>& calls;
      ~Return() { calls.pop_back(); }
    } popped{calls_};
    return toScript(function(values));
  }

  void step() const {
    if (--stepsLeft_ < 0) throw DSLError("the script takes too many steps");
    if (std::chrono::steady_clock::now() > deadline_) throw DSLError("the script takes too long");
  }

  const DSLCallable* keep(DSLCallable callable) const { return &callables_.emplace_back(callable); }

  DSLValue toScript(const Value& value) const {
    if (value.isNull()) return {};
    if (value.isBool()) return value.truthy();
    if (value.isNumber()) return value.number();
    if (value.isText()) return value.text();
    DSLMap& map = maps_.emplace_back();
    fill(map, value);
    return &map;
  }

  void fill(DSLMap& map, const Value& value) const {
    if (value.isList()) {
      lists_.insert(&map);
      for (size_t i = 0; i < value.size(); ++i)
        map.emplace_back(static_cast<double>(i + 1), toScript(value.at(i)));
    } else if (value.isMap()) {
      for (const auto& [key, element] : value.map()) {
        // A key that spells a number is that number, as in the record's containers.
        const auto number = parseNumber(key);
        map.emplace_back(number && numberText(*number) == key ? DSLValue(*number) : DSLValue(key),
                         toScript(element));
      }
    }
  }

  const GmScript::Env& env_;
  std::vector<std::string>& calls_;
  mutable int stepsLeft_;
  std::chrono::steady_clock::time_point deadline_;
  DSLCallable give_;
  mutable std::deque<DSLMap> maps_;
  mutable std::deque<DSLCallable> callables_;
  mutable std::set<const DSLMap*> lists_;
};

}  // namespace

GmScript::GmScript(std::string_view text) {
  if (text.size() > maxLength) throw CompileError("the script is too long");
  for (std::string_view piece : pieces(text)) {
    auto parsed = battle::parseDSL(piece);
    if (!parsed.tree) throw CompileError(parsed.failure);
    pieces_.push_back(std::move(*parsed.tree));
    texts_.emplace_back(piece);
  }
}

GmScript::~GmScript() = default;

Value::List GmScript::run(const Env& env, Limits limits) const {
  const Run run(env, limits, calls_);
  struct Ended {
    const GmScript& script;
    ~Ended() {
      script.statement_ = 0;
      script.calls_.clear();
    }
  } ended{*this};
  try {
    Value last;
    for (const battle::AST& piece : pieces_) {
      ++statement_;
      last = run.fromScript(battle::DSLCal::calAST(&piece, run));
    }
    return last.isNull() ? Value::List{} : Value::List{last};
  } catch (const Given& given) {
    return given.results;
  }
}

std::vector<std::string> GmScript::traceback() const {
  if (statement_ == 0) return {};
  std::vector<std::string> frames(calls_.rbegin(), calls_.rend());
  for (std::string& frame : frames) frame = "in function " + frame;
  const std::string& text = texts_[statement_ - 1];
  const size_t start = std::min(text.find_first_not_of(" \t\r\n"), text.size());
  frames.push_back(fmt::format("in statement {}: {}", statement_, text.substr(start)));
  return frames;
}

}  // namespace zumel::server
