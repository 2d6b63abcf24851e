/*
 * Looks up a folder's actions by name and remembers each answer, failures included, so a missing
 * action is logged only once per figure.
 */
#include "battle/design/Figure.h"

#include "base/Log.h"

namespace zumel::battle {

// `config_` must read the member, as the parameter has been moved from by then.
Figure::Figure(const BattleRes& index, std::string resRoot)
    : index_(index), resRoot_(std::move(resRoot)), config_(index.getConfig(resRoot_)) {}

const FigureAction& Figure::action(std::string_view name) {
  if (const auto known = actions_.find(name); known != actions_.end()) return known->second;

  FigureAction action{std::string(name), config_ ? config_->find(name) : nullptr};
  if (action.files) {
    action.body = index_.get(resRoot_ + action.files->body);
  } else {
    logPrint("Fatal Error act", name);
    logMissing("action", resRoot_ + action.name);
  }
  return actions_.emplace(name, std::move(action)).first->second;
}

}  // namespace zumel::battle
