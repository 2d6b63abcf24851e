/*
 * Builds the whole roll as one sequence of actions in the constructor and runs it at once; the
 * callbacks of the course are optional.
 */
#include "client/skill/DragonPearl.h"

#include "base/Random.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

constexpr int flickers = 9, elements = 7;
constexpr double flickerSeconds = 0.2;

Action pulse(double scale) {
  const Action once = sequence({scaleTo(0.1, scale), scaleTo(0.1, 1)});
  return sequence({once, once});
}

}  // namespace

std::string DragonPearl::litPicture(int element) { return uiPicture("ulti", element, "_1"); }

DragonPearl::DragonPearl(Engine& engine, Random& random, Course course)
    : NodeOf(engine, litPicture(course.element)) {
  std::vector<Action> steps;
  // Nine flickers take 1.8 s and the last delay ends at 2 s. The pulse adds 0.4 s, the pause 0.1 s
  // and the flight 0.5 s, which makes the 3 s of `seconds`.
  for (int flicker = 0; flicker < flickers; ++flicker) {
    steps.push_back(delay(flickerSeconds));
    steps.push_back(call([this, &random] { setImage(litPicture(random.between(1, elements))); }));
  }
  steps.push_back(delay(flickerSeconds));
  steps.push_back(call([this, course] {
    setImage(litPicture(course.element));
    if (course.onFound) course.onFound();
  }));
  steps.push_back(pulse(1.2));
  steps.push_back(delay(0.1));
  steps.push_back(moveTo(0.5, course.place));
  steps.push_back(call([this, onArrived = course.onArrived] {
    // Leaving the parent may drop the last other reference, and the running callback still needs
    // its captured onArrived.
    const auto keepAlive = shared_from_this();
    removeFromParent();
    if (onArrived) onArrived();
  }));
  run(sequence(std::move(steps)));
}

}  // namespace zumel
