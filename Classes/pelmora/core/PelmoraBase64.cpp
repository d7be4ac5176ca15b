/*
 * Packs three bytes into four characters of six bits each and back, through one 24-bit value per
 * group.
 */
#include "Classes/pelmora/core/PelmoraBase64.h"

#include <cstring>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c == '=') return 0;
    // strchr would also match the alphabet's own terminator, so a NUL is turned away first.
    const char* at = c ? std::strchr(kAlphabet, c) : nullptr;
    return at ? static_cast<int>(at - kAlphabet) : -1;
}
} // namespace

char* PelmoraBase64::encode(char* data, unsigned long length) {
    char* out = new char[length * 8 + 1];
    const unsigned char* in = reinterpret_cast<const unsigned char*>(data);
    unsigned long o = 0;
    for (unsigned long i = 0; i < length; i += 3) {
        unsigned long left = length - i;
        unsigned v = unsigned(in[i]) << 16;
        if (left > 1) v |= unsigned(in[i + 1]) << 8;
        if (left > 2) v |= in[i + 2];
        // For "Ma" v is 0x4D6100, which gives 19, 22 and 4, so the result is "TWE=", the last sign
        // standing in for the missing byte.
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = left > 1 ? kAlphabet[(v >> 6) & 63] : '=';
        out[o++] = left > 2 ? kAlphabet[v & 63] : '=';
    }
    out[o] = '\0';
    return out;
}

char* PelmoraBase64::encode(char* text) {
    // Encodes up to the first zero byte, so binary data needs the form with a length.
    return encode(text, std::strlen(text));
}

char* PelmoraBase64::decode(char* text) {
    size_t length = std::strlen(text);
    char* out = new char[(3 * length) / 4 + 1];
    // Checked in full before decoding, so a -1 never reaches the shifts and every group has four
    // characters.
    bool valid = length % 4 == 0;
    for (size_t i = 0; valid && i < length; ++i)
        valid = valueOf(text[i]) >= 0;
    if (!valid) {
        out[0] = '\0';
        return out;
    }
    size_t o = 0;
    for (size_t i = 0; i < length; i += 4) {
        unsigned v = (unsigned(valueOf(text[i])) << 18) | (unsigned(valueOf(text[i + 1])) << 12) |
                     (unsigned(valueOf(text[i + 2])) << 6) | unsigned(valueOf(text[i + 3]));
        out[o++] = static_cast<char>((v >> 16) & 0xFF);
        out[o++] = static_cast<char>((v >> 8) & 0xFF);
        out[o++] = static_cast<char>(v & 0xFF);
    }
    out[o] = '\0';
    return out;
}
