#pragma once
// The draw queue of custom commands: those that nodes add while an offscreen target
// is being drawn run when that target ends (or when render() is forced), in order;
// outside a target they run at once. Pixels are drawn by the visit (Canvas.h).
#include <functional>
#include <vector>

namespace engine {

class CustomCommand {
public:
    void init(float globalZOrder) { _globalZOrder = globalZOrder; }
    float getGlobalZOrder() const { return _globalZOrder; }
    std::function<void()> func;

private:
    float _globalZOrder = 0.f;
};

class Renderer {
public:
    static Renderer* getInstance();
    static void destroyInstance();

    // The command must stay alive until it has run (nodes keep theirs as members).
    void addCommand(CustomCommand* command);
    // Runs every queued command now.
    void render();
    std::size_t getQueuedCount() const { return _queue.size(); }
    // Offscreen targets being drawn (the queue waits for the outermost to end).
    void pushTarget() { ++_targets; }
    void popTarget();

private:
    std::vector<CustomCommand*> _queue;
    int _targets = 0;
    bool _rendering = false;
};

} // namespace engine
