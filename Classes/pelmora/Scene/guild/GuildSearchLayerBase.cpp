#include "Classes/pelmora/Scene/guild/GuildSearchLayerBase.h"

#include <memory>

#include "Classes/pelmora/logic/MyPageThemeLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildAgreementPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildFavoriteCardEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildPlayingPolicyEditPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace {
constexpr const char* kErrorWatch = "guildSearchErrorWatch";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}
} // namespace

void GuildSearchLayerBase::enterScreen() {
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        leaveTo(type);
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    setCaption(_sceneType, true, this);
    setMTopBackground(BACKGROUND_SCENE_TYPE_GUILD);
    _transitionFinished = false;
}

void GuildSearchLayerBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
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
    _pendingSceneAction = std::move(action);
    hideCaption();
    if (resultList()) resultList()->hideList();
}

void GuildSearchLayerBase::leaveTo(int sceneType, SceneParameter* parameter) {
    // The scene change takes the parameter over; an action replaced before it ran drops it.
    auto kept = std::make_shared<std::unique_ptr<SceneParameter>>(parameter);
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

void GuildSearchLayerBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void GuildSearchLayerBase::notifyCaptionEndComplete(Caption*) {
    if (!_pendingSceneAction) return;
    const std::function<void()> action = std::move(_pendingSceneAction);
    _pendingSceneAction = nullptr;
    action();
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

bool GuildSearchLayerBase::closeChildPopup(const char* name) {
    auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
    if (!popup) return false;
    playSE("11002");
    popup->close();
    return true;
}

void GuildSearchLayerBase::sendOnce(ConfigBase* request, const std::string& apiPath) {
    if (!request || _busy) return;
    _busy = true;
    request->setDelegate(this);
    if (!request->sendTo(apiPath, false, false)) _busy = false;
}

void GuildSearchLayerBase::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The connecting cover of the search or the entry must not stay over the error popup.
    hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    if (!_busy || _errorOpen) return;
    // Free again once the error popup has gone and nothing was sent anew.
    _errorOpen = true;
    schedule([this](float dt) { watchError(dt); }, kErrorWatch);
}

void GuildSearchLayerBase::watchError(float) {
    if ((currentPopup && currentPopup->isOpen()) || HttpRequestCommon::getInstance()->queueSize() > 0) return;
    _errorOpen = false;
    unschedule(kErrorWatch);
    _busy = false;
}

void GuildSearchLayerBase::stretchToHeader(engine::Node* area, engine::Node* header) {
    if (!area || !header) return;
    engine::Size size = area->getContentSize();
    size.height = header->getPositionY() - area->getPositionY();
    area->setContentSize(size);
}
