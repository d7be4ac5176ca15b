#pragma once
// The steps from the title's device change to its next screen: log in, ask for the
// device-change status, then open the account restore entrance (account linking
// active) or the device change check. Failures go to the screen that started it.
#include <functional>
#include <list>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"

class ConfigLogin;

class ChangeDeviceSequenceManager : public INetworkManager, public engine::Ref {
public:
    static ChangeDeviceSequenceManager* getInstance();
    // Tests only: the manager lives for the whole run otherwise.
    static void destroyInstance();

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionMaintenance(const engine::ValueMap& map) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;
    ~ChangeDeviceSequenceManager() override;

    // Replaces any steps left from an interrupted run.
    void startSequence(INetworkManager* delegate);
    void nextSequence(float dt = 0.f);
    void apiLogin();
    void apiChangeDeviceStatus();
    void goNextScene();

    size_t pendingSteps() const { return _steps.size(); }

private:
    ChangeDeviceSequenceManager() = default;
    std::list<std::function<void()>> _steps;
    INetworkManager* _delegate = nullptr; // the screen that started the sequence
    ConfigLogin* _login = nullptr;        // owned
};
