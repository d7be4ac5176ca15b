/*
 * Takes over the result part of a reply: present status and last ranking go into the first row of
 * the local record table, while the serial code status and the list of presents stay in this
 * object for its readers.
 */
#include "Classes/pelmora/Config/ConfigScoreUltimate.h"

#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"

using engine::ValueMap;
using namespace questreply;

void ConfigScoreUltimate::setup(const ValueMap& reply) {
    if (!has(reply, "result")) return;
    const ValueMap& result = getMap(reply, "result");
    if (has(result, "serialCodeResultStatus"))
        serialCodeResultStatus = getInt(result, "serialCodeResultStatus");
    if (has(result, "presentStatus")) {
        TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
        record.presentStatus = getInt(result, "presentStatus");
        TScoremodeUltimateRecodeDao::updateEntity(record);
    }
    // Emptied once a result is there, so a result without presents leaves no old ones; a reply
    // without a result keeps the former list.
    presentResultList.clear();
    for (const engine::Value& entry : getVec(result, "presentResultList")) {
        const ValueMap& item = asMap(entry);
        ItemInfo info;
        info.objectType = getInt(item, "objectType");
        info.count = getInt(item, "count");
        const ValueMap& master = getMap(item, "master");
        // The type picks which master data is copied: 1 takes mCard, 2 takes mItem, and other
        // types leave master unset.
        if (info.objectType == 1)
            info.master = getMap(master, "mCard");
        else if (info.objectType == 2)
            info.master = getMap(master, "mItem");
        presentResultList.push_back(std::move(info));
    }
    if (has(result, "lastRanking")) {
        TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
        record.lastRanking = getInt(result, "lastRanking");
        TScoremodeUltimateRecodeDao::updateEntity(record);
    }
}
