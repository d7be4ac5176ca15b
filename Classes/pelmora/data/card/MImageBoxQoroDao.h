/*
 * Keys rows by imageId, the record's sole field, held as a std::string.
 */
#pragma once
#include <string>

#include "Classes/pelmora/data/card/MImageBoxQoro.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MImageBoxQoroDao : public GameDataDao<MImageBoxQoroDao, MImageBoxQoro, std::string> {
public:
    static Key keyOf(const MImageBoxQoro& r) { return Key(r.imageId); }
};
