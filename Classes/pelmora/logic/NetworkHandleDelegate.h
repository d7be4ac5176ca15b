#pragma once
// The listener of the requests that banner actions send. The action runs on whatever screen
// showed the banner, so the delegate passes start and error events on to that screen and
// runs the action's own completion, 0.1 s after a successful end, from the scheduler.
// One instance for the process; main thread only.
#include <functional>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/base/Ref.h"

namespace testsupport {
struct TestAccess;
}

class NetworkHandleDelegate : public engine::Ref, public INetworkManager, public IWaitManager {
public:
    using Completion = std::function<void(const std::string& apiPath)>;

    static NetworkHandleDelegate* s_instance;
    static NetworkHandleDelegate* getInstance();

    ~NetworkHandleDelegate() override;

    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& map) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;

    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

    void invokeDelayedFunction(float dt);

    INetworkManager* target = nullptr;  // the screen that ran the last request action; not owned
    IWaitManager* waitTarget = nullptr; // not owned
    Completion completion;
    std::function<void()> delayedCall;
    // A request of a banner action is on its way, or its completion is about to run: another
    // request action is not started, as its completion would replace the one that holds the
    // first request, freeing it in flight (its reply lost, a granted claim not stored).
    bool busy = false;

private:
    friend struct testsupport::TestAccess;

    NetworkHandleDelegate() = default;
    // Kept for the life of the process; tests drop it with its scheduled call between cases.
    static void destroyInstance();
};
