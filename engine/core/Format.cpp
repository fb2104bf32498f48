/*
 * Turns integers and real numbers into text, either by a standard letter format, by a custom digit
 * pattern, or inside a composite string with numbered items. A finite number that needs layout is
 * first turned into a Decimal, a string of digits with a power of ten, and all later scaling,
 * rounding and grouping work on those digits instead of on binary floating point. FormatArgs
 * splits the composite string and asks each argument for its text, which leads to FormatInt or
 * FormatReal; these pick between Fixed, Scientific, General and Custom. The functions share no
 * state, and bad format strings are logged and still give output.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A magnitude as decimal digits: value = 0.digits × 10^exponent, digits without leading
// zeros (empty for zero).
struct Decimal {
  // Kept even when the digits are empty, so a layout has to test IsZero as well if it wants no
  // sign on a zero.
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Rounding can remove all digits; resetting the exponent gives zero a single form, which
  // IntegerDigits relies on.
  if (d.digits.empty()) d.exponent = 0;
}

// From "d.ddde±x" text.
Decimal FromScientific(const char* text, bool negative) {
  // Example: "1.25e-03" gives digits "125" and exponent -2, that is 0.125 × 10^-2.
  Decimal d;
  d.negative = negative;
  const char* p = text;
  for (; *p && *p != 'e' && *p != 'E'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  const int exp10 = *p ? std::atoi(p + 1) : 0;
  // The text has one digit before its point while Decimal has none, hence the extra one.
  d.exponent = exp10 + 1;
  const size_t lead = d.digits.find_first_not_of('0');
  // Only the all-zero case matters here: scientific text of a nonzero value starts with a nonzero
  // digit, so there are no leading zeros to strip.
  if (lead == std::string::npos) return Decimal{negative, "", 0};
  TrimTrailingZeros(d);
  return d;
}

// `value` taken to `precision` significant digits, the one rounding step that every
// fixed-point text starts from.
Decimal ToDecimal(double value, int precision) {
  char buf[64];
  // "%e" counts the digits after the point, so one is taken off for the digit before it. At 15
  // digits 2.675, stored in binary as slightly less, becomes exactly "2675" again, and a later
  // rounding to two places sees a true 5.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
  return FromScientific(buf, std::signbit(value));
}

Decimal ShortestDecimal(double value, bool isFloat) {
  char buf[64];
  // The cast back to float matters: 0.1f is "1e-01" as a float but needs many more digits as a
  // double. to_chars writes no terminator, so one byte of the buffer is held back for it.
  const auto res =
      isFloat ? std::to_chars(buf, buf + sizeof buf - 1, std::fabs(static_cast<float>(value)),
                              std::chars_format::scientific)
              : std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
  *res.ptr = '\0';
  return FromScientific(buf, std::signbit(value));
}

Decimal IntDecimal(int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Negating in unsigned arithmetic keeps INT64_MIN valid, whose magnitude does not fit in
  // int64_t.
  const uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  if (mag == 0) return d;
  d.digits = std::to_string(mag);
  // Taken before trimming: 1200 ends as digits "12" with exponent 4, and IntegerDigits puts the
  // zeros back.
  d.exponent = static_cast<int>(d.digits.size());
  TrimTrailingZeros(d);
  return d;
}

// Rounds half away from zero so that `decimals` digits remain after the point.
void RoundTo(Decimal& d, int decimals) {
  if (d.IsZero()) return;
  // How many leading digits survive. For 2.675 (exponent 1) at two decimals it is 3, so the digit
  // at index 3, the final 5, decides the rounding.
  const long keep = static_cast<long>(d.exponent) + decimals;
  // The first digit lies beyond the place after the last kept one, so the value is under a tenth
  // of a unit there and becomes zero, as 0.05 does at no decimals.
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  if (static_cast<size_t>(keep) >= d.digits.size()) return;
  // With keep at 0 this looks at the first digit itself: 0.5 at no decimals drops its 5, the loop
  // below does not run, and the carry step yields 1.
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // Carries through trailing nines; i ends at -1 when every kept digit was a nine or none was
    // kept.
    long i = keep - 1;
    for (; i >= 0; --i) {
      if (d.digits[static_cast<size_t>(i)] == '9') {
        d.digits[static_cast<size_t>(i)] = '0';
      } else {
        ++d.digits[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      // The carry left the top: 9.99 at one decimal goes from "99" to "00" to "100", and the
      // larger exponent makes it 10.
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  TrimTrailingZeros(d);
}

// Digits before the point (empty for a value below one).
std::string IntegerDigits(const Decimal& d) {
  if (d.exponent <= 0) return {};
  std::string out = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.exponent)));
  // Restores trimmed zeros between the last stored digit and the point.
  out.resize(static_cast<size_t>(d.exponent), '0');
  return out;
}

// Exactly `count` digits after the point.
std::string FractionDigits(const Decimal& d, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) {
    // Negative while still in the zeros right after the point: 0.00125 has exponent -2, so its
    // first two places give '0' and the third gives '1'.
    const long idx = static_cast<long>(d.exponent) + k;
    out += idx >= 0 && static_cast<size_t>(idx) < d.digits.size() ? d.digits[static_cast<size_t>(idx)] : '0';
  }
  return out;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the count of digits from it to the end is a multiple of
    // three: "1234567" becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Fixed(Decimal d, int decimals, bool group) {
  // Rounding comes before the sign is chosen, so -0.001 at two decimals is written "0.00" and not
  // "-0.00".
  RoundTo(d, decimals);
  std::string ip = IntegerDigits(d);
  if (ip.empty()) ip = "0";
  std::string out = (d.negative && !d.IsZero()) ? "-" : "";
  out += group ? Grouped(ip) : ip;
  if (decimals > 0) out += "." + FractionDigits(d, decimals);
  return out;
}

std::string ExponentText(int exp10, int minDigits, bool plusSign, char letter) {
  std::string out(1, letter);
  if (exp10 < 0)
    out += '-';
  else if (plusSign)
    out += '+';
  std::string e = std::to_string(std::abs(exp10));
  // Pads but does not cut: with three digits asked, 5 becomes "005".
  if (static_cast<int>(e.size()) < minDigits) e.insert(0, static_cast<size_t>(minDigits) - e.size(), '0');
  return out + e;
}

// General layout of significant digits: fixed unless the exponent is >= `limit` or < -4.
std::string General(const Decimal& d, int limit) {
  if (d.IsZero()) return "0";
  std::string out = d.negative ? "-" : "";
  // Power of ten of the first digit. With a limit of 15, 1e15 is written "1E+15"; 0.0001 stays
  // fixed, while 0.00001 becomes "1E-05".
  const int exp10 = d.exponent - 1;
  if (exp10 >= limit || exp10 < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + ExponentText(exp10, 2, true, 'E');
  }
  std::string ip = IntegerDigits(d);
  out += ip.empty() ? "0" : ip;
  // Stored digits lying after the point. For 0.05 that is 1 - (-1) = 2, which counts the leading
  // zero too.
  const int fracCount = static_cast<int>(d.digits.size()) - d.exponent;
  if (fracCount > 0) out += "." + FractionDigits(d, fracCount);
  return out;
}

std::string Scientific(Decimal d, int decimals, char letter) {
  std::string out = d.negative ? "-" : "";
  int exp10 = 0;
  if (!d.IsZero()) {
    exp10 = d.exponent - 1;
    // Moves the point behind the first digit so that RoundTo counts decimals of the mantissa.
    // 12345 at two decimals becomes 1.23 with the power 4 kept aside.
    d.exponent = 1;
    RoundTo(d, decimals);
    if (d.exponent == 2) {  // 9.99 rounded up to 10.0
      ++exp10;
      d.exponent = 1;
    }
  }
  const std::string ip = IntegerDigits(d);
  out += ip.empty() ? "0" : ip;
  if (decimals > 0) out += "." + FractionDigits(d, decimals);
  return out + ExponentText(exp10, 3, true, letter);
}

// ---- custom patterns ----

struct Token {
  // Zero and Hash are digit slots, and only Literal tokens carry text. Whether a slot belongs to
  // the integer or the fraction part follows from its order, not from its kind.
  enum Kind { Zero, Hash, Point, Literal } kind;
  std::string text;
};

// Parsed form of one section. Slot indexes count from the left, separately on each side of the
// point, and -1 means that side has no '0'.
struct Pattern {
  std::vector<Token> tokens;
  int intSlots = 0, fracSlots = 0;
  int firstZeroInt = -1;  // digit slot index of the first '0' before the point
  int lastZeroFrac = -1;  // digit slot index of the last '0' after the point
  bool group = false;
  int scale10 = 0;  // power of ten the value is multiplied by (% and trailing commas)
};

Pattern ParsePattern(std::string_view f) {
  Pattern p;
  bool afterPoint = false;
  bool pendingComma = false;  // commas seen since the last integer digit slot
  int commas = 0;
  // Joins neighbouring literal pieces into one token.
  auto literal = [&](std::string s) {
    if (!p.tokens.empty() && p.tokens.back().kind == Token::Literal)
      p.tokens.back().text += s;
    else
      p.tokens.push_back({Token::Literal, std::move(s)});
  };
  // A comma's meaning depends on what follows it, so commas are counted first and settled here.
  // Before another digit slot they turn grouping on, as in "#,##0"; before the point or the end
  // each one divides by 1000, so "0,," writes 1234567 as "1".
  auto settleCommas = [&](bool digitFollows) {
    if (!pendingComma) return;
    // Commas ahead of the first integer slot, with a slot after them, have no effect.
    if (digitFollows && p.intSlots > 0)
      p.group = true;
    else if (!digitFollows)
      p.scale10 -= 3 * commas;
    pendingComma = false;
    commas = 0;
  };
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '0' || c == '#') {
      if (!afterPoint) {
        settleCommas(true);
        // From this slot on, missing high digits are filled with zeros, even in '#' slots to its
        // right.
        if (c == '0' && p.firstZeroInt < 0) p.firstZeroInt = p.intSlots;
        ++p.intSlots;
      } else {
        if (c == '0') p.lastZeroFrac = p.fracSlots;
        ++p.fracSlots;
      }
      p.tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
    } else if (c == '.' && !afterPoint) {
      settleCommas(false);
      afterPoint = true;
      p.tokens.push_back({Token::Point, {}});
    } else if (c == ',' && !afterPoint) {
      pendingComma = true;
      ++commas;
    } else if (c == '%') {
      // Each percent sign multiplies by 100 as well as printing itself.
      p.scale10 += 2;
      literal("%");
    } else if (c == '\\' && i + 1 < f.size()) {
      // The escaped character is consumed here, so it cannot act as a slot, quote or point. A
      // backslash at the very end has nothing to escape and is written as a literal.
      literal(std::string(1, f[++i]));
    } else if (c == '\'' || c == '"') {
      std::string text;
      // Without a closing quote the rest of the pattern becomes literal text, and j ends at the
      // pattern's length.
      size_t j = i + 1;
      for (; j < f.size() && f[j] != c; ++j) text += f[j];
      literal(text);
      i = j;
    } else {
      // Also takes a second '.' and commas after the point.
      literal(std::string(1, c));
    }
  }
  settleCommas(false);
  return p;
}

std::string ApplyPattern(const Pattern& p, Decimal d, bool writeSign) {
  // Scaling only moves the exponent, so it adds no rounding error. Zero is left out because
  // IntegerDigits would turn an exponent of 2 with no digits into "00".
  if (!d.IsZero()) d.exponent += p.scale10;
  RoundTo(d, p.fracSlots);
  const std::string ip = IntegerDigits(d);
  const std::string fp = FractionDigits(d, p.fracSlots);
  // Number of fraction digits to write: at least up to the last '0' slot, and further if a later
  // digit is not zero. With "0.0##", 1.25 keeps two digits and 1 keeps one, giving "1.25" and
  // "1.0".
  int keptFrac = p.lastZeroFrac + 1;
  for (int k = p.fracSlots - 1; k >= keptFrac; --k)
    if (fp[static_cast<size_t>(k)] != '0') {
      keptFrac = k + 1;
      break;
    }

  std::string out = (writeSign && d.negative && !d.IsZero()) ? "-" : "";
  const int L = static_cast<int>(ip.size());
  // Position 0 is the ones digit; a group comma follows the digits at positions 3, 6 and so on.
  auto emitIntDigit = [&](char digit, int posFromRight) {
    out += digit;
    if (p.group && posFromRight > 0 && posFromRight % 3 == 0) out += ',';
  };
  int k = 0, j = 0;
  // A pattern such as ".00" has no slot for the integer part, so the digits are written just
  // before the point instead: 12.5 gives "12.50".
  bool intFlushed = p.intSlots > 0;
  for (const Token& t : p.tokens) {
    switch (t.kind) {
      case Token::Zero:
      case Token::Hash:
        if (k < p.intSlots) {
          const int pos = p.intSlots - 1 - k;
          // A number with more digits than slots loses none: the surplus high digits all come out
          // at the first slot. With "#,##0", 12345 writes its '1' here and the four slots write
          // "2,345".
          if (k == 0)
            for (int extra = 0; extra < L - p.intSlots; ++extra)
              emitIntDigit(ip[static_cast<size_t>(extra)], L - 1 - extra);
          // The slot has a real digit. Otherwise it writes a zero from the first '0' slot on and
          // nothing before it, so "#00" turns 5 into "05".
          if (pos < L)
            emitIntDigit(ip[static_cast<size_t>(L - 1 - pos)], pos);
          else if (p.firstZeroInt >= 0 && k >= p.firstZeroInt)
            emitIntDigit('0', pos);
          ++k;
        } else {
          // Slots past the kept digits print nothing, but j still advances to keep the later ones
          // in step.
          if (j < keptFrac) out += fp[static_cast<size_t>(j)];
          ++j;
        }
        break;
      case Token::Point:
        if (!intFlushed) {
          out += ip;
          intFlushed = true;
        }
        // The point goes when no fraction digit follows, so "0.##" writes 3 as "3".
        if (keptFrac > 0) out += '.';
        break;
      case Token::Literal:
        out += t.text;
        break;
    }
  }
  if (!intFlushed) out += ip;
  return out;
}

// Cuts at ';' outside quotes and escapes, by the same quoting rules as ParsePattern. The result
// has one to three sections, which are views into the caller's text.
std::vector<std::string_view> SplitSections(std::string_view f) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      // Steps over the escaped character, so "\;" does not split.
      ++i;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(f.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(f.substr(start));
  return sections;
}

std::string Custom(std::string_view f, const Decimal& d) {
  const auto sections = SplitSections(f);
  // An empty second section falls back to the first one, which then writes the minus sign.
  const bool negSection = sections.size() >= 2 && d.negative && !sections[1].empty();
  const Pattern first = ParsePattern(negSection ? sections[1] : sections[0]);
  // Decide zero-ness with the section that would print the value.
  Decimal probe = d;
  if (!probe.IsZero()) probe.exponent += first.scale10;
  // The test is made on the scaled and rounded copy: with "0.0;(0.0);none", -0.04 becomes zero in
  // the second section and prints "none".
  RoundTo(probe, first.fracSlots);
  if (probe.IsZero() && sections.size() == 3 && !sections[2].empty())
    return ApplyPattern(ParsePattern(sections[2]), Decimal{}, false);
  // The negative section supplies its own marking, so "0.0;(0.0)" writes -2.5 as "(2.5)" with no
  // sign added.
  return ApplyPattern(first, d, !negSection);
}

bool IsStandard(std::string_view f, char& letter, int& precision) {
  // At most a letter and two digits, which limits precision to 99. The casts are needed because
  // the ctype functions do not accept negative char values.
  if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
  for (size_t i = 1; i < f.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
  letter = f[0];
  // -1 means no precision was given, and the caller then picks its default. The copy provides the
  // terminator that atoi needs and a view lacks.
  precision = f.size() > 1 ? std::atoi(std::string(f.substr(1)).c_str()) : -1;
  return true;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

std::string FormatReal(double value, bool isFloat, std::string_view f) {
  // Must come before any Decimal is made: "inf" and "nan" hold no digits, so FromScientific would
  // read them as zero.
  if (!std::isfinite(value)) return NonFinite(value);
  const int digits = isFloat ? kFloatDigits : kDoubleDigits;
  char letter = 0;
  int precision = -1;
  if (f.empty()) return General(ShortestDecimal(value, isFloat), kDoubleDigits);
  if (IsStandard(f, letter, precision)) {
    switch (letter) {
      case 'F':
      case 'f':
        return Fixed(ToDecimal(value, digits), precision < 0 ? 2 : precision, false);
      case 'N':
      case 'n':
        return Fixed(ToDecimal(value, digits), precision < 0 ? 2 : precision, true);
      case 'P':
      case 'p': {
        Decimal d = ToDecimal(value, digits);
        // Zero keeps exponent 0, or its integer part would come out as "00".
        if (!d.IsZero()) d.exponent += 2;
        return Fixed(d, precision < 0 ? 2 : precision, true) + " %";
      }
      case 'E':
      case 'e':
        return Scientific(ToDecimal(value, digits), precision < 0 ? 6 : precision, letter);
      case 'G':
      case 'g':
        // Digits are capped at 17, but the switch to an exponent follows the precision asked for:
        // 1234.5 with "G3" gives "1.23E+03". A precision of 0 falls through to the shortest text.
        if (precision > 0) {
          Decimal d = ToDecimal(value, std::min(precision, 17));
          return General(d, precision);
        }
        [[fallthrough]];
      case 'R':
      case 'r':
        return General(ShortestDecimal(value, isFloat), kDoubleDigits);
      default:
        // Reached by letters such as 'D' and 'X', which only FormatInt handles.
        Debug::LogError("Number format \"" + std::string(f) + "\" does not apply to a fractional number");
        return General(ShortestDecimal(value, isFloat), kDoubleDigits);
    }
  }
  return Custom(f, ToDecimal(value, digits));
}

std::string FormatInt(int64_t value, std::string_view f) {
  char letter = 0;
  int precision = -1;
  if (f.empty()) return std::to_string(value);
  if (IsStandard(f, letter, precision)) {
    switch (letter) {
      case 'D':
      case 'd': {
        const Decimal d = IntDecimal(value);
        std::string ip = IntegerDigits(d);
        if (ip.empty()) ip = "0";
        // The sign is not counted in the width, so -5 with "D3" is "-005".
        if (static_cast<int>(ip.size()) < precision)
          ip.insert(0, static_cast<size_t>(precision) - ip.size(), '0');
        return (value < 0 ? "-" : "") + ip;
      }
      case 'X':
      case 'x': {
        // Negative values show their two's complement at the width they fit in.
        const bool narrow = value >= INT32_MIN && value <= UINT32_MAX;
        // The narrow cast keeps the low 32 bits, so -1 prints as FFFFFFFF with "X", while a value
        // below INT32_MIN prints all 64 bits.
        const uint64_t bits = narrow ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
        char buf[32];
        std::snprintf(buf, sizeof buf, letter == 'X' ? "%0*llX" : "%0*llx", std::max(precision, 1),
                      static_cast<unsigned long long>(bits));
        return buf;
      }
      case 'G':
      case 'g':
      case 'R':
      case 'r':
        if (precision <= 0) return std::to_string(value);
        return General(ToDecimal(static_cast<double>(value), std::min(precision, 17)), precision);
      case 'F':
      case 'f':
      case 'N':
      case 'n':
      case 'P':
      case 'p':
      case 'E':
      case 'e':
        // These letters share the code after the switch, which lays out IntDecimal's exact digits.
        // The 15-digit step for reals is skipped, so "N0" shows each digit of a 19-digit integer.
        break;
      default:
        Debug::LogError("Number format \"" + std::string(f) + "\" is not a known format");
        return std::to_string(value);
    }
    if (letter == 'E' || letter == 'e')
      return Scientific(IntDecimal(value), precision < 0 ? 6 : precision, letter);
    Decimal d = IntDecimal(value);
    if (letter == 'P' || letter == 'p') {
      if (!d.IsZero()) d.exponent += 2;
      return Fixed(d, precision < 0 ? 2 : precision, true) + " %";
    }
    return Fixed(d, precision < 0 ? 2 : precision, letter == 'N' || letter == 'n');
  }
  return Custom(f, IntDecimal(value));
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// "é" takes one column of padding.
size_t CodePoints(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string FormatArg::Text(std::string_view format) const {
  // Text arguments ignore the format. Widening a float to double is exact, and the flag passed
  // along is what keeps its 7-digit rounding.
  if (const auto* i = std::get_if<int64_t>(&v_)) return FormatInt(*i, format);
  if (const auto* f = std::get_if<float>(&v_)) return FormatReal(*f, true, format);
  if (const auto* d = std::get_if<double>(&v_)) return FormatReal(*d, false, format);
  return std::get<std::string>(v_);
}

std::string ToString(int64_t value) { return std::to_string(value); }
std::string ToString(float value) { return FormatReal(value, true, {}); }
std::string ToString(double value) { return FormatReal(value, false, {}); }
std::string ToString(double value, std::string_view format) { return FormatReal(value, false, format); }
std::string ToString(float value, std::string_view format) { return FormatReal(value, true, format); }
std::string ToString(int64_t value, std::string_view format) { return FormatInt(value, format); }

std::string ToStringF(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Same path as the "F" format, with decimals held to the 0 to 99 range that a format string can
  // express.
  return Fixed(ToDecimal(value, kDoubleDigits), std::clamp(decimals, 0, 99), false);
}
std::string ToStringF(float value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  return Fixed(ToDecimal(value, kFloatDigits), std::clamp(decimals, 0, 99), false);
}

std::string FormatArgs(std::string_view f, const FormatArg* args, size_t count) {
  std::string out;
  bool reported = false;
  // Only the first problem of a call is logged; the rest of the string is still processed.
  auto report = [&](const std::string& why) {
    if (!reported) Debug::LogError("Format \"" + std::string(f) + "\": " + why);
    reported = true;
  };
  // The loop header does not advance i, so each branch has to do it before going on.
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    if (c == '{' && i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}') {
      if (i + 1 < f.size() && f[i + 1] == '}')
        ++i;
      else
        report("unmatched '}'");
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // The first '}' ends the item, even inside quotes, so an item's format cannot contain one.
    const size_t close = f.find('}', i);
    if (close == std::string_view::npos) {
      report("unclosed '{'");
      out += f.substr(i);
      break;
    }
    const std::string_view item = f.substr(i + 1, close - i - 1);
    const std::string_view raw = f.substr(i, close - i + 1);
    // Advanced before the checks, so the continue statements below resume after the item.
    i = close + 1;
    // index[,alignment][:format]
    size_t p = 0;
    size_t index = 0;
    bool haveIndex = false;
    while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p]))) {
      index = index * 10 + static_cast<size_t>(item[p++] - '0');
      haveIndex = true;
      // Stops a long digit run from overflowing. Digits left over make the item malformed;
      // otherwise the index is checked against count below.
      if (index > 1'000'000) break;
    }
    while (p < item.size() && item[p] == ' ') ++p;
    long align = 0;
    bool ok = haveIndex;
    if (ok && p < item.size() && item[p] == ',') {
      ++p;
      while (p < item.size() && item[p] == ' ') ++p;
      const char* begin = item.data() + p;
      const auto res = std::from_chars(begin, item.data() + item.size(), align);
      // A missing or out-of-range number makes the item malformed, and the limit of 1000 bounds
      // the padding one item can add.
      ok = res.ec == std::errc() && std::labs(align) <= 1000;
      p += static_cast<size_t>(res.ptr - begin);
      while (p < item.size() && item[p] == ' ') ++p;
    }
    std::string_view fmt;
    if (ok && p < item.size()) {
      if (item[p] == ':')
        fmt = item.substr(p + 1);
      else
        ok = false;
    }
    if (!ok) {
      report("malformed item " + std::string(raw));
      out += raw;
      continue;
    }
    if (index >= count) {
      report("item " + std::string(raw) + " has no argument");
      out += raw;
      continue;
    }
    std::string text = args[index].Text(fmt);
    const size_t width = static_cast<size_t>(std::labs(align));
    // Width is measured in code points, not bytes. Text of the full width or longer is not cut.
    const size_t len = CodePoints(text);
    if (len < width) {
      // Positive aligns right and negative left: "1.5" becomes "   1.5" with {0,6} and "1.5   "
      // with {0,-6}.
      if (align > 0)
        text.insert(0, width - len, ' ');
      else
        text.append(width - len, ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace engine
