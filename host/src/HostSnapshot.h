#pragma once
// Pictures of a run: one PNG of each screen once its transition has settled and its opening
// has played, named by frame and scene type, with the list of its shown labels beside it
// (".labels"), and one of the last frame; at the end, the contact sheet of them.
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
    explicit HostSnapshot(std::string dir, bool pictures = true);
    ~HostSnapshot();
    bool start();
    // A screen is pictured once nothing shown on it moves (its caption and panels have
    // slid in), or as it stands this many frames after it settled (1 s at 60 frames a
    // second) when something keeps moving, or on its last settled frame when it goes sooner.
    static constexpr int kShownFrames = 60;
    // After each frame: a picture when a settled screen is still, has been up for
    // kShownFrames, or is going.
    void afterFrame(long frame);
    // A request the game server got (one "METHOD path"), after the frame's afterFrame.
    void noteRequest(const std::string& request) { _sheet.noteRequest(request); }
    // At the end: the last frame and the contact sheet.
    void finish(long frames);
    const std::string& dir() const { return _dir; }
    int written() const { return _written; }
    const ContactSheet& sheet() const { return _sheet; }

private:
    bool save(const engine::Image& picture, const std::string& name);
    void hold(long frame, engine::Scene* scene, bool withoutMoving);
    void writeHeld();
    static bool movesItself(const engine::Node* node);
    static bool moving(const engine::Node* node);
    static void appendLabels(const engine::Node* node, const std::string& path, bool withoutMoving,
                             std::string& out);
    std::string _dir;
    ContactSheet _sheet;
    const void* _scene = nullptr; // the settled screen, while it stays
    int _settledFrames = 0;       // frames it has been settled
    bool _pictured = false;       // its picture is written
    // What the screen's last settled frame showed, written when it goes or at kShownFrames.
    struct Held {
        bool any = false;
        long frame = 0;
        int sceneType = -1;
        std::string labels;
        std::unique_ptr<engine::Image> picture;
    };
    Held _held;
    bool _pictures = true;
    int _written = 0;
};

} // namespace host
