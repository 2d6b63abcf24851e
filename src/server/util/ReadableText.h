// Names that others must be able to read, and lines that others are shown. A name may hold no
// character that is drawn as nothing or that turns the text around it; two names that look the
// same, such as one in full-width letters and one in plain ones, are one name.
#pragma once

#include <string>
#include <string_view>

namespace zumel::server {

// False for text that is not UTF-8, or that holds a control or format character (zero-width
// spaces and joiners, bidirectional marks and overrides), an unassigned or private character,
// a separator of lines, or a filler that fonts draw as blank.
bool isReadableName(std::string_view text);

// The compatibility composition (NFKC), the form in which names are kept and compared.
std::string normalizedName(std::string_view text);

// The text without its control characters (C0, DEL and C1), such as NUL, BEL and the escapes of
// terminals. The text must be UTF-8.
std::string withoutControls(std::string_view text);

}  // namespace zumel::server
