// The quiz: ten two-choice questions against a clock, each graded by its speed, then the result.
// The clock counts its own calls, a 60th of a second each, whatever time really passed.
#pragma once

#include "base/Random.h"
#include "client/core/Panel.h"
#include "engine/Audio.h"

namespace zumel {

class GuideLogic;
class Label;
class Sprite;
class Text;
class TitlePanel;

// The last run's result, until the next run ends.
struct AnswerRewardModel {
  double time = 0;  // The summed answer times, in milliseconds.
  double coin = 0;
  std::string rate = "S";
};

class AnswerRewardPanel : public Panel {
 public:
  AnswerRewardPanel(Core& core, const AnswerRewardModel& result, GuideLogic& guide);

 private:
  void reset(const Value& = {}) override;
  void touch();

  const AnswerRewardModel& result_;
  GuideLogic& guide_;
  Node* box_;
  Sprite* grade_;
  Text *time_, *coin_;
  ActionId slide_ = ActionId::None;
};

class AnswerPanel : public Panel {
 public:
  AnswerPanel(Core& core, AnswerRewardModel& result);

  // Starts a run, unless the day's runs are used up.
  void open(const Value& argument = {}) override;
  void answer(const Id& value);

  static constexpr double clockStep = 16.666667;

 private:
  void onClose() override;
  bool checkOpen();
  void begin();
  void startTick();
  void clearBegin();
  void start();
  void finish();
  void tick();
  void setTime();
  void next();
  void over();
  void clear();
  void showGrade(const std::string& name);

  AnswerRewardModel& result_;
  Random random_{0};
  int startCount_ = 0, total_ = 0, count_ = 0;
  double totalTime_ = 0, time_ = 0;
  bool isStart_ = false;
  Id answerId_;
  Audio::Effect readyGo_ = Audio::Effect::None;

  Text *runs_, *question_, *answer1_, *answer2_, *clock_;
  Sprite* grade_;
  Ticker *countdown_, *questionClock_, *nextQuestion_;
};

}  // namespace zumel
