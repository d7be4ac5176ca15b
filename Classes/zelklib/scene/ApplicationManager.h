#pragma once
// The application manager. Only its lock is here so far: the request layer holds
// it while a request is in flight, and screen changes wait while it is set.
class ApplicationManager {
public:
    static ApplicationManager* getInstance();
    void lock() { _locked = true; }
    void unLock() { _locked = false; }
    bool isLocked() const { return _locked; }

private:
    bool _locked = false;
};
