/*
 * Expands templates by recursion: plain text is copied, and each tag goes to a block, an include
 * or an expression, whose result is appended. An expression is first tried as a whole name and
 * only then parsed as arithmetic, which calls back into the expansion for the names it meets. The
 * helpers that take tags and bodies shorten the caller's view, so an opening tag has to be taken
 * before its body. A depth passed down through all of this ends any endless reference.
 */
#include "content/Templates.h"

#include <fmt/format.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "base/NumberText.h"
#include "base/StringUtil.h"

namespace zumel::content {
namespace {

// A variable inside a variable costs two levels, one for the expression and one for its text, so
// sixteen can nest; an included template costs one.
constexpr int maxDepth = 32;
constexpr size_t npos = std::string_view::npos;

// A recursive descent parser in which sum() calls product() and that calls factor(), so * binds
// tighter than +. The loops work from left to right: 8 - 3 - 2 is 3. Each step eats what it
// understood from the front of `rest_`.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, std::function<std::string(const std::string&)> lookUp)
      : text_(text), rest_(text), lookUp_(std::move(lookUp)) {}

  double evaluate() {
    const double result = sum();
    // Anything left after a complete sum is an error, as in "2 3".
    if (!trim(rest_).empty()) fail();
    return result;
  }

 private:
  double sum() {
    for (double result = product();;) {
      if (skip("+")) {
        result += product();
      } else if (skip("-")) {
        result -= product();
      } else {
        return result;
      }
    }
  }

  double product() {
    for (double result = factor();;) {
      if (skip("*")) {
        result *= factor();
      } else if (skip("/")) {
        result /= factor();
      } else if (skip("%")) {
        // The result keeps fractions and takes the sign of the left side: 5.5 % 2 is 1.5, and -1 %
        // 4 is -1.
        result = std::fmod(result, factor());
      } else {
        return result;
      }
    }
  }

  double factor() {
    constexpr double degree = std::numbers::pi / 180;
    if (skip("-")) return -factor();
    if (skip("(")) return parenthesised();
    // The bracket belongs to the token, so a variable may still be called "sin".
    if (skip("sin(")) return std::sin(parenthesised() * degree);
    if (skip("cos(")) return std::cos(parenthesised() * degree);
    // Operators end a name, so "w-8" is a subtraction here.
    const std::string word(rest_.substr(0, rest_.find_first_of(" +-*/%()")));
    rest_.remove_prefix(word.size());
    if (const auto literal = parseNumber(word)) return *literal;
    // An empty word, as after the plus in "2 +", must fail as bad arithmetic and not as an unknown
    // variable.
    const auto variable = word.empty() ? std::nullopt : parseNumber(lookUp_(word));
    return variable ? *variable : fail();
  }

  double parenthesised() {
    const double result = sum();
    return skip(")") ? result : fail();
  }

