/*
 * Keeps one map from table name to reader, which add fills and find searches.
 */
#include "Classes/pelmora/data/PlayerTableReaders.h"

#include <map>

namespace PlayerTableReaders {

namespace {
std::map<std::string, PlayerTableReader, std::less<>>& readers() {
    // Made on the first call, so add also works while other files' statics are still being set up.
    static std::map<std::string, PlayerTableReader, std::less<>> all;
    return all;
}
} // namespace

void add(const std::string& name, PlayerTableReader reader) {
    readers().emplace(name, reader);
}

const PlayerTableReader* find(const std::string& name) {
    const auto& all = readers();
    const auto it = all.find(name);
    // Map nodes do not move and nothing here erases them, so the pointer stays valid after later
    // adds.
    return it == all.end() ? nullptr : &it->second;
}

} // namespace PlayerTableReaders
