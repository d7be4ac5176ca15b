#pragma once
// Pictures of a run: one PNG of each screen once its transition has settled, named by
// frame and scene type, and one of the last frame.
#include <string>

namespace host {

class HostSnapshot {
public:
    explicit HostSnapshot(std::string dir) : _dir(std::move(dir)) {}
    bool start();
    // After each frame: a picture when a new screen has settled.
    void afterFrame(long frame);
    // At the end: the last frame.
    void finish(long frames);
    const std::string& dir() const { return _dir; }
    int written() const { return _written; }

private:
    bool save(const std::string& name);
    std::string _dir;
    const void* _lastScene = nullptr;
    int _written = 0;
};

} // namespace host
