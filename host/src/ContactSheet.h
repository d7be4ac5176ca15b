#pragma once
// The contact sheet of a run: every settled screen small, in order, with its frame, scene
// type and name and the requests sent while it was up; an HTML page beside the pictures
// ("index.html") and one picture of them all ("sheet.png").
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace host {

class ContactSheet {
public:
    struct Screen {
        long frame = 0;
        int sceneType = -1; // -1: no scene manager
        std::string sceneName;
        std::string picture; // file name beside the sheet
        std::vector<std::string> requests;
    };

    // A screen has settled: it takes the requests from now on.
    void addScreen(long frame, int sceneType, std::string sceneName, std::string picture,
                   const engine::Image& image);
    // A screen is going: requests from now on belong to the next one.
    void screenLeaving() { _between = true; }
    void noteRequest(const std::string& request);
    // index.html and sheet.png into dir; false (logged) when one cannot be written.
    bool write(const std::string& dir) const;
    const std::vector<Screen>& screens() const { return _screens; }

    static constexpr int kThumbWidth = 216, kThumbHeight = 384;

private:
    std::vector<Screen> _screens;
    std::vector<std::vector<std::uint32_t>> _thumbs; // RGBA, kThumbWidth × kThumbHeight each
    std::vector<std::string> _pending;               // sent while no screen was up
    bool _between = true;
};

} // namespace host
