#pragma once
// The application manager. Only its lock and its application events are here so far:
// the request layer holds the lock while a request is in flight, and screen changes
// wait while it is set; application events are named callbacks the Java side raises.
#include <functional>
#include <map>
#include <string>
#include <vector>

class ApplicationManager {
public:
    static ApplicationManager* getInstance();
    void lock() { _locked = true; }
    void unLock() { _locked = false; }
    bool isLocked() const { return _locked; }

    // Main thread only. Callbacks of a name run in the order they were added.
    void addApplicationEventListener(const std::string& name, std::function<void()> callback);
    void removeApplicationEventListeners(const std::string& name);
    void dispatchApplicationEvent(const std::string& name);

private:
    bool _locked = false;
    std::map<std::string, std::vector<std::function<void()>>> _applicationEvents;
};
