/*
 * Judges and rewrites names with ICU's character data and its look-alike checker. Text is decoded
 * to code points where single characters matter, and handed to ICU as UTF-8 where the whole name
 * does. The two look-alike functions share one checker, built on first use, and expect a name that
 * normalizedName has already composed.
 */
#include "server/util/ReadableText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

#include "base/Utf8.h"

namespace zumel::server {
namespace {

constexpr char32_t brailleBlank = 0x2800;  // Is a symbol, and looks like a space.

// Narrower than isInvisible: private and unassigned characters and blank fillers stay in a shown
// line, though a name may not hold them.
bool isHidden(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return false;
  }
}

bool isMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

using SpoofChecker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

// Latin beside one other script is allowed unless that script is Cyrillic or Greek, whose letters
// copy Latin ones; Han, kana and Hangul may stand together and beside Latin.
const USpoofChecker* spoofChecker() {
  static const SpoofChecker checker = [] {
    // ICU calls that take a status return at once if it already holds a failure, so one check at
    // the end covers opening and setting up.
    UErrorCode status = U_ZERO_ERROR;
    SpoofChecker made(uspoof_open(&status), uspoof_close);
    uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_MIXED_NUMBERS, &status);
    uspoof_setRestrictionLevel(made.get(), USPOOF_MODERATELY_RESTRICTIVE);
    if (U_FAILURE(status)) throw std::runtime_error("Unicode's look-alike data cannot be read");
    return made;
  }();
  return checker.get();
}

int32_t length(std::string_view text) { return static_cast<int32_t>(text.size()); }

bool isInvisible(char32_t c) {
  // The property catches fillers that count as letters, such as the Hangul filler U+3164, which
  // the categories below would let through. An ordinary space passes both tests.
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

bool isUnmistakableName(std::string_view name) {
  if (!utf8::isValid(name)) return false;
  int marks = 0;
  for (const char32_t c : utf8::decode(name)) {
    // Any other character starts the count again: a letter with four marks passes, and a fifth in
    // a row refuses the name.
    marks = isMark(c) ? marks + 1 : 0;
    if (marks > maxMarksOnLetter) return false;
  }
  UErrorCode status = U_ZERO_ERROR;
  const int32_t found =
      uspoof_checkUTF8(spoofChecker(), name.data(), length(name), nullptr, &status);
  // The result is a set of bits, one for each failed check, so only 0 means that none failed.
  return U_SUCCESS(status) && found == 0;
}

std::string nameSkeleton(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  // A first guess at the size: a name of 3 bytes gets 22. If that is too small, ICU reports the
  // size it needs, and the second try uses it.
  std::string skeleton(name.size() * 2 + 16, '\0');
  for (int tries = 0; tries < 2; ++tries) {
    // Must be cleared for the second try, since the overflow left in it would make ICU return
    // without working.
    status = U_ZERO_ERROR;
    const int32_t size = uspoof_getSkeletonUTF8(spoofChecker(), 0, name.data(), length(name),
                                                skeleton.data(), length(skeleton), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      skeleton.resize(static_cast<size_t>(size));
      continue;
    }
    if (U_FAILURE(status)) return std::string(name);
    skeleton.resize(static_cast<size_t>(size));
    return skeleton;
  }
  return std::string(name);
}

std::string normalizedName(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns this shared instance, so it must not be deleted.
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

std::string withoutHiddenCharacters(std::string_view text) {
  std::u32string characters = utf8::decode(text);
  // Tabs and line feeds are control characters too, so "a", a line feed and "b" become "ab".
  std::erase_if(characters, isHidden);
  return utf8::encode(characters);
}

}  // namespace zumel::server
