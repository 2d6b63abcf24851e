// What one use of a skill, or one buff, has done to whom. It limits the skill's further hits, and
// the battle log and the combos share its records, so they all see the final values.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace zumel::battle {

enum class DamageType { None, Phy, Mag, Fire, Ice, Wind, Earth };

// One strike on one target. A miss has no entries.
struct HitData {
  struct Entry {
    int key = 0;       // The property that it changes.
    double value = 0;  // Damage is negative.
    DamageType type = DamageType::None;
  };

  int hits = 0;  // How many hits it stands for.
  int time = 0;
  std::vector<Entry> propList;

  // The sum of the entries for one property.
  double getValue(int key) const;
  void multValue(int key, double factor);
  // Spares the entries that heal.
  void multDamage(double factor);
};

class SkillHit {
 public:
  // A new record without entries. Spans count from 1.
  std::shared_ptr<HitData> hit(int span, int targetIndex, int hits, int time);

  // Misses count too.
  int getHits(int targetIndex, int span) const;
  int totalHits() const { return totalHits_; }
  bool empty() const { return records_.empty(); }
  // The sum of all changes to hit points.
  double damage() const;

 private:
  std::vector<std::shared_ptr<HitData>> records_;
  std::map<std::pair<int, int>, int> hitsByTargetAndSpan_;
  int totalHits_ = 0;
};

}  // namespace zumel::battle
