/*
 * Three readers of what script runs leave behind: they turn tokens into display text, add up
 * amounts and pick out item rewards, keeping nothing between calls but a fixed word table.
 */
#include "rules/script/ScriptFormatter.h"

namespace zumel::ScriptFormatter {

std::string format(const Value::List& tokens) {
  static const std::map<std::string, std::string> words = {
      {"QuestScript.isComplete", "完成任务"},
      {"DungeonScript.clear", "通关"},
      {">=", "不低于"},
      {"level", "角色等级"},
      {"exp", "经验"},
      {"gold", "金币"},
  };
  std::string text;
  for (const Value& token : tokens) {
    const auto word = words.find(token.text());
    // A token without an entry, such as a number, goes in as it stands.
    text += word != words.end() ? word->second : token.text();
  }
  return text;
}

double getValue(std::span<const ScriptResult> results, std::string_view key) {
  double sum = 0;
  for (const auto& [ret, info] : results) {
    // The bound i + 1 < size() lets an empty list or a key in last place pass without reading
    // beyond the end. ["exp", 50, "gold", 20] adds 50 for "exp".
    for (size_t i = 0; i + 1 < info.size(); ++i) {
      if (info[i].text() == key) sum += info[i + 1].number();
    }
  }
  return sum;
}

Value::List getSubmitItemDataList(std::span<const ScriptResult> results) {
  Value::List items;
  for (const auto& [ret, info] : results) {
    if (ret["type"] == "item" && ret.has("id")) items.push_back(ret);
  }
  return items;
}

}  // namespace zumel::ScriptFormatter
