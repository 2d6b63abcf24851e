/*
 * Turns a figure's description and art into the frames of an action. For each frame the motion
 * gives a pose, the bones are dressed with cut-outs from back to front, and a trail and an effect
 * go on top while their ranges last. Cut-outs of bones are kept by look and shared between frames,
 * so each is rasterised once however often it appears. That cache is filled without a lock, so
 * calls of perform() on one figure must not overlap.
 */
#include "content/figures/Figure.h"

#include <fmt/format.h>

#include "base/StringUtil.h"

namespace zumel::content {
namespace {

constexpr double oversampling = 2;  // Keeps a part's outline crisp at any angle.
constexpr double trailFrames = 1.7;
constexpr int trailSteps = 20;

// Maps are merged member by member, except key poses: two sets of those make no sense together.
Value inherit(Value base, const Value& own) {
  // If the base gives an arm a place and a size and `own` gives only a size, the place survives.
  // Lists and plain values are replaced whole.
  for (const auto& [key, member] : own.map()) {
    base.set(key, member.isMap() && key != "keys" ? inherit(base[key], member) : member);
  }
  return base;
}

Value describe(const Plan& plan, const std::string& name) {
  const Value own = plan.readJson("figures/" + name + ".json");
  Value description;
  // Later entries of "like" override earlier ones, and the figure's own members override them all.
  // Shared descriptions can have a "like" of their own.
  for (const Value& base : own["like"].list()) {
    description = inherit(description, describe(plan, "shared/" + base.text()));
  }
  return inherit(description, own);
}

// The sections of an art file, each of which opens with <!-- part NAME -->.
void readArt(const std::string& text, std::map<std::string, std::string>& art) {
  constexpr std::string_view opening = "<!-- part ", closing = " -->";
  for (size_t at = text.find(opening); at != std::string::npos;) {
    const size_t name = at + opening.size(), nameEnd = text.find(closing, name);
    const size_t drawing = nameEnd + closing.size();
    // Moves on to the next section first, because that is where this drawing ends. For the last
    // one `at` is npos, and substr() then takes all that is left.
    at = text.find(opening, name);
    art[text.substr(name, nameEnd - name)] = text.substr(drawing, at - drawing);
  }
}

Point toPoint(const Value& pair) { return {pair.at(0).number(), pair.at(1).number()}; }

}  // namespace

// `scale_` is read from `description_`, so that must stay declared before it. The templates are
// held by reference and must outlive the figure.
Figure::Figure(const Plan& plan, const Templates& templates, const std::string& name)
    : templates_(templates),
      description_(describe(plan, name)),
      scale_(description_["scale"].number(1)) {
  for (const Value& file : description_["art"].list()) {
    readArt(plan.read("figures/art/" + file.text() + ".svg"), art_);
  }
}

std::vector<Frame> Figure::perform(const std::string& actionName, int weapon) {
  const Value& action = description_["actions"][actionName];
  const int count = action["frames"].integer();
  if (count < 1) throw ContentError("no frames for the action " + actionName);
  const Motion motion(action["keys"], description_["poses"], action["loop"].truthy() ? count : 0);
  const FrameRange trailing(action["trail"]);
  const Value& flipbook = action["effect"];
  // Without "during" an effect lasts for the whole action.
  const FrameRange showing(flipbook.has("during") ? flipbook["during"]
                                                  : Value::array({0, count - 1}));

  std::vector<Frame> frames;
  for (int n = 0; n < count; ++n) {
    Pose pose = motion.at(n);
    // Set after the motion has been asked, so the caller's weapon wins over a look from the key
    // poses.
    if (description_.has("weapons")) pose.looks["weapon"] = std::to_string(weapon);
    Frame& frame = frames.emplace_back(dress(pose));
    if (description_.has("trail") && trailing.contains(n)) {
      // The trail starts 1.7 frames back, but at most 0.8 before its range. For the range [3, 5],
      // frame 3 starts at 2.2 and not 1.3, while frame 4 starts at 2.3.
      frame.push_back(trail(motion, std::max(n - trailFrames, trailing.first - 0.8), n));
    }
    if (!flipbook.isNull() && showing.contains(n)) {
      // Progress starts at 0 and stays below 1: over the range [2, 5] it is 0, 0.25, 0.5 and 0.75.
      // The 1.0 also keeps the division from being one of integers.
      frame.push_back(effect(flipbook, (n - showing.first) / (showing.last - showing.first + 1.0)));
    }
  }
  return frames;
}

// Climbs from bone to parent until the name is empty, where only the figure's scale is left. Each
// parent's transform is on the left, so a bone moves with all that it hangs on.
Transform Figure::place(const std::string& bone, const Pose& pose) const {
  if (bone.empty()) return Transform::of({}, 0, {scale_, scale_});
  const Value& joint = description_["bones"][bone];
  if (joint.isNull()) throw ContentError("no bone " + bone);
  const Point at = toPoint(joint["at"]);
  const double size = joint["size"].number(1) * pose[bone + ".s"];
  // A level bone takes off what its parents have turned, so its angle is measured from the figure
  // and not the parent. With parents at 10 and 30 degrees, a level hand at 5 turns by -35 and ends
  // at 5.
  const double angle = pose[bone] - (joint["level"].truthy() ? inheritedAngle(bone, pose) : 0);
  return place(joint["on"].text(), pose) *
         Transform::of({at.x + pose[bone + ".x"], at.y + pose[bone + ".y"]}, angle,
                       {size * pose[bone + ".sx"], size * pose[bone + ".sy"]});
}

double Figure::inheritedAngle(const std::string& bone, const Pose& pose) const {
  const std::string parent = description_["bones"][bone]["on"].text();
  if (parent.empty()) return 0;
  const bool level = description_["bones"][parent]["level"].truthy();
  // A level parent has already cancelled everything above it, so the sum stops at its own angle.
  return pose[parent] + (level ? 0 : inheritedAngle(parent, pose));
}

Frame Figure::dress(const Pose& pose) {
  Frame frame;
  for (const std::string& bone : split(description_["order"].text(), " ")) {
    const auto look = pose.looks.find(bone);
    const auto cutout = part(bone, look == pose.looks.end() ? "" : look->second);
    const double opacity = pose[bone + ".o"];
    // A bone without a drawing, or a hidden one, is only left out of the picture; bones that hang
    // on it are still placed through it.
    if (!cutout || opacity <= 0) continue;
    const Layer layer = description_["bones"][bone]["held"].truthy() ? Layer::Weapon : Layer::Body;
    frame.push_back({bone, layer, cutout, place(bone, pose), opacity});
  }
  return frame;
}

// A look has a section of its own, or else is a flag for the bone's one section.
std::shared_ptr<const Cutout> Figure::part(const std::string& bone, const std::string& look) {
  const std::string name = bone + "." + look;
  const auto section = art_.find(art_.contains(name) ? name : bone);
  if (section == art_.end()) return nullptr;
  // Kept by bone and look, not by section, since one section can give a different drawing for each
  // look.
  auto& cutout = parts_[name];
  if (!cutout) {
    Value variables = description_["variables"];
    if (section->first == bone) variables.set(look, true);
    // Pixels per unit follow the figure's scale and the bone's own size: scale 1.5 and size 1 give
    // 3 after oversampling. Scaling by a pose or a parent is left to the paste.
    const double size = scale_ * description_["bones"][bone]["size"].number(1);
    cutout = std::make_shared<Cutout>(templates_.expand(section->second, variables),
                                      size * oversampling);
  }
  return cutout;
}

// Crescents between the way that the blade's tip went and its hilt now, one within the other.
Piece Figure::trail(const Motion& motion, double from, double to) const {
  const Value& settings = description_["trail"];
  std::vector<Transform> places;
  for (int step = 0; step <= trailSteps; ++step) {
    // Samples the motion between frames too, so the edge follows the curve of the swing. The
    // places include the figure's scale already, which is why the finished piece has resolution 1
    // and no transform.
    places.push_back(
        place(settings["bone"].text(), motion.at(std::lerp(from, to, 1.0 * step / trailSteps))));
  }
  const Point tip = toPoint(settings["tip"]);
  std::string svg;
  for (const Value& band : settings["bands"].list()) {
    std::string outer, inner;
    for (int step = 0; step <= trailSteps; ++step) {
      // The band has no width at its old end and its full width at the blade. With a width of 0.4,
      // `along` falls from 1 through about 0.83 halfway to 0.6.
      const double along = 1 - band["width"].number() * std::pow(1.0 * step / trailSteps, 1.2);
      const Point edge = places[step](tip), inside = places[step]({tip.x * along, tip.y * along});
      outer += fmt::format("{:.1f},{:.1f} ", edge.x, edge.y);
      // Inner points go in front, so they run backwards and the polygon returns along the inside
      // without crossing itself.
      inner.insert(0, fmt::format("{:.1f},{:.1f} ", inside.x, inside.y));
    }
    svg += fmt::format(R"(<polygon points="{}{}" fill="{}" fill-opacity="{}"/>)", outer, inner,
                       templates_.expand(band["colour"].text(), description_["variables"]),
                       band["opacity"].number(1));
  }
  return {"trail", Layer::Effect, std::make_shared<Cutout>(svg, 1), {}};
}

Piece Figure::effect(const Value& settings, double progress) const {
  // The effect's settings override the figure's variables, and "t" is set last so that neither can
  // replace it.
  const Value variables = merged(description_["variables"], settings).set("t", progress);
  const std::string svg = templates_.instantiate(settings["template"].text(), variables);
  const double size = scale_ * settings["size"].number(1);
  const Point at = toPoint(settings["at"]);
  // The raster has `size` pixels a unit and the transform enlarges by the same `size`, so its
  // pixels land one to one. Rounding the place to whole pixels keeps them from blurring.
  return {"effect", Layer::Effect, std::make_shared<Cutout>(svg, size),
          Transform::of({std::round(at.x * scale_), std::round(at.y * scale_)}, 0, {size, size})};
}

std::string toSvg(const Frame& frame) {
  std::string svg;
  for (const Piece& piece : frame) {
    const auto [a, b, c, d, e, f] = piece.transform;
    // Uses the cut-out's source text and not its raster, so nothing is rasterised here.
    svg += fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})" opacity="{}">{}</g>)svg", a,
                       b, c, d, e, f, piece.opacity, piece.cutout->svg());
  }
  return svg;
}

}  // namespace zumel::content
