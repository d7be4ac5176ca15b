/*
 * Reads typed values out of reply maps and offers text helpers for display and input checks. The
 * reads look the key up with find and fall back to an empty or zero value; whole numbers then pass
 * through whole, which hands the wanted range to gamedata::wholeOf. The length helpers count UTF-8
 * characters by lead byte, while the input check counts UTF-16 units, so their results can differ
 * for the same text.
 */
#include "Classes/pelmora/data/PartsBaseReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/zelklib/data/WholeNumber.h"
#include "engine/base/StringUtils.h"

const engine::ValueVector& PartsBaseReader::_retVec = palette::PartsBaseObj::_retVec;
const engine::ValueMap& PartsBaseReader::_retMap = palette::PartsBaseObj::_retMap;

std::string PartsBaseReader::longToStringWithComma(long long value, bool withSign) {
    // Zero needs its own answer: the loop below would leave no digits, and it takes no sign.
    if (value == 0) return "0";
    const bool negative = value < 0;
    // The magnitude through unsigned arithmetic, so the most negative value stays exact.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits;
    int count = 0;
    while (magnitude > 0) {
        // Digits come lowest first, so a comma goes in before the 4th, 7th and so on: 1234567
        // grows as "567", ",567", "4,567" and ends as "1,234,567".
        if (count && count % 3 == 0) digits.insert(digits.begin(), ',');
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    }
    if (withSign) digits.insert(digits.begin(), negative ? '-' : '+');
    return digits;
}

std::string PartsBaseReader::trim(const std::string& text) {
    static const char* const kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Past this test a last visible character exists as well, so the length below is sound: "  ab
    // " has first 2 and last 3, giving 2 bytes.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string PartsBaseReader::Dastrel_TrimSpaceString(const std::string& text) {
    static const std::string kIdeographic = "\xE3\x80\x80";
    std::string s = text;
    // One loop takes both kinds of space, so mixed runs go too; tabs and line breaks stay.
    for (;;) {
        if (s.size() >= 3 && s.compare(0, 3, kIdeographic) == 0)
            s.erase(0, 3);
        else if (!s.empty() && s.front() == ' ')
            s.erase(0, 1);
        else
            break;
    }
    for (;;) {
        // The ideographic space begins with a lead byte, so in valid UTF-8 these three bytes
        // cannot be the tail of another character.
        if (s.size() >= 3 && s.compare(s.size() - 3, 3, kIdeographic) == 0)
            s.erase(s.size() - 3);
        else if (!s.empty() && s.back() == ' ')
            s.pop_back();
        else
            break;
    }
    return s;
}

int PartsBaseReader::Dastrel_CheckInputString(const char* text, int maxLength) {
    // The null test must come before the trim, which builds a std::string from the pointer.
    if (!text || !*text) return 1;
    if (Dastrel_TrimSpaceString(text).empty()) return 2;
    // Text that is not valid UTF-8 does not convert: counting nothing would pass a text of any
    // length, so it is counted by its bytes, which is never fewer than its UTF-16 units.
    std::u16string units;
    const std::size_t length =
        engine::StringUtils::UTF8ToUTF16(text, units) ? units.size() : std::strlen(text);
    // The untrimmed text is measured, so outer spaces count towards the limit. A negative
    // maxLength means no limit.
    if (maxLength >= 0 && length > static_cast<std::size_t>(maxLength)) return 3;
    return 0;
}

namespace {
// Bytes of the UTF-8 character that starts with `lead`: its leading one bits; a lone
// continuation byte counts as one.
std::size_t charBytes(unsigned char lead) {
    // For example 0xE3 is 1110 0011 in binary, three leading ones, so three bytes. The result is
    // at least 1, which keeps the callers' loops moving.
    if (lead < 0x80) return 1;
    std::size_t n = 0;
    while (n < 8 && (lead & (0x80u >> n)))
        ++n;
    return n < 2 ? 1 : n;
}
bool hasBom(const std::string& s) {
    return s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0;
}
} // namespace

