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

// The most combining marks that one letter of a name may carry: enough for the stacks of real
// writing, too few to climb into the line above.
inline constexpr int maxMarksOnLetter = 4;

// False for a name that could pass for another: one that mixes scripts as a look-alike does (a
// Cyrillic letter among Latin ones, digits of two systems), or one that piles more than
// `maxMarksOnLetter` marks on a letter. A Latin name may still stand beside Han, kana or Hangul,
// or beside any one other script whose letters do not copy Latin ones. Takes the compared form.
bool isUnmistakableName(std::string_view name);

// What a name looks like, whatever letters draw it: two names with one skeleton are taken for each
// other. Takes the compared form.
std::string nameSkeleton(std::string_view name);

// The compatibility composition (NFKC), the form in which names are kept and compared.
std::string normalizedName(std::string_view text);

// The text without what others would be shown as nothing or as a turn of the text: control
// characters (C0, DEL and C1, such as NUL, BEL and the escapes of terminals), format characters
// (zero-width spaces and joiners, bidirectional marks and overrides) and the separators of lines
// and paragraphs. The text must be UTF-8.
std::string withoutHiddenCharacters(std::string_view text);

}  // namespace zumel::server
