#include "Classes/zelklib/scene/ApplicationManager.h"

ApplicationManager* ApplicationManager::getInstance() {
    static ApplicationManager* instance = new ApplicationManager();
    return instance;
}

void ApplicationManager::addApplicationEventListener(const std::string& name,
                                                     std::function<void()> callback) {
    if (callback) _applicationEvents[name].push_back(std::move(callback));
}

void ApplicationManager::removeApplicationEventListeners(const std::string& name) {
    _applicationEvents.erase(name);
}

void ApplicationManager::dispatchApplicationEvent(const std::string& name) {
    auto it = _applicationEvents.find(name);
    if (it == _applicationEvents.end()) return;
    // A copy: a callback may add or remove listeners.
    auto callbacks = it->second;
    for (auto& cb : callbacks)
        cb();
}
