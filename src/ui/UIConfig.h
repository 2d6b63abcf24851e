// Measures, fonts and colours that the whole interface shares.
#pragma once

#include <optional>
#include <string>

#include "base/Id.h"
#include "engine/Geometry.h"

namespace zumel {

namespace UIConfig {
inline constexpr double panelPadding = 30;
inline constexpr double innerPanelPadding = 14;
}  // namespace UIConfig

// The bitmap fonts.
namespace Font {
inline constexpr const char* text = "res/ui/text/text.fnt";
inline constexpr const char* title = "res/ui/text/title.fnt";
inline constexpr const char* effect = "res/ui/text/effect.fnt";
}  // namespace Font

// The palette of the world and the interface. Items have one of their own.
namespace ColorConfig {
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color gray{143, 148, 152};
inline constexpr Color white{255, 255, 255};
inline constexpr Color brown{76, 11, 1};
inline constexpr Color green{0, 255, 0};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color orange{255, 97, 0};
inline constexpr Color heading{255, 214, 110};
inline constexpr Color prize{255, 222, 110};      // What a fight brought, on its result.
inline constexpr Color tan{210, 163, 111};        // Texts on dark wood: a dungeon's story, amounts.
inline constexpr Color ink{76, 25, 8};            // Texts on parchment.
inline constexpr Color plainItem{153, 153, 153};  // The names of items of the lowest quality.

// By quality, "1" to "6", or by name in capitals.
std::optional<Color> getColor(const Key& key);
}  // namespace ColorConfig

// The path of a picture of the common skin: skin("close1").
std::string skin(std::string_view name);
// A picture of "res/ui/money/". Screens name currencies by record field: see ui/Currency.h.
std::string moneyIcon(std::string_view currency);

}  // namespace zumel
