#include "Classes/pelmora/data/event/MCampaignTopInfoDao.h"

#include "Classes/pelmora/data/AddNewRows.h"

// Chooses the path of a reset: update without del adds rows, every other combination takes the
// base's.
void MCampaignTopInfoDao::resetEntities(const cJSON* table, bool update, bool del) {
    if (update && !del)
        gamedata::addNewRows(_entities, table);
    else
        GameDataDao::resetEntities(table, update, del);
}
