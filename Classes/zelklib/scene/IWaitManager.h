#pragma once
class SceneBuildInfo;

// Receives a scene change refused while the application is locked; it asks
// ApplicationManager again later.
class IWaitManager {
public:
    virtual void waitrunWithScene(const SceneBuildInfo& info) = 0;
    virtual void waitchangeScene(const SceneBuildInfo& info) = 0;
    virtual void waitPushScene(const SceneBuildInfo& info) = 0;
    virtual void waitPopScene() = 0;
    virtual void waitChangePreviousScene() = 0;

protected:
    ~IWaitManager() = default;
};
