/*
 * Keys the movies by storyMovieId, not by the script line that plays them.
 */
#pragma once
#include "Classes/pelmora/data/MStoryMovie.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryMovieDao : public GameDataDao<MStoryMovieDao, MStoryMovie, int> {
public:
    static Key keyOf(const MStoryMovie& r) { return Key(r.storyMovieId); }
};
