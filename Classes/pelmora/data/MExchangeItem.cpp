#include "Classes/pelmora/data/MExchangeItem.h"

#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h"

const RecordSchema<MExchangeItem>& MExchangeItem::schema() {
    static const RecordSchema<MExchangeItem> s{
        column<&MExchangeItem::exchangeItemId>("exchangeItemId"),
        column<&MExchangeItem::itemId>("itemId"),
        column<&MExchangeItem::boxColor>("boxColor"),
    };
    return s;
}

// The table has no null record row: its loads are built here.
PELMORA_GAME_DATA_DAO_LOAD(MExchangeItemDao);
