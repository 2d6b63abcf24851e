/*
 * Adds, orders, ticks and removes an object's buffs, and runs their scripts at each of these
 * steps. A change builds a new list and swaps it in, so scripts may add or remove buffs while a
 * pass still walks the old one. The condition bits and the id counts follow the list and must
 * change along with it.
 */
#include "battle/field/BuffManager.h"

#include "battle/field/BattleField.h"
#include "battle/field/BuffScript.h"

namespace zumel::battle {
namespace {

bool checkSameType(const BuffRow& a, const BuffRow& b) {
  // Rows without a type match only themselves, so two untyped rows never displace each other.
  return &a == &b || (!a.type.empty() && a.type == b.type);
}

// 1 when the newcomer's level is the higher, -1 when the old one's is, else 0.
int checkPriority(const BuffRow& old, const BuffRow& newcomer) {
  return (newcomer.level > old.level) - (newcomer.level < old.level);
}

}  // namespace

void BuffManager::forEach(const auto& visit) {
  if (list_->empty()) return;
  // Holding the pointer keeps this list alive after replaceList swaps in another. It still
  // contains buffs removed since, hence the flag test below.
  const auto snapshot = list_;
  for (const auto& buff : *snapshot) {
    if (!buff->removed) visit(buff);
  }
}

void BuffManager::replaceList(List list) {
  conditions_ = 0;
  // Rebuilt from nothing because two buffs may set the same bit, which must outlast the removal of
  // one of them.
  for (const auto& buff : list) conditions_ |= buff->row.conditions;
  list_ = std::make_shared<List>(std::move(list));
}

bool BuffManager::hasBuff(const Id& id) const { return map_.contains(id); }

std::shared_ptr<Buff> BuffManager::make(const BuffRow& row, BattleObj& caster) {
  auto buff = std::make_shared<Buff>(Buff{row, owner_, caster});
  // Runs before the buff is listed and may replace the tempLife that came from the row.
  BuffScript::execScript(*buff, row.lifeScript);
  return buff;
}

std::optional<std::vector<const BuffRow*>> BuffManager::displacedBy(const BuffRow& newcomer) const {
  using enum BuffRow::Replace;
  std::vector<const BuffRow*> displaced;
  for (const auto& buff : list()) {
    const BuffRow& old = buff->row;
    if (!checkSameType(old, newcomer)) continue;
    const bool same = &old == &newcomer;
    const int higher = checkPriority(old, newcomer);
    // A level 3 newcomer displaces a level 2 buff and is kept out by a level 4 one. At equal
    // levels the older buff's replace rule decides.
    if (higher > 0) {
      displaced.push_back(&old);
    } else if (higher < 0 || old.replace == Miss || (old.replace == Exist && same)) {
      return std::nullopt;
    } else if (old.replace == Reset) {
      displaced.push_back(&newcomer);
    }
  }
  return displaced;
}

bool BuffManager::addBuff(const BuffRow* row, BattleObj* caster) {
  if (!row) return false;
  const auto buff = make(*row, caster && row->keepsCaster ? *caster : owner_);
  const auto displaced = displacedBy(*row);
  // Both refusals come before any removal, so a rejected newcomer displaces nothing.
  if (!displaced || !BuffScript::execScript(*buff, row->beforeAdd).allowed) return false;

  for (const BuffRow* old : *displaced) removeBuff(old);
  insert(buff);
  owner_.field().battleLog().logBuff(owner_.index, row->id, buff->skillHit);
  return true;
}

bool BuffManager::addBuff(Condition condition) {
  return addBuff(owner_.field().design().buff(condition));
}

void BuffManager::addPassive(const BuffRow& row) { insert(make(row, owner_)); }

void BuffManager::insert(const std::shared_ptr<Buff>& buff) {
  List list = *list_;
  const auto priority = [](const auto& each) { return each->row.priority; };
  // Goes in after its equals: a 2 joining priorities 1, 2, 2, 5 lands just before the 5.
  list.insert(std::ranges::upper_bound(list, priority(buff), {}, priority), buff);
  replaceList(std::move(list));
  ++map_[buff->row.id];
  BuffScript::execScript(*buff, buff->row.addScript);
}

// Taken by value, since removeBuff passes an element of the very list that replaceList lets go.
void BuffManager::remove(std::shared_ptr<Buff> buff) {
  List list = *list_;
  const bool listed = std::erase(list, buff) > 0;
  replaceList(std::move(list));
  if (const auto id = map_.find(buff->row.id); listed && --id->second == 0) map_.erase(id);
  buff->removed = true;
  BuffScript::execScript(*buff, buff->row.removeScript);
}

void BuffManager::removeBuff(const BuffRow* row) {
  const auto found = std::ranges::find(list(), row, [](const auto& buff) { return &buff->row; });
  if (found != list().end()) remove(*found);
}

void BuffManager::removeBuff(Condition condition) {
  removeBuff(owner_.field().design().buff(condition));
}

void BuffManager::removeAll(Id BuffRow::*column, const Id& value) {
  forEach([&](const auto& buff) {
    if (buff->row.*column == value) remove(buff);
  });
}

void BuffManager::onTick() {
  forEach([&](const auto& buff) {
    ++buff->life;
    // An interval of 3 runs the script in frames 3, 6 and 9; an interval of 0 runs it in each
    // frame.
    if (++buff->lastTick >= buff->row.interval) {
      buff->lastTick = 0;
      BuffScript::execScript(*buff, buff->row.tickScript);
    }
    // The tick script may have removed the buff already, and a second remove would run its remove
    // script again.
    if (!buff->removed && buff->tempLife != 0 && buff->life >= buff->tempLife) remove(buff);
  });
}

// A hit cannot be vetoed: every buff hears of it.
bool BuffManager::ask(Hook hook, const HitEvent* hit) {
  bool allowed = true;
  forEach([&](const auto& buff) {
    const ScriptRow* script = buff->row.*hook;
    if (script && (allowed || hit)) allowed = BuffScript::execScript(*buff, script, hit).allowed;
  });
  return allowed;
}

}  // namespace zumel::battle
