// The player's own ladder place and the opponents that the server chose last. It raises
// `LadderRank` with each new place, and tells the screen of each new list of opponents.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class LadderModel : public Module {
 public:
  explicit LadderModel(Core& core);

  // "" until the server has said.
  const Value& getRank() const { return rank_; }
  void setRank(const Value& place);
  const Value::List& dataList() const { return dataList_; }
  void setDataList(Value::List opponents);

  Signal<const Value::List&> opponentsChanged;

 private:
  Value rank_ = "";
  Value::List dataList_;
};

}  // namespace zumel
