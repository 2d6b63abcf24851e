/*
 * Runs a one-second fill over a picture and samples one point in each quarter to see how much has
 * been revealed.
 */
#include "engine/ProgressTimer.h"

#include "engine/Display.h"
#include "harness/Driver.h"

namespace zumel {
namespace {

TEST(ProgressTimer, RevealsItsPictureClockwiseFromTheTop) {
  test::Driver driver;
  auto& timer = driver.stage().add<ProgressTimer>("res/ui/ultima/back1.png").sized(200, 200);
  timer.at(300, 300).run(fillUp(1));
  const auto quarters = [&] {
    std::string shown;
    // Height counts upwards, so these go clockwise from the upper right.
    for (const Point point : {Point{360, 330}, {360, 270}, {240, 270}, {240, 330}}) {
      shown +=
          driver.engine().display().colorAt(driver.stage(), point) == Color{0, 0, 0} ? '.' : '#';
    }
    return shown;
  };

  for (const char* expected : {"....", "#...", "##..", "###.", "####"}) {
    EXPECT_EQ(quarters(), expected);
    driver.wait(0.25);
  }
  // A second run starts from empty, so one quarter shows again, not four.
  timer.run(fillUp(1));
  driver.wait(0.25);
  EXPECT_EQ(quarters(), "#...");
}

}  // namespace
}  // namespace zumel
