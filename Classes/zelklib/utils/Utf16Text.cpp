/*
 * Drops undecodable bytes from a UTF-8 text, then measures or cuts the rest in UTF-16 units. Both
 * the length and the cut go through decodable first, so a text whose utf16Length is within a limit
 * comes back from cutToUtf16Units uncut.
 */
#include "Classes/zelklib/utils/Utf16Text.h"

#include "engine/base/StringUtils.h"

namespace utf16text {

std::string decodable(const std::string& text) {
    std::u16string units;
    if (engine::StringUtils::UTF8ToUTF16(text, units)) return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the character's size. Zero marks a continuation byte or an invalid
        // lead, which is dropped alone, so the scan picks up again at the next byte.
        const std::size_t size = lead < 0x80           ? 1
                                 : (lead >> 5) == 0x6  ? 2
                                 : (lead >> 4) == 0xE  ? 3
                                 : (lead >> 3) == 0x1E ? 4
                                                       : 0;
        if (size > 0 && i + size <= text.size() &&
            engine::StringUtils::UTF8ToUTF16(text.substr(i, size), units)) {
            out.append(text, i, size);
            i += size;
        } else {
            ++i; // a byte that starts no character is dropped
        }
    }
    return out;
}

int utf16Length(const std::string& text) {
    std::u16string units;
    engine::StringUtils::UTF8ToUTF16(decodable(text), units);
    return static_cast<int>(units.size());
}

std::string cutToUtf16Units(const std::string& text, int maxUnits) {
    const std::string clean = decodable(text);
    std::u16string units;
    engine::StringUtils::UTF8ToUTF16(clean, units);
    if (maxUnits < 0) maxUnits = 0;
    if (units.size() <= static_cast<std::size_t>(maxUnits)) return clean;
    // With "a" plus an emoji (three units) and a limit of 2, the cut would fall after the emoji's
    // first half, so only "a" is kept.
    std::size_t keep = static_cast<std::size_t>(maxUnits);
    // A cut between the halves of a pair drops the whole character.
    if (keep > 0 && units[keep - 1] >= 0xD800 && units[keep - 1] <= 0xDBFF) --keep;
    units.resize(keep);
    std::string out;
    engine::StringUtils::UTF16ToUTF8(units, out);
    return out;
}

} // namespace utf16text
