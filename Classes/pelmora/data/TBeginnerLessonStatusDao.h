#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TBeginnerLessonStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TBeginnerLessonStatusDao
    : public GameDataDao<TBeginnerLessonStatusDao, TBeginnerLessonStatus, std::int64_t, int> {
public:
    static Key keyOf(const TBeginnerLessonStatus& r) { return Key(r.accountId, r.lessonId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
