#pragma once
// The registration list of PelmoraGameDataRegistrar, split in slices so the table
// classes it instantiates compile in parallel. Each slice appends its tables in order.
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/PlayerTableReaders.h"
#include "Classes/zelklib/data/IGameDataRepository.h"

namespace pelmora_registrar {
// One line of the list: {"TFoo", TFooDao::getInstance()}; the reader comes with the table class.
struct Entry {
    template <class Dao>
    Entry(const char* tableName, Dao* dao)
        : name(tableName), repository(dao), reader(playerTableReaderOf<Dao>()) {}
    std::string name;
    IGameDataRepository* repository;
    PlayerTableReader reader;
};
using Entries = std::vector<Entry>;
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
