/*
 * Turns a recorded list of drawing calls into pixels, redrawing only where two successive lists
 * differ. DrawList::changes() compares the new list with the one on show and gives a few boxes
 * that do not overlap, and replay() then draws each box from the last call that hides everything
 * under it. ShapedCopies keeps turned and stretched pictures as ready-made textures, which can be
 * cut by a clip without changing their look. The order within a frame matters: changes() reserves
 * room for stretched copies, replay() makes and draws them, and endFrame() gives back the
 * reservations not used and drops old copies.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

#include "engine/Sdl.h"

namespace zumel {
namespace {

using Box = DrawCommand::Box;

// Past this many, boxes are merged: each one costs a walk of the whole list.
constexpr size_t maxAreas = 6;

SDL_Rect sdlRect(const Box& box) { return {box.x, box.y, box.w, box.h}; }

bool isEmpty(const Box& box) { return box.w <= 0 || box.h <= 0; }

// The smallest box around both. An empty box counts as nothing, so its position does not pull the
// union towards it.
Box unite(const Box& a, const Box& b) {
  if (isEmpty(a)) return b;
  if (isEmpty(b)) return a;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// Boxes that only touch at an edge give the empty Box{}, so neighbours do not count as
// overlapping.
Box intersect(const Box& a, const Box& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return right > left && bottom > top ? Box{left, top, right - left, bottom - top} : Box{};
}

// In 64 bits, since the products and their sums may pass the range of int: 50000 by 50000 is
// already 2.5 billion.
int64_t area(const Box& box) { return isEmpty(box) ? 0 : int64_t{box.w} * box.h; }

// What a command can touch, inside its clip.
Box reach(const DrawCommand& command) {
  Box box = command.to;
  if (command.kind == DrawCommand::Kind::Fan) {
    float left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const DrawCommand::Vertex& corner : command.fan) {
      left = std::min(left, corner.x), right = std::max(right, corner.x);
      top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    // One pixel of room is left on each side for the rounding. Corners from 10.4 to 20.6 give a
    // start of 9 and a width of 11 + 3 = 14, so the box ends at 23. A fan with no corners must not
    // reach the casts with the starting values of 1e9.
    box = command.fan.empty()
              ? Box{}
              : Box{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                    static_cast<int>(std::ceil(right - left)) + 3,
                    static_cast<int>(std::ceil(bottom - top)) + 3};
  } else if (command.angle != 0) {
    // Turned about its centre, it stays inside the circle through its corners.
    const int radius = static_cast<int>(std::ceil(std::hypot(box.w, box.h) / 2)) + 1;
    // A picture of 40 by 30 has a half diagonal of 25, so the radius is 26 and the box 52 by 52
    // around the centre. The extra pixel also takes up the half lost when an odd side is halved.
    box = {box.x + box.w / 2 - radius, box.y + box.h / 2 - radius, 2 * radius, 2 * radius};
  }
  return intersect(box, command.clip);
}

bool contains(const Box& outer, const Box& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// SDL samples a stretched, turned or mirrored picture from where its clip cuts it, so such a
// picture comes out slightly otherwise when only a part of it is drawn.
bool mustBeDrawnWhole(const DrawCommand& command) {
  return command.kind == DrawCommand::Kind::Fan || command.angle != 0 || command.flip != 0 ||
         (command.kind == DrawCommand::Kind::Copy &&
          (command.from.w != command.to.w || command.from.h != command.to.h));
}

// Keeps the areas free of overlap and at most maxAreas in number. Replay depends on the first: a
// translucent call drawn in two overlapping areas would be blended twice where they meet.
void add(std::vector<Box>& areas, Box box) {
  if (isEmpty(box)) return;
  // Boxes that overlap are drawn once, as one.
  for (auto it = areas.begin(); it != areas.end();) {
    if (isEmpty(intersect(*it, box))) {
      ++it;
      continue;
    }
    box = unite(box, *it);
    areas.erase(it);
    // The grown box may now overlap areas that were already passed over, so the search starts
    // again.
    it = areas.begin();
  }
  areas.push_back(box);
  while (areas.size() > maxAreas) {
    // The pair whose union wastes the least.
    size_t first = 0, second = 1;
    int64_t least = INT64_MAX;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        // Two boxes of 10 by 10 with a gap of 10 between them in a row waste 300 - 200 = 100
        // pixels; set corner to corner with the same gap both ways, they waste 900 - 200 = 700.
        const int64_t waste = area(unite(areas[i], areas[j])) - area(areas[i]) - area(areas[j]);
        if (waste < least) least = waste, first = i, second = j;
      }
    }
    const Box merged = unite(areas[first], areas[second]);
    // The later one goes first, since erasing the earlier one would shift its index.
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    // The union may overlap other areas, so it is added like a new box. Two areas have gone and at
    // most one comes back, so the recursion ends.
    add(areas, merged);
  }
}

// The caller must have set the renderer's clip to the same box as `clip`, which is handed on only
// for the copies, whose making disturbs it. `vertices` is scratch space, reused from fan to fan.
void draw(SDL_Renderer& renderer, const DrawCommand& command, const Box& clip, ShapedCopies* copies,
          std::vector<SDL_Vertex>& vertices) {
  SDL_Texture* texture = command.texture.get();
  switch (command.kind) {
    case DrawCommand::Kind::Copy: {
      if (copies && copies->drawsThroughCopy(command)) {
        copies->draw(renderer, command, clip);
        return;
      }
      SDL_SetTextureColorMod(texture, command.r, command.g, command.b);
      SDL_SetTextureAlphaMod(texture, command.a);
      SDL_SetTextureBlendMode(texture, command.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      const SDL_Rect from = sdlRect(command.from), to = sdlRect(command.to);
      SDL_RenderCopyEx(&renderer, texture, &from, &to, command.angle, nullptr,
                       static_cast<SDL_RendererFlip>(command.flip));
      return;
    }
    case DrawCommand::Kind::Fill: {
      const SDL_Rect to = sdlRect(command.to);
      SDL_SetRenderDrawColor(&renderer, command.r, command.g, command.b, command.a);
      SDL_RenderFillRect(&renderer, &to);
      return;
    }
    case DrawCommand::Kind::Fan: {
      // The tint travels in the vertices here. The texture keeps the colour and alpha of its last
      // plain copy, so they are reset, or they would be multiplied in as well.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      vertices.clear();
      const SDL_Color color{command.r, command.g, command.b, command.a};
      for (const auto& [x, y, u, v] : command.fan) vertices.push_back({{x, y}, color, {u, v}});
      SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                         nullptr, 0);
      return;
    }
  }
}

// The last command that hides all of `area`: nothing before it need be drawn there.
bool hides(const DrawCommand& command, const Box& area) {
  // The reach of a turned picture is larger than the picture itself, so it proves nothing about
  // what lies hidden.
  if (command.angle != 0) return false;
  return command.opaque ? contains(reach(command), area)
                        : contains(intersect(command.covered, command.clip), area);
}

// Searches from the top down. The call found must itself be drawn, as it supplies the pixels that
// hide the rest; when none hides the area, drawing starts at 0.
size_t firstSeen(std::span<const DrawCommand> commands, const Box& area) {
  for (size_t i = commands.size(); i-- > 0;) {
    if (hides(commands[i], area)) return i;
  }
  return 0;
}

}  // namespace

// Mirrored pictures do not count, so a mirrored one that is not turned gets no copy and is drawn
// directly.
bool ShapedCopies::isStretched(const DrawCommand& command) {
  return command.kind == DrawCommand::Kind::Copy && command.angle == 0 && command.flip == 0 &&
         (command.from.w != command.to.w || command.from.h != command.to.h);
}

// Position, tint, opacity and clip are left out, so one copy serves a picture that moves or fades.
// A new size or angle needs another copy. The angle must stay the eighth element, since endFrame()
// reads it by its index.
ShapedCopies::Key ShapedCopies::keyOf(const DrawCommand& command) {
  return {command.texture.get(), command.from.x, command.from.y, command.from.w, command.from.h,
          command.to.w,          command.to.h,   command.angle,  command.flip};
}

ShapedCopies::Margin ShapedCopies::marginOf(const DrawCommand& command) {
  if (command.angle == 0) return {};
  // Turned about its centre, it stays inside the box of its turned corners, which SDL may round out
  // by a pixel.
  const double angle = command.angle * std::numbers::pi / 180;
  const double cos = std::abs(std::cos(angle)), sin = std::abs(std::sin(angle));
  const double w = command.to.w, h = command.to.h;
  const auto around = [](double turned, double side) {
    return std::max(0, static_cast<int>(std::ceil((turned - side) / 2))) + 2;
  };
  // A picture of 100 by 20 turned by 90 degrees becomes 20 wide and 100 high: the margins are 0 +
  // 2 = 2 at the sides and 40 + 2 = 42 above and below, so its copy measures 104 by 104.
  return {around(w * cos + h * sin, w), around(w * sin + h * cos, h)};
}

// Four bytes a pixel, as in the ARGB8888 texture that make() creates: the 104 by 104 copy costs
// 43264 bytes. The size must agree with the one used there, or the budget would drift from what is
// held.
size_t ShapedCopies::bytesOf(const DrawCommand& command) {
  const Margin margin = marginOf(command);
  return size_t{4} * static_cast<size_t>(command.to.w + 2 * margin.x) *
         static_cast<size_t>(command.to.h + 2 * margin.y);
}

// Turned pictures may always try for a copy, which is made when first drawn. Stretched ones need
// one that is kept, or a reservation from want().
bool ShapedCopies::drawsThroughCopy(const DrawCommand& command) const {
  if (command.kind != DrawCommand::Kind::Copy) return false;
  if (command.angle != 0) return true;
  return isStretched(command) && (keeps(command) || wanted_.contains(keyOf(command)));
}

bool ShapedCopies::keeps(const DrawCommand& command) const {
  const auto found = kept_.find(keyOf(command));
  // The key holds a bare address, which a new texture may get once the old one is destroyed. The
  // expired source tells that the copy shows the old one.
  return found != kept_.end() && !found->second.source.expired();
}

// Answers whether the picture has a copy or may have one made this frame. The bytes are counted at
// once, so that several requests before the drawing cannot together exceed the budget.
bool ShapedCopies::want(const DrawCommand& command) {
  if (!isStretched(command)) return false;
  const Key key = keyOf(command);
  if (keeps(command) || wanted_.contains(key)) return true;
  const size_t bytes = bytesOf(command);
  if (bytes_[1] + bytes > budget_[1]) return false;
  bytes_[1] += bytes;
  wanted_.emplace(key, bytes);
  return true;
}

void ShapedCopies::draw(SDL_Renderer& renderer, const DrawCommand& command, const Box& clip) {
  const Key key = keyOf(command);
  Kept* kept = nullptr;
  if (const auto found = kept_.find(key); found != kept_.end()) {
    if (found->second.source.expired()) {
      bytes_[kindOf(command)] -= found->second.bytes;
      kept_.erase(found);
    } else {
      kept = &found->second;
    }
  }
  if (!kept) kept = make(renderer, command, key);
  if (kept) kept->usedAt = frames_;
  const SDL_Rect inside = sdlRect(clip);
  // Set only now, because make() takes the clip away to draw the whole copy.
  SDL_RenderSetClipRect(&renderer, &inside);
  SDL_Texture* texture = command.texture.get();
  const SDL_Rect from = sdlRect(command.from), to = sdlRect(command.to);
  // With no room or no texture for a copy, the picture is still drawn, straight from its source.
  if (!kept) {
    SDL_SetTextureColorMod(texture, command.r, command.g, command.b);
    SDL_SetTextureAlphaMod(texture, command.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyEx(&renderer, texture, &from, &to, command.angle, nullptr,
                     static_cast<SDL_RendererFlip>(command.flip));
    return;
  }
  SDL_Texture* picture = kept->picture.get();
  SDL_SetTextureColorMod(picture, command.r, command.g, command.b);
  SDL_SetTextureAlphaMod(picture, command.a);
  SDL_SetTextureBlendMode(picture, command.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The copy is drawn at its own size, so nothing is sampled anew. The margins move it up and
  // left, which puts the picture itself exactly at `to`.
  const SDL_Rect at{to.x - kept->margin.x, to.y - kept->margin.y, to.w + 2 * kept->margin.x,
                    to.h + 2 * kept->margin.y};
  SDL_RenderCopy(&renderer, picture, nullptr, &at);
}

// Answers null when there is no reservation, no room in the budget or no texture; the caller then
// draws without a copy.
ShapedCopies::Kept* ShapedCopies::make(SDL_Renderer& renderer, const DrawCommand& command,
                                       const Key& key) {
  const int kind = kindOf(command);
  const Margin margin = marginOf(command);
  const size_t bytes = bytesOf(command);
  if (kind == 1) {
    // A stretched copy's bytes were counted when it was wanted.
    const auto wanted = wanted_.find(key);
    if (wanted == wanted_.end()) return nullptr;
    // The reservation is taken back before the check below, or the same bytes would count twice.
    bytes_[1] -= wanted->second;
    wanted_.erase(wanted);
  }
  if (bytes_[kind] + bytes > budget_[kind]) return nullptr;
  const int width = command.to.w + 2 * margin.x, height = command.to.h + 2 * margin.y;
  SDL_Texture* made = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height);
  if (!made) return nullptr;
  std::shared_ptr<SDL_Texture> picture(made, SDL_DestroyTexture);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);

  SDL_Texture* target = SDL_GetRenderTarget(&renderer);
  SDL_SetRenderTarget(&renderer, made);
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
  SDL_RenderClear(&renderer);
  // Copied as they are, with their own transparency, which the copy's own blending then applies.
  SDL_Texture* texture = command.texture.get();
  // Tint and opacity belong to the moment of drawing. Left in here, they would be applied twice,
  // and the copy could not serve another tint.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const SDL_Rect from = sdlRect(command.from);
  const SDL_Rect into{margin.x, margin.y, command.to.w, command.to.h};
  SDL_RenderCopyEx(&renderer, texture, &from, &into, command.angle, nullptr,
                   static_cast<SDL_RendererFlip>(command.flip));
  SDL_SetRenderTarget(&renderer, target);

  bytes_[kind] += bytes;
  return &kept_
              .insert_or_assign(key, Kept{.source = command.texture,
                                          .picture = std::move(picture),
                                          .margin = margin,
                                          .bytes = bytes,
                                          .usedAt = frames_})
              .first->second;
}

// Must come after the frame's drawing, as it cancels the reservations that the drawing uses. A
// copy last used in frame 10 goes when the count reaches 161.
void ShapedCopies::endFrame() {
  // Five seconds at 30 frames a second: a rocking button and the shine behind it come round
  // again within that.
  constexpr uint64_t kept = 150;
  ++frames_;
  std::erase_if(kept_, [&](const auto& entry) {
    const bool old = frames_ - entry.second.usedAt > kept || entry.second.source.expired();
    if (old) bytes_[std::get<7>(entry.first) != 0 ? 0 : 1] -= entry.second.bytes;
    return old;
  });
  // A copy asked for but not drawn since.
  for (const auto& [key, bytes] : wanted_) bytes_[1] -= bytes;
  wanted_.clear();
}

// Calls are compared by their place in the list, so one inserted early makes the later ones differ
// from their neighbours, and their areas are drawn again too.
std::vector<Box> DrawList::changes(const DrawList& shown, ShapedCopies* copies) const {
  if (width != shown.width || height != shown.height) return {{0, 0, width, height}};
  std::vector<Box> areas;
  // A call that a later one of its own list hides wholly changes no pixel, whatever it draws.
  const auto addSeen = [&areas](const std::vector<DrawCommand>& list, size_t i) {
    const Box box = reach(list[i]);
    const bool hidden = std::any_of(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(),
                                    [&](const DrawCommand& later) { return hides(later, box); });
    if (!hidden) add(areas, box);
  };
  const size_t common = std::min(commands.size(), shown.commands.size());
  for (size_t i = 0; i < common; ++i) {
    if (commands[i] == shown.commands[i]) continue;
    addSeen(commands, i);
    // The old call's place needs drawing as well: a picture that moved must vanish from where it
    // was.
    addSeen(shown.commands, i);
  }
  for (size_t i = common; i < commands.size(); ++i) addSeen(commands, i);
  for (size_t i = common; i < shown.commands.size(); ++i) addSeen(shown.commands, i);

  // An area that grows to take in one picture may cut into another that was already checked, so
  // the passes repeat until one adds nothing. A picture once inside an area stays inside, since
  // areas are only ever united, so this ends.
  for (bool grown = !areas.empty(); std::exchange(grown, false);) {
    for (size_t i = 0; i < commands.size(); ++i) {
      const DrawCommand& command = commands[i];
      if (!mustBeDrawnWhole(command) || (copies && copies->keeps(command))) continue;
      const Box box = reach(command);
      const bool cut = std::ranges::any_of(areas, [&](const Box& area) {
        return !isEmpty(intersect(area, box)) && !contains(area, box);
      });
      if (!cut) continue;
      // Drawn whole this time through a copy, it can be drawn in part from the next frame on.
      const bool still = i < shown.commands.size() && shown.commands[i] == command;
      // Only a call that is the same in both frames is worth a copy. One whose size changes each
      // frame would need a new key, and so a new copy, every time.
      if (copies && still) copies->want(command);
      add(areas, box), grown = true;
    }
  }
  return areas;
}

// `first` is the number of calls that the backdrop already holds. With 40 of them, an area hidden
// by call 12 gets the backdrop and then the calls from 40 on; one hidden by call 55 skips the
// backdrop and starts at 55.
void DrawList::replay(SDL_Renderer& renderer, const std::vector<Box>& areas, size_t first,
                      SDL_Texture* backdrop, ShapedCopies* copies) const {
  for (const Box& target : areas) {
    const SDL_Rect rect = sdlRect(target);
    SDL_RenderSetClipRect(&renderer, &rect);
    const size_t seen = firstSeen(commands, target);
    if (backdrop && seen < first) {
      SDL_RenderCopy(&renderer, backdrop, &rect, &rect);
    } else {
      SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
      // Filled rather than cleared, since SDL_RenderClear ignores the clip and would wipe the
      // areas outside this one.
      SDL_RenderFillRect(&renderer, &rect);
    }
    std::optional<Box> clip;
    std::vector<SDL_Vertex> vertices;
    for (size_t i = backdrop ? std::max(seen, first) : seen; i < commands.size(); ++i) {
      const DrawCommand& command = commands[i];
      const Box inside = intersect(command.clip, target);
      if (isEmpty(inside) || isEmpty(intersect(reach(command), target))) continue;
      // `clip` mirrors what the renderer has, to save setting it again. This holds after a shaped
      // copy too, since ShapedCopies::draw() ends with the same clip set.
      if (inside != clip) {
        clip = inside;
        const SDL_Rect pixels = sdlRect(inside);
        SDL_RenderSetClipRect(&renderer, &pixels);
      }
      draw(renderer, command, *clip, copies, vertices);
    }
  }
}

void DrawList::clear(int outputWidth, int outputHeight) {
  width = outputWidth;
  height = outputHeight;
  commands.clear();
}

// When one list is the beginning of the other, the answer is the shorter one's length.
size_t DrawList::commonStart(const std::vector<DrawCommand>& other) const {
  const auto [mine, theirs] = std::ranges::mismatch(commands, other);
  return static_cast<size_t>(mine - commands.begin());
}

// How many times over, on average, these calls paint each pixel of the output. A full background
// and two pictures that each fill half of it give 1 + 0.5 + 0.5 = 2. Calls before the last one
// that hides the whole output are not counted.
double DrawList::depthOfFirst(size_t count) const {
  const Box output{0, 0, width, height};
  if (isEmpty(output)) return 0;
  count = std::min(count, commands.size());
  int64_t painted = 0;
  for (size_t i = firstSeen(std::span(commands).first(count), output); i < count; ++i) {
    painted += area(intersect(reach(commands[i]), output));
  }
  return static_cast<double>(painted) / static_cast<double>(area(output));
}

// Draws the whole output, with no need of what was there before.
void DrawList::replay(SDL_Renderer& renderer, ShapedCopies* copies) const {
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
  std::optional<Box> clip;
  std::vector<SDL_Vertex> vertices;
  for (size_t i = firstSeen(commands, {0, 0, width, height}); i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    if (command.clip != clip) {
      clip = command.clip;
      const SDL_Rect rect = sdlRect(command.clip);
      SDL_RenderSetClipRect(&renderer, &rect);
    }
    draw(renderer, command, command.clip, copies, vertices);
  }
}

}  // namespace zumel
