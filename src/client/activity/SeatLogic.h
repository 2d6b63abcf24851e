// The 32 training seats of the world server, as this client last heard of them, and the own
// training period: its grade's rate and the experience that it has earned.
#pragma once

#include "client/core/Module.h"

namespace zumel {

// What a seat shows.
struct SeatView {
  Id index;
  int grade = 0;
  std::string job, name;
  bool shield = false;
};

class SeatLogic : public Module {
 public:
  using Page = std::vector<SeatView>;

  explicit SeatLogic(Core& core) : Module(core) {}

  static constexpr int maxPage = 4, maxPageCells = 8;

  // 1 to 5, for the seats 1 to 32.
  static int getGrade(int index);
  static double getRate(int grade);
  static const char* getGradeLabel(int grade);

  // Seat by seat, with the holders whose period runs by the device's clock.
  std::vector<Page> generateScrollDataList(bool refresh) const;
  // The own period's experience at a moment of the game time.
  double getExp(double time) const;
  bool isInSeat() const;

  void onSeatData(const Value& seats);
  void onSeat(const Value::List& changes);

 private:
  Value map_ = Value::object();  // Seat number to {data}.
};

}  // namespace zumel
