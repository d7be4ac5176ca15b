/*
 * Keys steps by lesson, then seq, so a lesson's steps lie together in order.
 */
#pragma once
#include "Classes/pelmora/data/MBeginnerLessonGuide.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MBeginnerLessonGuideDao : public GameDataDao<MBeginnerLessonGuideDao, MBeginnerLessonGuide, int, int> {
public:
    static Key keyOf(const MBeginnerLessonGuide& r) { return Key(r.beginnerLessonId, r.seq); }
};
