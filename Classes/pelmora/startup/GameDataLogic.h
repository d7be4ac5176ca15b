#pragma once
// Loads the game's tables at start-up in a fixed order: the stable master data
// (shipped files topped up by a differential request, or in full from the cache
// server), the player's schemas one by one, and the tester master set for tester
// accounts. Every other request event and deferred scene change goes on to the
// screen that started the load.
#include <functional>
#include <list>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/scene/Node.h"

class ConfigMasterData;
class ConfigUserData;

class GameDataLogic : public engine::Node, public INetworkManager, public IWaitManager {
public:
    GameDataLogic();
    ~GameDataLogic() override;

    void loadGameData(INetworkManager* network, IWaitManager* wait, bool withUserData,
                      const std::function<void()>& onFinished, const std::function<void()>& onError);
    float getProgress() const;

    void loadStableMasterData();
    void loadUserData(const std::string& schema);
    void loadTesterData();
    void loadNextData();
    void loadVolatileMasterData();
    static std::string getStableMasterDataPath();

    // INetworkManager
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;

    // IWaitManager
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

private:
    void masterReply(const std::string& apiPath);
    void userReply(const std::string& apiPath);
    void testerMasterReply(const std::string& apiPath);
    void userPartReply(const std::string& apiPath);
    void newMasterRequest(bool clearTable, bool checkHash);
    // Applies one shipped master file; false when it is missing or fails to apply.
    bool applyLocalMasterFile(const std::string& name);
    void sendDifferential();
    // "load/static/master/stable" on the current request: the complete master data,
    // replacing the tables.
    void fetchFullMasterData();

    ConfigMasterData* masterRequest = nullptr;
    ConfigUserData* userRequest = nullptr;
    bool withUserData = false;
    int totalSteps = 0;
    int doneSteps = 0;
    std::list<std::string> schemaList;
    std::function<void()> onFinished;
    std::function<void()> onError;
    INetworkManager* networkDelegate = nullptr;
    IWaitManager* waitDelegate = nullptr;
};
