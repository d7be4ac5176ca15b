#include "Classes/pelmora/data/event/MCampaignTopCardVoiceDao.h"

#include "Classes/pelmora/data/AddNewRows.h"

// Splits a reset in two: only an update without del adds rows, anything else goes to the base.
void MCampaignTopCardVoiceDao::resetEntities(const cJSON* table, bool update, bool del) {
    if (update && !del)
        gamedata::addNewRows(_entities, table);
    else
        GameDataDao::resetEntities(table, update, del);
}
