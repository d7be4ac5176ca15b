#include "Classes/pelmora/startup/GameDataLogic.h"

#include <cstdlib>

#include "Classes/pelmora/Config/ConfigMasterData.h"
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/Config/ConfigUserData.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace {
const char* const kSchemas[] = {"account", "card", "event", "guild", "quest", "sales", "story", "raid"};
constexpr const char* kUserPathPrefix = "load/data/user/";
constexpr const char* kSplitMasterFilePrefix = "pelmora/data/appv6009/masterData";
// The most split master files the app can ship.
constexpr int kMaxSplitMasterFiles = 64;

template <class T> void drop(T*& request) {
    if (!request) return;
    // A request still in flight must not report to us once we let it go.
    request->setDelegate(nullptr);
    request->release();
    request = nullptr;
}
} // namespace

GameDataLogic::GameDataLogic() {
    init();
}

GameDataLogic::~GameDataLogic() {
    drop(masterRequest);
    drop(userRequest);
}

void GameDataLogic::loadGameData(INetworkManager* network, IWaitManager* wait, bool withUser,
                                 const std::function<void()>& finished, const std::function<void()>& error) {
    networkDelegate = network;
    waitDelegate = wait;
    withUserData = withUser;
    onFinished = finished;
    onError = error;
    MasterDataManager::getInstance()->clearTableData();
    schemaList.clear();
    if (withUserData) {
        UserDataManager::getInstance()->clearTableData();
        for (const char* s : kSchemas)
            schemaList.push_back(s);
    }
    doneSteps = 0;
    totalSteps = static_cast<int>(schemaList.size()) + 2;
    loadStableMasterData();
}

float GameDataLogic::getProgress() const {
    if (totalSteps <= 0) return 1.0f;
    return static_cast<float>(doneSteps) / static_cast<float>(totalSteps);
}

std::string GameDataLogic::getStableMasterDataPath() {
    return PlatformUtils::getCachePath() + "pelmora/data/master-stable";
}

void GameDataLogic::newMasterRequest(bool clearTable, bool checkHash) {
    drop(masterRequest);
    masterRequest = new ConfigMasterData();
    masterRequest->init();
    masterRequest->_isClearTable = clearTable;
    masterRequest->_isCheckHash = checkHash;
    masterRequest->setDelegate(this);
}

bool GameDataLogic::applyLocalMasterFile(const std::string& name) {
    auto* fu = engine::FileUtils::getInstance();
    std::string path = fu->fullPathForFilename(name);
    if (path.empty() || !fu->isFileExist(path)) {
        // A package without it (as here, where the fixture server carries the tables) is a
        // normal first launch: the whole stable master data comes from the cache server.
        engine::log(engine::LogLevel::Info,
                    "GameDataLogic: no shipped master file %s; the stable master data is fetched whole",
                    name.c_str());
        return false;
    }
    std::string text = fu->getStringFromFile(path);
    if (text.empty() || !masterRequest->fromJSON(text)) return false;
    return !masterRequest->_isError;
}

void GameDataLogic::sendDifferential() {
    masterRequest->setIsUpdate(true);
    std::string version =
        engine::UserDefault::getInstance()->getStringForKey(ConfigMasterData::kMasterAllVersionKey, "");
    // The setting holds the server's text as sent: read within 64 bits.
    if (!version.empty()) masterRequest->setMasterAllVer(gamedata::parseDecimal(version.c_str()));
    masterRequest->sendTo(reqpath::GameDataLogic::masterStableDynamic, false, false);
}

void GameDataLogic::loadStableMasterData() {
    newMasterRequest(false, true);
    ConfigQoroFreeData* freeData = ConfigQoroFreeData::getInstance();
    bool ok = true;
    if (freeData->isSplitMasterAll()) {
        const int parts = freeData->getSplitMasterAllNum();
        if (parts > kMaxSplitMasterFiles) {
            // The count is the server's. Walking a huge one would look files up one by one on the
            // main thread, and reading only the first parts then sending the differential would
            // leave out every row of the rest (the update brings only changes) and still finish
            // the load. So the whole set counts as unusable and comes from the cache server.
            engine::log(engine::LogLevel::Error,
                        "master data: %d split files announced, more than the %d the app can ship; "
                        "the stable master data is fetched whole",
                        parts, kMaxSplitMasterFiles);
            ok = false;
        } else {
            // Every part is tried, whatever the ones before it gave.
            for (int i = 1; i <= parts; ++i) {
                if (!applyLocalMasterFile(
                        engine::StringUtils::format("%s%d%s", kSplitMasterFilePrefix, i, ".json")))
                    ok = false;
            }
        }
    } else {
        ok = applyLocalMasterFile(CCINIParserManager::getInstance()->getCNLang("001600"));
    }
    if (!ok) {
        fetchFullMasterData();
        return;
    }
    sendDifferential();
}

void GameDataLogic::fetchFullMasterData() {
    masterRequest->setIsUpdate(false);
    masterRequest->getFromCacheServer(reqpath::GameDataLogic::masterStable);
}

void GameDataLogic::loadVolatileMasterData() {
    newMasterRequest(false, true);
    masterRequest->_masterAllVer = 0;
    masterRequest->getFromCacheServer("load/static/master/volatile");
}

void GameDataLogic::loadUserData(const std::string& schema) {
    engine::log(engine::LogLevel::Debug, "GameDataLogic: loading user data %s", schema.c_str());
    drop(userRequest);
    userRequest = new ConfigUserData();
    userRequest->init();
    userRequest->_isClearTable = false;
    userRequest->setDelegate(this);
    userRequest->sendTo(engine::StringUtils::format("load/data/user/%s", schema.c_str()), false, false);
}

