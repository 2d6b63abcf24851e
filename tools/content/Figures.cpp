/*
 * Plans the battle textures and the index that describes them. Each figure source is read and
 * performed while planning: its actions become animations, gathered in one map by output path, and
 * a folder config that names their files. Only when the map is complete are the jobs added, one
 * for each texture and a last one for the index over the whole map. Textures are rendered inside
 * the jobs, from const animations that the jobs share. Apart from this, drawFigure gives other
 * drawings a single frame as SVG.
 */
#include "content/Figures.h"

#include <fmt/format.h>

#include "base/Amf3.h"
#include "base/StringUtil.h"
#include "content/figures/Animation.h"
#include "data/BattleRes.h"
#include "data/Compression.h"

namespace zumel::content {
namespace {

// By animation key.
using Animations = std::map<std::string, std::shared_ptr<const Animation>>;

// Drops pieces but never a frame, so frame numbers still match those of the action.
std::vector<Frame> keep(std::vector<Frame> frames,
                        const std::function<bool(const Piece&)>& wanted) {
  for (Frame& frame : frames) std::erase_if(frame, std::not_fn(wanted));
  return frames;
}

std::vector<Frame> onLayer(const std::vector<Frame>& frames, Layer layer) {
  return keep(frames, [&](const Piece& piece) { return piece.layer == layer; });
}

std::vector<Frame> named(const std::vector<Frame>& frames, const Value& words) {
  const std::vector<std::string> names = split(words.text(), " ");
  return keep(frames, [&](const Piece& piece) { return std::ranges::count(names, piece.name); });
}

// A layer that is shorter than its body stays on its last frame, so one empty frame is enough.
std::vector<Frame> withoutEmptyTail(std::vector<Frame> frames) {
  while (frames.size() > 1 && frames.back().empty() && frames.end()[-2].empty()) frames.pop_back();
  return frames;
}

// Solid and striking pieces are picked from the frames of all layers, before addAction may narrow
// body.frames to one layer. Strikes named by the action replace the figure's own.
Animation withRectangles(const std::vector<Frame>& frames, const Value& figure,
                         const Value& action) {
  Animation animation{.frames = frames,
                      .solid = named(frames, figure["solid"]),
                      .live = FrameRange(action["live"]),
                      .strikesAround = action["around"].truthy()};
  const auto striking = named(frames, (action.has("strikes") ? action : figure)["strikes"]);
  // Counts from 0 and goes on through idle frames too, so that n lines up with the live range. The
  // pieces of all live frames end up in one flat list.
  for (int n = 0; const Frame& frame : striking) {
    if (animation.live.contains(n++))
      std::ranges::copy(frame, std::back_inserter(animation.striking));
  }
  return animation;
}

// Answers the action's entry in the folder config. Only a figure that can change weapons needs
// layers; any other is cheaper as one texture.
Value addAction(Figure& figure, const std::string& folder, const std::string& name,
                Animations& animations) {
  Value entry;
  // The key holds the full path but the entry only the file: in the folder "res/battle/c/1/",
  // weapon 2 of "attack1" is kept as "res/battle/c/1/w/2/attack1_w", while the entry says
  // "attack1_w.swf" whatever the weapon.
  const auto add = [&](const char* part, const std::string& subfolder, const std::string& file,
                       Animation animation) {
    animations[folder + subfolder + file] = std::make_shared<Animation>(std::move(animation));
    entry.set(part, file + ".swf");
  };
  const Value& description = figure.description();
  const std::vector<Frame> frames = figure.perform(name);
  Animation body = withRectangles(frames, description, description["actions"][name]);
  if (const int weapons = description["weapons"].integer()) {
    // From here the body has its own layer only. Without weapons it keeps all layers, and no other
    // part is made.
    body.frames = onLayer(frames, Layer::Body);
    for (int weapon = 1; weapon <= weapons; ++weapon) {
      add("weapon", fmt::format("w/{}/", weapon), name + "_w",
          {.frames = onLayer(figure.perform(name, weapon), Layer::Weapon)});
    }
    const std::vector<Frame> effects = withoutEmptyTail(onLayer(frames, Layer::Effect));
    if (!std::ranges::all_of(effects, &Frame::empty)) {
      add("effect", "", name + "_e", {.frames = effects});
    }
  }
  add("body", "", name, std::move(body));
  return entry;
}

// Answers the folder config.
Value addFigure(Figure figure, const std::string& folder, Animations& animations) {
  const Value::Map& actions = figure.description()["actions"].map();
  Value config = Value::object().set("itemList", figure.description()["items"]);
  for (const auto& [name, action] : actions) {
    if (action.isMap()) config.set(name, addAction(figure, folder, name, animations));
  }
  // Twins come second, since each copies a finished entry and may name an action that the map
  // holds after it. A twin of another twin is found only if that one was set earlier in this loop.
  for (const auto& [name, twin] : actions) {
    if (!twin.isText()) continue;
    if (!config.has(twin)) throw ContentError("no action " + twin.text());
    config.set(name, config[twin]);
  }
  return config;
}

// Records are keyed with "../" in front and ".swf" behind, although the textures are written as
// ".png".
std::string makeIndex(const Animations& animations, const Value& configs) {
  Value records = Value::object();
  for (const auto& [key, animation] : animations)
    records.set("../" + key + ".swf", animation->record());
  return deflateBytes(amf3::encode(Value::object({{"temp", records}, {"xml", configs}})));
}

}  // namespace

void planFigures(Plan& plan, const Templates& templates) {
  Animations animations;
  Value configs = Value::object();
  for (const fs::path& file : plan.list("figures/battle", ".json")) {
    // "figures/battle/c/1.json" gives the name "battle/c/1" and the folder "res/battle/c/1/".
    const std::string name = file.lexically_relative("figures").replace_extension();
    const std::string folder = "res/" + name + "/";
    try {
      configs.set("../" + folder + "config.xml",
                  addFigure(Figure(plan, templates, name), folder, animations));
    } catch (const ContentError& error) {
      throw ContentError(file.string() + ": " + error.what());
    }
  }

  // The index records each animation, so its inputs take in every fingerprint. The map's key order
  // keeps this text the same from build to build.
  std::string indexInputs = configs.describe();
  for (const auto& [key, animation] : animations) {
    const std::string fingerprint = animation->fingerprint();
    indexInputs += fingerprint;
    plan.add(key + ".png", fingerprint,
             [animation = animation] { return animation->texture().encode(); });
  }
  plan.add(std::string(BattleRes::fileName), indexInputs,
           [animations, configs] { return makeIndex(animations, configs); });
}

std::string drawFigure(const Plan& plan, const Templates& templates, const Value& request) {
  // The request wins over these defaults.
  const Value pose = merged(Value::object({{"action", "stand"}, {"weapon", 1}}), request);
  const std::vector<Frame> frames = Figure(plan, templates, "battle/" + pose["of"].text())
                                        .perform(pose["action"].text(), pose["weapon"].integer());
  // A negative number wraps to a huge one here, so the check below refuses it too.
  const size_t frame = pose["frame"].integer();
  if (frame >= frames.size()) throw ContentError("no such frame: " + request.describe());
  return toSvg(frames[frame]);
}

}  // namespace zumel::content
