/*
 * Lets the player choose how many dreams and items to give, previews the level they lead to and
 * sends the choice to the server. The chosen amounts live in _useDreamCount and _useItemCount;
 * each change is followed by updateView, which recomputes _afterLevel and every label, gauge and
 * button that depends on it. The buttons then use _afterLevel for their next step, so a count
 * changed without updateView leaves them working from an old level. pressedDecision sends the
 * counts, and _isSending holds off further decisions until the call has ended.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGauge.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup";

// Points gained per item, asked for anew at each use and not kept in the popup.
std::int64_t rate() {
    return HideoutConfigWork::getItemToDearnessPointConversionRate();
}
std::string withComma(std::int64_t value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}
// Gives an empty text when the member is missing or is no label.
std::string labelText(PartsBaseObj* parts, const char* member) {
    auto* label = dynamic_cast<engine::Label*>(parts->getObject(member));
    return label ? label->getString() : std::string();
}
} // namespace

HideoutGiveDreamPopup* HideoutGiveDreamPopup::create() {
    return engine::createAutoreleased<HideoutGiveDreamPopup>();
}

HideoutGiveDreamPopup* HideoutGiveDreamPopup::createFromCcb() {
    return dynamic_cast<HideoutGiveDreamPopup*>(PartsBase::loadUI(kLayout));
}

// The listener's callback holds a plain pointer to this popup, so it must be gone before the popup
// is.
HideoutGiveDreamPopup::~HideoutGiveDreamPopup() {
    stopListeningForErrorClose();
}

// Can be called at any time: without a listener it does nothing, and clearing the pointer prevents
// a second removal.
void HideoutGiveDreamPopup::stopListeningForErrorClose() {
    if (!_errorClosedListener) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_errorClosedListener);
    _errorClosedListener = nullptr;
}

engine::SEL_CCControlHandler HideoutGiveDreamPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    using P = HideoutGiveDreamPopup;
    static constexpr handlertable::Button<P> kButtons[] = {
        {"pressedDecision:", &P::pressedDecision},
        {"pressedCancel:", &P::pressedCancel},
        {"pressedNextLevelDream:", &P::pressedNextLevelDream},
        {"pressedAllDream:", &P::pressedAllDream},
        {"pressedNextLevelItem:", &P::pressedNextLevelItem},
        {"pressedAllItem:", &P::pressedAllItem},
        {"pressedReset:", &P::pressedReset},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool HideoutGiveDreamPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_triggerNode", _triggerNode)
    }
    return AbstractPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void HideoutGiveDreamPopup::onNodeLoaded() {
    static constexpr memberbinding::Required kRequired[] = {{"_triggerNode", __LINE__}};
    memberbinding::reportLeftOut(kMemberSource, kRequired, _offeredMembers);
    // The formats are saved before anything is written to their labels. updateView fills some of
    // these again and again, and after the first time the placeholders are gone from the labels.
    _pointFormat = labelText(this, "_pointLabel");
    _dreamCountFormat = labelText(this, "_dreamCountLabel");
    _useDreamCountFormat = labelText(this, "_useDreamCountLabel");
    _convertedCountFormat = labelText(this, "_convertedCountLabel");
    _useItemCountFormat = labelText(this, "_useItemCountLabel");
    setupSpine();
    const int limit = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    setText("_nameLabel", HideoutWork::getCurrentCharacterName());
    setText("_levelLabel", PelmoraFormat::format("%d", HideoutWork::getCurrentCharacterDearnessLevel()));
    setText("_limitLevelLabel", PelmoraFormat::format("/%d", limit));
    setTextColor("_afterLevelLabel", _color3BGreen);
    // Both levels start equal, so there is no rise to show until points are added.
    _afterLevel = _beforeLevel = HideoutWork::getCurrentCharacterDearnessLevel();
    _currentPoint = HideoutWork::getCurrentCharacterDearnessPoint();
    // The owned amounts are read once, and the limits on the counts are worked out from these
    // copies while the popup is open.
    _ownedDreamCount = HideoutWork::getDearnessPoint();
    _ownedItemCount = HideoutWork::getCharacterPrinceItemCount(HideoutWork::getCurrentCharacterId());
    setText("_itemCountLabel", withComma(_ownedItemCount));
    // Shows what the whole stock of items is worth: 12 items at a rate of 10 show as 120.
    setText("_convertedCountLabel",
            PelmoraFormat::format(_convertedCountFormat,
                                  withComma(saturate::mul<std::int64_t>(_ownedItemCount, rate()))));
    setText("_dreamCountLabel", PelmoraFormat::format(_dreamCountFormat, withComma(_ownedDreamCount)));
    const MItem item = HideoutWork::getCurrentCharacterPrinceItem();
    setText("_thirdTitleLabel", item.itemName);
    std::string image = PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(19), item.itemId);
    // Picks the image's "_h" variant by putting the suffix before the extension: "a.png" becomes
    // "a_h.png".
    StrUtil::strReplace(image, ".", "_h.");
    setImg("_itemSprite", image);

    const int dreamHold = HideoutConfigWork::getDearnessPointButtonLongTapValue();
    const int itemHold = HideoutConfigWork::getItemButtonLongTapValue();
    const auto dream = [this](int step) { countUpOrDownDreamButtonAction(step); };
    const auto items = [this](int step) { countUpOrDownItemButtonAction(step); };
    // A tap moves a count by 1 and a press by the configured value; the down buttons use the same
    // values with a minus sign. With a hold value of 10 the steps are -1, -10, 1 and 10.
    setupCommonPressButton(getObjectAs<CommonPressButton>("_downDreamButton"), "-", -1, -dreamHold, dream);
    setupCommonPressButton(getObjectAs<CommonPressButton>("_upDreamButton"), "+", 1, dreamHold, dream);
    setupCommonPressButton(getObjectAs<CommonPressButton>("_downItemButton"), "-", -1, -itemHold, items);
    setupCommonPressButton(getObjectAs<CommonPressButton>("_upItemButton"), "+", 1, itemHold, items);
    // These labels are filled from their own text, which works because it happens once, at load.
    const auto annotate = [this](const char* member, long long value) {
        setText(member, PelmoraFormat::format(labelText(this, member), value));
    };
    annotate("_countDreamButtonAnnotationLabel", dreamHold);
    annotate("_countItemButtonAnnotationLabel", itemHold);
    annotate("_itemConvertAnnotationLabel", rate());
    // Must come after the formats, the owned counts and the current points are set, as it computes
    // from all of them.
    updateView();
    hideoutpopup::reactThroughTrigger(_triggerNode.get(), _princeView);
}

void HideoutGiveDreamPopup::setupSpine() {
    hideoutpopup::placeCurrentPrince(getObject("_spineNode"), _princeView);
}

void HideoutGiveDreamPopup::setupCommonPressButton(CommonPressButton* button, const std::string& label,
                                                   int tapStep, int holdStep,
                                                   std::function<void(int)> action) {
    // A button the layout lacks is skipped, and the others still work.
    if (!button || !action) return;
    button->setLabel(label);
    button->setCallbackOnButton([action, tapStep](CommonPressButton*) { action(tapStep); });
    button->setCallbackPressButton([action, holdStep](CommonPressButton*) { action(holdStep); });
}

// The sum of both choices in points, where a dream counts as one point: 30 dreams and 2 items at a
// rate of 10 make 50.
std::int64_t HideoutGiveDreamPopup::addedPoints() const {
    // Counts, rates and points come from replies and tables: the sums are capped, never wrapped.
    return saturate::add(_useDreamCount, saturate::mul<std::int64_t>(_useItemCount, rate()));
}

// Tells how many more dreams are needed to reach the level, beyond those already chosen, limited
// to the dreams left. If the level needs 1000, the prince has 700 and 100 are already added, 200
// are missing; with 500 owned and 350 chosen, the result is 150. A level already reached gives 0.
std::int64_t HideoutGiveDreamPopup::getRequiredDreamToLevel(int level) const {
    const std::int64_t missing =
        std::max<std::int64_t>(0, saturate::sub(HideoutWork::getDearnessLevelRequiredPoint(level),
                                                saturate::add(_currentPoint, addedPoints())));
    return std::min(missing, saturate::sub(_ownedDreamCount, _useDreamCount));
}

// The same reckoning in items, rounded up so that the level is really reached: 205 missing points
// at a rate of 10 give 20.5, hence 21 items, if that many are left.
std::int64_t HideoutGiveDreamPopup::getRequiredItemToLevel(int level) const {
    const std::int64_t missing =
        std::max<std::int64_t>(0, saturate::sub(HideoutWork::getDearnessLevelRequiredPoint(level),
                                                saturate::add(_currentPoint, addedPoints())));
    const std::int64_t r = rate();
    // A rate of 0 or less converts nothing: no item helps. The float quotient is kept within
    // the 64-bit range before it is cast back.
    const double quotient =
        r > 0 ? std::ceil(static_cast<double>(static_cast<float>(missing) / static_cast<float>(r))) : 0.0;
    // Casting a double beyond the 64-bit range is undefined in C++. The bound of 9.2e18 lies just
    // below the largest value, about 9.22e18.
    const std::int64_t items =
        quotient >= 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(quotient);
    // The limit is the unspent stock, so a caller that adds the result cannot choose more items
    // than are owned.
    return std::min(items, saturate::sub(_ownedItemCount, _useItemCount));
}

// The label is optional; with null just the button changes.
void HideoutGiveDreamPopup::setButtonState(const char* button, const char* label, bool enabled) {
    setBtnEnableWithColor(button, enabled, enabled ? _color3BWhite : _color3BGray);
    if (label) setTextColor(label, enabled ? _color3BWhite : _color3BGray);
}

// Derives the whole display from the two counts and the current points, so it can be called after
// any change, in any order of changes.
void HideoutGiveDreamPopup::updateView() {
    const std::int64_t added = addedPoints();
    const std::int64_t total = saturate::add(_currentPoint, added);
    const int cap = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    const int current = HideoutWork::getCurrentCharacterDearnessLevel();
    // Points beyond the limit do not raise the preview above it, and this cap is what the buttons
    // compare against.
    _afterLevel = std::min(cap, HideoutWork::getPointToDearnessLevel(total));
    // base and next enclose the previewed level. If that level starts at 200 and the following one
    // at 300, a total of 250 leaves 50 to go. At the limit both are the same value, so nothing is
    // left once the total reaches it.
    const std::int64_t base = HideoutWork::getDearnessLevelRequiredPoint(_afterLevel);
    const std::int64_t next =
        HideoutWork::getDearnessLevelRequiredPoint(_afterLevel < cap ? _afterLevel + 1 : cap);

    setText("_useDreamCountLabel", PelmoraFormat::format(_useDreamCountFormat, withComma(_useDreamCount)));
    setText("_useItemCountLabel", PelmoraFormat::format(_useItemCountFormat, withComma(_useItemCount)));
    setText("_afterLevelLabel", PelmoraFormat::format("%d", _afterLevel));
    setText("_afterLimitLevelLabel", PelmoraFormat::format("/%d", cap));
    // Emptied while the preview is above the current level; _afterLimitLevelLabel carries the
    // limit as well.
    setText("_limitLevelLabel", current < _afterLevel ? std::string() : PelmoraFormat::format("/%d", cap));
    const std::int64_t left = saturate::sub(next, total);
    setText("_pointLabel", PelmoraFormat::format(_pointFormat, withComma(left)));
    // At the limit the difference can be zero or negative, and the node is hidden then.
    setNodeVisible("_pointNode", left > 0);
    setNodeVisible("_afterLevelNode", _beforeLevel < _afterLevel);

    const bool maximum = _afterLevel == cap;
    // Both marks are measured within the previewed level, not the starting one. With 150 points
    // now, a total of 250 and a level from 200 to 300, the first mark is computed from 150, which
    // lies below the level's start.
    if (auto* gauge = getObjectAs<HideoutGauge>("_gauge")) {
        // Two levels of equal totals give next == base: the gauge reads as full then.
        gauge->setPermyriadBefore(maximum ? HideoutGauge::kFull
                                          : HideoutGauge::progressPermyriad(_currentPoint, base, next));
        gauge->setPermyriadAfter(maximum ? HideoutGauge::kFull
                                         : HideoutGauge::progressPermyriad(total, base, next));
        gauge->setIsMaximum(maximum);
    }

    const auto pressButtons = [this](const char* up, const char* down, bool upEnabled, bool downEnabled) {
        if (auto* b = getObjectAs<CommonPressButton>(up)) upEnabled ? b->enableButton() : b->disableButton();
        if (auto* b = getObjectAs<CommonPressButton>(down))
            downEnabled ? b->enableButton() : b->disableButton();
    };
    // More dreams can be added while the limit is not reached and some are unspent. The down
    // button depends on the chosen count alone, so a choice can still be reduced at the limit.
    const bool dreams = !maximum && _useDreamCount < _ownedDreamCount;
    pressButtons("_upDreamButton", "_downDreamButton", dreams, _useDreamCount >= 1);
    setButtonState("_nextLevelDreamButton", "_nextLevelDreamButtonLabel", dreams);
    setButtonState("_allDreamButton", "_allDreamLabel", dreams);
    // Items follow the same rule with their own stock, so one kind can run out while the other
    // stays available.
    const bool items = !maximum && _useItemCount < _ownedItemCount;
    pressButtons("_upItemButton", "_downItemButton", items, _useItemCount >= 1);
    setButtonState("_nextLevelItemButton", "_nextLevelItemButtonLabel", items);
    setButtonState("_allItemButton", "_allItemLabel", items);
    // The test is on points, not counts: items at a rate of 0 add nothing and leave the decision
    // disabled, as pressedDecision also demands.
    setButtonState("_decisionButton", "_decisionButtonLabel", added > 0);
}

// Changes one of the two counts in place. required is the most that may still be added, worked out
// by the caller before the step.
void HideoutGiveDreamPopup::stepCount(std::int64_t& count, std::int64_t required, int step) {
    // The press buttons come here without a control event to check, so the popup's state is tested
    // directly.
    if (getState() != kAtRest) return;
    if (step < 0 && count < 1) return;
    // At the limit a step up is refused, but steps down still go through.
    if (step > 0 && _afterLevel == HideoutWork::getCurrentCharacterLimitDearnessLevel()) return;
    const std::int64_t upper = saturate::add(count, required);
    // A step that goes too far is cut, not refused: from 95 with 3 still allowed, a step of 10
    // ends at 98; from 4, a step of -10 ends at 0.
    const std::int64_t next = std::clamp<std::int64_t>(count + step, 0, std::max<std::int64_t>(0, upper));
    // Nothing moved, for example because the stock is used up, so there is no sound and no redraw.
    if (next == count) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // count refers to the popup's own field, so updateView already sees the new value.
    count = next;
    updateView();
}

void HideoutGiveDreamPopup::countUpOrDownDreamButtonAction(int step) {
    // The bound reaches to the level limit, not just the next level, so one large step may pass
    // several levels.
    stepCount(_useDreamCount, getRequiredDreamToLevel(HideoutWork::getCurrentCharacterLimitDearnessLevel()),
              step);
}

void HideoutGiveDreamPopup::countUpOrDownItemButtonAction(int step) {
    stepCount(_useItemCount, getRequiredItemToLevel(HideoutWork::getCurrentCharacterLimitDearnessLevel()),
              step);
}

void HideoutGiveDreamPopup::pressedNextLevelDream(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The sound has already played: a press at the limit is heard but changes nothing.
    if (_afterLevel == HideoutWork::getCurrentCharacterLimitDearnessLevel()) return;
    // Counts from the previewed level, so repeated presses climb level by level. If 40 dreams are
    // missing but 25 are left, those 25 are added and the level stays the same.
    _useDreamCount += getRequiredDreamToLevel(_afterLevel + 1);
    updateView();
}

void HideoutGiveDreamPopup::pressedAllDream(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const int cap = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    if (_afterLevel == cap) return;
    // Takes as many dreams as the limit can use, not the whole stock: with 500 left and 120
    // missing, 120 are added.
    _useDreamCount += getRequiredDreamToLevel(cap);
    updateView();
}

void HideoutGiveDreamPopup::pressedNextLevelItem(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (_afterLevel == HideoutWork::getCurrentCharacterLimitDearnessLevel()) return;
    // Dreams already chosen count towards the level. With 100 points missing at first, 60 dreams
    // chosen and a rate of 20, 40 points remain and 2 items are added instead of 5.
    _useItemCount += getRequiredItemToLevel(_afterLevel + 1);
    updateView();
}

void HideoutGiveDreamPopup::pressedAllItem(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const int cap = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    if (_afterLevel == cap) return;
    // Rounding up can carry the total past the limit's requirement: 95 missing points at a rate of
    // 10 take 10 items, worth 100 points.
    _useItemCount += getRequiredItemToLevel(cap);
    updateView();
}

void HideoutGiveDreamPopup::pressedReset(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Clears both choices together; the owned amounts were never reduced, so nothing has to be
    // given back.
    _useDreamCount = 0;
    _useItemCount = 0;
    updateView();
}

void HideoutGiveDreamPopup::pressedDecision(engine::Ref*, unsigned int event) {
    // The dreams and items are spent by the server: one call per decision, none while the
    // last one runs or its error is shown (its cover keeps taps off; the flag keeps a second
    // decision off). Closing the error ends that call: the next decision sends a new one.
    if (!isAllowInput(event) || _isSending || addedPoints() <= 0) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::Send, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createGiveDearnessPoint(_useDreamCount, _useItemCount));
    // Without a request no flag has been set yet, so the player can decide again.
    if (!request) return;
    // From here the back key is ignored, see onKeyBackClicked.
    _isDecided = true;
    _isSending = true;
    // Null when the parent is not such a layer. The error listener then matches nothing, and the
    // failure callback below takes over its part.
    auto* layer = dynamic_cast<PelmoraCoreLayer*>(getParent());
    request->addTargetScene(layer);
    // A listener left from an earlier decision is removed first, as the field can hold just one
    // and the older would lose its owner.
    stopListeningForErrorClose();
    const std::string path = HideoutApiRequest::toTag(HideoutApiRequest::ApiType::Send);
    _errorClosedListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        PayingRequests::kErrorClosedEvent, [this, layer, path](engine::EventCustom* e) {
            const auto* closed = static_cast<const PayingRequests::ErrorClosed*>(e->getUserData());
            // The event may concern another screen or another call, so both the layer and the path
            // must match before this decision is freed.
            if (!closed || !layer || closed->layer != layer || closed->apiPath != path) return;
            _isSending = false;
            stopListeningForErrorClose();
        });
    // The callbacks hold a reference, so the popup outlives a removal from its parent while the
    // request still keeps them.
    engine::RefPtr<HideoutGiveDreamPopup> self(this);
    request->successCallback = [self] {
        // The flag and the listener are cleared even if the popup is no longer at rest.
        self->_isSending = false;
        self->stopListeningForErrorClose();
        // A popup that is already closing is not closed a second time.
        if (self->getState() == kAtRest) self->close();
    };
    // Outside a screen no error popup closes for it, and the decision would stay dead for as
    // long as the popup lives: an error the server answered frees it, as it spent nothing. A
    // lost answer may have spent: the decision stays off, as a paying call is never sent twice.
    if (!layer)
        request->failureCallback = [self](int code) {
            // 4: no usable answer came (lost, cut off or garbled).
            if (code != 0 && code != 4) self->_isSending = false;
        };
    // Sent last, once the listener, the flags and the callbacks are in place, so that even an
    // immediate answer finds them.
    request->sendRequest();
}

void HideoutGiveDreamPopup::onKeyBackClicked(engine::Event*) {
    // Once a request has been made, the back key no longer cancels, as the points may already be
    // spent.
    if (_isDecided) return;
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}
