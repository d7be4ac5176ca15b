#include "Classes/pelmora/data/DateColumn.h"

#include <cstring>
#include <string>

#include "Classes/zelklib/data/TableLoad.h"

namespace datecell {
namespace {
// The texts of the current load, by a hash of the text. A text may stand in any of the
// kWays slots from its own: tables alternate between a few dozen dates, and two of them on
// one slot would each push the other out on every row. When all are taken, one is replaced.
struct Memo {
    static constexpr std::size_t kSlots = 256, kWays = 4, kLongest = 31;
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

std::uint32_t hashOf(const char* text, std::size_t length) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < length; ++i)
        h = (h ^ static_cast<unsigned char>(text[i])) * 16777619u;
    return h ^ (h >> 16);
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
    const std::uint32_t h = hashOf(text, length);
    Memo::Entry* open = nullptr;
    for (std::size_t way = 0; way < Memo::kWays; ++way) {
        Memo::Entry& e = memo.entries[(h + way) % Memo::kSlots];
        if (!e.used) {
            if (!open) open = &e;
            continue;
        }
        if (e.length == length && std::memcmp(e.text, text, length) == 0) return e.value;
    }
    Memo::Entry& e = open ? *open : memo.entries[(h + (h >> 8) % Memo::kWays) % Memo::kSlots];
    e.value = DateUtil::timeValueOf(std::string(text, length));
    e.used = true;
    e.length = static_cast<std::uint8_t>(length);
    std::memcpy(e.text, text, length);
    return e.value;
}

} // namespace datecell
