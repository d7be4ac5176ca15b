#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"

#include "Classes/pelmora/data/AddNewRows.h"

void MDetailMapEffectDao::resetEntities(const cJSON* table, bool update, bool del) {
    if (update && !del)
        gamedata::addNewRows(_entities, table);
    else
        GameDataDao::resetEntities(table, update, del);
}
