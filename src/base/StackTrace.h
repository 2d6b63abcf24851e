// Where the program is: the frames of the calling thread's stack, innermost first.
#pragma once

#include <string>
#include <vector>

namespace zumel {

// One line for each frame below the caller's own: the function where its name is known, else
// the binary and the address. At most `most` frames.
std::vector<std::string> stackTrace(int most = 32);

// The same as one text, "stack traceback:" and then a tabbed line for each frame.
std::string stackTraceText(int most = 32);

}  // namespace zumel
