/*
 * Keeps the last known seat holders and turns them into pages for the screen. onSeatData replaces
 * the whole map and onSeat patches single seats; generateScrollDataList reads the map against the
 * clock, so an expired holder disappears without a message.
 */
#include "client/activity/SeatLogic.h"

#include "base/Clock.h"
#include "rules/Activities.h"

namespace zumel {
int SeatLogic::getGrade(int index) { return SeatGrades::getGrade(index); }

double SeatLogic::getRate(int grade) { return SeatGrades::getRate(grade); }

const char* SeatLogic::getGradeLabel(int grade) { return SeatGrades::getLabel(grade); }

std::vector<SeatLogic::Page> SeatLogic::generateScrollDataList(bool refresh) const {
  const double now = core().clock.now();
  std::vector<Page> pages;
  for (int page = 1; page <= maxPage; ++page) {
    Page& seats = pages.emplace_back();
    for (int slot = 1; slot <= maxPageCells; ++slot) {
      // Seats are numbered across the pages: slot 3 of page 2 is 3 + 1 * 8 = 11, and the last is 8
      // + 3 * 8 = 32.
      const int index = slot + (page - 1) * maxPageCells;
      SeatView& view = seats.emplace_back(SeatView{std::to_string(index), getGrade(index)});
      const Value& holder = map_[index]["data"];
      // A skipped seat stays in the list with its number and grade, so each page keeps eight
      // entries.
      if (!refresh || !holder.isMap() || now >= holder["endTime"].number()) continue;
      view.job = holder["job"].text();
      view.name = holder["name"].text();
      view.shield = now < holder["proTime"].number();
    }
  }
  return pages;
}

double SeatLogic::getExp(double time) const {
  return SeatGrades::getExp(templates(), player(), time);
}

bool SeatLogic::isInSeat() const { return core().clock.now() < player().number("seatET"); }

void SeatLogic::onSeatData(const Value& seats) { map_ = seats.isMap() ? seats : Value::object(); }

void SeatLogic::onSeat(const Value::List& changes) {
  for (const Value& change : changes) {
    const Id index = change["index"].text();
    if (change.has("data")) {
      map_.set(index, Value::object({{"data", change["data"]}}));
    } else {
      // A change without data vacates the seat: the stored value has no map under data.
      map_.set(index, {});
    }
  }
}

}  // namespace zumel
