#pragma once
// Pictures of a run: one PNG of each screen once its transition has settled, named by
// frame and scene type, with the list of its shown labels beside it (".labels"), and one
// of the last frame; at the end, the contact sheet of them.
#include <memory>
#include <string>

#include "host/src/ContactSheet.h"

namespace engine {
class Image;
class Node;
class Scene;
} // namespace engine

namespace host {

class HostSnapshot {
public:
    // pictures false: only the label lists, no pictures and no contact sheet.
    explicit HostSnapshot(std::string dir, bool pictures = true)
        : _dir(std::move(dir)), _pictures(pictures) {}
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
    void writeLabels(const std::string& name, const engine::Scene* scene);
    static void appendLabels(const engine::Node* node, const std::string& path, std::string& out);
    std::string _dir;
    ContactSheet _sheet;
    const void* _lastScene = nullptr;
    const void* _arriving = nullptr; // settled one frame, not pictured yet
    bool _pictures = true;
    int _written = 0;
};

} // namespace host
