/*
 * Decides by start date which comics are released, and derives picture paths and page counts from
 * ids and totals, keeping no state.
 */
#include "Classes/pelmora/parts/comicArchive/ComicArchiveSupport.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MComicDao.h"

namespace comicarchive {

// The start second itself already counts as released.
bool isReleased(const std::string& startDate, std::int64_t now) {
    return now >= DateUtil::timeValueOf(startDate);
}

std::vector<int> releasedComicIds(std::int64_t now) {
    std::vector<int> ids;
    auto [it, end] = MComicDao::selectAll();
    for (; it != end; ++it)
        if (isReleased(it->second.startDate, now)) ids.push_back(it->second.comicId);
    return ids;
}

std::string thumbnailPath(int comicId) {
    return PelmoraFormat::format("images/comic/comic%04d_s.jpg", comicId);
}

std::string pagePath(int comicId) {
    return PelmoraFormat::format("images/comic/comic%04d.jpg", comicId);
}

// Adding 3 rounds the division up: 0 comics give 0 pages, 4 give 1 and 5 give 2.
std::int64_t pageCountFor(std::size_t comics) {
    return static_cast<std::int64_t>((comics + 3) / 4);
}

} // namespace comicarchive
