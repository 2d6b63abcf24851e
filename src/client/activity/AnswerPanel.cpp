/*
 * Runs the quiz and shows its result. AnswerPanel::open() checks the day's count and calls
 * begin(), whose countdown leads to start(). From there tick() moves the clock until answer()
 * grades the question, and after a pause next() either starts another or calls over(). over()
 * fills the shared result, reports the run and opens AnswerRewardPanel, whose button closes both
 * panels. Three tickers drive these steps, so each way out of a run has to cancel them.
 */
#include "client/activity/AnswerPanel.h"

#include <cmath>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/NumberText.h"
#include "client/core/MessageService.h"
#include "client/guide/GuideLogic.h"
#include "data/PathConfig.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Quiz.h"
#include "rules/Activities.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/ContinueKey.h"
#include "ui/Frames.h"
#include "ui/NumberLabel.h"
#include "ui/Pictures.h"
#include "ui/ValueLabels.h"

namespace zumel {
namespace {

constexpr const char* sounds[] = {"bad", "score01", "readygo", "okay", "nice", "cool", "perfect"};
constexpr int questions = 200;
constexpr double maxTime = 9999;

struct Grade {
  double below;
  const char* name;
};
// Limits are in milliseconds and must rise, because the first one above the time wins: 299 is
// "perfect", while exactly 300 is "cool".
constexpr Grade grades[] = {{300, "perfect"}, {500, "cool"}, {1000, "nice"}, {10000, "okay"}};

std::string gameIcon(std::string_view name) {
  return "res/icon/game/" + std::string(name) + PathConfig::iconFormat;
}

std::string soundOf(std::string_view name) {
  return "res/audio/effect/" + std::string(name) + ".mp3";
}

}  // namespace

AnswerRewardPanel::AnswerRewardPanel(Core& core, const AnswerRewardModel& result, GuideLogic& guide)
    : Panel(core, "AnswerRewardPanel", Reopen::Stays, Cleanup::No), result_(result), guide_(guide) {
  box_ = &add<Node>();
  box_->add<TitlePanel>(Size{520, 350});
  setTouchFrame({520, 350});
  box_->add<InnerBox>(Box::panel, Size{470, 212}).at(0, 25);
  box_->add<Sprite>(uiPicture("game/answer", "sigil")).at(190, 100).setRotation(-15);
  grade_ = &box_->add<Sprite>().at(-160, 45);
  box_->add<Label>(24, "通关时间: ").anchored(0, 0.5).at(-90, 75);
  time_ = &box_->add<Label>(24).colored(ColorConfig::yellow).anchored(0, 0.5).at(30, 75);
  box_->add<Label>(24, "通关奖励: ").anchored(0, 0.5).at(-90, 15);
  coin_ = &box_->add<Label>(24).colored(ColorConfig::yellow).anchored(0, 0.5).at(30, 15);
  // It ends the quiz, so Escape presses it too, as Space, Enter and J do.
  box_->add<Button>(ButtonLook::plain().closing(), "确定").at(0, -125).onTap([this] { touch(); });
  // The condition keeps the keys from ending the quiz while this panel is closed or hidden.
  keep(onContinueKey(
      core.engine, [this] { touch(); }, [this] { return isOpen() && shown(); }));
}

void AnswerRewardPanel::reset(const Value&) {
  // A slide still running from an earlier opening would pull the box along with the new one, so it
  // is stopped before the box is put one window height up.
  box_->stopAction(slide_);
  box_->setPosition({0, winSize().height});
  slide_ = box_->run(moveTo(0.8, {0, 0}));
  grade_->setImage("res/icon/char/" + result_.rate + PathConfig::iconFormat);
  time_->setText(numberText(std::floor(result_.time)) + "ms");
  coin_->setText("金币: " + numberText(result_.coin));
}

void AnswerRewardPanel::touch() {
  close();
  core().screens.close("AnswerPanel");
  guide_.questTraceTick();
}

AnswerPanel::AnswerPanel(Core& core, AnswerRewardModel& result)
    : Panel(core, "AnswerPanel", Reopen::Stays, Cleanup::No), result_(result) {
  const Size window = winSize();
  auto& back = add<Sprite>(uiPicture("game/answer", "back"));
  // The picture is stretched on each axis by itself and never shrunk: a window of 1200 by 640
  // gives scales of 1.25 and 1.
  back.setScale(std::max(1.0, window.width / 960), std::max(1.0, window.height / 640));
  setTouchFrame(window);
  add<CloseButtonA>([this] { close(); });

  anchor("buttonA",
         add<Button>(ButtonLook{uiPicture("game/answer", "A1"), uiPicture("game/answer", "A2")}))
      .at(-200, -window.height / 2 + 100)
      .onTap([this] { answer("1"); });
  anchor("buttonB",
         add<Button>(ButtonLook{uiPicture("game/answer", "B1"), uiPicture("game/answer", "B2")}))
      .at(200, -window.height / 2 + 100)
      .onTap([this] { answer("2"); });

  const Color ink = ColorConfig::black;
  question_ = &add<Label>(24).boxed(600, 96).colored(ink).anchored(0, 1).at(-300, 250);
  answer1_ = &add<Label>(24).colored(ink).anchored(0, 0.5).at(-300, 130);
  answer2_ = &add<Label>(24).colored(ink).anchored(0, 0.5).at(-300, 95);
  const double top = window.height / 2 - 30;
  auto& runs = add<Group>().at(0, top);
  runs.add<Label>(24, "本日剩余答题轮数(").colored(ink).anchored(1, 0.5).at(-14, 0);
  runs_ = &runs.add<Label>(24).colored(ink);
  runs.add<Label>(24, "/10)次").colored(ink).anchored(0, 0.5).at(14, 0);

  clock_ = &add<NumberLabel>(Digits::quiz, Align::Center).at(-20, 0);
  add<Sprite>(gameIcon("m")).at(90, -5);
  add<Sprite>(gameIcon("s")).at(120, -5);
  grade_ = &add<Sprite>().at(0, 70);

  countdown_ = &every(0.8, [this] { startTick(); });
  questionClock_ = &every(1.0 / 60, [this] { tick(); });
  nextQuestion_ = &after(1.5, [this] { next(); });
  // clear() uses the labels and all three tickers, so it must come after they are made. It leaves
  // the tickers cancelled until a run begins.
  clear();
}

void AnswerPanel::open(const Value& argument) {
  if (!checkOpen()) return;
  begin();
  Panel::open(argument);
}

bool AnswerPanel::checkOpen() {
  const int runs = player().integer("answerNum");
  if (runs >= QuizLogic::runsPerDay) {
    showMessage("c20");
    return false;
  }
  // Shows the number of the run about to start: with 3 runs done it reads 4.
  runs_->setText(std::to_string(runs + 1));
  return true;
}

// Opening again in the middle of a run starts over: the old run ends here, unreported.
void AnswerPanel::begin() {
  finish();
  nextQuestion_->cancel();
  core().audio.playGameMusic();
  // This has to come before the restart and the new sound, since it cancels the countdown and
  // stops the effect held in readyGo_.
  clearBegin();
  countdown_->restart();
  readyGo_ = core().audio.playEffect("readygo");
}

// One call for each beat of the countdown: "ready", "go", then the first question. The last beat
// cancels the ticker through clearBegin(). The count is left at 1 after it, and the next begin()
// sets it back to 0.
void AnswerPanel::startTick() {
  if (startCount_ == 0) showGrade("ready");
  if (startCount_ == 1) showGrade("go");
  if (startCount_ == 2) {
    clearBegin();
    start();
  }
  ++startCount_;
}

void AnswerPanel::clearBegin() {
  countdown_->cancel();
  for (Text* text : {question_, answer1_, answer2_}) text->setText("");
  clock_->setText("0000");
  grade_->hideImage();
  startCount_ = 0;
  core().engine.audio().stopEffect(readyGo_);
  readyGo_ = Audio::Effect::None;
  total_ = count_ = 0;
  totalTime_ = 0;
  random_ = Random(static_cast<uint64_t>(core().clock.seconds()));
}

void AnswerPanel::start() {
  finish();
  isStart_ = true;
  questionClock_->restart();
  time_ = 0;
  // Turns a draw into a question number up to 200: 0.5 gives 100, and 0, which would give 0, is
  // lifted to 1.
  const int drawn = static_cast<int>(std::ceil(random_.unit() * questions));
  answerId_ = std::to_string(std::max(1, drawn));
  const Row* row = templates().find("Answer", answerId_);
  // The clock runs on without a question. Either answer then counts as wrong, and the run
  // continues.
  if (!row) logPrint("AnswerPanel: no question", answerId_);
  question_->setText(row ? "Q. " + row->text("question") : "");
  answer1_->setText(row ? "A. " + row->text("answer1") : "");
  answer2_->setText(row ? "B. " + row->text("answer2") : "");
}

// Clearing isStart_ makes answer() ignore further taps during the pause, so a question can't be
// counted twice.
void AnswerPanel::finish() {
  isStart_ = false;
  questionClock_->cancel();
}

void AnswerPanel::tick() {
  time_ += clockStep;
  // Running out of time ends the whole run, not just the question. With steps of 16.666667 that is
  // the 600th call, at about 10000. The unanswered question adds nothing to the totals.
  if (time_ > maxTime) {
    time_ = 0;
    setTime();
    over();
    return;
  }
  setTime();
}

void AnswerPanel::setTime() {
  char digits[16];
  // Pads to four digits, so 50 reads "0050". tick() resets the time once it passes 9999, so a
  // fifth digit is not needed.
  std::snprintf(digits, sizeof digits, "%04i", static_cast<int>(std::floor(time_)));
  clock_->setText(digits);
}

void AnswerPanel::answer(const Id& value) {
  if (!isStart_) return;
  const Row* row = templates().find("Answer", answerId_);
  const bool right = row && row->text("right") == value;
  if (right) ++count_;
  ++total_;
  // Wrong answers add their time as well, which counts towards the seconds that over() uses for
  // the coins.
  totalTime_ += time_;

  std::string grade = "bad";
  if (right) {
    grade = "okay";
    for (const Grade& each : grades) {
      if (time_ < each.below) {
        grade = each.name;
        break;
      }
    }
  }
  core().audio.playEffect(grade);
  showGrade(grade);
  finish();
  setTime();
  nextQuestion_->restart();
}

void AnswerPanel::next() {
  grade_->hideImage();
  nextQuestion_->cancel();
  // total_ counts right and wrong answers alike, so mistakes do not lengthen the run.
  total_ < QuizLogic::maxQuestion ? start() : over();
}

void AnswerPanel::over() {
  result_.time = totalTime_;
  const double seconds = QuizLogic::seconds(totalTime_);
  result_.coin = QuizLogic::coins(player().level(), count_, seconds);
  result_.rate = "S";
  request(RPC::gameDoAnswer, count_, seconds);
  // clear() sets count_ and totalTime_ to 0, so the result and the request must come before it.
  // The sound must come after it, because clear() stops all effects.
  clear();
  core().audio.playEffect("score01");
  core().screens.open("AnswerRewardPanel");
}

void AnswerPanel::clear() {
  clearBegin();
  nextQuestion_->cancel();
  finish();
  Audio& audio = core().engine.audio();
  // Effects are stopped before their sounds are unloaded.
  audio.stopAllEffects();
  for (const char* sound : sounds) audio.unloadEffect(soundOf(sound));
  core().audio.stopMusic();
  answerId_.clear();
}

void AnswerPanel::showGrade(const std::string& name) { grade_->setImage(gameIcon(name)); }

// A run closed before its end is not reported.
void AnswerPanel::onClose() {
  // The result panel goes too, so that it can't outlive the quiz it belongs to.
  core().screens.close("AnswerRewardPanel");
  clear();
  core().audio.playSceneMusic();
}

}  // namespace zumel
