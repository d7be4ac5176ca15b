/*
 * Runs custom commands at once or holds them until the outermost target ends.
 */
#include "engine/renderer/Renderer.h"

namespace engine {

namespace {
Renderer* g_renderer = nullptr;
}

Renderer* Renderer::getInstance() {
    if (!g_renderer) g_renderer = new Renderer();
    return g_renderer;
}

void Renderer::destroyInstance() {
    delete g_renderer;
    g_renderer = nullptr;
}

void Renderer::addCommand(CustomCommand* command) {
    if (!command) return;
    // During a pass, new commands are queued even without a target, so they run after those
    // already waiting.
    if (_targets == 0 && !_rendering) {
        if (command->func) command->func();
        return;
    }
    _queue.push_back(command);
}

void Renderer::render() {
    // A command that calls render() or ends a target returns here; the outer loop reaches whatever
    // it queued.
    if (_rendering) return;
    _rendering = true;
    // Commands may queue more; they run in the same pass.
    for (std::size_t i = 0; i < _queue.size(); ++i)
        if (_queue[i]->func) _queue[i]->func();
    _queue.clear();
    _rendering = false;
}

void Renderer::popTarget() {
    if (_targets > 0) --_targets;
    if (_targets == 0) render();
}

} // namespace engine
