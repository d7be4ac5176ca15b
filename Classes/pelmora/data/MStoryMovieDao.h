#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MStoryMovie.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryMovieDao : public GameDataDao<MStoryMovieDao, MStoryMovie, std::int64_t> {
public:
    static Key keyOf(const MStoryMovie& r) { return Key(r.storyMovieId); }
};
