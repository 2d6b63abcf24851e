/*
 * Turns rows of the design tables into linked structs on demand. A lookup by id goes through
 * load(), which makes an empty struct in its cache and has the matching parse() fill it; parse()
 * in turn looks up the rows that its columns name, so asking for one skill pulls in its scripts,
 * buffs, path and follow-up skills. The structs live on the heap and are kept as long as the
 * design, so plain pointers between them stay good. Lookups change the caches and take no lock.
 */
#include "battle/design/BattleDesign.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "battle/BattleConfig.h"
#include "battle/ai/AIManager.h"
#include "battle/design/SimpleScript.h"
#include "data/BattleObjUtil.h"
#include "data/Content.h"

namespace zumel::battle {
namespace {

constexpr int maxSpans = 5;
constexpr int maxFrameScripts = 3;
constexpr int maxPassiveBuffs = 3;
constexpr double defaultBuffInterval = 1000;

// In the order of Condition: first the buff ids, then the state types.
const std::array<Id, 8> conditionKeys = {"1", "2", "3", "4", "5", "101", "140", "240"};

std::string textOrNone(const Row& row, std::string_view column) {
  return row.has(column) ? row.text(column) : "";
}

// Keeps "not set" apart from a set 0, which a plain number could not.
std::optional<double> numberIf(bool present, const Row& row, std::string_view column) {
  return present ? std::optional(row.number(column)) : std::nullopt;
}

}  // namespace

BattleDesign::BattleDesign(const Content& content)
    : BattleDesign(content.templates, content.battleRes(), content.files) {}

BattleDesign::BattleDesign(const Template& templates, const BattleRes& index,
                           const FileLookup& files)
    : templates_(templates),
      index_(index),
      properties_(templates),
      ai_(std::make_unique<AIManager>(files, templates)) {}

// Defined here because the header only declares AIManager, and the unique_ptr needs the whole type
// to destroy it.
BattleDesign::~BattleDesign() = default;

Figure& BattleDesign::figure(const std::string& resRoot) {
  // The figure is built only for a new root. References handed out earlier survive a rehash, as
  // the map never moves its elements.
  return figures_.try_emplace(resRoot, index_, resRoot).first->second;
}

// Rows may name each other in a circle, so each is in the cache before it is filled.
template <class T>
const T* BattleDesign::load(Cache<T>& cache, std::string_view table, const Id& id) {
  if (Row::isNull(id)) return nullptr;
  const auto [entry, isNew] = cache.try_emplace(id);
  // Taken before parse(), which may add to this same cache. A rehash then spoils the iterator
  // `entry`, but not a reference to the element.
  std::unique_ptr<T>& parsed = entry->second;
  // An id without a row keeps its null entry, so the table is asked for it only once. An id met
  // again while it is still being parsed yields its half-filled struct: parsers may store that
  // pointer, but must not read through it.
  if (const Row* row = isNew ? templates_.get(table, id) : nullptr) {
    parsed = std::make_unique<T>();
    parse(*row, *parsed);
  }
  return parsed.get();
}

const SkillRow* BattleDesign::skill(const Id& id) { return load(skills_, "Skill", id); }
const ScriptRow* BattleDesign::script(const Id& id) { return load(scripts_, "BattleScript", id); }
const BuffRow* BattleDesign::buff(const Id& id) { return load(buffs_, "Buff", id); }
const PathRow* BattleDesign::path(const Id& id) { return load(paths_, "BattlePath", id); }

// Holds for Dead to Down only. From Stone on, the key is a state type, and would be looked up here
// as if it were a buff's id.
const BuffRow* BattleDesign::buff(Condition condition) {
  return buff(conditionKeys[static_cast<size_t>(condition)]);
}

std::vector<const ScriptRow*> BattleDesign::scriptList(const std::string& ids) {
  std::vector<const ScriptRow*> scripts;
  for (const Id& id : split(ids, "|")) {
    if (const ScriptRow* row = script(id)) scripts.push_back(row);
  }
  return scripts;
}

void BattleDesign::parse(const Row& row, SkillRow& skill) {
  skill.id = row.id();
  skill.res = row.text("res");
  skill.voice = textOrNone(row, "voice");
  skill.dazhao = textOrNone(row, "dazhao");
  skill.skillTypes = split(row.has("skillType") ? row.text("skillType") : "1", "|");
  // Type "0" is filed as "1", the same as an empty column, so "0|3" gives "1" and "3".
  std::ranges::replace(skill.skillTypes, Id("0"), Id("1"));

  skill.passive = row.text("passive") == "1";
  for (int i = 1; i <= maxPassiveBuffs && row.has("passive") && row.has("isBattle"); ++i) {
    const BuffRow* passive = buff(row.text(numbered("buffID", i)));
    if (passive) skill.passiveBuffs.push_back(passive);
  }

  skill.cd = row.integer("cd");
  skill.air = static_cast<SkillRow::Air>(row.integer("air"));
  // This and `next` parse further skills before the present one is complete, so a chain of skills
  // is loaded whole, one call deep for each link.
  skill.airskill = this->skill(row.text("airskill"));
  skill.costFunction = script(row.text("costFunction"));
  skill.costsItem = row.has("itemCost");
  skill.minregion = row.number("minregion");
  skill.maxregion = row.number("maxregion");
  skill.base = textOrNone(row, "base");
  skill.next = this->skill(row.text("next"));

  skill.before = row.integer("before");
  skill.after = row.integer("after");
  // A phase has a length of its own only where its type is "1"; otherwise the optional stays
  // empty, whatever the time column holds.
  skill.beforeTime = numberIf(row.text("beforeType") == "1", row, "beforeTime");
  skill.actionTime = numberIf(row.text("actionType") == "1", row, "actionTime");
  skill.afterTime = numberIf(row.text("afterType") == "1", row, "afterTime");
  skill.path = path(row.text("path"));
  skill.accer = row.text("accer") == "1";
  skill.beforeFunction = script(row.text("beforeFunction"));
  skill.actionFunction = script(row.text("actionFunction"));
  skill.afterFunction = script(row.text("afterFunction"));
  skill.endFunction = scriptList(row.text("endFunction"));
  skill.groundScript = scriptList(row.text("groundScript"));
  // An empty script column is skipped and the later ones are still read, unlike the spans below,
  // which end at the first gap.
  for (int i = 1; i <= maxFrameScripts && row.has("useFrameScript"); ++i) {
    const ScriptRow* timed = script(row.text(numbered("script", i)));
    if (timed) skill.frameScripts.push_back({row.number(numbered("frame", i)), timed});
  }

  skill.useHitRect = row.number("useHitRect") > 0;
  skill.isTarget = row.number("isTarget") > 0;
  skill.front = row.has("front");
  skill.ori = row.number("ori") > 0;
  skill.targetType = static_cast<Relation>(row.integer("targetType"));
  for (int i = 1; i <= maxSpans && row.has(numbered("span", i)); ++i) {
    const Row* span = templates_.get("SubSkill", row.text(numbered("span", i)));
    // A span whose row is missing still takes its place, so that the later ones keep their
    // numbers. Its low and high are both 0, and since both lie outside of the span, it covers no
    // frame.
    skill.spans.push_back(span ? parseSpan(*span) : SpanRow());
  }
  skill.magical = row.has("type");
  // The script's value is fixed here, once for each skill; a `grow` of 0 leaves no growth.
  skill.growth = row.number("grow") * SimpleScript::exec(row.text("levelScript"));
}

SpanRow BattleDesign::parseSpan(const Row& row) {
  SpanRow span{.low = row.number("low"),
               .high = row.number("high"),
               .valueFunction = script(row.text("valueFunction")),
               .propFunc = script(row.text("propFunc")),
               .maxChain = row.integer("maxChain"),
               .maxFrameHit = row.integer("maxFrameHit"),
               .maxHits = row.integer("maxHits"),
               .edit = row.text("edit") == "1",
               .hitstop = row.integer("hitstop"),
               .hit = row.number("hit"),
               .vx1 = row.number("vx1"),
               .vy1 = row.number("vy1"),
               .ax1 = row.number("ax1"),
               .fly = row.number("fly"),
               .vx = row.number("vx"),
               .vy = row.number("vy"),
               .ax = row.number("ax"),
               .ay = row.number("ay")};
  // The effect is named by its action. Its body file under the item root becomes the key, and an
  // unknown action leaves the key empty.
  if (row.has("hitEffect")) {
    const std::string itemRoot = BattleConfig::getItemRoot();
    const ActionFiles* files = figure(itemRoot).action(row.text("hitEffect")).files;
    if (files) span.hitEffect = BattleObjUtil::getKey(itemRoot + files->body);
  }
  return span;
}

void BattleDesign::parse(const Row& row, ScriptRow& script) {
  script.id = row.id();
  script.func = row.text("func");
  for (int i = 1; i <= ScriptRow::parameterCount; ++i) {
    const std::string column = numbered("var", i);
    // Each column is kept as text, number and integer alike, since its meaning depends on the
    // function that reads it. Column var1 goes to index 0, which var(1) undoes.
    script.parameters[i - 1] = {row.text(column), row.number(column), row.integer(column),
                                row.has(column)};
  }
  script.pre = buff(row.text("pre"));
  script.unRemove = row.has("unRemove");
}

void BattleDesign::parse(const Row& row, BuffRow& buff) {
  // Assigns into the struct that the cache already holds, so pointers taken by scripts that refer
  // back to this buff stay valid. It also resets `conditions` to 0, so the bits must be set
  // afterwards.
  buff = {.id = row.id(),
          .stateType = row.text("stateType"),
          .side = row.text("side"),
          .type = textOrNone(row, "type"),
          .level = row.number("level"),
          .replace = static_cast<BuffRow::Replace>(row.integer("replace")),
          .keepsCaster = row.has("owner"),
          .priority = row.number("priority"),
          .life = row.number("life"),
          .interval = row.has("time") ? row.number("time") : defaultBuffInterval,
          .lifeScript = script(row.text("lifeScript")),
          .beforeAdd = script(row.text("beforeAdd")),
          .addScript = script(row.text("addScript")),
          .removeScript = script(row.text("removeScript")),
          .tickScript = script(row.text("tickScript")),
          .hitScript = script(row.text("hitScript")),
          .hurtScript = script(row.text("hurtScript")),
          .tickHurtScript = script(row.text("tickHurtScript")),
          .beforeMove = script(row.text("beforeMove")),
          .beforeAction = script(row.text("beforeAction"))};
  for (size_t i = 0; i < conditionKeys.size(); ++i) {
    // The first five keys are compared with the buff's id, the rest with its state type. Id "4"
    // matches at index 3 and sets bit 8; state type "101" matches at index 5 and sets 32. A buff
    // can carry one of each kind.
    const bool byId = static_cast<Condition>(i) <= Condition::Down;
    if ((byId ? buff.id : buff.stateType) == conditionKeys[i]) buff.conditions |= 1u << i;
  }
}

void BattleDesign::parse(const Row& row, PathRow& path) {
  path.cls = row.text("cls");
  // Without its check column a bound stays empty, which differs from a bound at frame 0.
  path.startFrame = numberIf(row.has("checkStart"), row, "startFrame");
  path.endFrame = numberIf(row.has("checkEnd"), row, "endFrame");
  for (int i = 0; i < std::ssize(path.parameters); ++i) {
    path.parameters[i] = row.number(numbered("var", i + 1));
  }
}

}  // namespace zumel::battle
