/*
 * Remembers a token as sent only after sendTo accepts it, so a refused send is tried again next
 * call.
 */
#include "Classes/pelmora/Config/ConfigPushNotificationToken.h"

#include "Classes/zelklib/platform/PlatformUtils.h"

bool ConfigPushNotificationToken::sendToServer() {
    if (PlatformUtils::getUUID().empty() || m_token.empty() || m_token == m_lastSent) return false;
    if (!sendTo("account/device-token/register", false, false)) return false;
    m_lastSent = m_token;
    return true;
}
