#include "Classes/zelklib/utils/CCJSONConverter.h"

#include <cjson/cJSON.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/SerialThread.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {
CCJSONConverter* s_jsonConverter = nullptr;
} // namespace

CCJSONConverter* CCJSONConverter::getInstance() {
    if (!s_jsonConverter) s_jsonConverter = new CCJSONConverter();
    return s_jsonConverter;
}

void CCJSONConverter::destroyInstance() {
    if (s_jsonConverter) s_jsonConverter->release();
    s_jsonConverter = nullptr;
}

namespace {
// Stopped at exit after what is queued: nothing is left unfreed.
engine::SerialThread& freeingThread() {
    static engine::SerialThread s_freeing("json free");
    return s_freeing;
}
} // namespace

void CCJSONConverter::waitForDeletesAside() {
    freeingThread().waitForQueued();
}

void CCJSONConverter::deleteAside(cJSON* tree) {
    if (!tree) return;
    freeingThread().post([tree] {
        cJSON_Delete(tree);
#ifdef __GLIBC__
        // The freed pages go back to the system (glibc keeps a thread's arena else).
        malloc_trim(0);
#endif
    });
}

namespace {

constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << 53;

// An integer text ([-]digits, nothing else) whose value a double would round: past 2^53
// and within 64 bits. Its value goes to *value.
bool roundedInteger(const char* p, std::size_t n, std::int64_t* value) {
    const char* end = p + n;
    const bool negative = p < end && *p == '-';
    const char* digits = negative ? p + 1 : p;
    if (end - digits < 16) return false; // 2^53 has 16 digits
    std::uint64_t magnitude = 0;
    const auto res = std::from_chars(digits, end, magnitude);
    // Past 64 bits the rounded double is all there is.
    if (res.ec != std::errc() || res.ptr != end || magnitude <= kExactInDouble) return false;
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (magnitude > limit) return false;
    *value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

struct NumberToken {
    const char* text;
    std::size_t length;
};

// The number tokens of a JSON text up to end, in the order they stand (into tokens unless
// null); false when none of them is an integer a double rounds (the common case: nothing
// more to do).
bool numberTokens(const char* p, const char* end, std::vector<NumberToken>* tokens) {
    bool rounded = false;
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            for (++p; p < end && *p != '"'; ++p)
                if (*p == '\\') ++p;
            ++p;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const char* start = p;
            bool integer = true;
            for (++p; p < end; ++p) {
                const char d = *p;
                if (d == '.' || d == 'e' || d == 'E' || d == '+' || d == '-')
                    integer = false;
                else if (d < '0' || d > '9')
                    break;
            }
            std::int64_t v = 0;
            if (integer && roundedInteger(start, static_cast<std::size_t>(p - start), &v)) rounded = true;
            if (tokens) tokens->push_back({start, static_cast<std::size_t>(p - start)});
        } else {
            ++p;
        }
    }
    return rounded;
}

void numberItems(cJSON* node, std::vector<cJSON*>* items) {
    for (cJSON* child = node; child; child = child->next) {
        if (cJSON_IsNumber(child)) items->push_back(child);
        if (child->child) numberItems(child->child, items);
    }
}

// The exact digits an item keeps (see parse), or null.
const char* exactDigits(const cJSON* item) {
    return cJSON_IsNumber(item) ? item->valuestring : nullptr;
}

} // namespace

cJSON* CCJSONConverter::parse(const char* text, std::size_t length) {
    if (!text) return nullptr;
    const char* stop = nullptr;
    cJSON* root = cJSON_ParseWithLengthOpts(text, length, &stop, 0);
    if (!root) return nullptr;
    const char* end = stop ? stop : text + length;
    if (!numberTokens(text, end, nullptr)) return root;
    std::vector<NumberToken> tokens;
    numberTokens(text, end, &tokens);
    std::vector<cJSON*> items;
    numberItems(root, &items);
    // cJSON keeps members and items in the order of the text: the n-th number token is
    // the n-th number item.
    if (items.size() != tokens.size()) return root;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::int64_t v = 0;
        if (!roundedInteger(tokens[i].text, tokens[i].length, &v)) continue;
        // cJSON leaves a number's text empty and frees it with the item.
        auto* digits = static_cast<char*>(cJSON_malloc(tokens[i].length + 1));
        if (!digits) continue;
        std::memcpy(digits, tokens[i].text, tokens[i].length);
        digits[tokens[i].length] = '\0';
        items[i]->valuestring = digits;
    }
    return root;
}

bool CCJSONConverter::exactInteger(const cJSON* item, std::int64_t* value) {
    const char* digits = exactDigits(item);
    return digits && roundedInteger(digits, std::strlen(digits), value);
}

ValueMap CCJSONConverter::dictionaryFrom(const char* str) {
    if (!str) return {};
    cJSON* root = parse(str, std::strlen(str));
    if (!root) return {};
    ValueMap out;
    if (cJSON_IsObject(root)) out = convertJsonToDictionary(root);
    cJSON_Delete(root);
    return out;
}

