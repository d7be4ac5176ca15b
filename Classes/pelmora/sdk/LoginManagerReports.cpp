// The role, zone, crash-report and BI reports to the publisher SDK. Log lines name
// the report and the server id only: never the account id, the publisher user id or
// the access token.
#include <string>

#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/RoleReportData.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

using engine::LogLevel;

namespace {

// The values shared by the role reports, gathered afresh for each one. The account id is a double
// because the SDK calls take it so; whole numbers stay exact up to 2 to the power of 53.
struct RoleRecord {
    double accountId = 0;
    std::string nickname;
    int level = 0;
    std::string serverId;
    std::string serverName;
    int coins = 0;
};

RoleRecord buildRole(const LoginManager* login) {
    RoleRecord r;
    r.accountId = static_cast<double>(PlatformUtils::getAccountId<long>());
    RoleAccountValues account = RoleReportData::accountValues(PlatformUtils::getAccountId<long>());
    r.nickname = account.nickname;
    r.level = account.level;
    // Both coin kinds are summed in 64 bits before narrowing, so 2,000,000,000 and 500,000,000 do
    // not overflow an int on the way.
    r.coins = saturate::clamp<int>(saturate::add(std::int64_t{account.coin}, account.fCoin));
    r.serverId = std::to_string(RoleReportData::gameServerId());
    // Server 7 with the login name abc_16 and the app name game gives 7_abc_16_game, so m_sdkName
    // must be set by a login first.
    r.serverName = r.serverId + "_" + login->m_sdkName + "_" + PlatformUtils::getAppName();
    return r;
}

using RoleCall = void (*)(double, const char*, int, const char*, const char*, const char*, int, const char*);

// The SDK gets bare pointers into r and time. Callers pass temporaries, which live until this call
// returns and no longer.
void sendRole(const char* report, RoleCall call, const RoleRecord& r, const std::string& time) {
    engine::log(LogLevel::Info, "LoginManager::%s serverId=%s", report, r.serverId.c_str());
    call(r.accountId, r.nickname.c_str(), r.level, r.serverId.c_str(), r.serverName.c_str(), "", r.coins,
         time.c_str());
}

std::string lastServerTimeText() {
    return std::to_string(RoleReportData::lastServerTimeMs());
}

} // namespace

void LoginManager::sdkCreateRole() {
    // Creating a role and choosing a server send _strRegTime, which onLoginSuccess clears, so it
    // must be filled again after the login; the other two role reports send the last server time.
    sendRole("sdkCreateRole", &CKorimoSdk::sdkCreateRole, buildRole(this), _strRegTime);
}

void LoginManager::sdkChooseServer() {
    // From here on onLoginSuccess and onLoginFail treat a result as one in mid-game, and exit()
    // sends a last role report.
    _bChosenServer = true;
    sendRole("sdkChooseServer", &CKorimoSdk::sdkChooseServer, buildRole(this), _strRegTime);
}

void LoginManager::sdkLevelUp() {
    sendRole("sdkLevelUp", &CKorimoSdk::sdkLevelUp, buildRole(this), lastServerTimeText());
}

void LoginManager::sdkSyncInfo() {
    sendRole("sdkSyncInfo", &CKorimoSdk::sdkSyncInfo, buildRole(this), lastServerTimeText());
}

void LoginManager::onNotifyZone() {
    // Only noted here, nothing is sent; LogoutGame clears it.
    _bZoneNotified = true;
}

void LoginManager::buglySync(const std::string& identity) {
    RoleRecord r = buildRole(this);
    engine::log(LogLevel::Info, "LoginManager::buglySync serverId=%s", r.serverId.c_str());
    CKorimoSdk::buglySync(identity.c_str(), r.nickname.c_str(), r.level, r.serverId.c_str(),
                          r.serverName.c_str());
}

void LoginManager::sendUserInfoToBI() {
    RoleAccountValues account = RoleReportData::accountValues(PlatformUtils::getAccountId<long>());
    engine::log(LogLevel::Info, "LoginManager::sendUserInfoToBI serverId=%d", RoleReportData::gameServerId());
    updateGameBIInfo(m_Uid, std::to_string(channelId()), "", std::to_string(account.level), "3", _strRegTime,
                     std::to_string(saturate::mul<std::int64_t>(_loginServerTime, 1000)),
                     std::to_string(saturate::add(std::int64_t{account.coin}, account.fCoin)));
}

// Eight texts of one type, told apart by position alone: the compiler will not notice two that are
// swapped.
void LoginManager::updateGameBIInfo(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d, const std::string& e, const std::string& f,
                                    const std::string& g, const std::string& h) {
    CKorimoSdk::UpdateGameBIInfo(a.c_str(), b.c_str(), c.c_str(), d.c_str(), e.c_str(), f.c_str(), g.c_str(),
                                 h.c_str());
}

void LoginManager::sendBIAction(const std::string& action, const std::string& parameter) {
    // Off by default, so actions are dropped, not queued, until _bSendBI is set.
    if (!_bSendBI) return;
    // The parameter stays out of the log: it may carry the player's data.
    engine::log(LogLevel::Info, "LoginManager::sendBIAction serverId=%d", RoleReportData::gameServerId());
    CKorimoSdk::SendBIAction(action.c_str(), parameter.c_str());
}
