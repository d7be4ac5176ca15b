/*
 * Runs a countdown reward page on which up to three princes speak one line per tap, and a separate
 * countdown animation that plays sounds from its timeline. On enter the page is filled from the
 * current event; once the transition is over the "start" timeline runs. From then on doNext moves
 * a step counter: 0 turns to the second reward, 1 to 3 are the centre, left and right prince, 4
 * ends the page. A ready flag is cleared by each tap and set again when a timeline or a line of
 * text has finished.
 */
#include "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus.h"

#include <ctime>
#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ItemBox.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"

namespace {
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
// The view option row that places a figure of this page and its balloon.
constexpr CardViewSituationType kViewOptionSituation = CardViewSituationType(5);

// The local midnight that ends the day of `now`.
std::int64_t endOfDay(std::int64_t now) {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Hour 24 lies outside the normal range; mktime carries it over to 00:00 of the next day,
    // across month ends too: 31 March 18:20 gives 1 April 00:00.
    local.tm_hour = 24;
    local.tm_min = 0;
    local.tm_sec = 0;
    return static_cast<std::int64_t>(std::mktime(&local));
}
} // namespace

// Releases just the six nodes bound by name. The princes are not among them: they are children of
// their layout nodes, and this class keeps plain pointers to them without retaining.
CountAdventlLoginBonus::~CountAdventlLoginBonus() {
    memberbinding::release(_item);
    memberbinding::release(_item1);
    memberbinding::release(_item2);
    memberbinding::release(_balloonLeft);
    memberbinding::release(_balloonCenter);
    memberbinding::release(_balloonRight);
}

bool CountAdventlLoginBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("ccb_item", _item)
        PELMORA_BIND_MEMBER("ccb_item1", _item1)
        PELMORA_BIND_MEMBER("ccb_item2", _item2)
        PELMORA_BIND_MEMBER("_balloonLeft", _balloonLeft)
        PELMORA_BIND_MEMBER("_balloonCenter", _balloonCenter)
        PELMORA_BIND_MEMBER("_balloonRight", _balloonRight)
    }
    return LogInBonusBaseNode::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler CountAdventlLoginBonus::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* name) {
    // The handler is listed with and without the trailing colon, so either spelling in the layout
    // finds it.
    static constexpr handlertable::Button<CountAdventlLoginBonus> kButtons[] = {
        {"onClickedSkipButton", &CountAdventlLoginBonus::onClickedSkipButton},
        {"onClickedSkipButton:", &CountAdventlLoginBonus::onClickedSkipButton},
    };
    return handlertable::find(kButtons, name);
}

