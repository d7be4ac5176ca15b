#pragma once
// Text helpers: printf-style formatting, UTF-8 / UTF-16 conversion, base64.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
namespace StringUtils {

// printf-style formatting into a string of any length.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Strict conversions: overlong forms, encoded surrogates, code points above
// U+10FFFF, stray or missing continuation bytes and lone surrogates are invalid.
// On invalid input they return false and leave the output untouched.
bool UTF8ToUTF16(const std::string& utf8, std::u16string& outUtf16);
// How many UTF-16 units the text takes (a character outside the basic plane takes two); text
// that is not valid UTF-8 is counted by its lead bytes.
int utf16Length(const std::string& utf8);
bool UTF16ToUTF8(const std::u16string& utf16, std::string& outUtf8);

// Standard base64 with padding, for binary data inside text files.
std::string base64Encode(const unsigned char* bytes, size_t size);
// Skips white space (stored files wrap long lines); false on any other stray character.
bool base64Decode(const std::string& text, std::string& outBytes);

// The text as the contents of a JSON string: quotes, backslashes and control bytes
// escaped (no surrounding quotes).
std::string escapeJson(const std::string& text);

} // namespace StringUtils

// Hashes string keys as views: with std::equal_to<>, a table keyed by std::string is
// searched by a view or a C string without building a string.
struct StringViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};
} // namespace engine
