// The design data of battles, each piece parsed when it is first asked for and then kept. Any
// number of battles may share it; it must outlive them.
#pragma once

#include <memory>
#include <unordered_map>

#include "battle/design/Figure.h"
#include "battle/design/PropertyTable.h"
#include "battle/design/Rows.h"

namespace zumel {
class Content;
class Row;
}  // namespace zumel

namespace zumel::battle {

class AIManager;

class BattleDesign {
 public:
  explicit BattleDesign(const Content& content);
  BattleDesign(const Template& templates, const BattleRes& index, const FileLookup& files);
  ~BattleDesign();

  const Template& templates() const { return templates_; }
  const BattleRes& index() const { return index_; }
  const PropertyTable& properties() const { return properties_; }
  AIManager& ai() { return *ai_; }
  Figure& figure(const std::string& resRoot);

  // Null for an id that means none, and for one without a row, which is reported.
  const SkillRow* skill(const Id& id);
  const ScriptRow* script(const Id& id);
  const BuffRow* buff(const Id& id);
  const PathRow* path(const Id& id);
  // For the conditions that are buffs of a fixed id.
  const BuffRow* buff(Condition condition);

 private:
  template <class T>
  using Cache = std::unordered_map<Id, std::unique_ptr<T>>;

  template <class T>
  const T* load(Cache<T>& cache, std::string_view table, const Id& id);

  void parse(const Row& row, SkillRow& skill);
  void parse(const Row& row, ScriptRow& script);
  void parse(const Row& row, BuffRow& buff);
  void parse(const Row& row, PathRow& path);
  SpanRow parseSpan(const Row& row);
  std::vector<const ScriptRow*> scriptList(const std::string& ids);

  const Template& templates_;
  const BattleRes& index_;
  PropertyTable properties_;
  std::unique_ptr<AIManager> ai_;
  std::unordered_map<std::string, Figure> figures_;
  Cache<SkillRow> skills_;
  Cache<ScriptRow> scripts_;
  Cache<BuffRow> buffs_;
  Cache<PathRow> paths_;
};

}  // namespace zumel::battle
