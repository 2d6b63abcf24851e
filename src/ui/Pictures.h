// Where the interface's pictures lie: each screen has a folder of its own under "res/ui/".
#pragma once

#include <string>
#include <string_view>

#include "base/NumberText.h"

namespace zumel {

// uiPicture("npc", "select", 1) is "res/ui/npc/select1.png": the parts are joined as they stand.
template <class... Parts>
std::string uiPicture(std::string_view folder, const Parts&... parts) {
  std::string path = "res/ui/" + std::string(folder) + '/';
  const auto append = [&path](const auto& part) {
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(part)>>) {
      path += numberText(static_cast<double>(part));
    } else {
      path += part;
    }
  };
  (append(parts), ...);
  return path + ".png";
}

}  // namespace zumel