ValueMap CCJSONConverter::convertJsonToDictionary(cJSON* json) {
    ValueMap out;
    if (!json) return out;
    out.reserve(static_cast<size_t>(cJSON_GetArraySize(json)));
    for (cJSON* member = json->child; member; member = member->next) {
        if (!member->string) continue;
        // A repeated name keeps its first member.
        out.try_emplace(member->string, getJsonObj(member));
    }
    return out;
}

ValueVector CCJSONConverter::convertJsonToArray(cJSON* json) {
    ValueVector out;
    if (!json) return out;
    out.reserve(static_cast<size_t>(cJSON_GetArraySize(json)));
    for (cJSON* item = json->child; item; item = item->next)
        out.push_back(getJsonObj(item));
    return out;
}

Value CCJSONConverter::getJsonObj(cJSON* json) {
    if (!json) return Value();
    if (cJSON_IsFalse(json)) return Value(false);
    if (cJSON_IsTrue(json)) return Value(true);
    if (cJSON_IsNumber(json)) {
        std::int64_t exact = 0;
        if (exactInteger(json, &exact)) return Value(static_cast<long long>(exact));
        return Value(json->valuedouble);
    }
    if (cJSON_IsString(json)) return Value(json->valuestring ? json->valuestring : "");
    if (cJSON_IsArray(json)) return Value(convertJsonToArray(json));
    if (cJSON_IsObject(json)) return Value(convertJsonToDictionary(json));
    return Value();
}

namespace {

// The text is written straight from the map, byte for byte what cJSON's formatted print
// gives for the tree convertDictionaryToJson builds (tabs, "key":\tvalue, ", " between
// list items), without building that tree only to print it. Numbers follow cJSON's rule
// with two mends (see appendNumber).

// cJSON keeps texts as C strings: a text stops at its first NUL.
// The bytes that end a stretch of text that goes over as it is: the NUL, the controls,
// the quote, the backslash and every byte of a multi-byte sequence (checked on its own).
constexpr std::array<bool, 256> kStretchEnds = [] {
    std::array<bool, 256> ends{};
    for (int c = 0; c < 32; ++c)
        ends[static_cast<std::size_t>(c)] = true;
    for (int c = 0x80; c < 256; ++c)
        ends[static_cast<std::size_t>(c)] = true;
    ends['"'] = true;
    ends['\\'] = true;
    return ends;
}();

// The length of the well-formed UTF-8 sequence at p (lead byte 0x80 or above), or 0 with
// `bad` set to the bytes of its longest valid beginning (at least 1).
std::size_t utf8Length(const unsigned char* p, std::size_t& bad) {
    const unsigned char c = p[0];
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xbf; // the second byte's range
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        if (c == 0xe0) low = 0xa0;  // no overlong form
        if (c == 0xed) high = 0x9f; // no surrogate
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        if (c == 0xf0) low = 0x90;  // no overlong form
        if (c == 0xf4) high = 0x8f; // nothing past U+10FFFF
    }
    bad = 1;
    if (n == 0) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xbf;
        if (p[i] < lo || p[i] > hi) return 0; // the NUL ends here too
        bad = i + 1;
    }
    return n;
}

void appendString(std::string& out, const char* s, bool mendUtf8) {
    out += '"';
    const char* run = s;
    bool broken = false;
    for (const char* p = s;; ++p) {
        while (!kStretchEnds[static_cast<unsigned char>(*p)])
            ++p;
        const unsigned char c = static_cast<unsigned char>(*p);
        // Stretches that need no escape go over whole.
        out.append(run, p);
        run = p + 1;
        if (c >= 0x80) {
            // Bytes at or past 0x80 go over as they are, as cJSON writes them. A request
            // body (mendUtf8) must be JSON a server's parser takes: there each broken
            // UTF-8 sequence is written as U+FFFD.
            std::size_t bad = 0;
            std::size_t n = utf8Length(reinterpret_cast<const unsigned char*>(p), bad);
            if (n || !mendUtf8) {
                n = n ? n : bad;
                out.append(p, n);
                p += n - 1;
            } else {
                if (!broken)
                    engine::log(engine::LogLevel::Warn, "CCJSONConverter: a text that is no UTF-8 is "
                                                        "written with U+FFFD for its broken bytes");
                broken = true;
                out += "\xef\xbf\xbd";
                p += bad - 1;
            }
            run = p + 1;
            continue;
        }
        switch (c) {
        case 0:
            out += '"';
            return;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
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
        default: {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        }
        }
    }
}

