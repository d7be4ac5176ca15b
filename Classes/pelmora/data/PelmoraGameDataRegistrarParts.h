#pragma once
// The registration list of PelmoraGameDataRegistrar, split in slices so the table
// classes it instantiates compile in parallel. Each slice appends its tables in order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/PlayerTableReaders.h"
#include "Classes/zelklib/data/IGameDataRepository.h"

namespace pelmora_registrar {
// One line of the list: {"TFoo", &TFooDao::getInstance}; the reader comes with the table class.
// The table object is made once the list is in its order (userEntries, masterEntries), so the
// tables are created in that order whichever slice lists them.
struct Entry {
    template <class Dao>
    Entry(const char* tableName, Dao* (*)())
        : name(tableName), make(&makeOf<Dao>), stage(gamedata::streamedLoadOf<Dao>()),
          reader(playerTableReaderOf<Dao>()), columns(&columnsOf<Dao>), count(&Dao::countAll) {}
    std::string name;
    IGameDataRepository* (*make)();
    StageRows stage;                           // the table's load from the text form, registered with it
    IGameDataRepository* repository = nullptr; // set by userEntries and masterEntries
    PlayerTableReader reader;
    // For tools that write table documents (the load bench): the columns in schema order,
    // each with a blank row's value of its kind, and the rows loaded.
    std::vector<std::pair<std::string, engine::Value>> (*columns)();
    std::int64_t (*count)();

private:
    template <class Dao> static IGameDataRepository* makeOf() { return Dao::getInstance(); }
    template <class Dao> static std::vector<std::pair<std::string, engine::Value>> columnsOf() {
        using R = typename Dao::RecordType;
        const auto& schema = R::schema();
        const engine::ValueMap blank = R{}.toValueMap();
        std::vector<std::pair<std::string, engine::Value>> out;
        for (std::size_t c = 0; c < schema.size(); ++c)
            out.emplace_back(schema.at(c).name, blank.at(schema.at(c).name));
        return out;
    }
};
using Entries = std::vector<Entry>;
// The whole list, in registration order, its table objects made in that order: the player's
// tables and the master tables.
Entries userEntries();
Entries masterEntries();
void appendUserTables1(Entries& out);
void appendUserTables2(Entries& out);
void appendMasterTables1(Entries& out);
void appendMasterTables2(Entries& out);
void appendMasterTables3(Entries& out);
void appendMasterTables4(Entries& out);
void appendMasterTables5(Entries& out);
void appendMasterTables6(Entries& out);
void appendMasterTables7(Entries& out);
void appendUserStoryTables(Entries& out);
void appendMasterStoryTables(Entries& out);
void appendUserTablesShop(Entries& out);
void appendMasterTablesShop(Entries& out);
void appendUserTablesEvent(Entries& out);
void appendMasterTablesEvent(Entries& out);
void appendUserTablesHideout(Entries& out);
void appendMasterTablesHideout(Entries& out);
} // namespace pelmora_registrar
