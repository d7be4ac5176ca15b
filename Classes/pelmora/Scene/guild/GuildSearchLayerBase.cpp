/*
 * Runs the part of the guild search and registration screens that does not depend on what is
 * searched: entry, exit, option popups and one request at a time. A derived screen has to call
 * enterScreen on entering, send through sendOnce and call replied when the answer is in.
 * runListShowAnimation does nothing until the enter transition has finished and resultList returns
 * a list, so it can be called from either side. Back and menu both go through leave, which hides
 * caption and list together.
 */
#include "Classes/pelmora/Scene/guild/GuildSearchLayerBase.h"

#include <memory>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildAgreementPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildFavoriteCardEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildPlayingPolicyEditPopup.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace {} // namespace

void GuildSearchLayerBase::enterScreen() {
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        leaveTo(type);
        return true;
    };
    enterGuildScreen(_sceneType, onMenu);
    // Reset on entry, or a list filled during a second enter transition would show before that
    // transition ended.
    _transitionFinished = false;
}

void GuildSearchLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // Set before the call below, which would otherwise return without showing a list that is
    // already there.
    _transitionFinished = true;
    runListShowAnimation();
}

void GuildSearchLayerBase::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void GuildSearchLayerBase::runListShowAnimation() {
    if (_transitionFinished && resultList()) resultList()->showList();
}

void GuildSearchLayerBase::leave(std::function<void()> action) {
    leaveByCaption(std::move(action));
    if (resultList()) resultList()->hideList();
}

void GuildSearchLayerBase::leaveTo(int sceneType, SceneParameter* parameter) {
    // The scene change takes the parameter over; an action replaced before it ran drops it.
    auto kept = std::make_shared<std::unique_ptr<SceneParameter>>(parameter);
    // A std::function must be copyable and a lambda owning a unique_ptr is not, hence the
    // shared_ptr around it. release() empties the unique_ptr, so the parameter is not deleted here
    // once it has been handed over.
    leave([sceneType, kept] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, kept->release()));
    });
}

void GuildSearchLayerBase::leaveBack() {
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void GuildSearchLayerBase::pressedBack(Caption*) {
    playSE("11002");
    leaveBack();
}

void GuildSearchLayerBase::openPlayingPolicyPopup(std::function<void(int)> chosen) {
    playSE("11001");
    GuildPlayingPolicyEditPopup* popup = GuildPlayingPolicyEditPopup::createFromFile();
    if (popup) popup->setAllowWildCard(true); // the search and the registration offer "any"
    openGuildOptionPopup(this, popup, kPlayingPolicyPopupName, std::move(chosen));
}

void GuildSearchLayerBase::openAgreementPolicyPopup(std::function<void(int)> chosen) {
    playSE("11001");
    GuildAgreementPolicyEditPopup* popup = GuildAgreementPolicyEditPopup::createFromFile();
    if (popup) popup->setAllowWildCard(true);
    openGuildOptionPopup(this, popup, kAgreementPolicyPopupName, std::move(chosen));
}

void GuildSearchLayerBase::openFavoriteCardPopup(std::function<void(int)> chosen) {
    playSE("11001");
    openGuildOptionPopup(this, GuildFavoriteCardEditPopup::createFromFile(), kFavoriteCardPopupName,
                         std::move(chosen));
}

void GuildSearchLayerBase::sendOnce(ConfigBase* request, const std::string& apiPath) {
    if (!request || _busy) return;
    _busy = true;
    request->setDelegate(this);
    // A request that was not sent brings no answer, so nothing else would free the screen.
    if (!request->sendTo(apiPath, false, false)) _busy = false;
}

void GuildSearchLayerBase::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The connecting cover of the search or the entry must not stay over the error popup.
    hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    if (!_busy) return;
    // Free again once the error popup has gone and nothing was sent anew.
    afterErrorPopup(_whenErrorClear, [this] { _busy = false; });
}
