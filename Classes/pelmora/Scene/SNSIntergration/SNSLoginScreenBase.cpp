/*
 * Holds the parts of the login screens that do not depend on the screen class, so the template
 * only adds its own state. A screen registers listeners, opens the window, reads the outcome from
 * the event and finally drops the listeners.
 */
#include "Classes/pelmora/Scene/SNSIntergration/SNSLoginScreenBase.h"

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/OAuthWebview.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace snslogin {

namespace {
engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}
} // namespace

engine::EventListenerCustom* listen(const char* event, std::function<void(engine::EventCustom*)> handler) {
    return dispatcher()->addCustomEventListener(event, std::move(handler));
}

// Takes the pointer by reference and clears it, so dropping the same listener twice does nothing.
void drop(engine::EventListenerCustom*& listener) {
    if (listener) dispatcher()->removeEventListener(listener);
    listener = nullptr;
}

// The user data is cast unchecked, so use this only for events that carry an OAuthIntegrateResult.
// The result is borrowed: copy its fields during the handler.
const OAuthIntegrateResult* outcomeOf(engine::EventCustom* event) {
    return event ? static_cast<const OAuthIntegrateResult*>(event->getUserData()) : nullptr;
}

void openWindow(PelmoraCoreLayer* screen, const char* portal) {
    screen->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0.2f, 0.2f);
    const std::string path =
        SNSWebViewLayer::portalPath(portal, ConfigChangeDeviceStatus::getInstance()->getCode());
    const std::string url = HttpRequestCommon::getInstance()->getConnectURL(path);
    OAuthWebview::openWebview(url.c_str());
}

void logLateOutcome() {
    engine::log(engine::LogLevel::Warn, "SNSWebViewLayer: outcome without a waiting login window ignored");
}

} // namespace snslogin
