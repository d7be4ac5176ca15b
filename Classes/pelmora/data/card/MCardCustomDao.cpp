/*
 * Selects released cards by converting each row's date text to a time value.
 */
#include "Classes/pelmora/data/card/MCardCustomDao.h"

#include "Classes/pelmora/data/DateUtil.h"

MCardCustomDao::View MCardCustomDao::selectByReleaseDate(std::int64_t time) {
    return collectionOf<MCardDao>().filter([time](const MCard& r) {
        const std::int64_t released = DateUtil::timeValueOf(r.releaseDate);
        // With time 100, a row at 100 passes, while 101 and a negative value fail.
        return released >= 0 && released <= time;
    });
}
