/*
 * Formats a text in two passes: parse cuts it into literal pieces and conversions, then format
 * checks these against the arguments before it prints anything. Each conversion is printed alone
 * by one(), with a spec rebuilt here to match the type that the Arg variant holds. A mismatch in
 * count or kind logs a warning and returns the text untouched, so no half-formatted result comes
 * out.
 */
#include "Classes/pelmora/base/PelmoraFormat.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace {
enum class Kind { Integer, Unsigned, Char, Double, String };

// One conversion of the text, with the kind that decides which variant member it accepts and which
// type is passed to snprintf.
struct Conversion {
    std::string spec; // "%" flags width precision (no length modifier) conversion
    Kind kind;
};

// Splits the format into literal pieces and conversions; false on anything we do
// not format ("*" widths, %n, %p, positional arguments, a dangling "%").
bool parse(const std::string& f, std::vector<std::string>& literals, std::vector<Conversion>& conversions) {
    // On success literals holds one more entry than conversions: "HP %d/%d" gives "HP ", "/" and
    // "" around two conversions. format relies on this when it reads literals[i + 1].
    std::string literal;
    for (size_t i = 0; i < f.size();) {
        if (f[i] != '%') {
            literal += f[i++];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            literal += '%';
            i += 2;
            continue;
        }
        std::string spec = "%";
        size_t j = i + 1;
        while (j < f.size() && std::strchr("-+ #0", f[j]))
            spec += f[j++];
        while (j < f.size() && f[j] >= '0' && f[j] <= '9')
            spec += f[j++];
        if (j < f.size() && f[j] == '.') {
            spec += f[j++];
            while (j < f.size() && f[j] >= '0' && f[j] <= '9')
                spec += f[j++];
        }
        // In "%1$d" the 1 has been read as a width by now, and the "$" shows that it was a
        // position.
        if (j < f.size() && f[j] == '$') return false;
        while (j < f.size() && std::strchr("hlLqjzt", f[j]))
            ++j; // length modifiers are normalised
        if (j >= f.size()) return false;
        char c = f[j];
        Kind kind;
        if (c == 'd' || c == 'i')
            kind = Kind::Integer;
        else if (c == 'u' || c == 'x' || c == 'X' || c == 'o')
            kind = Kind::Unsigned;
        else if (c == 'c')
            kind = Kind::Char;
        else if (std::strchr("fFeEgGaA", c))
            kind = Kind::Double;
        else if (c == 's')
            kind = Kind::String;
        else
            return false;
        // Whole numbers are held as long long, so "%05d" and "%05ld" both become "%05lld".
        // Floating conversions need no modifier, since their argument is a double.
        if (kind == Kind::Integer || kind == Kind::Unsigned) spec += "ll";
        spec += c;
        literals.push_back(literal);
        literal.clear();
        conversions.push_back({spec, kind});
        i = j + 1;
    }
    literals.push_back(literal);
    return true;
}

// snprintf returns the full length without the terminator, even when the buffer was too small. Up
// to 511 characters fit the buffer; a result of 600 is printed again into 601 bytes and then cut
// to 600 to drop the terminator.
template <class T> std::string one(const std::string& spec, T value) {
    char buffer[512];
    int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), spec.c_str(), value);
    big.resize(static_cast<size_t>(n));
    return big;
}
} // namespace

std::string PelmoraFormat::format(const std::string& text, const std::vector<Arg>& args) {
    std::vector<std::string> literals;
    std::vector<Conversion> conversions;
    // Surplus arguments count as a mismatch just as missing ones do.
    if (!parse(text, literals, conversions) || conversions.size() != args.size()) {
        engine::log(engine::LogLevel::Warn,
                    "PelmoraFormat: format does not fit its %zu argument(s); text left as it is",
                    args.size());
        return text;
    }
    for (size_t i = 0; i < conversions.size(); ++i) {
        // Integer, Unsigned and Char all expect the long long member. A double passed for "%d" is
        // refused, not converted.
        bool fits = conversions[i].kind == Kind::String   ? std::holds_alternative<std::string>(args[i])
                    : conversions[i].kind == Kind::Double ? std::holds_alternative<double>(args[i])
                                                          : std::holds_alternative<long long>(args[i]);
        if (!fits) {
            engine::log(engine::LogLevel::Warn,
                        "PelmoraFormat: conversion %zu does not fit its argument; text left as it is", i + 1);
            return text;
        }
    }
    // With "%s x%d" and the arguments "A" and 3, this starts from "" and adds "A", " x", "3" and
    // "", giving "A x3".
    std::string out = literals[0];
    for (size_t i = 0; i < conversions.size(); ++i) {
        const Conversion& c = conversions[i];
        switch (c.kind) {
        case Kind::Integer:
            out += one(c.spec, std::get<long long>(args[i]));
            break;
        case Kind::Unsigned:
            // A negative value wraps at 64 bits, even if the caller passed an int: -1 with "%x"
            // prints sixteen f digits.
            out += one(c.spec, static_cast<unsigned long long>(std::get<long long>(args[i])));
            break;
        case Kind::Char:
            // "%c" takes an int from the variable arguments, so the long long has to be narrowed
            // first.
            out += one(c.spec, static_cast<int>(std::get<long long>(args[i])));
            break;
        case Kind::Double:
            out += one(c.spec, std::get<double>(args[i]));
            break;
        case Kind::String:
            out += one(c.spec, std::get<std::string>(args[i]).c_str());
            break;
        }
        out += literals[i + 1];
    }
    return out;
}
