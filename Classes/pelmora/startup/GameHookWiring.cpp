// Fills the framework's game hooks with the game's own services. It runs at static
// construction (the game's library is linked whole), so every process that holds the
// game, the tests included, talks to the framework through the same wiring.
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MMasterOptionDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/RoleReportData.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/platform/GameHooks.h"

namespace {

[[maybe_unused]] const bool wired = [] {
    GameHooks& h = GameHooks::get();
    h.serverDomain = [] { return ConfigEnvironment::getInstance()->getConnectedServerDomain(); };
    h.cacheServerDomain = [] { return ConfigEnvironment::getInstance()->getConnectedCacheServerDomain(); };
    h.assetDownloadUrl = [] { return ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl(); };
    h.appName = [] { return ConfigEnvironment::getInstance()->getConnectedAppName(); };
    h.environmentName = [] { return ConfigEnvironment::getInstance()->getConnectedEnvironmentName(); };
    h.gameServerId = [] { return static_cast<long long>(ConfigLogin::getInstance()->_gameServerId); };
    h.setServerTime = [](const std::string& text) { TimeSyncLogic::getInstance()->setServerTime(text); };
    h.clientOffset = [] { return TimeSyncLogic::getInstance()->getClientOffset(); };
    h.publisherUid = [] { return LoginManager::GetInstance()->m_Uid; };
    h.publisherUserName = [] { return LoginManager::GetInstance()->m_UserName; };
    h.publisherSdkName = [] { return LoginManager::GetInstance()->m_sdkName; };
    h.channelId = [] { return LoginManager::GetInstance()->channelId(); };
    h.loginChannelId = [] { return LoginManager::GetInstance()->_loginChannelID; };
    h.channelName = [] { return LoginManager::GetInstance()->channelName(); };
    h.deviceUuid = [] { return LoginManager::GetInstance()->getDeviceUuid(); };
    h.deviceName = [] { return LoginManager::GetInstance()->getDeviceName(); };
    h.appBundleId = [] { return LoginManager::GetInstance()->getAppBundleID(); };
    h.characterName = [](long accountId) { return RoleReportData::accountValues(accountId).characterName; };
    h.languageText = [](const std::string& key) { return CCINIParserManager::getInstance()->getCNLang(key); };
    h.masterTableOption = [](const std::string& table) {
        return MMasterOptionDao::getMasterTableOptionIDWithTableName(table);
    };
    HideoutWork::setHomeDateFlags([] { return ConfigMypage::getInstance()->getDateTodayFlg(); },
                                  [] { return ConfigMypage::getInstance()->getDateReserveFlg(); });
    PayingSend::setPayingPathTest(
        [](const std::string& apiPath) { return PayingRequests::isPayingPath(apiPath); });
    return true;
}();

} // namespace
