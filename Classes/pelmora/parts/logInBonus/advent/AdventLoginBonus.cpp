/*
 * Plays one day of the advent bonus as a small state machine around a typed message. onEnter fills
 * the parts from the current event, and the end of "InTimeline" starts today's line. When that
 * line is typed out, a timer or an outside call to doNext moves on: "OutTimeline" brings in
 * tomorrow's reward and then the second line, or on the last day the part is simply finished.
 * _waitingNext marks the pause between the two lines, _finished means that the next doNext may
 * call the end callback, and _messageLabel is shared by both lines.
 */
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonus.h"

#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"

namespace {

// Seconds that today's completed line stays up before changeNext moves on by itself.
constexpr float kNextDelay = 2.0f;

} // namespace

namespace {
// The key lets doNext cancel the pending timer when it is called before the delay has run out.
constexpr const char* kChangeNextKey = "AdventLoginBonus.changeNext";
constexpr const char* kFinishSceneKey = "AdventLoginBonus.finishScene";
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
} // namespace

AdventLoginBonus::~AdventLoginBonus() {
    // These fields are raw pointers on which keep() took a reference, so each reference has to be
    // given back here. _messageLabel and _prince are not in the list because their parent nodes
    // own them.
    memberbinding::release(_todayItem);
    memberbinding::release(_tomorrowItem);
    for (PartsBase*& cell : _presentCells)
        memberbinding::release(cell);
    memberbinding::release(_quoteTextNode);
}

static const layoutmembers::Contract* membersOfAdventLoginBonus() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("ccb_today_item", PartsBase),     LAYOUT_MEMBER("ccb_tommorow_item", PartsBase),
        LAYOUT_MEMBER("ccb_present1", PartsBase),       LAYOUT_MEMBER("ccb_present2", PartsBase),
        LAYOUT_MEMBER("ccb_present3", PartsBase),       LAYOUT_MEMBER("ccb_present4", PartsBase),
        LAYOUT_MEMBER("ccb_present5", PartsBase),       LAYOUT_MEMBER("ccb_present6", PartsBase),
        LAYOUT_MEMBER("ccb_present7", PartsBase),       LAYOUT_MEMBER("ccb_present8", PartsBase),
        LAYOUT_MEMBER("ccb_present9", PartsBase),       LAYOUT_MEMBER("ccb_present10", PartsBase),
        LAYOUT_MEMBER("node_quote_text", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/logInBonus/advent/AdventLoginBonus",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kAdventLoginBonusRegistered =
    registerMemberContract<AdventLoginBonus>(&membersOfAdventLoginBonus);

namespace {
// The field keeps the node the member table let through (none when it refused it).
template <class T> void keep(T*& field, engine::Node* node) {
    // The new node is retained before the old one is released. If both are the same node and this
    // field holds its last reference, the reverse order would destroy it. A null or wrongly typed
    // node empties the field.
    T* typed = dynamic_cast<T*>(node);
    if (typed) typed->retain();
    if (field) field->release();
    field = typed;
}
} // namespace

bool AdventLoginBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The base checks each listed member's kind and notes it for the check after loading.
    if (!LogInBonusBaseNode::onAssignCCBMemberVariable(target, name, node)) return false;
    if (target != this || !name) return true;
    const std::string_view member = name;
    // Read back from the name map, which the base call above has just updated, so that call has to
    // come first.
    engine::Node* taken = getObject(name);
    if (member == "ccb_today_item") {
        keep(_todayItem, taken);
    } else if (member == "ccb_tommorow_item") {
        keep(_tomorrowItem, taken);
    } else if (member == "node_quote_text") {
        keep(_quoteTextNode, taken);
    } else {
        // The layout counts cells from 1 and the array from 0: "ccb_present1" lands in
        // _presentCells[0], which shows today. A name that matches no cell changes nothing.
        for (int i = 0; i < kCells; ++i)
            if (member == "ccb_present" + std::to_string(i + 1))
                keep(_presentCells[static_cast<std::size_t>(i)], taken);
    }
    return true;
}

