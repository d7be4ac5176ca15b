#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"

void MDetailMapEffectDao::resetEntities(const cJSON* table, bool update, bool del) {
    if (!update || del) {
        GameDataDao::resetEntities(table, update, del);
        return;
    }
    if (!table || !table->child) return;
    const cJSON* meta = gamedata::lastMember(table, "meta");
    const cJSON* records = gamedata::lastMember(table, "records");
    if (!meta || !records) return;
    const std::vector<int> columns = columnsOf(meta);
    for (const cJSON* row = records->child; row; row = row->next) {
        MDetailMapEffect r;
        r.setupFromFieldArray(columns, row);
        insertFirst(_entities, std::move(r));
    }
}
