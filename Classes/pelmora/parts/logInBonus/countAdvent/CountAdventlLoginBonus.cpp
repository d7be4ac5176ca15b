#include "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus.h"

#include <ctime>
#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/common/ItemBox.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {
std::string_view selectorOf(const char* name) {
    std::string_view selector(name ? name : "");
    if (!selector.empty() && selector.back() == ':') selector.remove_suffix(1);
    return selector;
}

// The local midnight that ends the day of `now`.
std::int64_t endOfDay(std::int64_t now) {
    std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = 24;
    local.tm_min = 0;
    local.tm_sec = 0;
    return static_cast<std::int64_t>(std::mktime(&local));
}
} // namespace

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
    if (selectorOf(name) == "onClickedSkipButton")
        return cccontrol_selector(CountAdventlLoginBonus::onClickedSkipButton);
    return nullptr;
}

void CountAdventlLoginBonus::onEnter() {
    LogInBonusBaseNode::onEnter();
    const EventLoginBonusData e = currentEvent();
    if (!e.eventImageId.empty()) setImg("img_bg", findWithoutExcludedPath(e.eventImageId));
    if (!e.effectId.empty() && isReadableLayoutPath(e.effectId)) {
        removeAllChildrenObject("node_effect");
        if (engine::Node* effect = PartsBase::loadUI(e.effectId.c_str()))
            addChildObject("node_effect", effect);
    }
    if (!e.windowImageId.empty()) setImg("img_frame", findWithoutExcludedPath(e.windowImageId));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const std::string pattern = CCINIParserManager::getInstance()->getCNLang("02138");
    const engine::Color3B color =
        convertColor(static_cast<CountdownRewardTextColorType>(e.countdownRewardTextColorType));
    setText("_dayLabel", DateUtil::format(pattern.c_str(), now));
    setText("_dayLabel2", DateUtil::format(pattern.c_str(), endOfDay(now)));
    setTextColor("_dayLabel", color);
    setTextColor("_dayLabel2", color);
    // A page without rewards shows none; its taps still run to the end.
    const bool first = !e.loginBonusList.empty() && !e.loginBonusList[0].empty();
    if (first) {
        const BonusItemData& r0 = e.loginBonusList[0][0];
        setText("_descriptionLabel", r0.getItemNameAndCount());
        setTextColor("_descriptionLabel", color);
        for (ItemBox* box : {_item, _item1}) {
            if (!box) continue;
            box->setDispData(static_cast<GameObjectType>(r0.objectType), r0.objectId, true, true);
            box->setKirakiraParticle(true);
        }
    }
    _singleReward = e.loginBonusList.size() < 2;
    if (!_singleReward && !e.loginBonusList[1].empty()) {
        const BonusItemData& r1 = e.loginBonusList[1][0];
        setText("_descriptionLabel2", r1.getItemNameAndCount());
        setTextColor("_descriptionLabel2", color);
        if (_item2) {
            _item2->setDispData(static_cast<GameObjectType>(r1.objectType), r1.objectId, true, true);
            _item2->setKirakiraParticle(true);
        }
    }
    if (!e.titleImageId.empty()) setImg("img_title", findWithoutExcludedPath(e.titleImageId));
    // The language text is a format of one text; one with other conversions is shown as it is.
    setText("txt_date",
            PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02137"), e.endDate));
    setTextColor("txt_date", convertColor(static_cast<EventDateTextColorType>(e.eventDateTextColorType)));
    PelmoraSoundManager::getInstance()->playSE("16004", false, 1.0f);
}

void CountAdventlLoginBonus::onEnterTransitionDidFinish() {
    LogInBonusBaseNode::onEnterTransitionDidFinish();
    setAnimCallback([this](const char* name) { onTimelineEnded(name); });
    runAnimationsForSequenceNamedTweenDuration("start", 0.f);
}

void CountAdventlLoginBonus::onTimelineEnded(const char* name) {
    const std::string_view timeline(name ? name : "");
    if (timeline == "start") {
        _nextReady = true;
        if (_singleReward) ++_messageStep;
    } else if (timeline == "next") {
        _nextReady = true;
    }
}

bool CountAdventlLoginBonus::createPrinceMessage(engine::Node* balloon, bool hasPrince) {
    if (!hasPrince || !balloon) return false;
    // waits for EmotionalPrince: the line of the prince's voice in the balloon at his face, with
    // the voice; the "next" flag is set once it is all shown.
    ++_messageStep;
    return true;
}

void CountAdventlLoginBonus::doNext() {
    _nextReady = false;
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    if (_messageStep == 0) {
        runAnimationsForSequenceNamedTweenDuration("next", 0.f);
        sound->playSE("17002", false, 1.0f);
        _messageStep = 1;
    } else {
        if (_messageStep == 1 && !createPrinceMessage(_balloonCenter, _princeCenter)) _messageStep = 2;
        if (_messageStep == 2) {
            if (_balloonCenter) _balloonCenter->setVisible(false);
            if (!createPrinceMessage(_balloonLeft, _princeLeft)) _messageStep = 3;
        }
        if (_messageStep == 3) {
            if (_balloonLeft) _balloonLeft->setVisible(false);
            if (!createPrinceMessage(_balloonRight, _princeRight)) _messageStep = 4;
        }
        if (_messageStep == 4) {
            if (_balloonRight) _balloonRight->setVisible(false);
            _messageStep = 5;
            if (_endAnimationCallback) _endAnimationCallback();
        }
    }
    sound->playSE("11001", false, 1.0f);
}

void CountAdventlLoginBonus::onClickedSkipButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    sound->stopSENoWait(true);
    sound->stopVOICENoWait(true);
    sound->playSE("11001", false, 1.0f);
    if (_skipCallback) _skipCallback();
}

engine::SEL_CallFuncN CountdownAnimation::onResolveCCBCCCallFuncSelector(engine::Ref*, const char* name) {
    const std::string_view selector = selectorOf(name);
    if (selector == "callFunc1") return callfuncN_selector(CountdownAnimation::callFunc1);
    if (selector == "callFunc2") return callfuncN_selector(CountdownAnimation::callFunc2);
    if (selector == "callFunc3") return callfuncN_selector(CountdownAnimation::callFunc3);
    if (selector == "callFuncEnd") return callfuncN_selector(CountdownAnimation::callFuncEnd);
    return nullptr;
}

engine::SEL_CCControlHandler CountdownAnimation::onResolveCCBCCControlSelector(engine::Ref*,
                                                                               const char* name) {
    if (selectorOf(name) == "onClickedSkipButton")
        return cccontrol_selector(CountdownAnimation::onClickedSkipButton);
    return nullptr;
}

void CountdownAnimation::callFunc1(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("17016", false, 1.0f);
}
void CountdownAnimation::callFunc2(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("13019", false, 1.0f);
}
void CountdownAnimation::callFunc3(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("15004", false, 1.0f);
}
void CountdownAnimation::callFuncEnd(engine::Node*) {
    if (_endAnimationCallback) _endAnimationCallback();
}

void CountdownAnimation::onClickedSkipButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    sound->stopSENoWait(true);
    sound->playSE("11001", false, 1.0f);
    if (_skipCallback) _skipCallback();
}
