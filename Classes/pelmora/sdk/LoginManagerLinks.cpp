// What the login manager hands to the server line list and the login request.
#include "Classes/pelmora/sdk/LoginManager.h"

#include "engine/base/Log.h"

void LoginManager::startLogoutWatch() {
    engine::log(engine::LogLevel::Debug, "LoginManager: logout watch requested");
}

void LoginManager::addFreeUrl(bool server, int line, const char* url) {
    engine::log(engine::LogLevel::Debug, "LoginManager: free-data %s line %d", server ? "server" : "CDN",
                line);
    (void)url;
}
