#pragma once
// Lengths and cuts of a UTF-8 text counted in UTF-16 units, as the name editors count them.
// Bytes that do not decode are left out first, so the count and the cut agree.
#include <string>

namespace utf16text {

// The text without the bytes that do not decode as UTF-8.
std::string decodable(const std::string& text);
// Length in UTF-16 units of the decodable text.
int utf16Length(const std::string& text);
// The longest head of the decodable text within maxUnits UTF-16 units, never half a pair.
std::string cutToUtf16Units(const std::string& text, int maxUnits);

} // namespace utf16text
