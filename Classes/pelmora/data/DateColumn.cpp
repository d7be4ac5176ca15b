#include "Classes/pelmora/data/DateColumn.h"

#include <cstring>
#include <string>

#include "Classes/zelklib/data/TableLoad.h"

namespace datecell {
namespace {
// The texts of the current load, by a hash of the text; a collision replaces the entry.
struct Memo {
    static constexpr std::size_t kSlots = 256, kLongest = 31;
    struct Entry {
        std::uint8_t length = 0;
        bool used = false;
        char text[kLongest];
        std::int64_t value = 0;
    };
    unsigned load = 0;
    Entry entries[kSlots];
};
thread_local Memo t_memo;

std::size_t slotOf(const char* text, std::size_t length) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < length; ++i)
        h = (h ^ static_cast<unsigned char>(text[i])) * 16777619u;
    return (h ^ (h >> 16)) % Memo::kSlots;
}
} // namespace

std::int64_t timeOf(const cJSON* item) {
    if (!gamedata::isJsonString(item)) return 0;
    const char* text = item->valuestring;
    const std::size_t length = (item->type & gamedata::kStringLengthInValueint)
                                   ? static_cast<std::size_t>(item->valueint)
                                   : std::strlen(text);
    const unsigned load = gamedata::currentLoad();
    if (!load || length > Memo::kLongest) return DateUtil::timeValueOf(std::string(text, length));
    Memo& memo = t_memo;
    if (memo.load != load) {
        memo.load = load;
        for (Memo::Entry& e : memo.entries)
            e.used = false;
    }
    Memo::Entry& e = memo.entries[slotOf(text, length)];
    if (e.used && e.length == length && std::memcmp(e.text, text, length) == 0) return e.value;
    e.value = DateUtil::timeValueOf(std::string(text, length));
    e.used = true;
    e.length = static_cast<std::uint8_t>(length);
    std::memcpy(e.text, text, length);
    return e.value;
}

} // namespace datecell
