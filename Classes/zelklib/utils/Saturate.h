#pragma once
// Numbers from outside (replies, tables, resume files) can be anything their type holds.
// Totals of them are taken in 64 bits and kept at the limits of the field they go into,
// and a floating value is clamped before it becomes an integer (the plain conversion of a
// value out of range is undefined). NaN becomes 0.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace saturate {

// v kept within what T holds.
template <class T, class U> constexpr T clamp(U v) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::int64_t));
    if constexpr (std::is_floating_point_v<U>) {
        // Compared as double: the limits of a 64-bit T are exact there (2^63 and -2^63).
        const double d = static_cast<double>(v);
        if (std::isnan(d)) return 0;
        if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        return static_cast<T>(d);
    } else {
        static_assert(std::is_integral_v<U>);
        constexpr T lo = std::numeric_limits<T>::min();
        constexpr T hi = std::numeric_limits<T>::max();
        if constexpr (std::is_signed_v<U>) {
            const std::int64_t w = v;
            if (w < static_cast<std::int64_t>(lo)) return lo;
            if (w > 0 && static_cast<std::uint64_t>(w) > static_cast<std::uint64_t>(hi)) return hi;
        } else {
            if (static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(hi)) return hi;
        }
        return static_cast<T>(v);
    }
}

// a + b in 64 bits, kept within what T (the type of a) holds.
template <class T, class U> constexpr T add(T a, U b) {
    static_assert(std::is_integral_v<U> && std::is_signed_v<T>);
    std::int64_t sum = 0;
    if (__builtin_add_overflow(static_cast<std::int64_t>(a), clamp<std::int64_t>(b), &sum))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return clamp<T>(sum);
}

// a - b in 64 bits, kept within what T (the type of a) holds.
template <class T, class U> constexpr T sub(T a, U b) {
    static_assert(std::is_integral_v<U> && std::is_signed_v<T>);
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(static_cast<std::int64_t>(a), clamp<std::int64_t>(b), &difference))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return clamp<T>(difference);
}

// a × b in 64 bits, kept within what T holds.
template <class T> constexpr T mul(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return clamp<T>(product);
}

// a / b in 64 bits, kept within what T holds (INT_MIN / -1 is INT_MAX); b == 0 answers byZero.
template <class T> constexpr T div(std::int64_t a, std::int64_t b, T byZero = 0) {
    if (b == 0) return byZero;
    if (b == -1)
        return a == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<T>::max() : clamp<T>(-a);
    return clamp<T>(a / b);
}

// v kept within [lo, hi]: a count from outside before a loop, an allocation or an index runs on it.
template <class T, class U> constexpr T within(U v, T lo, T hi) {
    const T c = clamp<T>(v);
    return c < lo ? lo : c > hi ? hi : c;
}

// field += b, kept within the field's range.
template <class T, class U> constexpr void addTo(T& field, U b) {
    field = add(field, b);
}

} // namespace saturate
