/*
 * Carries the steps that guild screens go through alike: entering, leaving behind the caption,
 * waiting out an error popup and putting up a banner. Leaving takes two stages: the scene change
 * is stored first and runs only from the caption's end notification. The error wait is a scheduled
 * check under one key, which ends itself once popup and request queue are clear. Its pending
 * action is a member of the derived screen passed by reference, so it has to outlive the schedule.
 */
#include "Classes/pelmora/Scene/guild/GuildScreenBase.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/parts/common/AbstractListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

void guildscreen::fitScrollToRows(AbstractListboxView& list) {
    const bool scrolls = list.isNeedScrollBar();
    list.setScrollBarVisible(scrolls);
    list.setBounceable(scrolls);
}

namespace {
constexpr const char* kErrorWatch = "guildErrorPopupWatch";
}

void GuildScreenBase::enterGuildScreen(int sceneType, SceneCallback onMenu) {
    showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    setCaption(sceneType, true, this);
    setMTopBackground(BACKGROUND_SCENE_TYPE_GUILD);
}

void GuildScreenBase::leaveByCaption(std::function<void()> change) {
    _sceneChange = std::move(change);
    hideCaption();
}

void GuildScreenBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void GuildScreenBase::notifyCaptionEndComplete(Caption*) {
    if (!_sceneChange) return;
    // Run once and forgotten: every hide plays the caption's end again, so a second back
    // press would otherwise change the scene a second time.
    const std::function<void()> change = std::move(_sceneChange);
    // A moved-from std::function may still hold something, so it is emptied by hand; doing this
    // before change() also keeps any new change that call might store.
    _sceneChange = nullptr;
    change();
}

void GuildScreenBase::afterErrorPopup(std::function<void()>& pending, std::function<void()> whenClear) {
    if (pending || !whenClear) return;
    pending = std::move(whenClear);
    schedule([this, &pending](float) { watchErrorPopup(pending); }, kErrorWatch);
}

void GuildScreenBase::stopErrorWatch(std::function<void()>& pending) {
    if (!pending) return;
    pending = nullptr;
    unschedule(kErrorWatch);
}

void GuildScreenBase::watchErrorPopup(std::function<void()>& pending) {
    // Both have to be clear: a retry can close the popup and queue the request again, and with no
    // popup but a queue size of 1 the wait must go on.
    if ((currentPopup && currentPopup->isOpen()) || HttpRequestCommon::getInstance()->queueSize() > 0) return;
    // Taken out and cleared before the call, because afterErrorPopup ignores a new action while
    // pending is set; whenClear may thus begin another wait.
    std::function<void()> whenClear = std::move(pending);
    pending = nullptr;
    unschedule(kErrorWatch);
    if (whenClear) whenClear();
}

void GuildScreenBase::showApiError(const std::string& apiPath, ConfigBase& request, const char* buttonTextId,
                                   std::function<void()> andThen, const char* popupName) {
    // The message is built now and the button captures only the screen and andThen, so the popup
    // does not need the request later. andThen runs after hidePopup, so a popup it opens is not
    // closed by this button.
    viewSingleButtonPopup(getApiErrorMsg(apiPath, request.getResultCode(), request.getErrorCode()),
                          text(buttonTextId), engine::CallFunc::create([this, andThen] {
                              playSE("11002");
                              hidePopup(false);
                              if (andThen) andThen();
                          }),
                          popupName ? popupName : "");
}

bool GuildScreenBase::pressed(engine::Ref* sender, unsigned int event) {
    return dynamic_cast<engine::ControlButton*>(sender) &&
           (event == static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) ||
            event == static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_OUTSIDE));
}

void GuildScreenBase::fitToHeader(engine::Node* area, engine::Node* header) {
    if (!area || !header) return;
    engine::Size size = area->getContentSize();
    // With the header at y 800 and the area at y 120 the height becomes 680; both positions have
    // to be measured in the same parent.
    size.height = header->getPositionY() - area->getPositionY();
    area->setContentSize(size);
}

void GuildScreenBase::playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}

std::string GuildScreenBase::text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void GuildScreenBase::showFirstBanner(EventBannerLoader& loader, BannerPlaceType place, MBanner& banner,
                                      std::function<engine::ControlButton*()> button) {
    engine::ControlButton* shown = button();
    if (!shown) return;
    shown->setVisible(false);
    const std::list<MBanner> banners = BannerLogic::findBannerList(place);
    if (banners.empty()) return;
    banner = banners.front();
    // The picture may arrive after the screen has been removed; the callback's reference keeps the
    // screen alive for button() until then.
    engine::RefPtr<GuildScreenBase> keep(this);
    const MBanner picked = banner;
    loader.load(picked, [keep, picked, button] {
        engine::ControlButton* target = button();
        if (!target || picked.imageId.empty() ||
            !engine::FileUtils::getInstance()->isFileExist(picked.imageId))
            return;
        if (!engine::TextureCache::getInstance()->addImage(picked.imageId)) return;
        target->setVisible(true);
        // Each state gets a sprite of its own, since a node can have only one parent.
        for (engine::Control::State state :
             {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
              engine::Control::State::DISABLED, engine::Control::State::SELECTED})
            target->setBackgroundSpriteForState(engine::Scale9Sprite::create(picked.imageId), state);
    });
}