void GameDataLogic::loadTesterData() {
    engine::log(engine::LogLevel::Debug, "GameDataLogic: loading the tester master set");
    newMasterRequest(false, false);
    masterRequest->sendTo(reqpath::GameDataLogic::masterForTester, false, false);
}

void GameDataLogic::loadNextData() {
    if (!schemaList.empty()) {
        std::string schema = schemaList.front();
        schemaList.pop_front();
        loadUserData(schema);
        return;
    }
    auto [begin, end] = TAccountDao::selectAll();
    if (begin != end && begin->second.tutorial > 1) {
        LoginManager* login = LoginManager::GetInstance();
        if (!login->_bChosenServer) login->sdkChooseServer();
        if (!login->_bZoneNotified) login->onNotifyZone();
        if (begin->second.tutorial > 10 && !login->_bInGame) {
            login->_bInGame = true;
            engine::log(engine::LogLevel::Debug, "GameDataLogic: player is in game");
        }
    }
    long long accountId = PlatformUtils::getAccountId<long long>();
    if (TAccountDao::isById(accountId)) {
        std::int64_t status = TAccountDao::selectById(accountId).registerStatus;
        if (status == 6 || status == 7) {
            loadTesterData();
            return;
        }
    }
    if (onFinished) onFinished();
}

void GameDataLogic::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    using G = GameDataLogic;
    // Keep ourselves alive: a callback may let the owner release us.
    engine::RefPtr<GameDataLogic> self(this);
    static const replytable::Row<G, const std::string&> kRows[] = {
        {reqpath::GameDataLogic::masterStable, &G::masterReply},
        {reqpath::GameDataLogic::masterStableDynamic, &G::masterReply},
        {reqpath::GameDataLogic::userAll, &G::userReply},
        {reqpath::GameDataLogic::masterForTester, &G::testerMasterReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath, apiPath)) return;
    // The player's tables that come one request each share a prefix.
    if (apiPath.rfind(kUserPathPrefix, 0) == 0) userPartReply(apiPath);
}

void GameDataLogic::masterReply(const std::string& apiPath) {
    if (masterRequest && masterRequest->_isError) {
        if (apiPath == reqpath::GameDataLogic::masterStableDynamic) {
            // The kept copy or the update could not be used. Going on here would finish the load
            // on master tables that were never applied: a failure reported as success. The
            // complete master data follows instead, on a new request.
            engine::log(engine::LogLevel::Error,
                        "GameDataLogic: the master update could not be applied; loading it in full");
            newMasterRequest(false, true);
            fetchFullMasterData();
            return;
        }
        // Going on here would finish the load on master tables that were never applied: a
        // failure reported as success. The error stops the chain instead.
        engine::log(engine::LogLevel::Error, "GameDataLogic: the master data could not be applied");
        if (onError) onError();
        return;
    }
    ++doneSteps;
    loadNextData();
}

void GameDataLogic::userReply(const std::string&) {
    // The whole player set: an error is raised and the chain still goes on.
    if (userRequest && userRequest->_isError) {
        engine::log(engine::LogLevel::Error, "GameDataLogic: the player data could not be applied");
        if (onError) onError();
    }
    ++doneSteps;
    loadNextData();
}

void GameDataLogic::testerMasterReply(const std::string&) {
    if (masterRequest && masterRequest->_isError) {
        engine::log(engine::LogLevel::Error, "GameDataLogic: the tester master set could not be applied");
        if (onError) onError();
    }
    ++doneSteps;
    if (onFinished) onFinished();
}

void GameDataLogic::userPartReply(const std::string& apiPath) {
    if (userRequest && userRequest->_isError) {
        engine::log(engine::LogLevel::Error, "GameDataLogic: the player data of %s could not be applied",
                    apiPath.c_str());
        if (onError) onError();
        return;
    }
    ++doneSteps;
    loadNextData();
}

void GameDataLogic::eventConnectionStart(std::string apiPath) {
    if (networkDelegate) networkDelegate->eventConnectionStart(apiPath);
}
void GameDataLogic::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (networkDelegate) networkDelegate->eventConnectionError(apiPath, request);
}
void GameDataLogic::eventConnectionReview() {
    if (networkDelegate) networkDelegate->eventConnectionReview();
}
void GameDataLogic::eventConnectionUpdateApplication() {
    if (networkDelegate) networkDelegate->eventConnectionUpdateApplication();
}
void GameDataLogic::eventConnectionUpdateResource() {
    if (networkDelegate) networkDelegate->eventConnectionUpdateResource();
}
void GameDataLogic::eventConnectionUpdateMaster(bool flag) {
    if (networkDelegate) networkDelegate->eventConnectionUpdateMaster(flag);
}
void GameDataLogic::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (networkDelegate) networkDelegate->eventConnectionRetryNotify(request, retry);
}

void GameDataLogic::waitrunWithScene(const SceneBuildInfo& info) {
    if (waitDelegate) waitDelegate->waitrunWithScene(info);
}
void GameDataLogic::waitchangeScene(const SceneBuildInfo& info) {
    if (waitDelegate) waitDelegate->waitchangeScene(info);
}
void GameDataLogic::waitPushScene(const SceneBuildInfo& info) {
    if (waitDelegate) waitDelegate->waitPushScene(info);
}
void GameDataLogic::waitPopScene() {
    if (waitDelegate) waitDelegate->waitPopScene();
}
void GameDataLogic::waitChangePreviousScene() {
    if (waitDelegate) waitDelegate->waitChangePreviousScene();
}
