// The XML of behaviour trees, in few words.
#pragma once

#include <fmt/format.h>

#include <string>

namespace zumel::battle::xml {

// The value is not escaped, so it must not hold "<" or "&".
inline std::string text(std::string_view value) {
  return fmt::format("<p type='string'>{}</p>", value);
}
inline std::string number(double value) { return fmt::format("<p type='float'>{}</p>", value); }

// Parameters and children are finished XML, so a caller makes a list by adding strings: a + b
// gives two children in that order.
inline std::string inner(std::string_view kind, std::string_view params,
                         std::string_view children) {
  return fmt::format("<n stype='{}'><params>{}</params><subNodes>{}</subNodes></n>", kind, params,
                     children);
}
inline std::string selector(std::string_view nodes) { return inner("LinearSelNode", "", nodes); }
inline std::string sequence(std::string_view nodes) { return inner("LinearSeqNode", "", nodes); }

// The check sits in CDATA because comparisons such as x <= 30 would otherwise break the XML. It
// must not contain "]]>", which ends the section early. Parameters and the operation have no such
// cover.
inline std::string leaf(std::string_view kind, std::string_view op, std::string_view params,
                        std::string_view check) {
  return fmt::format(
      "<n stype='{}'><params>{}</params><op>{}</op><check><![CDATA[{}]]></check></n>", kind, params,
      op, check);
}
inline std::string action(std::string_view op, std::string_view params = "") {
  return leaf("ActionNode", op, params, "");
}
inline std::string condition(std::string_view op, std::string_view params = "",
                             std::string_view check = "") {
  return leaf("ConditionNode", op, params, check);
}

}  // namespace zumel::battle::xml