void CountAdventlLoginBonus::onEnter() {
    LogInBonusBaseNode::onEnter();
    const EventLoginBonusData e = loginbonus::currentEvent(_logInBonusInfo);
    loginbonus::showEventBackground(*this, e);
    // Each of the three pointers is null when its prince cannot be made, and doNext then leaves
    // out that prince's step.
    _princeCenter = setEmotionalPrince(getObject("node_prince_center"), e.cardId, e.voiceType, e.seqNo);
    _princeLeft =
        setEmotionalPrince(getObject("node_prince_left"), e.adventCardId, e.adventVoiceType, e.adventSeqNo);
    _princeRight = setEmotionalPrince(getObject("node_prince_right"), e.gratefulAdventCardId,
                                      e.gratefulAdventVoiceType, e.gratefulAdventSeqNo);
    // An event without a frame image leaves the layout's own frame in place; the title image
    // further down is treated the same way.
    if (!e.windowImageId.empty()) setImg("img_frame", findWithoutExcludedPath(e.windowImageId));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::string pattern = CCINIParserManager::getInstance()->getCNLang("02138");
    // The cast picks the overload of convertColor: reward texts and the event date have separate
    // colour enums, so equal numbers need not mean equal colours.
    const engine::Color3B color =
        convertColor(static_cast<CountdownRewardTextColorType>(e.countdownRewardTextColorType));
    setText("_dayLabel", DateUtil::format(pattern.c_str(), now));
    // Formats the midnight that closes today, which already belongs to tomorrow's date: on 31
    // March the time passed in is 1 April 00:00.
    setText("_dayLabel2", DateUtil::format(pattern.c_str(), endOfDay(now)));
    setTextColor("_dayLabel", color);
    setTextColor("_dayLabel2", color);
    // A page without rewards shows none; its taps still run to the end.
    const bool first = !e.loginBonusList.empty() && !e.loginBonusList[0].empty();
    if (first) {
        const BonusItemData& r0 = e.loginBonusList[0][0];
        setText("_descriptionLabel", r0.getItemNameAndCount());
        setTextColor("_descriptionLabel", color);
        // The first reward fills two boxes, "_item" and "_item1", and either may be absent from
        // the layout; the second reward has "_item2" alone.
        for (ItemBox* box : {_item, _item1}) {
            if (!box) continue;
            box->setDispData(r0.objectType, r0.objectId, true, true);
            box->setKirakiraParticle(true);
        }
    }
    // Decides whether the first tap must turn to a second reward. It goes by the number of lists,
    // not by their contents: no list or one counts as single, while two lists with the second
    // empty still take the extra tap.
    _singleReward = e.loginBonusList.size() < 2;
    if (!_singleReward && !e.loginBonusList[1].empty()) {
        const BonusItemData& r1 = e.loginBonusList[1][0];
        setText("_descriptionLabel2", r1.getItemNameAndCount());
        setTextColor("_descriptionLabel2", color);
        if (_item2) {
            _item2->setDispData(r1.objectType, r1.objectId, true, true);
            _item2->setKirakiraParticle(true);
        }
    }
    if (!e.titleImageId.empty()) setImg("img_title", findWithoutExcludedPath(e.titleImageId));
    // The language text is a format of one text; one with other conversions is shown as it is.
    setText("txt_date",
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02137"), e.endDate));
    setTextColor("txt_date", convertColor(static_cast<EventDateTextColorType>(e.eventDateTextColorType)));
    PelmoraSoundManager::getInstance()->playSE("16004", false, 0.0f);
}

void CountAdventlLoginBonus::onEnterTransitionDidFinish() {
    LogInBonusBaseNode::onEnterTransitionDidFinish();
    // Set before the timeline starts, since its end is what makes the page ready for the first
    // tap.
    setAnimCallback([this](const char* name) { onTimelineEnded(name); });
    runAnimationsForSequenceNamedTweenDuration("start", 0.f);
}

void CountAdventlLoginBonus::onTimelineEnded(const char* name) {
    // A string_view must not be built from a null pointer, so a missing name becomes an empty one
    // and matches no timeline.
    const std::string_view timeline(name ? name : "");
    if (timeline == "start") {
        _nextReady = true;
        // With a single reward step 0 has nothing to turn to, so the counter moves to 1 and the
        // first tap brings the centre prince's line at once. With two rewards it stays, and that
        // tap plays "next" first.
        if (_singleReward) ++_messageStep;
    } else if (timeline == "next") {
        _nextReady = true;
    }
}

// Puts a standing figure into a layout node, with the face that belongs to its voice line. Returns
// null, adding nothing, when the node is absent, the card is unknown or the figure cannot be made.
// The node owns the figure afterwards; the caller only borrows the pointer.
EmotionalPrince* CountAdventlLoginBonus::setEmotionalPrince(engine::Node* node, std::int64_t cardId,
                                                            int voiceType, int seqNo) {
    if (!node || !MCardDao::isById(cardId)) return nullptr;
    int face = 1;
    // Voice type and sequence number name a line only together; if either is 0 the figure keeps
    // face 1.
    if (voiceType != 0 && seqNo != 0) {
        // A voice row that is missing has no face: the default one stays.
        const int voiceFace = CardVoiceLogic::findVoice(cardId, voiceType, seqNo).charaFaceId;
        if (voiceFace > 0) face = voiceFace;
    }
    EmotionalPrince* prince = loginbonus::createPrince(cardId, face, kSituation);
    if (!prince) return nullptr;
    prince->setAnchorPointToFootCenter();
    const MCardViewOption& option = MCardViewOptionDao::selectById(cardId, kViewOptionSituation);
    // Only a positive priority changes the drawing order; otherwise the layout's order among the
    // figures stands.
    if (option.priority > 0) node->setLocalZOrder(option.priority);
    node->addChild(prince);
    prince->setScale(PrinceImageUtil::getImageScale(cardId, kSituationType, 0.7f));
    setNodeVisible("node_bk_background", PrinceImageUtil::getBlackBackgroundFlg(cardId, kSituationType) == 1);
    return prince;
}

// Puts a prince's line into a balloon, shows it and starts the voice, then moves the step counter
// on. The balloon must not be null, which playStep checks beforehand.
void CountAdventlLoginBonus::createPrinceMessage(engine::Node* balloon, const engine::Vec2& faceCentre,
                                                 const engine::Vec2& offset, std::int64_t cardId,
                                                 int voiceType, int seqNo) {
    engine::Node* container = engine::Node::create();
    container->setContentSize(engine::Size(220.f, 35.f));
    // Anchored at its top left corner, so the offset given by the caller says where the text
    // begins, and the box extends right and down from there.
    container->setAnchorPoint(engine::Vec2(0.f, 1.f));
    container->setPosition(offset);
    balloon->addChild(container);
    const MVoice& voice = CardVoiceLogic::findVoice(cardId, voiceType, seqNo);
    CharByCharLabel* label = CharByCharLabel::createWithSysData(
        voice.voiceText, kFont, 12.f, engine::Color4B(64, 38, 0, 255), container->getContentSize(),
        PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    const MCardViewOption& option = MCardViewOptionDao::selectById(cardId, kViewOptionSituation);
    // The balloon follows the height of the face, corrected per card: a face centre at 620 with an
    // offset of 30 gives 620 + 30 - 500 = 150. The horizontal position stays as the layout has it.
    balloon->setPositionY(faceCentre.y + static_cast<float>(option.positionOffsetY) - 500.f);
    balloon->setVisible(true);
    if (label) {
        label->setName("prince-message");
        label->setAnchorPoint(engine::Vec2(0.f, 1.f));
        label->setPosition(engine::Vec2(0.f, container->getContentSize().height));
        // Registered before start(), so that the end of the text cannot be missed; until it comes
        // the page is not ready for another tap.
        label->setCallbackOnFinish([this](CharByCharLabel*) { _nextReady = true; });
        container->addChild(label);
        label->start();
    } else {
        // No line to reveal: the next tap must still lead on.
        _nextReady = true;
    }
    // The text is looked up in any case, but a voice is played only when both numbers name one.
    if (voiceType != 0 && seqNo != 0)
        PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    // The only advance for a step that was shown; doNext adds one itself only for steps left out,
    // so the counter never moves twice for one prince.
    ++_messageStep;
}

// Tells doNext whether the step was shown. On false nothing has changed, neither the balloon nor
// the counter, and the caller has to move on.
bool CountAdventlLoginBonus::playStep(engine::Node* balloon, EmotionalPrince* prince,
                                      const engine::Vec2& offset, std::int64_t cardId, int voiceType,
                                      int seqNo) {
    if (!prince || !balloon) return false;
    createPrinceMessage(balloon, prince->getFaceCenterPosition(), offset, cardId, voiceType, seqNo);
    return true;
}

void CountAdventlLoginBonus::doNext() {
    // Cleared before anything else: a step without a label sets it to true again within this same
    // call, and clearing it later would wipe that out.
    _nextReady = false;
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    const EventLoginBonusData e = loginbonus::currentEvent(_logInBonusInfo);
    auto hide = [](engine::Node* balloon) {
        if (balloon) balloon->setVisible(false);
    };
    if (_messageStep == 0) {
        runAnimationsForSequenceNamedTweenDuration("next", 0.f);
        sound->playSE("17002", false, 0.0f);
        // The counter moves on at once, but the flag stays false until the "next" timeline ends.
        _messageStep = 1;
        sound->playSE("11001", false, 0.0f);
        return;
    }
    // One line a tap; a step whose prince is left out passes on to the next at once.
    bool shown = false;
    // With no left prince, a tap at step 2 hides the centre balloon, moves to 3 and shows the
    // right prince, whose line leaves the counter at 4. With no princes at all, one tap runs from
    // 1 to 4 and ends the page.
    while (!shown && _messageStep >= 1 && _messageStep <= 4) {
        switch (_messageStep) {
        case 1:
            shown = playStep(_balloonCenter, _princeCenter, engine::Vec2(-109.f, 18.f), e.cardId, e.voiceType,
                             e.seqNo);
            break;
        case 2:
            // The previous balloon is hidden before the check for this step's prince, so it
            // disappears even when this step is left out.
            hide(_balloonCenter);
            shown = playStep(_balloonLeft, _princeLeft, engine::Vec2(-34.f, 19.f), e.adventCardId,
                             e.adventVoiceType, e.adventSeqNo);
            break;
        case 3:
            hide(_balloonLeft);
            shown = playStep(_balloonRight, _princeRight, engine::Vec2(-185.f, 18.f), e.gratefulAdventCardId,
                             e.gratefulAdventVoiceType, e.gratefulAdventSeqNo);
            break;
        default:
            hide(_balloonRight);
            // Ends the loop, as the counter stays at 4. Once the callback below has run, this call
            // reads only local variables.
            shown = true;
            if (_endAnimationCallback) _endAnimationCallback();
            break;
        }
        if (!shown) ++_messageStep;
    }
    sound->playSE("11001", false, 0.0f);
}

void CountAdventlLoginBonus::onClickedSkipButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // Effects and voice are stopped before the tap sound is played; in the opposite order the tap
    // sound would be cut off as well.
    sound->stopSENoWait(true);
    sound->stopVOICENoWait(true);
    sound->playSE("11001", false, 0.0f);
    if (_skipCallback) _skipCallback();
}

engine::SEL_CallFuncN CountdownAnimation::onResolveCCBCCCallFuncSelector(engine::Ref*, const char* name) {
    using A = CountdownAnimation;
    // Each name with and without the colon the timelines write after some of them.
    static constexpr handlertable::Callback<A> kCallbacks[] = {
        {"callFunc1", &A::callFunc1},     {"callFunc1:", &A::callFunc1},     {"callFunc2", &A::callFunc2},
        {"callFunc2:", &A::callFunc2},    {"callFunc3", &A::callFunc3},      {"callFunc3:", &A::callFunc3},
        {"callFuncEnd", &A::callFuncEnd}, {"callFuncEnd:", &A::callFuncEnd},
    };
    return handlertable::find(kCallbacks, name);
}

engine::SEL_CCControlHandler CountdownAnimation::onResolveCCBCCControlSelector(engine::Ref*,
                                                                               const char* name) {
    // Both spellings lead to the same handler, as with the timeline callbacks above.
    static constexpr handlertable::Button<CountdownAnimation> kButtons[] = {
        {"onClickedSkipButton", &CountdownAnimation::onClickedSkipButton},
        {"onClickedSkipButton:", &CountdownAnimation::onClickedSkipButton},
    };
    return handlertable::find(kButtons, name);
}

// This and the next two are called by name from the timeline, so each sound falls on the frame
// where the timeline places its call.
void CountdownAnimation::callFunc1(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("17016", false, 0.0f);
}
void CountdownAnimation::callFunc2(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("13019", false, 0.0f);
}
void CountdownAnimation::callFunc3(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("15004", false, 0.0f);
}
// The timeline itself reports its end through this call. The callback is tested first because
// calling an empty std::function throws.
void CountdownAnimation::callFuncEnd(engine::Node*) {
    if (_endAnimationCallback) _endAnimationCallback();
}

void CountdownAnimation::onClickedSkipButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // Stops effects only, as this animation plays no voice of its own, and does so before the tap
    // sound so that the sound is still heard.
    sound->stopSENoWait(true);
    sound->playSE("11001", false, 0.0f);
    if (_skipCallback) _skipCallback();
}
