// The signs on the main screen's buttons that say something is waiting: counts, hint marks and
// shines. A rule whose button is still locked shows its state at its next event.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class Attention;

// Null for a button that is not there.
Attention* findButton(const Core& core, std::string_view anchor);
// Makes a button shine and shake, or stop both.
void beckon(const Core& core, std::string_view anchor, bool on);

class MarkLogic : public Module {
 public:
  explicit MarkLogic(Core& core);

  // Shows every sign and keeps it up to date. The screens that bear them must be built.
  void start();

 private:
  void follow(std::initializer_list<std::string_view> events, const std::function<void()>& rule);
  void showNum(std::string_view anchor, int count) const;
  void showHint(std::string_view anchor, bool shown) const;
  void showUsesLeft(std::string_view anchor, const Id& allowance, std::string_view used) const;
  void showRewards(std::string_view tab, int& shown, int count);
  void showAliveMark();

  int freeSummons() const;
  bool canConstellationRise() const;

  int loginRewards_ = 0;
  int aliveBoxes_ = 0;
};

}  // namespace zumel
