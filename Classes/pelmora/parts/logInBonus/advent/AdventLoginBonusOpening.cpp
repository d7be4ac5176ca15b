/*
 * Runs the two opening screens of the advent bonus, which share the day arithmetic of
 * AdventOpeningBase. The plain one shows the days left, and once its "start" timeline ends a
 * single doNext closes it. The special one seats up to two princes and types the left one's
 * message and then the right one's into the same label, so it takes one doNext to reach the second
 * message and another to close. In both, _nextReady is cleared by doNext and set again when a
 * stage is complete.
 */
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpening.h"

#include <string_view>
#include <utility>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

namespace {

constexpr const char* kLastDayTitle = "images/ui/txt_xmas_00006.png";

} // namespace

namespace {
constexpr int kDaySeconds = 86400;
// Both openings read the time here, so the day count and the last-day test work from the same
// clock.
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}
} // namespace

int AdventOpeningBase::remainDays(const EventLoginBonusData& event, std::int64_t at) {
    // Whole days, rounded down: 176400 seconds left give 2, and 86399 give 0. An end that has
    // already passed also gives 0, never a negative count.
    const std::int64_t left = DateUtil::timeValueOf(event.adventEndDate) - at;
    return left > 0 ? static_cast<int>(left / kDaySeconds) : 0;
}

std::string AdventOpeningBase::getDayChangeTimeString() {
    // The setting is used as minutes and split into hours and minutes: 270 becomes "4:30" and 65
    // becomes "1:05", with the minutes padded to two digits.
    const int minutes = PelmoraAppConfig::getAsInt(APP_CONFIG_DATE_BOUNDARY_DIFFERENCE, 0);
    char text[16];
    // The buffer size bounds the write, so a longer result would be cut off and still end in a
    // terminator.
    std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
    return text;
}

// ---- the plain opening

// Other names the layouts bind go to the name map unchecked.
static const layoutmembers::Contract* membersOfAdventLoginBonusOpening() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_baseNode", engine::Node),
        LAYOUT_MEMBER("_targetRemainCountLabel", engine::Label),
        LAYOUT_MEMBER("_dayChangeTimeLabel", engine::Label),
        LAYOUT_MEMBER("_touchAddNode", engine::Node),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpening", kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kAdventLoginBonusOpeningRegistered =
    registerMemberContract<AdventLoginBonusOpening>(&membersOfAdventLoginBonusOpening);

int AdventLoginBonusOpening::getRemainTargetDays() const {
    return remainDays(loginbonus::currentEvent(_logInBonusInfo), now());
}

void AdventLoginBonusOpening::onEnter() {
    AdventOpeningBase::onEnter();
    // Both labels are filled before "start" runs, so the timeline never shows the layout's own
    // text.
    setText("_targetRemainCountLabel", std::to_string(getRemainTargetDays()));
    setText("_dayChangeTimeLabel", getDayChangeTimeString());
    runAnimationsForSequenceNamedTweenDuration("start", 0.f);
}

void AdventLoginBonusOpening::onEnterTransitionDidFinish() {
    AdventOpeningBase::onEnterTransitionDidFinish();
    PelmoraSoundManager::getInstance()->playSE("17015", false, 0.0f);
}

void AdventLoginBonusOpening::completedAnimationSequenceNamed(const char* name) {
    AdventOpeningBase::completedAnimationSequenceNamed(name);
    // The null test has to come first, since comparing through a string_view needs a real string.
    // Other timelines do not make the screen ready.
    if (!name || std::string_view(name) != "start") return;
    _nextReady = true;
    // The holder is checked before the prompt's layout is loaded, so nothing is loaded when there
    // is nowhere to put it. A missing prompt does not block the screen, as _nextReady is already
    // set.
    if (getObject("_touchAddNode"))
        if (engine::Node* prompt = PartsBase::loadUI(kTouchTextLayout))
            addChildObject("_touchAddNode", prompt);
}

void AdventLoginBonusOpening::doNext() {
    _nextReady = false;
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // Running effects are stopped before the new one is played; in the reverse order the stop
    // could cut off the new sound as well.
    sound->stopSENoWait(true);
    sound->playSE("11001", false, 0.0f);
    if (_endAnimationCallback) _endAnimationCallback();
}

// ---- the special opening

