/*
 * Sends the link and unlink requests and reads either reply into the same two fields, cleared
 * first so that no code of an earlier reply survives.
 */
#include "Classes/pelmora/Config/ConfigTwitterAccount.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

bool ConfigTwitterAccount::login() {
    return sendTo(kLoginPath, false, false);
}

bool ConfigTwitterAccount::logout() {
    return sendTo(kLogoutPath, false, false);
}

void ConfigTwitterAccount::setup(const engine::ValueMap& reply) {
    verified = false;
    code.clear();
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    verified = PartsBaseReader::getDataBool(result, "verified");
    code = PartsBaseReader::getDataStr(result, "code");
}