void appendNumber(std::string& out, const Value& value) {
    char buf[32];
    // An int's digits are those of its double's shortest text: no search needed.
    if (value.getType() == Value::Type::INTEGER) {
        auto res = std::to_chars(buf, buf + sizeof buf, value.asInt());
        out.append(buf, res.ptr);
        return;
    }
    // A 64-bit int past 2^53 with all its digits: its double would name another number
    // (an id), and the parse reads such digits back exactly.
    if (value.getType() == Value::Type::INT64) {
        const std::int64_t v = value.asInt64();
        const std::uint64_t magnitude =
            v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        if (magnitude > kExactInDouble) {
            auto res = std::to_chars(buf, buf + sizeof buf, v);
            out.append(buf, res.ptr);
            return;
        }
    }
    const double d = value.asDouble();
    // Not finite: cJSON's own print, which has no number for it.
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // cJSON's rule: 15 significant digits ("%1.15g"), 17 when those do not read back.
    // cJSON takes the 15 when they read back within a relative epsilon, which names the
    // neighbouring double at times (0.1 + 0.2 prints as 0.3, 9999999999999998 as 1e+16):
    // here they must read back exactly, so no stored or sent number changes.
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    if (back != d) res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 17);
    out.append(buf, res.ptr);
}

bool printable(const Value& value) {
    return value.getType() != Value::Type::BYTE && value.getType() != Value::Type::INT_KEY_MAP;
}

void appendValue(std::string& out, const Value& value, std::size_t depth, bool mendUtf8);

void appendObject(std::string& out, const ValueMap& map, std::size_t depth, bool mendUtf8) {
    out += "{\n";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!printable(value)) continue;
        if (!first) out += ",\n";
        first = false;
        out.append(depth + 1, '\t');
        appendString(out, key.c_str(), mendUtf8);
        out += ":\t";
        appendValue(out, value, depth + 1, mendUtf8);
    }
    if (!first) out += '\n';
    out.append(depth, '\t');
    out += '}';
}

void appendArray(std::string& out, const ValueVector& array, std::size_t depth, bool mendUtf8) {
    out += '[';
    bool first = true;
    for (const Value& value : array) {
        if (!printable(value)) continue;
        if (!first) out += ", ";
        first = false;
        appendValue(out, value, depth + 1, mendUtf8);
    }
    out += ']';
}

void appendValue(std::string& out, const Value& value, std::size_t depth, bool mendUtf8) {
    switch (value.getType()) {
    case Value::Type::MAP:
        appendObject(out, value.asValueMap(), depth, mendUtf8);
        break;
    case Value::Type::VECTOR:
        appendArray(out, value.asValueVector(), depth, mendUtf8);
        break;
    case Value::Type::STRING:
        appendString(out, value.asString().c_str(), mendUtf8);
        break;
    case Value::Type::INTEGER:
    case Value::Type::INT64:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        appendNumber(out, value);
        break;
    case Value::Type::BOOLEAN:
        out += value.asBool() ? "true" : "false";
        break;
    case Value::Type::NONE:
        out += "null";
        break;
    case Value::Type::BYTE:
    case Value::Type::INT_KEY_MAP:
        break;
    }
}

} // namespace

void CCJSONConverter::appendText(const ValueMap& dictionary, std::string& out) {
    appendObject(out, dictionary, 0, false);
}

std::string CCJSONConverter::requestText(const ValueMap& dictionary) {
    std::string out;
    appendObject(out, dictionary, 0, true);
    return out;
}

char* CCJSONConverter::strFrom(const ValueMap& dictionary) {
    std::string text;
    appendText(dictionary, text);
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy) return nullptr;
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

cJSON* CCJSONConverter::convertDictionaryToJson(const ValueMap& dictionary) {
    cJSON* json = cJSON_CreateObject();
    if (!json) return nullptr;
    for (const auto& [key, value] : dictionary) {
        if (cJSON* node = getObjJson(value)) cJSON_AddItemToObject(json, key.c_str(), node);
    }
    return json;
}

cJSON* CCJSONConverter::convertArrayToJson(const ValueVector& array) {
    cJSON* json = cJSON_CreateArray();
    if (!json) return nullptr;
    for (const Value& value : array) {
        if (cJSON* node = getObjJson(value)) cJSON_AddItemToArray(json, node);
    }
    return json;
}

cJSON* CCJSONConverter::getObjJson(const Value& value) {
    switch (value.getType()) {
    case Value::Type::MAP:
        return convertDictionaryToJson(value.asValueMap());
    case Value::Type::VECTOR:
        return convertArrayToJson(value.asValueVector());
    case Value::Type::STRING:
        return cJSON_CreateString(value.asString().c_str());
    case Value::Type::INT64: {
        cJSON* number = cJSON_CreateNumber(value.asDouble());
        // Past 2^53 the double is rounded: the item keeps the exact digits too, as parse does.
        const std::int64_t v = value.asInt64();
        const std::uint64_t magnitude =
            v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        if (number && magnitude > kExactInDouble) {
            const std::string digits = std::to_string(static_cast<long long>(v));
            if (auto* copy = static_cast<char*>(cJSON_malloc(digits.size() + 1))) {
                std::memcpy(copy, digits.c_str(), digits.size() + 1);
                number->valuestring = copy;
            }
        }
        return number;
    }
    case Value::Type::INTEGER:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return cJSON_CreateNumber(value.asDouble());
    case Value::Type::BOOLEAN:
        return cJSON_CreateBool(value.asBool());
    case Value::Type::NONE:
        return cJSON_CreateNull();
    case Value::Type::BYTE:
    case Value::Type::INT_KEY_MAP:
        break;
    }
    return nullptr;
}
