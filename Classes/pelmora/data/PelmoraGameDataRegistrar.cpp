#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"

#include <string>

#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"

namespace {
PelmoraGameDataRegistrar* s_pelmoraGameDataRegistrar = nullptr;

// The score challenge's record is kept on the client only: never loaded with the player's
// data, yet readable by name like the loaded tables.
PlayerTableReader ultimateRecordReader() {
    PlayerTableReader reader;
    reader.rows = [] {
        std::vector<engine::ValueMap> out;
        for (const TScoremodeUltimateRecode& row : TScoremodeUltimateRecodeDao::select(nullptr))
            out.push_back(row.toValueMap());
        return out;
    };
    reader.hasColumn = [](std::string_view column) {
        return TScoremodeUltimateRecode::schema().indexOf(column) >= 0;
    };
    return reader;
}

// Whether the player is in a guild and the last chat post read: kept in memory from the guild
// replies, read as one row like the tables. Flags are 1 or 0, ids decimal text.
PlayerTableReader guildBelongingReader() {
    PlayerTableReader reader;
    reader.rows = [] {
        const GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
        return std::vector<engine::ValueMap>{
            {{"joinedGuild", engine::Value(belonging->isJoinedGuild() ? 1 : 0)},
             {"partyOpened", engine::Value(belonging->isPartyOpened() ? 1 : 0)},
             {"readChatId", engine::Value(std::to_string(belonging->getReadChatId()))}}};
    };
    reader.hasColumn = [](std::string_view column) {
        return column == "joinedGuild" || column == "partyOpened" || column == "readChatId";
    };
    return reader;
}
} // namespace

PelmoraGameDataRegistrar* PelmoraGameDataRegistrar::getInstance() {
    if (!s_pelmoraGameDataRegistrar) s_pelmoraGameDataRegistrar = new PelmoraGameDataRegistrar();
    return s_pelmoraGameDataRegistrar;
}

void PelmoraGameDataRegistrar::destroyInstance() {
    delete s_pelmoraGameDataRegistrar;
    s_pelmoraGameDataRegistrar = nullptr;
}

namespace pelmora_registrar {
Entries userEntries() {
    Entries user;
    appendUserTables1(user);
    appendUserTables2(user);
    appendUserTablesShop(user);
    appendUserStoryTables(user);
    appendUserTablesEvent(user);
    appendUserTablesHideout(user);
    return user;
}

Entries masterEntries() {
    Entries master;
    appendMasterTables1(master);
    appendMasterTables2(master);
    appendMasterTables3(master);
    appendMasterTables4(master);
    appendMasterTables5(master);
    appendMasterTables6(master);
    appendMasterTables7(master);
    appendMasterStoryTables(master);
    appendMasterTablesShop(master);
    appendMasterTablesEvent(master);
    appendMasterTablesHideout(master);
    return master;
}
} // namespace pelmora_registrar

void PelmoraGameDataRegistrar::registAll() {
    using namespace pelmora_registrar;
    // The player's tables, then the master tables, each in registration order.
    const Entries user = userEntries();
    const Entries master = masterEntries();
    for (const Entry& e : user) {
        UserDataManager::getInstance()->registRepository(e.name, e.repository);
        PlayerTableReaders::add(e.name, e.reader);
    }
    PlayerTableReaders::add("TScoremodeUltimateRecode", ultimateRecordReader());
    PlayerTableReaders::add("GuildBelonging", guildBelongingReader());
    for (const Entry& e : master)
        MasterDataManager::getInstance()->registRepository(e.name, e.repository);
}
