/*
 * Keeps the strikes of one skill use or buff, together with hit counts by target and span. hit
 * makes a record and counts it at once, and the caller fills in the entries through the shared
 * pointer afterwards.
 */
#include "battle/log/SkillHit.h"

#include "battle/design/Prop.h"

namespace zumel::battle {

double HitData::getValue(int key) const {
  double sum = 0;
  for (const Entry& entry : propList) {
    if (entry.key == key) sum += entry.value;
  }
  return sum;
}

void HitData::multValue(int key, double factor) {
  for (Entry& entry : propList) {
    if (entry.key == key) entry.value *= factor;
  }
}

void HitData::multDamage(double factor) {
  for (Entry& entry : propList) {
    // With a factor of 0.5, hit point entries of -80 and 20 become -40 and 20.
    if (entry.key == prop::hp && entry.value < 0) entry.value *= factor;
  }
}

std::shared_ptr<HitData> SkillHit::hit(int span, int targetIndex, int hits, int time) {
  hitsByTargetAndSpan_[{targetIndex, span}] += hits;
  totalHits_ += hits;
  return records_.emplace_back(std::make_shared<HitData>(HitData{hits, time}));
}

int SkillHit::getHits(int targetIndex, int span) const {
  const auto found = hitsByTargetAndSpan_.find({targetIndex, span});
  // Looks up without inserting, so asking about a target that was never struck leaves no entry
  // behind.
  return found == hitsByTargetAndSpan_.end() ? 0 : found->second;
}

double SkillHit::damage() const {
  double sum = 0;
  for (const auto& record : records_) sum += record->getValue(prop::hp);
  return sum;
}

}  // namespace zumel::battle
