#include "server/util/ReadableText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/Utf8.h"

namespace zumel::server {
namespace {

constexpr char32_t brailleBlank = 0x2800;  // Is a symbol, and looks like a space.

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

bool isInvisible(char32_t c) {
  if (c == brailleBlank ||
      u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
    return true;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return false;
  }
}

}  // namespace

bool isReadableName(std::string_view text) {
  if (!utf8::isValid(text)) return false;
  for (const char32_t c : utf8::decode(text)) {
    if (isInvisible(c)) return false;
  }
  return true;
}

std::string normalizedName(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) return std::string(text);
  const icu::UnicodeString normal =
      nfkc->normalize(icu::UnicodeString::fromUTF8(
                          icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
                      status);
  if (U_FAILURE(status)) return std::string(text);
  std::string out;
  return normal.toUTF8String(out);
}

std::string withoutControls(std::string_view text) {
  std::u32string characters = utf8::decode(text);
  std::erase_if(characters, isControl);
  return utf8::encode(characters);
}

}  // namespace zumel::server
