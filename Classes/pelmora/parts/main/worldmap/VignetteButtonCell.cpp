/*
 * Draws one country's state on nodes looked up by name in the layout and passes touches to its
 * vignette button by hand. onEnter registers the cell's own touch listener, and the four touch
 * handlers relay what it receives to the button. setupData sets every mark from an
 * AreaGroupStatusData, holding some back while a release is pending; activateVignetteIcon later
 * fades the cloud and shows those held-back marks. The sequence is therefore setupData first, then
 * activateVignetteIcon for a country whose release was pending.
 */
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/logic/World2MapVignetteLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Restarts a named timeline on a nested layout part; a member that is absent or is not a PartsBase
// is skipped without effect.
void runDefault(PartsBase* owner, const char* member, const char* timeline) {
    if (auto* part = dynamic_cast<PartsBase*>(owner->getObject(member)))
        part->runAnimationsForSequenceNamed(timeline, 0);
}

} // namespace

VignetteButtonCell* VignetteButtonCell::create() {
    return engine::createAutoreleased<VignetteButtonCell>();
}

// Runs at each entry to the scene. The button's own listeners go first, since otherwise a touch
// would reach it both directly and through the cell; then the listener of the previous entry is
// replaced.
void VignetteButtonCell::onEnter() {
    PartsBase::onEnter();
    auto* button = dynamic_cast<engine::ControlButton*>(getObject("vignette_btn"));
    if (!button) return;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListenersForTarget(button);
    if (_touchListener) dispatcher->removeEventListener(_touchListener.get());
    _touchListener = touchforwarding::listenButton(this, dispatcher, this, false);
}

// The button decides whether the touch is taken; without a button the answer is false.
bool VignetteButtonCell::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    auto* button = dynamic_cast<engine::ControlButton*>(getObject("vignette_btn"));
    return button && button->onTouchBegan(touch, event);
}

void VignetteButtonCell::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("vignette_btn")))
        button->onTouchMoved(touch, event);
}

void VignetteButtonCell::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("vignette_btn")))
        button->onTouchEnded(touch, event);
}

// A cancelled touch has to reach the button as well, or it would stay in its pressed state.
void VignetteButtonCell::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject("vignette_btn")))
        button->onTouchCancelled(touch, event);
}

void VignetteButtonCell::setupData(const AreaGroupStatusData& d) {
    const MAreaGroup& group = MAreaGroupDao::selectById(d.areaGroupId);
    // The name comes from a master row: one that leaves the folder shows no picture.
    const std::string path =
        resourcenames::join("images/ui/", World2MapVignetteLogic::getVignetteImagePath(group));
    // An empty path keeps whatever picture the button already has.
    if (!path.empty()) setBtnimg("vignette_btn", path.c_str());
    setNodeColor("vignette_btn", d.isOpened ? engine::Color3B::WHITE : _color3BGray);
    // A pending release holds back the "next" and count marks until activateVignetteIcon has
    // cleared the cloud.
    setNodeVisible("next_node", d.hasNextMark && !d.isReleasePending);
    // Not started by date: always clouded; the player's country: only while its release waits.
    const bool cloud = !d.isReleased || !d.isOpened || d.isReleasePending;
    // With isReleased and isOpened both true, the cloud still shows if isReleasePending is true;
    // it goes only when the first two are true and the third is false.
    setNodeVisible("cloud_node", cloud);
    // The lower bound keeps a country without badges from counting as complete: 0 of 0 shows no
    // mark, 4 of 5 none, 5 of 5 the mark.
    setNodeVisible("complete_node", d.totalBadgeCount >= 1 && d.totalBadgeCount == d.ownBadgeCount);
    if (cloud) runDefault(this, "cloud", "Default Timeline");
    if (d.hasNextMark) runDefault(this, "next_node", "Default Timeline");
    setNodeVisible("badge_node", d.newQuestGroupCount >= 1 && !d.isReleasePending);
    // The number is written even while badge_node is hidden by a pending release, because
    // activateVignetteIcon only makes the node visible and does not set the text.
    if (d.newQuestGroupCount >= 1)
        if (auto* badge = dynamic_cast<LabeledAttensionBadge*>(getObject("badge_num")))
            badge->setLabelNumText(d.newQuestGroupCount, kCountLimit);
    showNewBadge(d);
}

void VignetteButtonCell::showActiveMode(bool active) {
    setNodeVisible("active_node", active);
    if (active) runDefault(this, "active", "Default Timeline");
}

bool VignetteButtonCell::needNewBadge(const AreaGroupStatusData& d) const {
    return PelmoraOptionManager::getInstance()->getVisibleMapVignetteNewMark(
        static_cast<long>(d.areaGroupId));
}

void VignetteButtonCell::showNewBadge(const AreaGroupStatusData& d) {
    setNodeVisible("new_node", needNewBadge(d));
    runDefault(this, "new_node", "idle");
}

void VignetteButtonCell::activateVignetteIcon(const AreaGroupStatusData& d) {
    // A copy, because the closure runs after this method has returned, when the caller's data may
    // be gone.
    const AreaGroupStatusData line = d;
    auto done = [this, line] {
        // isReleasePending is not consulted here: the data may still carry it as true, yet the
        // marks it held back are now due.
        setNodeVisible("cloud_node", false);
        setNodeVisible("next_node", line.hasNextMark);
        setNodeVisible("badge_node", line.newQuestGroupCount > 0);
        if (_callbackFinishedActivationAnim) _callbackFinishedActivationAnim();
    };
    auto* cloud = dynamic_cast<PartsBase*>(getObject("cloud"));
    engine::Node* sprite = cloud ? cloud->getObject("cloud_img") : nullptr;
    // Without a cloud picture there is nothing to animate, so the end state and the callback come
    // at once and a caller waiting for the report is not left hanging.
    if (!sprite) {
        done();
        return;
    }
    // Shrinking and fading run together for 0.5 s, then a pause of 0.5 s, so the marks appear and
    // the callback fires about 1 s after the call.
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseExponentialOut::create(engine::ScaleTo::create(0.5f, 0.2f)),
                              engine::FadeOut::create(0.5f)),
        engine::DelayTime::create(0.5f), engine::CallFunc::create(done)));
}
