#include "Classes/pelmora/data/event/MCampaignTopCardDao.h"

#include "Classes/pelmora/data/AddNewRows.h"

// Only an update without deletion takes the addNewRows path into the stored entities; the other
// flag pairs go to the base class unchanged.
void MCampaignTopCardDao::resetEntities(const cJSON* table, bool update, bool del) {
    if (update && !del)
        gamedata::addNewRows(_entities, table);
    else
        GameDataDao::resetEntities(table, update, del);
}