static const layoutmembers::Contract* membersOfAdventLoginBonusOpeningSpecial() {
    // playLeftPrinceMessage and setTitleImage look nodes up by these strings, so a renamed layout
    // member has to be changed there too.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_baseNode", engine::Node),
        LAYOUT_MEMBER("_titleSprite", engine::Sprite),
        LAYOUT_MEMBER("_leftPrinceNode", engine::Node),
        LAYOUT_MEMBER("_rightPrinceNode", engine::Node),
        LAYOUT_MEMBER("_messageAreaNode", engine::Node),
        LAYOUT_MEMBER("_msgWindowSprite", engine::Sprite),
        LAYOUT_MEMBER("_changeTimeInfoNode", engine::Node),
        LAYOUT_MEMBER("_dayChangeTimeLabel", engine::Label),
        LAYOUT_MEMBER("_ccbTouchAnnounce", engine::Node),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpeningSpecial", kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kAdventLoginBonusOpeningSpecialRegistered =
    registerMemberContract<AdventLoginBonusOpeningSpecial>(&membersOfAdventLoginBonusOpeningSpecial);

AdventLoginBonusOpeningSpecial::~AdventLoginBonusOpeningSpecial() {
    // A voice started by playVoice can last longer than this node, so it is stopped when the node
    // goes.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
}

void AdventLoginBonusOpeningSpecial::onEnter() {
    AdventOpeningBase::onEnter();
    const EventLoginBonusData e = loginbonus::currentEvent(_logInBonusInfo);
    bool black = false;
    const std::pair<std::int64_t, const char*> princes[] = {{e.cardId, "_leftPrinceNode"},
                                                            {e.adventCardId, "_rightPrinceNode"}};
    for (const auto& [card, holder] : princes) {
        // An id below 1 means no card, and an id without a card row is passed over too. Either
        // prince can be missing without affecting the other.
        if (card < 1 || !MCardDao::isById(card)) continue;
        loginbonus::addPrince(getObject(holder), card, 1, kSituation,
                              PrinceImageUtil::getImageScale(card, kSituationType, 0.8f));
        // One flagged prince is enough to show the black background. Once black is true, the flag
        // of the second card is no longer looked up.
        black = black || PrinceImageUtil::getBlackBackgroundFlg(card, kSituationType) == 1;
    }
    setNodeVisible("node_bk_background", black);
    setTitleImage();
    // Hidden until a message has been typed out; the finish callbacks below bring it back.
    setNodeVisible("_ccbTouchAnnounce", false);
    PelmoraSoundManager::getInstance()->playSE("17002", false, 0.0f);
    runAnimationsForSequenceNamedTweenDuration("start", 0.f);
}

void AdventLoginBonusOpeningSpecial::setTitleImage() {
    setText("_dayChangeTimeLabel", getDayChangeTimeString());
    // True exactly when remainDays would give 0: less than a full day is left, or the end has
    // passed. At 86400 seconds left it is still false.
    const bool lastDay =
        DateUtil::timeValueOf(loginbonus::currentEvent(_logInBonusInfo).adventEndDate) - now() < kDaySeconds;
    setNodeVisible("_changeTimeInfoNode", !lastDay);
    // If the title's texture cannot be loaded, the sprite keeps the picture it already has.
    if (engine::Texture2D* title = ImageManager::addTextureToCache(lastDay ? kLastDayTitle : kTitle))
        setImg("_titleSprite", title);
}

void AdventLoginBonusOpeningSpecial::completedAnimationSequenceNamed(const char* name) {
    AdventOpeningBase::completedAnimationSequenceNamed(name);
    // The left message waits for the end of "start", so the typing does not begin while the screen
    // is still moving in.
    if (name && std::string_view(name) == "start") playLeftPrinceMessage();
}

void AdventLoginBonusOpeningSpecial::playVoice(std::int64_t cardId, int voiceType, int seqNo) {
    const auto type = static_cast<CardVoiceType>(voiceType);
    // A card without a line of this type and number stays silent, and its message is still typed.
    if (!MCardVoiceDao::isById(cardId, type, seqNo)) return;
    const MCardVoice& line = MCardVoiceDao::selectById(cardId, type, seqNo);
    PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(line.voiceId).voiceFileId.c_str());
}

void AdventLoginBonusOpeningSpecial::playLeftPrinceMessage() {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    engine::Node* area = getObject("_messageAreaNode");
    // No area means no label, so past the check below area is known to be valid.
    if (area)
        _messageLabel = CharByCharLabel::createWithSysData(
            e.message, "fonts/ModeMinAStd-B.ttf", 12.f, engine::Color4B(64, 38, 0, 255),
            area->getContentSize(), PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(),
            engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!_messageLabel) {
        // With no message to wait for, the screen is ready at once, and playRightPrinceMessage
        // meets the same missing label later.
        _nextReady = true;
        return;
    }
    _messageLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
    // The anchor is the label's top left corner and y grows upwards, so the area's height puts the
    // text at the top: in an area 80 high it hangs from (0, 80).
    _messageLabel->setPosition(engine::Vec2(0.f, area->getContentSize().height));
    area->addChild(_messageLabel);
    // Set before start(), so that even a text that ends immediately is reported.
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        _nextReady = true;
        setNodeVisible("_ccbTouchAnnounce", true);
    });
    _messageLabel->start();
    playVoice(e.cardId, e.voiceType, e.seqNo);
}

void AdventLoginBonusOpeningSpecial::playRightPrinceMessage() {
    const EventLoginBonusData& e = loginbonus::currentEvent(_logInBonusInfo);
    if (!_messageLabel) {
        // Without a label both flags are set right away: this doNext shows nothing, and the next
        // one calls the end callback.
        _nextReady = true;
        _rightMessageDone = true;
        return;
    }
    setNodeVisible("_ccbTouchAnnounce", false);
    _messageLabel->setString(e.adventMessage);
    // Unlike the left message's callback, this one also sets _rightMessageDone, which is what lets
    // the following doNext close the screen.
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        _nextReady = true;
        _rightMessageDone = true;
        setNodeVisible("_ccbTouchAnnounce", true);
    });
    setNodeScaleX("_msgWindowSprite", 1.f);
    _messageLabel->start();
    playVoice(e.adventCardId, e.adventVoiceType, e.adventSeqNo);
}

void AdventLoginBonusOpeningSpecial::doNext() {
    _nextReady = false;
    PelmoraSoundManager::getInstance()->playSE("14005", false, 0.0f);
    // The first call normally finds the flag unset and starts the right prince's message; the call
    // after that message has ended takes the other branch. With no end callback set, that last
    // call only plays the sound.
    if (!_rightMessageDone)
        playRightPrinceMessage();
    else if (_endAnimationCallback)
        _endAnimationCallback();
}