std::string PartsBaseReader::insertNewLine(const char* text, int count) {
    if (!text) return "";
    const std::string s = text;
    // The test on count comes before its cast to unsigned. Text of exactly count characters stays
    // whole; "abcde" with 2 becomes "ab\ncde", with one break only.
    if (count < 1 || wlen(text) <= count) return s;
    const auto at = static_cast<std::size_t>(wlentobyte(text, static_cast<unsigned>(count)));
    return s.substr(0, at) + "\n" + s.substr(at);
}

int PartsBaseReader::wlen(const char* text) {
    if (!text) return 0;
    const std::string s = text;
    // A byte order mark is skipped and not counted as a character.
    std::size_t i = hasBom(s) ? 3 : 0;
    int n = 0;
    while (i < s.size()) {
        // A character cut off at the end still counts as one, as i simply runs past the size.
        i += charBytes(static_cast<unsigned char>(s[i]));
        ++n;
    }
    return n;
}

int PartsBaseReader::wlentobyte(const char* text, unsigned count) {
    if (!text || !*text) return 0;
    const std::string s = text;
    // The mark's three bytes are part of the offset, so a cut made there keeps it with the first
    // piece.
    std::size_t i = hasBom(s) ? 3 : 0;
    for (unsigned n = 0; n < count && i < s.size(); ++n)
        i += charBytes(static_cast<unsigned char>(s[i]));
    // A cut-off last character can push i past the end; the clamp keeps the offset usable for
    // substr.
    return static_cast<int>(std::min(i, s.size()));
}

namespace {
const engine::Value* find(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    // The pointer leads into the map itself and holds only while that entry exists.
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

namespace {
long long whole(const engine::ValueMap& map, const std::string& key, std::int64_t lo, std::int64_t hi) {
    const engine::Value* v = find(map, key);
    return v ? gamedata::wholeOf(*v, lo, hi, "reply", key.c_str()) : 0;
}
} // namespace

int PartsBaseReader::getDataInt(const engine::ValueMap& map, const std::string& key) {
    // The bounds passed to whole are those of int, so the cast loses nothing.
    return static_cast<int>(whole(map, key, INT_MIN, INT_MAX));
}
long long PartsBaseReader::getDataLL(const engine::ValueMap& map, const std::string& key) {
    // Read through the value's text: a flag's "true" or "false" has no leading digits.
    const engine::Value* v = find(map, key);
    if (v && v->getType() == engine::Value::Type::BOOLEAN)
        return gamedata::wholeOf(engine::Value(v->asString()), INT64_MIN, INT64_MAX, "reply", key.c_str());
    return whole(map, key, INT64_MIN, INT64_MAX);
}
int PartsBaseReader::getDataCount(const engine::ValueMap& map, const std::string& key) {
    // The lower bound of 0 is what keeps negative quantities out.
    return static_cast<int>(whole(map, key, 0, INT_MAX));
}
long long PartsBaseReader::getDataCountLL(const engine::ValueMap& map, const std::string& key) {
    return whole(map, key, 0, INT64_MAX);
}
float PartsBaseReader::getDataFloat(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    return v ? v->asFloat() : 0.f;
}
bool PartsBaseReader::getDataBool(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    return v && v->asBool();
}
std::string PartsBaseReader::getDataStr(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    return v ? v->asString() : std::string();
}
const engine::ValueVector& PartsBaseReader::getDataVec(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    // The type is tested first, so a value of another kind gives the shared empty vector. The
    // reference may lead into map, so the caller must keep map alive while using it.
    return v && v->getType() == engine::Value::Type::VECTOR ? v->asValueVector() : _retVec;
}
const engine::ValueMap& PartsBaseReader::getDataMap(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    // Same rule as getDataVec: a missing key and a value that is no map both give the empty map.
    return v && v->getType() == engine::Value::Type::MAP ? v->asValueMap() : _retMap;
}
