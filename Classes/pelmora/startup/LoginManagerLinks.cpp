// What the login manager hands to the server line list and the login request: its logout
// watch, the publisher's free-data line addresses and the kind of access.
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"

void LoginManager::startLogoutWatch() {
    ConfigAllFileData::getInstance()->startGameCheckLogout();
}

void LoginManager::addFreeUrl(bool server, int line, const char* url) {
    std::string text = url ? url : "";
    if (server)
        ConfigAllFileData::getInstance()->addFreeURLServer(line, text);
    else
        ConfigAllFileData::getInstance()->addFreeURLCDN(line, text);
}

void LoginManager::markSdkAccess() {
    ConfigLogin::getInstance()->_accessType = 3;
}
