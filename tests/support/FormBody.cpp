/*
 * Splits a raw form body at "&", then at the first "=", and only then percent-decodes each half,
 * so an escaped "%26" or "%3D" ends up inside a name or value instead of cutting it. Repeated
 * names are all kept.
 */
#include "tests/support/FormBody.h"

namespace fixture {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Both hex digits must lie within the text, so "%4" at the very end is copied through as
        // it is.
        if (c == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> parseFormBody(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t pos = 0;
    // With `<=` an empty body, or one ending in "&", gets a last pass with an empty field, which
    // is skipped; `end + 1` then goes past the size and ends the loop.
    while (pos <= body.size()) {
        size_t end = body.find('&', pos);
        if (end == std::string_view::npos) end = body.size();
        std::string_view field = body.substr(pos, end - pos);
        // Line ends around the body (a client that adds "\r\n") are not part of the last value.
        while (!field.empty() && (field.back() == '\r' || field.back() == '\n'))
            field.remove_suffix(1);
        if (!field.empty()) {
            size_t eq = field.find('=');
            std::string_view name = field.substr(0, eq);
            std::string_view value = eq == std::string_view::npos ? std::string_view() : field.substr(eq + 1);
            fields.emplace_back(percentDecode(name), percentDecode(value));
        }
        pos = end + 1;
    }
    return fields;
}

} // namespace fixture
