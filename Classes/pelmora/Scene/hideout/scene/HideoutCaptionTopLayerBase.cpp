/*
 * Gives a hideout top screen its shared steps: preloading, music, the layout's opening timeline,
 * the prince's figure and the how-to-play popup. The current card and character are read from
 * HideoutWork at each call, so a changed prince is picked up by calling again. The functions keep
 * no state of their own; the how-to popup is found again by its node name.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionTopLayerBase.h"

#include <string>

#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace hideouttop {

void preload(ResourcePreloader* preloader) {
    preloader->registerCard(static_cast<long>(HideoutWork::getCurrentCardId()), 1, false);
    preloader->registerHideoutPrince(HideoutWork::getCurrentCharacterId());
    // The callback is empty because the end of the download is learned by asking preloadFinished.
    // Both registrations come first, so they are part of this download.
    preloader->download([] {}, true, true);
}

bool preloadFinished(ResourcePreloader* preloader) {
    return preloader->isFinished();
}

void playEnterSound() {
    HideoutWork::playHideoutBgm();
}

void runAutoPlayTimeline(engine::LayoutAnimationManager* manager) {
    if (!manager) return;
    const std::string autoPlay = manager->getAutoPlaySequenceName();
    // Started with a tween duration of 0; a layout without an auto-play sequence is left alone.
    if (!autoPlay.empty()) manager->runAnimationsForSequenceNamedTweenDuration(autoPlay.c_str(), 0);
}

HideoutUICharacterViewController* placeFigure(engine::Node* spineNode) {
    if (!spineNode) return nullptr;
    // The old figure goes before the checks, so an unknown character leaves the node empty instead
    // of showing the previous prince. A pointer returned earlier must not be used after this.
    spineNode->removeAllChildren();
    const std::string characterId = HideoutWork::getCurrentCharacterId();
    if (!MCharacterDao::isById(characterId)) return nullptr;
    HideoutUICharacterViewController* figure = HideoutUICharacterViewController::create(characterId);
    if (!figure) return nullptr;
    figure->setPosition(0, 0);
    spineNode->addChild(figure);
    return figure;
}

void openHowToPlay(engine::Node* screen, int groupId, int zOrder) {
    const auto pages = HowToPlayPopup::getHowToInformationList(groupId);
    // A group without pages opens no popup, so closeHowToPlay will find none.
    if (pages.empty()) return;
    HowToPlayPopup* popup = HowToPlayPopup::createPopup();
    if (!popup) return;
    popup->setHowToList(pages);
    popup->setDispData(0);
    // The popup stores this callback itself, so it captures a plain pointer; a counted one would
    // make the popup hold itself.
    popup->setCallBackOnOk([popup] { popup->close(); });
    // closeHowToPlay searches for exactly this name, so the two must change together.
    popup->setName("HowToPlayPopup");
    screen->addChild(popup, zOrder);
    popup->openPopup(0);
}

// True means a node of that name was found, even if it was already closing; false leaves the
// caller free to act otherwise.
bool closeHowToPlay(engine::Node* screen) {
    engine::Node* found = screen->getChildByName("HowToPlayPopup");
    if (!found) return false;
    auto* popup = dynamic_cast<HowToPlayPopup*>(found);
    // A node of another type or a popup already closed is removed at once. One that is closing is
    // left to finish, so close is not called twice.
    if (!popup || popup->getState() == PelmoraPopupBase::kClosed)
        found->removeFromParent();
    else if (popup->getState() != PelmoraPopupBase::kClosing)
        popup->close();
    return true;
}

} // namespace hideouttop
