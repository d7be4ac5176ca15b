#pragma once
// The player's tables read by their registered names, for tools that look at the data
// (the host's journeys): each table's rows as column -> value maps, in key order. The
// registration list fills it, so a table registered later is readable without more code.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

struct PlayerTableReader {
    std::vector<engine::ValueMap> (*rows)() = nullptr;
    bool (*hasColumn)(std::string_view column) = nullptr;
};

namespace PlayerTableReaders {
// A name that is already there keeps its first reader.
void add(const std::string& name, PlayerTableReader reader);
// Null for a name no player table was registered under.
const PlayerTableReader* find(const std::string& name);
} // namespace PlayerTableReaders

// The reader of a table class (a GameDataDao).
template <class Dao> PlayerTableReader playerTableReaderOf() {
    PlayerTableReader reader;
    reader.rows = [] {
        std::vector<engine::ValueMap> out;
        // The family's rows in place (a table may answer copies under the same name).
        const auto [begin, end] = Dao::GameDataDao::selectAll();
        for (auto it = begin; it != end; ++it)
            out.push_back(it->second.toValueMap());
        return out;
    };
    reader.hasColumn = [](std::string_view column) { return Dao::RecordType::schema().indexOf(column) >= 0; };
    return reader;
}
