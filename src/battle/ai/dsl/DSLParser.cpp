/*
 * Parses an expression in two passes. The PEGTL grammar first matches the whole text and keeps a
 * node for each tagged rule. Then build() turns those matches into an AST that owns its texts,
 * dropping levels that hold a single part. A text that does not match gives no tree, only a
 * message with its first line.
 */
#include "battle/ai/dsl/DSLParser.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <tao/pegtl.hpp>
#include <tao/pegtl/contrib/limit_depth.hpp>
#include <tao/pegtl/contrib/parse_tree.hpp>

#include "base/StringUtil.h"

namespace zumel::battle {
namespace {

using Tag = AST::Tag;

namespace grammar {

using namespace tao::pegtl;

// A rule whose match becomes a node of the tree.
template <Tag nodeTag, class... Rules>
struct Node : seq<Rules...> {
  static constexpr Tag tag = nodeTag;
};

// Only spaces and tabs are skipped between tokens. Line breaks are accepted just at the two ends
// of the text, by Margin.
template <class Rule>
using Token = seq<star<blank>, Rule>;
template <char c>
using Mark = Token<one<c>>;

#define KEYWORD TAO_PEGTL_KEYWORD
struct Keyword
    : sor<KEYWORD("and"), KEYWORD("break"), KEYWORD("do"), KEYWORD("else"), KEYWORD("elseif"),
          KEYWORD("end"), KEYWORD("false"), KEYWORD("for"), KEYWORD("function"), KEYWORD("if"),
          KEYWORD("in"), KEYWORD("local"), KEYWORD("nil"), KEYWORD("null"), KEYWORD("not"),
          KEYWORD("or"), KEYWORD("repeat"), KEYWORD("return"), KEYWORD("then"), KEYWORD("true"),
          KEYWORD("until"), KEYWORD("while")> {};
// KEYWORD matches whole words only, so "order" is still a name although it begins with "or".
struct Name : seq<not_at<Keyword>, identifier> {};
struct Minus : seq<one<'-'>, not_at<one<'-'>>> {};  // There are no comments.

struct Fraction : seq<one<'.'>, plus<digit>> {};
struct Exponent : seq<one<'e', 'E'>, opt<one<'-'>>, plus<digit>> {};
// A point needs a digit after it. In 1..2 the number therefore ends after the 1, and the two
// points remain for the join.
struct Decimal : seq<sor<seq<plus<digit>, opt<Fraction>>, Fraction>, opt<Exponent>> {};
struct Hexadecimal : seq<string<'0', 'x'>, plus<xdigit>> {};
// Hexadecimal must come first, or Decimal would take the 0 of "0x1F" and the check after it would
// fail. That check also refuses "2x".
struct Number : Node<Tag::Number, opt<Minus, star<blank>>, sor<Hexadecimal, Decimal>,
                     not_at<identifier_other>> {};

template <char quote>
struct Quoted : seq<one<quote>,
                    Node<Tag::String,
                         star<sor<seq<one<'\\'>, one<quote, '\\'>>, not_one<quote, '\r', '\n'>>>>,
                    one<quote>> {};
struct String : sor<Quoted<'"'>, Quoted<'\''>> {};

struct Exp;
struct Operand;

struct Member : Token<Node<Tag::String, Name>> {};
// A single quoted text may stand as the only argument without parentheses, as in f"x".
struct Args : sor<seq<Mark<'('>, opt<list<Exp, Mark<','>>>, Mark<')'>>, Token<String>> {};
// a.b and a["b"] end up as the same Index tree. In a..b the point rule fails for want of a name,
// which leaves both points to the join.
struct Suffix
    : sor<Node<Tag::StaticCall, Args>, Node<Tag::SelfCall, Mark<':'>, Member, Args>,
          Node<Tag::Index, Mark<'['>, Exp, Mark<']'>>, Node<Tag::Index, Mark<'.'>, Member>> {};
// Calls, indexed names, plain names and parentheses are one rule. Trying them in turn would parse
// a parenthesised head three times for each level of nesting.
struct Chain
    : Node<Tag::Chain, sor<Node<Tag::Var, Name>, seq<one<'('>, Exp, Mark<')'>>>, star<Suffix>> {};

template <class... Spellings>
using Operator = Node<Tag::Operator, sor<Spellings...>>;

// It takes one operand, so it binds tighter than any binary operator: not a == b means (not a) ==
// b.
struct Unop : Node<Tag::Unop, Operator<Minus, one<'#'>, KEYWORD("not")>, Operand> {};
// Order matters, since the first match wins. Number stands before Unop, so "-2" is a literal and
// not a negation.
struct Operand : Token<sor<Node<Tag::Nil, sor<KEYWORD("nil"), KEYWORD("null")>>,
                           Node<Tag::False, KEYWORD("false")>, Node<Tag::True, KEYWORD("true")>,
                           Number, String, Node<Tag::Dots, ellipsis>, Chain, Unop>> {};

template <class Tighter, class... Spellings>
using Level = Node<Tag::Exp, list<Tighter, Token<Operator<Spellings...>>>>;

// The levels run from the tightest to the loosest. 1 + 2 .. 3 joins first and gives 1 + "23",
// which is 24. Operators on one level go from the left, so 2 * 3 ^ 2 is 36, and a or b and c means
// (a or b) and c.
struct CatExp : Level<Operand, two<'.'>> {};
struct TermExp : Level<CatExp, one<'*', '/', '%', '^'>> {};
struct FactorExp : Level<TermExp, one<'+'>, Minus> {};
// The two-character spellings come first, or "<=" would be taken as "<" with a stray "=".
struct CompExp : Level<FactorExp, seq<one<'<', '>', '~', '!', '='>, one<'='>>, one<'<', '>'>> {};
struct Exp : Level<CompExp, KEYWORD("or"), KEYWORD("and")> {};
#undef KEYWORD

struct Margin : star<one<' ', '\t', '\r', '\n'>> {};
struct Text : seq<Margin, Exp, Margin, eof> {};

template <class Rule>
concept Tagged = requires {
  Rule::tag;
};
// Untagged rules leave no node, and their tagged parts move up to the nearest tagged rule around
// them.
template <class Rule>
struct Selector : std::bool_constant<Tagged<Rule>> {};

// Deeper texts are refused before they can exhaust the stack.
constexpr size_t maxNesting = 250;
template <class Rule>
struct Guard : nothing<Rule> {};
// Counting at Operand is enough, because parentheses, arguments, indexes and unary operators all
// nest through it.
template <>
struct Guard<Operand> : limit_depth<maxNesting> {};

struct Match : parse_tree::basic_node<Match> {
  Tag tag = Tag::Nil;

