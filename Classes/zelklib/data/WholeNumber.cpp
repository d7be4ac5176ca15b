/*
 * Turns a loosely typed value into a 64-bit whole number within a caller's limits, together with a
 * fault code telling how it got there. readWhole picks a path by the value's type: integers are
 * clamped directly, doubles are cut to whole numbers first, and texts are parsed digit by digit.
 * These paths meet in fromInteger, the one place that compares a whole number with the limits.
 * wholeOf adds a log line for the faults worth reporting and hands back only the number.
 */
#include "Classes/zelklib/data/WholeNumber.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

namespace gamedata {
namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

Whole fromInteger(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    if (v < lo) return {lo, WholeFault::OutOfRange};
    if (v > hi) return {hi, WholeFault::OutOfRange};
    return {v, WholeFault::None};
}

// Truncation comes before the limits are checked: with hi 100, 100.9 becomes 100 with no fault,
// while 101.2 becomes 101 and is kept at 100 as OutOfRange.
Whole fromDouble(double d, std::int64_t lo, std::int64_t hi, std::int64_t fallback) {
    // NaN compares false with everything, so it would slip past both range checks below and reach
    // the integer conversion.
    if (std::isnan(d)) return {fallback, WholeFault::NotANumber};
    // Compared as doubles: 2^63 and -2^63 are exact there.
    if (d >= 9223372036854775808.0) return {hi, WholeFault::OutOfRange};
    // Strictly less, because -2^63 itself fits in an int64.
    if (d < -9223372036854775808.0) return {lo, WholeFault::OutOfRange};
    return fromInteger(saturate::clamp<std::int64_t>(std::trunc(d)), lo, hi);
}

// Trims blanks, takes one optional sign, then collects digits up to the first other character. "
// -3 " is trimmed to "-3" and gives -3.
Whole fromText(const std::string& s, std::int64_t lo, std::int64_t hi, std::int64_t fallback) {
    std::size_t first = 0, last = s.size();
    while (first < last && isBlank(s[first]))
        ++first;
    while (last > first && isBlank(s[last - 1]))
        --last;
    if (first == last) return {fallback, WholeFault::Absent};
    std::size_t i = first;
    const bool negative = s[i] == '-';
    if (s[i] == '-' || s[i] == '+') ++i;
    const std::size_t digits = i;
    std::uint64_t magnitude = 0;
    bool over = false;
    for (; i < last && s[i] >= '0' && s[i] <= '9'; ++i) {
        const unsigned d = static_cast<unsigned>(s[i] - '0');
        // Tests before multiplying, so magnitude cannot wrap. At 1844674407370955161 a digit 5
        // still fits and gives UINT64_MAX, while a 6 sets over. The loop goes on after that so
        // that i still reaches the end of the digits.
        if (magnitude > (UINT64_MAX - d) / 10)
            over = true;
        else
            magnitude = magnitude * 10 + d;
    }
    if (i == last && i > digits) {
        // A magnitude of exactly 2^63 passes here because it is valid with a minus sign; the
        // positive case is caught further down.
        if (over || magnitude > 9223372036854775808ULL) return {negative ? lo : hi, WholeFault::OutOfRange};
        // 2^63 has no positive int64 form to negate, so it is mapped to INT64_MIN directly.
        if (negative)
            return fromInteger(magnitude == 9223372036854775808ULL ? INT64_MIN
                                                                   : -static_cast<std::int64_t>(magnitude),
                               lo, hi);
        if (magnitude > 9223372036854775807ULL) return {hi, WholeFault::OutOfRange};
        return fromInteger(static_cast<std::int64_t>(magnitude), lo, hi);
    }
    // Not plain digits: read by the leading decimal number, as every reader of text does
    // ("12ab" 12, "1e3" 1, "2.5" 2), and said; no digits at all is no number.
    if (i == digits) return {fallback, WholeFault::NotANumber};
    // The piece passed on holds just the sign and digits, so the second call takes the
    // plain-digits branch and recursion stops there. Its fault is then replaced: "500x" with hi
    // 100 gives 100 and NotANumber.
    Whole leading = fromText(s.substr(first, i - first), lo, hi, fallback);
    leading.fault = WholeFault::NotANumber;
    return leading;
}

} // namespace

// The fallback is returned as given, without being clamped to [lo, hi].
Whole readWhole(const engine::Value& v, std::int64_t lo, std::int64_t hi, std::int64_t fallback) {
    using T = engine::Value::Type;
    switch (v.getType()) {
    case T::NONE:
        return {fallback, WholeFault::Absent};
    case T::BYTE:
    case T::INTEGER:
    case T::INT64:
    case T::BOOLEAN:
        return fromInteger(v.asInt64(), lo, hi);
    case T::FLOAT:
    case T::DOUBLE:
        return fromDouble(v.asDouble(), lo, hi, fallback);
    case T::STRING:
        return fromText(v.asString(), lo, hi, fallback);
    default:
        return {fallback, WholeFault::NotANumber};
    }
}

std::int64_t wholeOf(const engine::Value& v, std::int64_t lo, std::int64_t hi, const char* where,
                     const char* name, std::int64_t fallback) {
    const Whole w = readWhole(v, lo, hi, fallback);
    // Absent stays silent, so a null or blank value gives the fallback without filling the log.
    if (w.fault == WholeFault::OutOfRange || w.fault == WholeFault::NotANumber) {
        // A hostile text may be long: the line shows its start.
        std::string shown = v.getType() == engine::Value::Type::STRING   ? "\"" + v.asString() + "\""
                            : v.getType() == engine::Value::Type::VECTOR ? std::string("(a list)")
                            : v.getType() == engine::Value::Type::MAP    ? std::string("(a map)")
                                                                         : v.asString();
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        engine::log(engine::LogLevel::Warn, "%s: %s %s %s %lld", where ? where : "value",
                    name ? name : "(unnamed)", shown.c_str(),
                    w.fault == WholeFault::OutOfRange ? "is out of range; kept as"
                                                      : "is not a number; read as",
                    static_cast<long long>(w.value));
    }
    return w.value;
}

} // namespace gamedata
