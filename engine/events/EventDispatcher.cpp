#include "engine/events/EventDispatcher.h"

namespace engine {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::dispatchEvent(Event*) {}
void EventDispatcher::dispatchCustomEvent(const char*, void*) {}
void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}
void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::setDirtyForNode(Node*) {}

}  // namespace engine
