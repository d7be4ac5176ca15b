/*
 * Lets the player choose a wake-up time, a bed time and a push setting, and sends the two times to
 * the server. onNodeLoaded takes the saved values or the defaults, and each time button opens a
 * picker whose result comes back through a callback. The push setting lives in the check sprite's
 * visibility until the request succeeds. Picker and request callbacks reach the popup through a
 * weak handle, since either may finish after it is gone. _isDecided decides whether
 * callbackOnClose runs once the popup has closed.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include <cstring>

#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/hideout/HideoutLifeTimeData.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Builds 48 half-hour entries covering a full day, beginning at firstHour and wrapping at
// midnight. From 17 the list runs 17:00, 17:30 up to 23:30, then 0:00 up to 16:30.
std::vector<std::shared_ptr<HideoutLifeTimeData>> halfHoursFrom(int firstHour) {
    std::vector<std::shared_ptr<HideoutLifeTimeData>> list;
    for (int i = 0; i < 24; ++i) {
        const int hour = (firstHour + i) % 24;
        list.push_back(HideoutLifeTimeData::makeShared(hour, 0));
        list.push_back(HideoutLifeTimeData::makeShared(hour, 30));
    }
    return list;
}
} // namespace

HideoutLifeTimePopup* HideoutLifeTimePopup::create() {
    return engine::createAutoreleased<HideoutLifeTimePopup>();
}

HideoutLifeTimePopup* HideoutLifeTimePopup::createFromCcb() {
    return dynamic_cast<HideoutLifeTimePopup*>(PartsBase::loadUI(kLayout));
}

// The popup holds the one lasting reference to this handle, so weak copies kept by callbacks
// expire when the popup is destroyed.
HideoutLifeTimePopup::HideoutLifeTimePopup() : _self(std::make_shared<HideoutLifeTimePopup*>(this)) {}

HideoutLifeTimePopup::~HideoutLifeTimePopup() = default;

engine::SEL_CCControlHandler HideoutLifeTimePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<HideoutLifeTimePopup> kButtons[] = {
        {"pressedDecision:", &HideoutLifeTimePopup::pressedDecision},
        {"pressedCancel:", &HideoutLifeTimePopup::pressedCancel},
        {"pressedWakeUpTime:", &HideoutLifeTimePopup::pressedWakeUpTime},
        {"pressedBedTime:", &HideoutLifeTimePopup::pressedBedTime},
        {"pressedCheck:", &HideoutLifeTimePopup::pressedCheck},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutLifeTimePopup::onNodeLoaded() {
    _wakeUpTime = HideoutWork::getWakeUpTime();
    if (!_wakeUpTime) _wakeUpTime = HideoutWork::getDefaultWakeUpTime();
    _bedTime = HideoutWork::getBedTime();
    if (!_bedTime) _bedTime = HideoutWork::getDefaultBedTime();
    // The lists begin at 5:00 and 17:00 so that the picker's order starts in the morning for
    // waking and in the evening for bed.
    _wakeUpTimeList = halfHoursFrom(5);
    _bedTimeList = halfHoursFrom(17);
    updateTimeLabel("_wakeUpTimeLabel", _wakeUpTime);
    updateTimeLabel("_bedTimeLabel", _bedTime);
    setNodeVisible("_checkSprite", HideoutWork::getLifeTimePushEnabled());
    // Read by onEnter for the timeline and by pressedCancel, which refuses to close during the
    // tutorial.
    _isTutorial = !HideoutTutorialWork::isFinishedTutorialAtFirstTransition();
}

void HideoutLifeTimePopup::onEnter() {
    AbstractPopupBase::onEnter();
    if (m_animationManager)
        m_animationManager->runAnimationsForSequenceNamed(_isTutorial ? "tutorial" : "default");
}

void HideoutLifeTimePopup::updateTimeLabel(const std::string& member,
                                           const std::shared_ptr<HideoutLifeTimeData>& time) {
    // A time can still be null when neither a saved nor a default one exists; a fixed text then
    // stands in for it.
    if (!time) {
        setText(member, lang("03058"));
        return;
    }
    setText(member, PelmoraFormat::format(lang("03057"), time->hour, time->minute));
}

// Leaves out the candidates within two hours of the other time, both ends included, so waking and
// bed time stay more than two hours apart. With the other time at 7:00, 5:00 to 9:00 drop out: 9
// entries of 48, leaving 39. The order of the rest is kept.
std::vector<std::shared_ptr<HideoutLifeTimeData>>
HideoutLifeTimePopup::createTimeList(const std::vector<std::shared_ptr<HideoutLifeTimeData>>& candidates,
                                     const std::shared_ptr<HideoutLifeTimeData>& other) {
    if (!other) return candidates;
    const HideoutLifeTimeData window(2, 0);
    const HideoutLifeTimeData lower = *other - window;
    const HideoutLifeTimeData upper = *other + window;
    // A window across midnight has its upper end before its lower one. For 23:00 it runs from
    // 21:00 to 1:00, so a time is near when it is at most 1:00 or at least 21:00; the plain range
    // test would match nothing.
    const bool wraps = upper < lower;
    std::vector<std::shared_ptr<HideoutLifeTimeData>> offered;
    for (const auto& t : candidates) {
        if (!t) continue;
        const bool near = wraps ? (*t <= upper || lower <= *t) : (lower <= *t && *t <= upper);
        if (!near) offered.push_back(t);
    }
    return offered;
}

void HideoutLifeTimePopup::pressedWakeUpTime(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    openPicker(true);
}

void HideoutLifeTimePopup::pressedBedTime(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    openPicker(false);
}

void HideoutLifeTimePopup::openPicker(bool wakeUp) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    HideoutLifeTimeSelectPopup* picker = HideoutLifeTimeSelectPopup::createFromCcb();
    if (!picker) return;
    // Each picker gets its own list filtered by the opposite time, so a change to one time alters
    // what the other button offers next.
    if (wakeUp)
        picker->setData(lang("03010"), createTimeList(_wakeUpTimeList, _bedTime), _wakeUpTime);
    else
        picker->setData(lang("03011"), createTimeList(_bedTimeList, _wakeUpTime), _bedTime);
    // The picker lies beside this popup; it may outlive it.
    std::weak_ptr<HideoutLifeTimePopup*> self = _self;
    picker->callbackOnClose = [self, wakeUp](std::shared_ptr<HideoutLifeTimeData> time) {
        auto alive = self.lock();
        if (!alive) return;
        HideoutLifeTimePopup* popup = *alive;
        if (wakeUp) {
            // The parameter is moved from here, so the label must be updated from the member.
            popup->_wakeUpTime = std::move(time);
            popup->updateTimeLabel("_wakeUpTimeLabel", popup->_wakeUpTime);
        } else {
            popup->_bedTime = std::move(time);
            popup->updateTimeLabel("_bedTimeLabel", popup->_bedTime);
        }
    };
    if (engine::Node* parent = getParent()) {
        parent->addChild(picker, getLocalZOrder());
        picker->open();
    }
}

void HideoutLifeTimePopup::pressedCheck(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Only the sprite is toggled; HideoutWork keeps its old value until a decision succeeds.
    if (engine::Node* check = getObject("_checkSprite")) check->setVisible(!check->isVisible());
}

void HideoutLifeTimePopup::pressedDecision(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _isDecided = true;
    // A time that is not set goes into the request as an empty string.
    const std::string wakeUpText = _wakeUpTime ? _wakeUpTime->toString() : std::string();
    const std::string bedText = _bedTime ? _bedTime->toString() : std::string();
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::LifeStyle, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createChangeLifeTime(wakeUpText, bedText));
    if (!request) return;
    request->addTargetScene(dynamic_cast<PelmoraCoreLayer*>(getParent()));
    std::weak_ptr<HideoutLifeTimePopup*> self = _self;
    request->successCallback = [self] {
        // The back key is not held off by the call's cover: act only on a popup still open.
        auto alive = self.lock();
        if (!alive) return;
        HideoutLifeTimePopup* popup = *alive;
        // A popup that has left its resting state, such as one already closing, is neither closed
        // again nor allowed to store the push setting.
        if (popup->getState() != kAtRest) return;
        engine::Node* check = popup->getObject("_checkSprite");
        // Stored only after the server accepted the times, so a failed call leaves the earlier
        // setting. A missing check sprite counts as off.
        HideoutWork::setLifeTimePushEnabled(check && check->isVisible());
        popup->close();
    };
    request->sendRequest();
}

void HideoutLifeTimePopup::pressedCancel(engine::Ref*, unsigned int event) {
    // The cancel button, a touch outside and the back key all end here, so this one test keeps all
    // three from closing the popup during the tutorial.
    if (!isAllowInput(event) || _isTutorial) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    _isDecided = false;
    close();
}

void HideoutLifeTimePopup::onTouchedOutOfFrame() {
    // Passes the event of a finished button press, so isAllowInput judges it as it would the
    // cancel button.
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void HideoutLifeTimePopup::onKeyBackClicked(engine::Event*) {
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

void HideoutLifeTimePopup::onCompletedClose() {
    // Taken into a local first, so the callback no longer depends on the popup's member while the
    // popup leaves. The member is cleared explicitly because a moved-from std::function has no
    // specified content.
    std::function<void()> callback = std::move(callbackOnClose);
    callbackOnClose = nullptr;
    // After a cancel a null callback is passed, so the owner is called back only for a decision.
    hideoutpopup::leaveThenCall(this, _isDecided ? std::move(callback) : nullptr);
}
