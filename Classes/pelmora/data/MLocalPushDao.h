/*
 * Keys notifications by pushId alone; pushType and subId may repeat between rows.
 */
#pragma once
#include "Classes/pelmora/data/MLocalPush.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MLocalPushDao : public GameDataDao<MLocalPushDao, MLocalPush, int> {
public:
    static Key keyOf(const MLocalPush& r) { return Key(r.pushId); }
};
