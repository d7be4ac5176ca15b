/*
 * Turns atlas text into two linked lists, pages and regions, and answers look-ups over them. Both
 * create functions obtain the text, hand it to parse and log the message that parse gives back on
 * failure. Regions hold plain pointers to pages in the same atlas, so a region is valid only as
 * long as the atlas that owns the lists. That is why appendBehind moves pages and regions together
 * and leaves the other atlas with neither.
 */
#include "engine/anim/Atlas.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Keeps the trailing slash so a file name can be appended directly: "ui/hero.atlas" gives "ui/",
// and a bare "hero.atlas" gives an empty string.
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Accepts whole decimal numbers from 0 to 1000000 and leaves *out untouched on failure.
bool readInt(const std::string& s, int* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The end check refuses trailing characters, so "12px" fails at the p. Numbers too big for
    // long are clamped by strtol and fail the upper bound, which also keeps sums such as x + width
    // well inside int.
    if (*end != '\0' || v < 0 || v > 1000000) return false;
    *out = static_cast<int>(v);
    return true;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

} // namespace

// Walks each list in a loop, reading next before the delete because the node is gone afterwards.
Atlas::~Atlas() {
    for (AtlasPage* p = _pages; p;) {
        AtlasPage* n = p->next;
        delete p;
        p = n;
    }
    for (AtlasRegion* r = _regions; r;) {
        AtlasRegion* n = r->next;
        delete r;
        r = n;
    }
}

// Reads line by line and appends through lastPage and lastRegion, which keeps file order without
// walking the lists. A node is linked only once its checks have passed: until then a failing
// branch must delete it itself, while nodes already linked are freed with the atlas when the
// shared pointer goes.
std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& dir, std::string* error) {
    auto atlas = std::make_shared<Atlas>();
    AtlasPage* lastPage = nullptr;
    AtlasRegion* lastRegion = nullptr;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool sawHeader = false;
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + what;
        return nullptr;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Text with CRLF line ends leaves a carriage return behind, since getline strips just the
        // newline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = words(line);
        if (w.empty()) continue;
        if (w[0][0] == '#') {
            if (!sawHeader && w.size() >= 3 && w[0] == "#" && w[1] == "atlas") sawHeader = true;
            continue;
        }
        if (w[0] == "page") {
            if (w.size() != 4) return fail("page needs a file, a width and a height");
            auto* p = new AtlasPage();
            p->name = w[1];
            p->texturePath = dir + w[1];
            // A zero page size is refused because region coordinates are divided by it further
            // down.
            if (!readInt(w[2], &p->width) || !readInt(w[3], &p->height) || p->width == 0 || p->height == 0) {
                delete p;
                return fail("bad page size");
            }
            (lastPage ? lastPage->next : atlas->_pages) = p;
            lastPage = p;
        } else if (w[0] == "region") {
            // A region belongs to the page entry most recently read, so the order of entries in
            // the text matters.
            if (!lastPage) return fail("region before any page");
            if (w.size() != 6 && !(w.size() == 7 && w[6] == "rotated"))
                return fail("region needs a name, x, y, width, height and optionally \"rotated\"");
            auto* r = new AtlasRegion();
            r->name = w[1];
            r->page = lastPage;
            r->rotated = w.size() == 7;
            if (!readInt(w[2], &r->x) || !readInt(w[3], &r->y) || !readInt(w[4], &r->width) ||
                !readInt(w[5], &r->height)) {
                delete r;
                return fail("bad region rectangle");
            }
            // Width and height describe the upright image; a rotated one occupies them swapped. A
            // 100 x 40 region marked rotated covers 40 across and 100 down on the page.
            int pw = r->rotated ? r->height : r->width;
            int ph = r->rotated ? r->width : r->height;
            if (r->x + pw > lastPage->width || r->y + ph > lastPage->height) {
                delete r;
                return fail("region " + w[1] + " lies outside its page");
            }
            // On a 200 x 100 page, an unrotated region at 50, 20 sized 100 x 40 gets u 0.25, v
            // 0.2, u2 0.75 and v2 0.6.
            r->u = static_cast<float>(r->x) / lastPage->width;
            r->v = static_cast<float>(r->y) / lastPage->height;
            r->u2 = static_cast<float>(r->x + pw) / lastPage->width;
            r->v2 = static_cast<float>(r->y + ph) / lastPage->height;
            (lastRegion ? lastRegion->next : atlas->_regions) = r;
            lastRegion = r;
        } else {
            return fail("unknown entry \"" + w[0] + "\"");
        }
    }
    if (!sawHeader) {
        // The counter stands at the last line by now, but the message should point to the top.
        lineNo = 1;
        return fail("missing \"# atlas 1\" header");
    }
    return atlas;
}

// The length is explicit, so the data needs no terminating zero.
std::shared_ptr<Atlas> Atlas::createFromData(const char* data, int length, const std::string& dir) {
    if (!data || length <= 0) {
        log(LogLevel::Error, "Atlas: no atlas data");
        return nullptr;
    }
    std::string error;
    auto atlas = parse(std::string(data, static_cast<std::size_t>(length)), dir, &error);
    if (!atlas) log(LogLevel::Error, "Atlas: %s", error.c_str());
    return atlas;
}

std::shared_ptr<Atlas> Atlas::createFromFile(const std::string& path) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty() || !fu->isFileExist(full)) {
        log(LogLevel::Error, "Atlas: %s not found", path.c_str());
        return nullptr;
    }
    std::string text = fu->getStringFromFile(full);
    std::string error;
    // Textures are resolved from the directory of the full path, not of the path the caller
    // passed.
    auto atlas = parse(text, directoryOf(full), &error);
    if (!atlas) log(LogLevel::Error, "Atlas: %s: %s", path.c_str(), error.c_str());
    return atlas;
}

AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (AtlasRegion* r = _regions; r; r = r->next)
        if (r->name == name) return r;
    return nullptr;
}

int Atlas::getPageCount() const {
    int n = 0;
    for (AtlasPage* p = _pages; p; p = p->next)
        ++n;
    return n;
}

int Atlas::getRegionCount() const {
    int n = 0;
    for (AtlasRegion* r = _regions; r; r = r->next)
        ++n;
    return n;
}

// Appending an atlas to itself would close its lists into a loop, hence the early return.
// Otherwise the cost is one walk to the tail of each list.
void Atlas::appendBehind(Atlas& earlier) {
    if (&earlier == this) return;
    if (earlier._pages) {
        if (!_pages) {
            _pages = earlier._pages;
        } else {
            AtlasPage* p = _pages;
            while (p->next)
                p = p->next;
            p->next = earlier._pages;
        }
    }
    if (earlier._regions) {
        if (!_regions) {
            _regions = earlier._regions;
        } else {
            AtlasRegion* r = _regions;
            while (r->next)
                r = r->next;
            r->next = earlier._regions;
        }
    }
    // Clearing the heads completes the handover; with them still set, both destructors would
    // delete the same nodes.
    earlier._pages = nullptr;
    earlier._regions = nullptr;
}

} // namespace engine
