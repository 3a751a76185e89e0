// Feeds arbitrary bytes to both conversions.
//
// ParseNumber must give a finite value or exactly the conversion error
// quoting the trimmed text, leave the floating-point state as it found it,
// and agree with itself where the text's meaning cannot change: with either
// separator when the text holds neither, with padding added, and with a minus
// sign put in front. FormatResult, fed the first ten bytes as an 80-bit
// pattern, must stay within twelve characters, and for every magnitude from
// 1E-4931 to 1E4932 its text must read back to a value shown the same way.

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "arithmetic_mode.h"
#include "errors.h"
#include "number_text.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

bool IsPadding(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsPadding(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsPadding(text.back())) text.remove_suffix(1);
  return text;
}

struct Bits {
  std::uint64_t significand = 0;
  std::uint16_t sign_and_exponent = 0;
  bool operator==(const Bits&) const = default;
};

Bits BitsOf(long double v) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof bytes);
  Bits b;
  std::memcpy(&b.significand, bytes, 8);
  std::memcpy(&b.sign_and_exponent, bytes + 8, 2);
  return b;
}

struct Parsed {
  bool accepted = false;
  Bits bits;
  bool operator==(const Parsed&) const = default;
};

Parsed Parse(std::string_view text) {
  const unsigned short control_word = tolvex::X87ControlWord();
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);
  Parsed parsed;
  try {
    const long double v = tolvex::ParseNumber(text);
    Require(std::isfinite(v));
    parsed = {true, BitsOf(v)};
  } catch (const tolvex::EConvertError& e) {
    // what() ends at the first NUL byte of the quoted text, if any.
    const std::string expected =
        "'" + std::string(Trimmed(text)) + "' is not a valid floating point value";
    Require(std::strcmp(e.what(), expected.c_str()) == 0);
  } catch (...) {
    Require(false);
  }
  Require(tolvex::X87ControlWord() == control_word);
  Require(std::fetestexcept(FE_ALL_EXCEPT) == flags);
  return parsed;
}

void CheckParse(std::string_view text) {
  tolvex::LoadDecimalMarkFrom(".");
  const Parsed with_point = Parse(text);

  Require(Parse(" \t" + std::string(text) + "\r\n") == with_point);

  const std::string_view trimmed = Trimmed(text);
  if (!trimmed.empty() &&
      (trimmed.front() == '.' || (trimmed.front() >= '0' && trimmed.front() <= '9'))) {
    Parsed negated = Parse("-" + std::string(trimmed));
    if (negated.accepted) negated.bits.sign_and_exponent ^= 0x8000;
    Require(negated == with_point);
  }

  tolvex::LoadDecimalMarkFrom(",");
  const Parsed with_comma = Parse(text);
  if (text.find_first_of(".,") == std::string_view::npos) Require(with_comma == with_point);
  tolvex::LoadDecimalMarkFrom(".");
}

long double FromBytes(const std::uint8_t* data) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, data, 10);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// A normal number: exponent neither all zeros nor all ones, and the explicit
// integer bit set (anything else is no value to the arithmetic).
bool IsNormalEncoding(const std::uint8_t* data) {
  const unsigned exponent = (data[8] | (data[9] << 8)) & 0x7FFFu;
  return exponent != 0 && exponent != 0x7FFF && (data[7] & 0x80) != 0;
}

void CheckFormat(const std::uint8_t* data, char mark) {
  tolvex::LoadDecimalMarkFrom(std::string(1, mark));
  const long double v = FromBytes(data);
  const std::string text = tolvex::FormatResult(v);
  Require(!text.empty() && text.size() <= 12);
  if (IsNormalEncoding(data)) {
    const long double magnitude = std::fabs(v);
    if (magnitude >= 1E-4931L && magnitude <= 1E4932L) {
      Require(tolvex::FormatResult(tolvex::ParseNumber(text)) == text);
    }
  }
  tolvex::LoadDecimalMarkFrom(".");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckParse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= 10) {
    CheckFormat(data, '.');
    CheckFormat(data, ',');
  }
  return 0;
}