  template <class Rule, class Input>
  void start(const Input& input) {
    basic_node::start<Rule>(input);
    if constexpr (Tagged<Rule>) tag = Rule::tag;
  }
};

std::unique_ptr<Match> match(std::string_view text) {
  try {
    // The matches point into the caller's text, not into this input, so they stay usable after it
    // is gone but not after the text is.
    memory_input input(text.data(), text.size(), "");
    return parse_tree::parse<Text, Match, Selector, Guard>(input);
  } catch (const parse_error&) {
    return nullptr;
  }
}

}  // namespace grammar

AST::Op operatorOf(std::string_view spelling) {
  using enum AST::Op;
  // Every spelling that an Operator rule accepts must be listed here, or at() throws. The one "-"
  // serves both uses, and the node around it tells them apart.
  static const std::map<std::string_view, AST::Op> operators = {
      {"or", Or},       {"and", And},  {"<=", LessEqual}, {">=", GreaterEqual}, {"~=", NotEqual},
      {"!=", NotEqual}, {"==", Equal}, {"<", Less},       {">", Greater},       {"+", Plus},
      {"-", Minus},     {"*", Times},  {"/", Divide},     {"%", Modulo},        {"^", Power},
      {"..", Join},     {"#", Length}, {"not", Not}};
  return operators.at(spelling);
}

double numberOf(std::string_view text) {
  // The sign is cut off first because blanks may follow it, as in "- 5". Any "-" found after this
  // belongs to an exponent.
  if (text.starts_with('-')) return -numberOf(trim(text.substr(1)));
  const bool hex = text.starts_with("0x");
  // What stays when the number is beyond the range of a double.
  double number = text.find('-') == text.npos ? HUGE_VAL : 0;
  // Out of range, from_chars leaves the number as it was preset, so 1e999 becomes infinity and
  // 1e-999 becomes 0. It does not accept the "0x" itself, hence the skip.
  std::from_chars(text.data() + (hex ? 2 : 0), text.data() + text.size(), number,
                  hex ? std::chars_format::hex : std::chars_format::general);
  return number;
}

AST build(const grammar::Match& match) {
  const auto& parts = match.children;
  // A lone x matches as five nested levels around a chain, and all of them collapse into one Var.
  // The evaluator thus meets Exp nodes only with three or more children.
  if ((match.tag == Tag::Exp || match.tag == Tag::Chain) && parts.size() == 1) {
    return build(*parts[0]);
  }

  AST node;
  node.tag = match.tag;
  for (const auto& part : parts) node.children.push_back(build(*part));
  switch (match.tag) {
    case Tag::Operator: node.op = operatorOf(match.string_view()); break;
    case Tag::True:
    case Tag::False: node.value = match.tag == Tag::True; break;
    case Tag::Number: node.value = numberOf(match.string_view()); break;
    case Tag::String:
    case Tag::Var: node.value = match.string(); break;
    case Tag::Chain:
      // Only a name called directly goes to the function handler. In f.g(1) and (f)(1), f stays a
      // variable. The second part exists, since a chain of one part has returned above.
      if (parts[0]->tag == Tag::Var && parts[1]->tag == Tag::StaticCall) {
        node.children[0].tag = Tag::Function;
      }
      break;
    default: break;
  }
  return node;
}

}  // namespace

ParsedDSL parseDSL(std::string_view text) {
  // The root match stands for no rule, and its single child is the outermost Exp.
  if (const auto root = grammar::match(text)) return {build(*root->children[0]), ""};
  const auto firstLine = trim(text.substr(0, text.find('\n')));
  return {std::nullopt, fmt::format("Failed to parse:\n [1] >>    {} (0)", firstLine)};
}

}  // namespace zumel::battle
