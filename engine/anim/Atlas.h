#pragma once
// A texture atlas of the skeletal runtime: pages (one texture each) and named
// regions on them, both as singly linked lists in file order. Region look-ups take
// the first match, so an atlas that has other atlases linked behind it (see
// appendBehind) answers with its own regions before theirs.
#include <memory>
#include <string>

namespace engine {

struct AtlasPage {
    std::string name;        // texture file as written in the atlas
    std::string texturePath; // directory of the atlas + name
    int width = 0, height = 0;
    AtlasPage* next = nullptr;
};

struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;               // stored turned 90 degrees on the page
    float u = 0, v = 0, u2 = 0, v2 = 0; // texture coordinates, 0..1 of the page
    AtlasRegion* next = nullptr;
};

class Atlas {
public:
    // Null (and a logged error) when the file is missing or malformed.
    static std::shared_ptr<Atlas> createFromFile(const std::string& path);
    // From atlas text in memory; page textures are taken relative to dir.
    static std::shared_ptr<Atlas> createFromData(const char* data, int length, const std::string& dir);
    // Parses without logging; *error tells what is wrong.
    static std::shared_ptr<Atlas> parse(const std::string& text, const std::string& dir, std::string* error);

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    // Disposes every page and region linked from the heads, those taken over included.
    ~Atlas();

    AtlasPage* getPages() const { return _pages; }
    AtlasRegion* getRegions() const { return _regions; }
    // First region of that name (exact, case-sensitive) or null.
    AtlasRegion* findRegion(const std::string& name) const;
    int getPageCount() const;
    int getRegionCount() const;

    // Links the pages and regions of earlier behind this atlas's own and takes them
    // over (earlier is left empty). Built up over a list of atlases, the newest one's
    // regions come first, so the later atlas of a list wins a name they share.
    void appendBehind(Atlas& earlier);

private:
    AtlasPage* _pages = nullptr;
    AtlasRegion* _regions = nullptr;
};

} // namespace engine
