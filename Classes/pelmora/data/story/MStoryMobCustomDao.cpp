/*
 * The predicate copies name, so it does not depend on the caller's string.
 */
#include "Classes/pelmora/data/story/MStoryMobCustomDao.h"

MStoryMobCustomDao::View MStoryMobCustomDao::selectByMobName(const std::string& name) {
    return collectionOf<MStoryMobDao>().filter([name](const MStoryMob& r) { return r.name == name; });
}
