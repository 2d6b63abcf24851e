// Reads what scripts have left for display: sentences, amounts and item rewards.
#pragma once

#include <span>

#include "rules/script/ScriptEngine.h"

namespace zumel::ScriptFormatter {

// An info list as a sentence, such as "角色等级不低于10".
std::string format(const Value::List& tokens);

// The sum of the amounts that follow a key, such as "exp", in the results' info lists.
double getValue(std::span<const ScriptResult> results, std::string_view key);

// The item rewards among the results, in order: each has `id` and `num`.
Value::List getSubmitItemDataList(std::span<const ScriptResult> results);

}  // namespace zumel::ScriptFormatter