engine::SEL_CallFuncN AdventLoginBonus::onResolveCCBCCCallFuncSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Callback<AdventLoginBonus> kCallbacks[] = {
        // The only call-function name this part answers.
        {"callbackGetTiming", &AdventLoginBonus::callbackGetTiming},
    };
    return handlertable::find(kCallbacks, name);
}

// Reached by name through onResolveCCBCCCallFuncSelector, so the layout sets the moment of the
// sound and the string in that table has to match the layout's.
void AdventLoginBonus::callbackGetTiming(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("17002", false, 0.0f);
}

std::string AdventLoginBonus::openedBoxImage(const std::string& boxImage) {
    // The name is cut at its first dot: "a/box.png" gives "a/box_2.png". Without a dot find
    // returns npos, substr keeps the whole name, and "box" gives "box_2.png".
    return boxImage.substr(0, boxImage.find('.')) + "_2.png";
}

void AdventLoginBonus::setBonusItem(PartsBase* part, const BonusItemData& item, bool opened) {
    if (!part) return;
    // The box name comes from the reply: an unsafe one shows no box rather than a file outside
    // the resources.
    const std::string box = readableImagePath(item.boxImage);
    if (!box.empty()) part->setImg("_boxSprite", openedBoxImage(box));
    part->setImg("_itemSprite", item.getIconFilePath());
    // Cards and memory pieces get a scale of their own here, 1.23, while fillDayCell shrinks the
    // same types to 0.8 for the strip. Other types keep the scale the layout gave them.
    if (item.objectType == GameObjectType::Card || item.objectType == GameObjectType::MemoryPiece)
        part->setNodeScale("_itemSprite", 1.23f, 1.23f);
    part->setText("_itemCountLabel", "×" + longToStringWithComma(item.count, false));
    // The flag only starts the "opened" timeline. The box picture above is the opened one either
    // way.
    if (opened) part->runAnimationsForSequenceNamedTweenDuration("opened", 0.f);
}

void AdventLoginBonus::fillDayCell(PartsBase* cell, const BonusItemList& day) {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    // The day must have at least one item, as front() on an empty list is undefined. onEnter
    // checks this, and also that the cell exists, before calling. Only the day's first item
    // appears in the strip.
    const BonusItemData& item = day.front();
    cell->setImg("_itemSprite", item.getIconFilePath());
    // As in setBonusItem: an unsafe box name from the reply shows no box.
    const std::string box = readableImagePath(item.boxImage);
    if (!box.empty()) cell->setImg("_boxSprite", box);
    if (!e.adventDayBgImageId.empty())
        cell->setImg("img_date_frame", findWithoutExcludedPath(e.adventDayBgImageId));
    cell->setText("_getDateLabel", item.dateText);
    cell->setTextColor("_getDateLabel",
                       convertColor(static_cast<AdventDayTextColorType>(e.adventDayTextColorType)));
    if (item.objectType == GameObjectType::Card || item.objectType == GameObjectType::MemoryPiece)
        cell->setNodeScale("_itemSprite", 0.8f, 0.8f);
    cell->setText("_txtItemCount", "×" + longToStringWithComma(item.count, false));
    // 204 out of 255 is 80 percent opacity.
    cell->setNodeOpacity("_itemCountLabelImage", 204);
    cell->setVisible(true);
}

