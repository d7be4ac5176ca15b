#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TTutorial.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TTutorialDao : public GameDataDao<TTutorialDao, TTutorial, std::int64_t, int> {
public:
    static Key keyOf(const TTutorial& r) { return Key(r.accountId, r.tutorialId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
