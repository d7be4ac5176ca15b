/*
 * Turns a row of five ids into comma-separated text in the settings store and back.
 */
#include "Classes/pelmora/core/MemopiModeSelection.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace memopimode {

namespace {
constexpr std::size_t kRow = 5;
}

std::vector<std::int64_t> loadSelection(const char* key) {
    std::vector<std::int64_t> ids(kRow, 0);
    const std::vector<std::string> parts =
        PlatformUtils::split(CNUserDefault::getStringForKey(key, "0,0,0,0,0"), ',');
    // Only the count of parts is checked: a part that is no number becomes 0 by itself, so
    // "7,x,9,0,0" gives 7, 0, 9, 0, 0.
    if (parts.size() != kRow) return ids;
    for (std::size_t i = 0; i < kRow; ++i)
        ids[i] = std::strtoll(parts[i].c_str(), nullptr, 10);
    return ids;
}

void saveSelection(const char* key, const std::vector<std::int64_t>& ids) {
    if (ids.size() != kRow) return;
    // Five ids of up to 20 characters, four commas and the NUL need 105 bytes.
    char text[128];
    std::snprintf(text, sizeof text, "%lld,%lld,%lld,%lld,%lld", static_cast<long long>(ids[0]),
                  static_cast<long long>(ids[1]), static_cast<long long>(ids[2]),
                  static_cast<long long>(ids[3]), static_cast<long long>(ids[4]));
    CNUserDefault::setStringForKey(key, text);
}

} // namespace memopimode
