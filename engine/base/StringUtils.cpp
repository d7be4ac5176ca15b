/*
 * Converts text and bytes between representations: printf arguments to a string, UTF-8 to UTF-16
 * and back, raw bytes to base64 and back, and plain text to JSON string contents. The functions
 * keep no state between calls, so their order does not matter. Both UTF converters and the base64
 * decoder build their result in a local and move it to the caller's string as the last step, which
 * is why an early return leaves that string alone. The UTF-16 length count tries the strict
 * conversion first and falls back to a rough count when it fails.
 */
#include "engine/base/StringUtils.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace StringUtils {

// Tries a stack buffer first and formats a second time only when the text did not fit. A null
// format or a formatting error gives an empty string.
std::string format(const char* fmt, ...) {
    if (fmt == nullptr) return std::string();
    char small[256];
    va_list args;
    va_start(args, fmt);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy, taken before that
    // call.
    va_copy(again, args);
    const int needed = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string out;
    if (needed < 0) {
        va_end(again);
        return out;
    }
    // vsnprintf returns the full length without the terminator, so 255 characters still fit here
    // while 256 would have lost the last one and take the other branch.
    if (static_cast<size_t>(needed) < sizeof small) {
        out.assign(small, static_cast<size_t>(needed));
    } else {
        out.resize(static_cast<size_t>(needed));
        // The extra byte is the terminator, which lands on the string's own closing null.
        std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    }
    va_end(again);
    return out;
}

int utf16Length(const std::string& utf8) {
    std::u16string units;
    if (UTF8ToUTF16(utf8, units)) return static_cast<int>(units.size());
    int count = 0;
    for (unsigned char c : utf8) {
        // Fallback count for invalid text: continuation bytes add nothing and a lead of F0 or
        // above adds two. The bytes 41 80 F0 give 1 + 0 + 2 = 3.
        if ((c & 0xC0) == 0x80) continue; // a continuation byte
        count += c >= 0xF0 ? 2 : 1;
    }
    return count;
}

bool UTF8ToUTF16(const std::string& utf8, std::u16string& outUtf16) {
    std::u16string result;
    // Enough for any input: sequences of one to three bytes give one unit, four bytes give two.
    result.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            result.push_back(c);
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t minimum;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
            // The smallest code point that needs this many bytes. The check after the loop uses it
            // to refuse overlong forms: E0 80 80 decodes to 0, below 0x800.
            minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
            minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
            minimum = 0x10000;
        } else {
            return false; // continuation byte, overlong lead (C0/C1) or beyond U+10FFFF
        }
        // n - i counts the lead byte too, so extra + 1 bytes must remain. This has to come before
        // the loop reads ahead.
        if (n - i <= static_cast<size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = s[i + static_cast<size_t>(k)];
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        if (cp >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose top ten bits 0x3D give
            // D83D and low ten bits 0x200 give DE00.
            cp -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(cp));
        }
        i += static_cast<size_t>(extra) + 1;
    }
    outUtf16 = std::move(result);
    return true;
}

bool UTF16ToUTF8(const std::u16string& utf16, std::string& outUtf8) {
    std::string result;
    // Three bytes per unit is the worst case, as a surrogate pair takes four bytes for two units.
    result.reserve(utf16.size() * 3);
    const size_t n = utf16.size();
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= n) return false;
            const char32_t low = utf16[i + 1];
            if (low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            // Steps over the low half just used; otherwise the next round would see it as a lone
            // surrogate and fail.
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return false;
        }
        if (cp < 0x80) {
            result.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    outUtf8 = std::move(result);
    return true;
}

namespace {
const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of the alphabet table. '=' also gives -1, so the decoder handles padding before calling
// this.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
} // namespace

// Packs three bytes into 24 bits and cuts them into four digits. A short last group is filled with
// zero bits and '=': the single byte 4D gives digits 19 and 16, so "TQ==". Null bytes give an
// empty string.
std::string base64Encode(const unsigned char* bytes, size_t size) {
    std::string out;
    if (bytes == nullptr) return out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < size; i += 3) {
        const unsigned v = (unsigned{bytes[i]} << 16) | (unsigned{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += kBase64Alphabet[v & 63];
    }
    if (i < size) {
        unsigned v = unsigned{bytes[i]} << 16;
        if (i + 1 < size) v |= unsigned{bytes[i + 1]} << 8;
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += i + 1 < size ? kBase64Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool base64Decode(const std::string& text, std::string& outBytes) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned acc = 0;
    int bits = 0;
    int padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int d = base64Digit(c);
        if (d < 0 || padding > 0) return false; // stray character, or data after the padding
        // At most 12 bits are pending here, so the mask drops only bits already written out.
        acc = ((acc << 6) | static_cast<unsigned>(d)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    // Leftover bits must be the zero fill of a proper final group.
    if (bits >= 6 || padding > 2 || (acc & ((1u << bits) - 1)) != 0) return false;
    // Reached only with fewer than six leftover bits, all zero: "TQ==" leaves four zero bits and
    // passes, "TR==" leaves a one and fails, and a lone digit leaves six and fails.
    outBytes = std::move(out);
    return true;
}

std::string escapeJson(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: as signed char, UTF-8 bytes from 0x80 up would be negative and
    // fall under the control-byte test. Here they pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

} // namespace StringUtils
} // namespace engine
