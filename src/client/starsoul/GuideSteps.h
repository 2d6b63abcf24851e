// The tutorial's steps that the star-soul screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep wain_get{74};
inline constexpr GuideStep wain_collect{75};
inline constexpr GuideStep wainGetPanel_close{76};
inline constexpr GuideStep trace13{77};
inline constexpr GuideStep wain_open{78};
inline constexpr GuideStep wain_click{79};
inline constexpr GuideStep wain_on{80};
inline constexpr GuideStep charPanel_close3{81};

}  // namespace zumel::GuideConfig
