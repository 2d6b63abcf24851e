/*
 * Stores each seat message in SeatLogic and only then refreshes SeatPanel, because the panel
 * redraws from the stored seats and would otherwise show the previous ones.
 */
#include "client/activity/SeatService.h"

#include "client/activity/SeatPanel.h"
#include "net/rpc/Seat.h"

namespace zumel {

SeatService::SeatService(Core& core, SeatLogic& seats) : Module(core) {
  handle(RPC::onSeatData, [&seats, &core](const Value& all) {
    seats.onSeatData(all);
    core.screens.get<SeatPanel>().refresh();
  });
  handle(RPC::onSeat, [&seats, &core](const Value::List& changes) {
    seats.onSeat(changes);
    core.screens.get<SeatPanel>().refresh();
  });
}

}  // namespace zumel
