#pragma once
// Pictures of a run: one PNG of each screen once its transition has settled, named by
// frame and scene type, and one of the last frame; at the end, the contact sheet of them.
#include <memory>
#include <string>

#include "host/src/ContactSheet.h"

namespace engine {
class Image;
}

namespace host {

class HostSnapshot {
public:
    explicit HostSnapshot(std::string dir) : _dir(std::move(dir)) {}
    bool start();
    // After each frame: a picture when a new screen has settled.
    void afterFrame(long frame);
    // A request the game server got (one "METHOD path"), after the frame's afterFrame.
    void noteRequest(const std::string& request) { _sheet.noteRequest(request); }
    // At the end: the last frame and the contact sheet.
    void finish(long frames);
    const std::string& dir() const { return _dir; }
    int written() const { return _written; }
    const ContactSheet& sheet() const { return _sheet; }

private:
    std::unique_ptr<engine::Image> save(const std::string& name);
    std::string _dir;
    ContactSheet _sheet;
    const void* _lastScene = nullptr;
    int _written = 0;
};

} // namespace host
