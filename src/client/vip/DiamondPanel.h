// The free diamonds: what a claim gives at the player's VIP level and at the next, and how long it
// is until the next claim. It tells the rest of the client when the diamonds are ready and when a
// claim has started a new wait, whether it is open or not.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class Button;
class ClaimButton;
class Label;

class DiamondPanel : public Panel {
 public:
  static constexpr double waitSeconds = 900;

  explicit DiamondPanel(Core& core);

  // "15:00"; the seconds left are counted on the server's clock.
  static std::string getTimeStr(double remaining);

 private:
  // Three texts side by side, the middle one a number.
  struct Line {
    Node* row;
    Label* value;
    void set(std::string text) const;
  };
  struct Box {
    Label* heading;
    Line amount, chance;
  };

  Box addBox(double x, Button& button);
  Line addLine(Point start, Color color, const char* before, Color valueColor, const char* after);

  void getMoney();
  void onGetMoney();
  void resetVip();
  void resetTime();
  void tick();
  double remaining() const;
  void showTime();
  void hideTime();
  void ready();

  Box current_, next_;
  Line wait_;
  ClaimButton* claimBtn_;
  Ticker* countdown_;
};

}  // namespace zumel