void AdventLoginBonus::onEnter() {
    LogInBonusBaseNode::onEnter();
    const EventLoginBonusData e = loginbonus::currentEvent(_logInBonusInfo);
    loginbonus::showEventBackground(*this, e);
    if (!e.titleImageId.empty()) setImg("img_title", findWithoutExcludedPath(e.titleImageId));
    // The language text is a format of one text; a text with other conversions is shown as it is.
    setText("txt_date",
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02132"), e.endDate));
    setTextColor("txt_date", convertColor(static_cast<EventDateTextColorType>(e.eventDateTextColorType)));
    if (MCardDao::isById(e.listCardId)) {
        // The voice row supplies the prince's face as well as the sound. Face 1 stands in when
        // there is no such row, because selectById is called only for an id that isById has
        // confirmed.
        const int face = MVoiceDao::isById(e.voiceId) ? MVoiceDao::selectById(e.voiceId).charaFaceId : 1;
        _prince = loginbonus::addPrince(getObject("node_prince"), e.listCardId, face, kSituation,
                                        PrinceImageUtil::getImageScale(e.listCardId, kSituationType, 1.0f));
        setNodeVisible("node_bk_background",
                       PrinceImageUtil::getBlackBackgroundFlg(e.listCardId, kSituationType) == 1);
    }
    // Entry 0 is today and entry 1 tomorrow. Within a day the first item fills the main part and
    // the second the additional one; further items are not shown here.
    if (!e.loginBonusList.empty() && !e.loginBonusList[0].empty()) {
        const BonusItemList& today = e.loginBonusList[0];
        setBonusItem(_todayItem, today[0], false);
        setNodeVisible("node_today_additional_item", today.size() >= 2);
        if (today.size() >= 2)
            setBonusItem(getObjectAs<PartsBase>("ccb_today_additional_item"), today[1], true);
    }
    // With no entry or just one there is no tomorrow to lead into, and doNext then ends after
    // today's line.
    _isLastDay = e.loginBonusList.size() < 2;
    if (!_isLastDay && !e.loginBonusList[1].empty()) {
        const BonusItemList& tomorrow = e.loginBonusList[1];
        setBonusItem(_tomorrowItem, tomorrow[0], false);
        setNodeVisible("node_tomorrow_additional_item", tomorrow.size() >= 2);
        if (tomorrow.size() >= 2)
            setBonusItem(getObjectAs<PartsBase>("ccb_tomorrow_additional_item"), tomorrow[1], true);
    }
    // Tomorrow's parts have been filled above but stay out of sight until doNext shows them. On
    // the last day doNext returns before that point, so they remain hidden.
    for (const char* hidden : {"node_tommorow_item", "node_tommorow_additional_item", "img_text_next",
                               "ccb_tomorrow_additional_item"})
        setNodeVisible(hidden, false);
    if (_tomorrowItem) _tomorrowItem->setVisible(false);
    if (!e.windowImageId.empty()) setImg("img_frame", findWithoutExcludedPath(e.windowImageId));
    for (std::size_t i = 0; i < _presentCells.size(); ++i) {
        PartsBase* cell = _presentCells[i];
        if (!cell) continue;
        // Hidden by default, and fillDayCell shows the cell again. With four days in the list,
        // cells 0 to 3 appear and the other six stay hidden.
        cell->setVisible(false);
        if (i < e.loginBonusList.size() && !e.loginBonusList[i].empty())
            fillDayCell(cell, e.loginBonusList[i]);
    }
}

void AdventLoginBonus::onEnterTransitionDidFinish() {
    LogInBonusBaseNode::onEnterTransitionDidFinish();
    // Set before "InTimeline" runs, because the end of that timeline is what starts the first
    // message.
    setAnimCallback([this](const char* name) { onTimelineEnded(name); });
    runAnimationsForSequenceNamedTweenDuration("InTimeline", 0.f);
    if (_todayItem) _todayItem->runAnimationsForSequenceNamedTweenDuration("start", 0.f);
    if (_presentCells[0]) _presentCells[0]->runAnimationsForSequenceNamedTweenDuration("start", 0.f);
}

void AdventLoginBonus::onTimelineEnded(const char* name) {
    // A string_view must not be built from a null pointer, so a missing name becomes an empty one
    // that matches neither timeline.
    const std::string_view timeline(name ? name : "");
    if (timeline == "InTimeline") {
        createPrinceMessage(loginbonus::currentEvent(_logInBonusInfo).nowBonusMessage);
        _nextReady = true;
    } else if (timeline == "OutTimeline") {
        // The second line begins only when tomorrow's reward has finished moving in. Clearing
        // _waitingNext makes a following doNext act on this line instead of starting "OutTimeline"
        // again.
        playNextMessage();
        _waitingNext = false;
        _nextReady = true;
    }
}

void AdventLoginBonus::createPrinceMessage(const std::string& text) {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    // A label is created only when both exist, so a label that is not null also proves that
    // _quoteTextNode can be used further down.
    if (_prince && _quoteTextNode) {
        const engine::Size area = _quoteTextNode->getContentSize();
        _messageLabel =
            CharByCharLabel::createWithSysData(text, kFont, 11.f, engine::Color4B(64, 38, 0, 255), area,
                                               PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(),
                                               engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    }
    if (!_messageLabel) {
        // No prince to speak: today's line is passed over.
        _waitingNext = true;
        // Setting the flag first sends doNext into its first branch, the same one that a line
        // typed to its end would take.
        doNext();
        return;
    }
    _messageLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size area = _quoteTextNode->getContentSize();
    // With the anchor in the middle, half the area's size centres the label: an area of 200 by 80
    // places it at (100, 40).
    _messageLabel->setPosition(engine::Vec2(area.width / 2, area.height / 2));
    _quoteTextNode->addChild(_messageLabel);
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        _waitingNext = true;
        // Typing has ended, so the pause begins. Whichever comes first, this timer or an outside
        // doNext, moves on, and doNext cancels the timer so that the step is not taken twice.
        scheduleOnce([this](float elapsed) { changeNext(elapsed); }, kNextDelay, kChangeNextKey);
    });
    _messageLabel->start();
    // The label has already been started, so an empty text only skips showing "node_quote" and
    // playing the voice.
    if (text.empty()) return;
    setNodeVisible("node_quote", true);
    if (MVoiceDao::isById(e.voiceId))
        PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(e.voiceId).voiceFileId.c_str());
}

