#pragma once
// What the comic archive, its filter and its page viewer share: when a comic counts as
// released, which comics are, and where their pictures live.
#include <cstdint>
#include <string>
#include <vector>

namespace comicarchive {

// A comic is released from its start date on; a start date that cannot be read gives a
// time before any now, so that comic counts as released.
bool isReleased(const std::string& startDate, std::int64_t now);
// The released comics of the table, ascending.
std::vector<int> releasedComicIds(std::int64_t now);
// "images/comic/comic0012_s.jpg" and "images/comic/comic0012.jpg" for comic 12.
std::string thumbnailPath(int comicId);
std::string pagePath(int comicId);
// Four comics to a page.
std::int64_t pageCountFor(std::size_t comics);

} // namespace comicarchive