  bool skip(std::string_view token) {
    rest_ = trim(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // Declared to return a number so that it can stand in a conditional expression, though it only
  // throws. The doubled braces print as literal ones around the text.
  double fail() const { throw ContentError(fmt::format("cannot work out {{{{{}}}}}", text_)); }

  // `text_` stays whole for the error message while `rest_` shrinks. Both are views, so the text
  // must outlive the parser.
  std::string_view text_, rest_;
  std::function<std::string(const std::string&)> lookUp_;
};

// Takes what stands before the next "}}" off the front, and that too.
std::string_view takeTag(std::string_view& text) {
  const size_t end = text.find("}}");
  if (end == npos) throw ContentError("{{ is never closed");
  const std::string_view tag = trim(text.substr(0, end));
  text.remove_prefix(end + 2);
  return tag;
}

// Takes a block's body off the front, and its closing tag.
std::string_view takeBody(std::string_view& text) {
  int depth = 1;
  for (size_t at = text.find("{{"); at != npos; at = text.find("{{", at + 2)) {
    // Adds one for an opening tag, takes one off for a closing tag and ignores the rest, so an
    // inner block's end does not end the outer one.
    depth += text.substr(at).starts_with("{{#") - text.substr(at).starts_with("{{/");
    if (depth > 0) continue;
    const std::string_view body = text.substr(0, at);
    text.remove_prefix(at);
    takeTag(text);
    return body;
  }
  throw ContentError("a block is never closed");
}

}  // namespace

Templates::Templates(const Plan& plan) {
  if (fs::exists(plan.source() / "palette.json")) palette_ = plan.readJson("palette.json");
  for (const char* extension : {".svg", ".xml"}) {
    for (const fs::path& file : plan.list("templates", extension)) {
      // The key is the path below "templates" without its extension, so "templates/trees/oak.svg"
      // is included as "trees/oak".
      sources_[file.lexically_relative("templates").replace_extension()] = plan.read(file);
    }
  }
}

std::string Templates::expand(std::string_view text, const Value& variables) const {
  return expand(text, variables, 0);
}

std::string Templates::instantiate(const std::string& name, const Value& variables) const {
  return include(name, variables, 0);
}

std::string Templates::expand(std::string_view text, const Value& variables, int depth) const {
  if (depth > maxDepth) throw ContentError("a template or variable refers to itself");
  std::string result;
  // Only the unread rest is searched, so braces in a result that was already appended are not
  // expanded again.
  for (size_t open = text.find("{{"); open != npos; open = text.find("{{")) {
    result += text.substr(0, open);
    text.remove_prefix(open + 2);
    const std::string_view tag = takeTag(text);
    if (tag.starts_with('#')) {
      result += expandBlock(tag, takeBody(text), variables, depth + 1);
    } else if (tag.starts_with('>')) {
      result += include(tag.substr(1), variables, depth + 1);
    } else if (tag.starts_with('@')) {
      result += fmt::format(
          "id{:x}", std::hash<std::string>{}(evaluate(tag.substr(1), variables, depth + 1)));
    } else {
      result += evaluate(tag, variables, depth + 1);
    }
  }
  return result.append(text);
}

std::string Templates::expandBlock(std::string_view tag, std::string_view body,
                                   const Value& variables, int depth) const {
  const std::vector<std::string> words = split(tag, "%s+");
  if (words.size() == 2 && (words[0] == "#if" || words[0] == "#unless")) {
    const bool arithmetic = words[1].find_first_of("+-*/%") != std::string::npos;
    // A plain name is read directly, so that an absent variable counts as false instead of
    // throwing as it would in evaluate().
    const std::string flag =
        arithmetic ? evaluate(words[1], variables, depth) : variables[words[1]].text();
    const bool set = !flag.empty() && flag != "0" && flag != "false";
    // One comparison serves both kinds of block. A body that is not chosen is never expanded, so
    // its unknown names do no harm.
    return set == (words[0] == "#if") ? expand(body, variables, depth) : "";
  }
  if (words.size() != 3 || words[0] != "#each") {
    throw ContentError(fmt::format("unknown block {}", tag));
  }
  std::string result;
  Value inner = variables;
  // The count is worked out once, before the loop variable is set; zero or less gives no text.
  for (int i = 0, count = Value(evaluate(words[2], variables, depth)).integer(); i < count; ++i) {
    result += expand(body, inner.set(words[1], i), depth);
  }
  return result;
}

std::string Templates::include(std::string_view call, Value variables, int depth) const {
  // Values are worked out from these and not from the set being filled, so x=y y=x swaps the two.
  const Value outer = variables;
  std::istringstream words{std::string(call)};
  std::string name;
  words >> name;
  for (std::string key, value; std::getline(words >> std::ws, key, '=');) {
    // This has to be checked before reading, because std::quoted drops the quotes. A bare word it
    // reads only up to the next blank.
    const bool literal = words.peek() == '"' || words.peek() == '#';
    words >> std::quoted(value);
    variables.set(key, literal ? value : evaluate(value, outer, depth));
  }
  const auto source = sources_.find(name);
  if (source == sources_.end()) throw ContentError("no template " + name);
  return expand(source->second, variables, depth);
}

std::string Templates::evaluate(std::string_view expression, const Value& variables,
                                int depth) const {
  const auto lookUp = [&](const std::string& name) {
    const Value& value = variables.has(name) ? variables[name] : palette_[name];
    if (value.isNull()) throw ContentError("no variable " + name);
    return expand(value.text(), variables, depth + 1);
  };
  // Trying the whole text first lets a name such as "dark-red" work when it stands alone.
  if (variables.has(expression) || palette_.has(expression)) return lookUp(std::string(expression));
  // Three decimals keep the output short and hide binary noise: 1 / 3 becomes 0.333, and 0.1 + 0.2
  // becomes 0.3.
  return numberText(std::round(Arithmetic(expression, lookUp).evaluate() * 1000) / 1000);
}

// Goes only one level deep: a member that is itself a map is replaced whole.
Value merged(Value base, const Value& overrides) {
  for (const auto& [key, member] : overrides.map()) base.set(key, member);
  return base;
}

}  // namespace zumel::content