void AdventLoginBonus::playNextMessage() {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    // Without a label there is nothing to type, so the part counts as finished and the next doNext
    // calls the end callback.
    if (!_messageLabel) {
        _finished = true;
        return;
    }
    _messageLabel->setString(e.nextBonusMessage);
    // The second line needs its own callback. The one from the first line would set _waitingNext
    // and schedule changeNext, leading back into the move to tomorrow.
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) { _finished = true; });
    _messageLabel->start();
    if (e.nextBonusMessage.empty()) return;
    setNodeVisible("node_quote", true);
    if (MVoiceDao::isById(e.nextVoiceId)) {
        const MVoice& voice = MVoiceDao::selectById(e.nextVoiceId);
        if (_prince) {
            // The second line can bring another face, so the prince is reloaded before its voice
            // plays.
            _prince->setFaceId(voice.charaFaceId);
            _prince->reload();
        }
        PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    }
}

void AdventLoginBonus::doNext() {
    // The branches are tested in order: a pause moves on to tomorrow, a line still being typed is
    // completed, and only a finished part calls the end callback.
    if (_waitingNext) {
        unschedule(kChangeNextKey);
        _waitingNext = false;
        // Cleared while "OutTimeline" runs; onTimelineEnded sets it again once that timeline is
        // over.
        _nextReady = false;
        if (_isLastDay) {
            _finished = true;
            setNodeVisible("node_cursor", false);
            return;
        }
        for (const char* shown : {"node_tommorow_item", "node_tommorow_additional_item", "img_text_next",
                                  "ccb_tomorrow_additional_item"})
            setNodeVisible(shown, true);
        if (_tomorrowItem) _tomorrowItem->setVisible(true);
        runAnimationsForSequenceNamedTweenDuration("OutTimeline", 0.f);
        PelmoraSoundManager::getInstance()->playSE("17003", false, 0.0f);
        return;
    }
    // A call in the middle of typing only completes the text, so it takes a further call to leave
    // the line.
    if (_messageLabel && !_messageLabel->isDisplayedAll()) {
        _messageLabel->finish();
        return;
    }
    if (!_finished) {
        if (!_messageLabel) return;
        // The flag sends the nested call into the first branch, which clears it and returns, so
        // the recursion is one level deep.
        _waitingNext = true;
        doNext();
        return;
    }
    unschedule(kFinishSceneKey);
    if (_endAnimationCallback) _endAnimationCallback();
}

// The timer's form of doNext, with the elapsed time ignored. It runs only if no earlier doNext has
// cancelled it.
void AdventLoginBonus::changeNext(float) {
    doNext();
}

void AdventLoginBonus::finishScene(float) {
    if (_endAnimationCallback) _endAnimationCallback();
}
