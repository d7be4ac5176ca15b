#pragma once
// The hideout tables' load checks, one JSON fixture per table
// (tests/fixtures/Classes/pelmora/data/hideout/<record>.json):
//
//     {"<record>": {"meta": [...], "records": [...]},   the table as the server sends it
//      "rows": [{...}, ...],      a whole load's rows in key order (columns left out: defaults)
//      "updated": [{...}, ...],   the same records as an update of an empty master table
//      "logged": ["...", ...]}    lines the whole load logs
//
// Each group of tables lists its tables with table<Dao>(), so that one test unit includes
// only the table headers of its group.
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/data/IGameDataRepository.h"
#include "engine/base/Value.h"
#include "tests/support/RecordValues.h"

struct cJSON;

namespace hideouttest {

struct Table {
    std::string name; // the record's name, also its fixture's
    bool player;      // a player table ignores the load flags
    IGameDataRepository* repository;
    StageRows stage;                                     // its load from the text form
    std::function<std::vector<engine::ValueMap>()> rows; // toValueMap of every row, in key order
    engine::ValueMap defaults;
    // Each of the fixture's rows set up into a default record writes that row back.
    std::function<::testing::AssertionResult(const std::vector<engine::ValueMap>&)> keepsRows;
};

template <class Dao> Table table(const char* name, bool player) {
    using Record = typename Dao::RecordType;
    return {name,
            player,
            Dao::getInstance(),
            gamedata::streamedLoadOf<Dao>(),
            [] {
                std::vector<engine::ValueMap> out;
                for (auto [it, end] = Dao::selectAll(); it != end; ++it)
                    out.push_back(it->second.toValueMap());
                return out;
            },
            Record{}.toValueMap(),
            [](const std::vector<engine::ValueMap>& inputs) {
                for (std::size_t i = 0; i < inputs.size(); ++i)
                    if (auto kept = recordvalues::keepsRow<Record>(inputs[i]); !kept)
                        return ::testing::AssertionFailure() << "row " << i << ": " << kept.message();
                return ::testing::AssertionSuccess();
            }};
}

// A whole load of the fixture, in both readers: the rows, their defaults and key order,
// the lines logged, and each row through its value map.
void checkWholeLoad(const Table& table);
// The update and delete flags: honoured by a master table (an update keeps the last row of
// a key, a delete removes only the keys listed), ignored by a player table.
void checkLoadFlags(const Table& table);

} // namespace hideouttest
