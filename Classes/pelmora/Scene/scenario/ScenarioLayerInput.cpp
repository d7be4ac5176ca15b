// The reader's taps, buttons and back key, the end of a story with its report and the
// screen that follows, and the choices and the log.
#include <algorithm>
#include <memory>
#include <utility>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigFacility.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerResourcePreloader.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/logic/CardStoryLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/NewStoryLogic.h"
#include "Classes/pelmora/logic/QuestStatusLogic.h"
#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"
#include "Classes/pelmora/logic/StoryStillLogic.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EscortEventClearPopup.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrincePreEvoStoryClearedPopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioPrinceChoice.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/StorySkipConfirmPopup.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/Control.h"

namespace {

constexpr const char* kChoicesPopupLayout = "ccbi/scene/scenario/ScenarioChoicesPopup";
constexpr const char* kLogLayout = "ccbi/scene/scenario/ScenarioLogPlayGlayScale";
constexpr const char* kTapSound = "14005";
constexpr float kSkipEndDelay = 0.1f;

} // namespace

namespace {

// The number the result-data error popup names.
constexpr int kResultDataErrorCode = 50000;

using cnlang::lang;

bool isRelease(unsigned int event) {
    return event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside;
}

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false);
}

} // namespace

// ---- taps

bool ScenarioLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (_isWaitingSwipe) {
        if (touch) _swipeStartPoint = touch->getLocation();
        return true;
    }
    if (isStoryAnimationFinish()) finalizeStoryAnimation();
    if (_isTouchEnabled) {
        if (!_isAutoPlay) _isTouchEnabled = false;
        return true;
    }
    if (!isSendItemEffectFinish()) return false;
    _isTouchEnabled = _isAutoPlay;
    finalizeSendItemEffect();
    return true;
}

void ScenarioLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (_isWaitingSwipe) {
        // A swipe down of more than 50 points moves the sequence on.
        if (touch && _swipeStartPoint.y - touch->getLocation().y > 50.f) {
            _isWaitingSwipe = false;
            animCallBackAutoPlay();
        }
        return;
    }
    if (isPlayingAnimation()) return;
    if (getNodeVisible("_uiBaseNode")) {
        if (_cutinEffectId == 0) PelmoraSoundManager::getInstance()->playLimitedSE(kTapSound, false, 0.f);
        if (_isAutoPlay) return;
        handleScreenTapped();
        return;
    }
    if (_isEscortClearPending) {
        _isTouchEnabled = false;
        _isEscortClearPending = false;
        showEscortEventClearPopup();
        return;
    }
    if (_eventStillId != -1) return;
    if (_cutinEffectId == 0) sound("11001");
    setNodeVisible("_uiBaseNode", true);
    _isTouchEnabled = true;
    choicePopupCheck();
}

void ScenarioLayer::handleScreenTapped() {
    if (isShown(_textPlayNode.get()) && _messageLabel && !_messageLabel->isDisplayedAll()) {
        PelmoraSoundManager::getInstance()->playLimitedSE(kTapSound, false, 0.f);
        _messageLabel->finish();
        // On a choice line the choices come from the text's end; the tap only completes it.
        if (isChoiceScene()) return;
        _isTouchEnabled = true;
        return;
    }
    const MStoryText* current = currentLine();
    if (_stillMessageLabel && !_stillMessageLabel->isDisplayedAll() &&
        StoryDesignVersionLogic::needToChangeStillDesign(_story.designVersion,
                                                         current ? current->forceDesignVersion : 0) &&
        isShown(_stillBalloon.get())) {
        PelmoraSoundManager::getInstance()->playLimitedSE(kTapSound, false, 0.f);
        _stillMessageLabel->finish();
        _isTouchEnabled = !isChoiceScene();
        return;
    }
    if (!_isStillCameraMode) {
        // A missing effect row reads as its null row, which does not allow skipping.
        if (_cutinEffectId >= 1 && MStoryTextEffectDao::selectById(_cutinEffectId).skippableFlg != 1 &&
            !isInactiveCcbStory())
            return;
        stopLineSounds();
        setNodeStopAllActions("_nextButtonImage");
        setNodeStopAllActions("_nextButtonImageReminiscence");
        setNodeVisible("_nextButtonImage", false);
        setNodeVisible("_nextButtonImageReminiscence", false);
        nextBtnGo();
        _isAutoPlayPausedByCutin = false;
        return;
    }
    // Camera moves of the still take the taps before the next line.
    auto* still = _stillImage.get();
    const int count = static_cast<int>(_stillCameraWorks.size());
    if (still && _stillCameraWorkIndex < count &&
        (_stillCameraWorkIndex < 1 || still->getNumberOfRunningActions() == 0)) {
        still->setOpacity(255);
        engine::FiniteTimeAction* step = StoryStillLogic::findCameraWorkAction(
            _stillCameraWorks[static_cast<std::size_t>(_stillCameraWorkIndex)], still, [this] {
                if (_isAutoPlay)
                    scheduleOnce(schedule_selector(ScenarioLayer::autoNextTalk), _autoPlayInterval);
            });
        if (step) still->runAction(step);
        if (++_stillCameraWorkIndex >= count) _isStillCameraMode = false;
    } else if (still && _stillCameraWorkIndex >= 1 && _stillCameraWorkIndex - 1 < count) {
        StoryStillLogic::forceStopCameraWorkAction(
            _stillCameraWorks[static_cast<std::size_t>(_stillCameraWorkIndex - 1)], still);
        still->setOpacity(255);
    } else {
        _isStillCameraMode = false;
    }
    _isTouchEnabled = true;
}

void ScenarioLayer::animCallBackAutoPlay() {
    stopLineSounds();
    setNodeStopAllActions("_nextButtonImage");
    setNodeStopAllActions("_nextButtonImageReminiscence");
    setNodeVisible("_nextButtonImage", false);
    setNodeVisible("_nextButtonImageReminiscence", false);
    if (!isSkipStopper(_currentTextIndex)) nextBtnGo();
    _isTouchEnabled = true;
}

void ScenarioLayer::waitVoiceEndByCcb(float) {
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    unschedule(schedule_selector(ScenarioLayer::waitVoiceEndByCcb));
    animCallBackAutoPlay();
}

void ScenarioLayer::completedAnimationSequenceNamed(const char* name) {
    const std::string ended = name ? name : "";
    if (ended == "AutoMoveNextTimeline") animCallBackAutoPlay();
    if (ended == "EventStillTimeline") {
        _isTouchEnabled = true;
        _isEscortClearPending = true;
    }
    if (ended != "NonStopTimeline" && _isAutoPlay) autoNextTalk(0.f);
}

void ScenarioLayer::stopLineSounds() {
    stopSeCheck();
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
}

void ScenarioLayer::stopSeCheck() {
    if (_currentTextIndex <= 0) return;
    const std::size_t next = static_cast<std::size_t>(_currentTextIndex) + 1;
    // The same cue on the next line plays on.
    if (next < _storyTexts.size() && _storyTexts[next].seId == _storyTexts[next - 1].seId) return;
    PelmoraSoundManager::getInstance()->stopLimitedSENoWait(true);
}

// ---- auto-play

void ScenarioLayer::onClickedAutoButton(engine::Ref* sender, unsigned int) {
    if (!_isTouchEnabled) return;
    auto* button = dynamic_cast<engine::Control*>(sender);
    if (button) button->setEnabled(false);
    sound("11001");
    if (_isAutoPlay)
        stopAutoPlay();
    else
        startAutoPlay();
    if (button) button->setEnabled(true);
}

void ScenarioLayer::startAutoPlay() {
    if (_isAutoPlay) return;
    _isAutoPlay = true;
    Screen::keepScreen(true);
    // The balloon's label when it holds the line, else the window's: on a window line the
    // balloon's label is empty and may never have run, so it is never shown whole, and auto-play
    // would stall on a line already read.
    CharByCharLabel* shown =
        _stillMessageLabel && !_stillMessageLabel->getString().empty() ? _stillMessageLabel : _messageLabel;
    if (shown && shown->isDisplayedAll()) autoNextTalk(0.f);
    setAutoButtonLabel();
}

void ScenarioLayer::stopAutoPlay() {
    if (!_isAutoPlay) return;
    _isAutoPlay = false;
    if (!PelmoraSoundManager::getInstance()->isPlayingVOICE()) Screen::keepScreen(false);
    // Only a pending step: a poll already waiting for the voice still takes its step.
    unschedule(schedule_selector(ScenarioLayer::autoNextTalk));
    setAutoButtonLabel();
}

void ScenarioLayer::setAutoButtonLabel() {
    const std::string label = lang(_isAutoPlay ? "01320" : "01319");
    setText("txt_autotxt", label);
    setText("txt_autotxt_top", label);
}

void ScenarioLayer::autoNextTalk(float) {
    auto* still = _stillImage.get();
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE() ||
        (still && still->getNumberOfRunningActions() > 0)) {
        schedule(schedule_selector(ScenarioLayer::waitAutoNextTalk), 0.1f, engine::kRepeatForever, 0.f);
        return;
    }
    if (isSendItemEffectFinish()) finalizeSendItemEffect();
    if (isStoryAnimationFinish()) finalizeStoryAnimation();
    handleScreenTapped();
}

void ScenarioLayer::waitAutoNextTalk(float) {
    auto* still = _stillImage.get();
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE() ||
        (still && still->getNumberOfRunningActions() > 0))
        return;
    unschedule(schedule_selector(ScenarioLayer::waitAutoNextTalk));
    handleScreenTapped();
}

// ---- skip

bool ScenarioLayer::isSkipStopper(int index) const {
    if (index < 0 || index >= static_cast<int>(_storyTexts.size())) return false;
    const MStoryText& line = _storyTexts[static_cast<std::size_t>(index)];
    if (line.choicePointFlg >= 1 && line.choicePointFlg <= 3) return true;
    return hasSendItemEffect(line.seqNo) || hasStoryAnimation(line.seqNo) || isStoryMovie(line);
}

void ScenarioLayer::onClickedSkipButton(engine::Ref* sender, unsigned int event) {
    if (!_isTouchEnabled || !_isLinePresented) return;
    if (!_isSkipWalking) {
        _skipWalkedUnits.clear();
        // The unit the skip starts in counts as walked: a chain leading back to it would walk it
        // again and log its lines twice.
        if (const MStoryText* start = currentLine()) _skipWalkedUnits.insert(start->unitId);
    }
    _isTouchEnabled = false;
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    setUnDisplayButtonEnable(false);
    sound("11002");
    stopAutoPlay();
    stopActionByTag(kDelayedSeTag);
    for (EmotionalPrince* picture : _emotionalPrinces)
        if (picture) picture->stopActionByTag(kFaceChangeTag);
    const MStoryText* current = currentLine();
    if (current && hasStoryAnimation(current->seqNo)) {
        if (_shownSeqNo == current->seqNo) {
            if (_messageLabel) _messageLabel->finish();
            if (_stillMessageLabel && !_stillMessageLabel->getString().empty()) _stillMessageLabel->finish();
            nextBtnGo();
        }
        return;
    }
    for (int i = _currentTextIndex; i < static_cast<int>(_storyTexts.size()); ++i) {
        const MStoryText line = _storyTexts[static_cast<std::size_t>(i)];
        if (!line.bgmid.empty()) _reservedBgmId = line.bgmid;
        if (isSkipStopper(i)) {
            PelmoraSoundManager::getInstance()->stopLimitedSENoWait(true);
            PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
            for (CharByCharLabel* label : {_messageLabel, _stillMessageLabel}) {
                if (!label) continue;
                label->pause();
                label->setString("");
            }
            setSkipButtonEnable(false);
            for (int slot = 0; slot < 3; ++slot)
                setPrinceAndPrinceEffectVisible(true, slot);
            _currentTextIndex = i;
            showStoryTextLine(line);
            return;
        }
        _logTexts.push_back(line);
        checkEndStoryAnimation(line.seqNo);
        if (line.nextUnitId != 0) {
            // Units that lead round to one already walked would be walked for good: the skip
            // ends there as at the story's end.
            if (!_skipWalkedUnits.insert(line.nextUnitId).second) {
                engine::log(engine::LogLevel::Error, "ScenarioLayer: story %lld loops back to unit %lld",
                            static_cast<long long>(_story.storyId), static_cast<long long>(line.nextUnitId));
                break;
            }
            loadStoryTextMaster(
                line.nextUnitId,
                [this, sender, event] {
                    _currentTextIndex = 0;
                    // The walk goes on at the next step, not inside this call: a cached unit
                    // arrives within it, so each unit walked would deepen the stack.
                    runAction(engine::CallFunc::create([this, sender, event] {
                        _isTouchEnabled = true;
                        _isSkipWalking = true;
                        onClickedSkipButton(sender, event);
                        _isSkipWalking = false;
                    }));
                },
                true);
            return;
        }
    }
    finishSkip();
}

void ScenarioLayer::finishSkip() {
    if (_isStoryFinishSent || moveNextGroupScenario()) return;
    // Only a list reading, which reports nothing, is offered the next story here. Any other
    // reading offered it before its report would leave for that story with the finish never
    // sent: the story just read would stay unread on the server. It is offered from the reply.
    if (isReadOver() && showNextPrinceStoryPopup()) return;
    PelmoraSoundManager* sounds = PelmoraSoundManager::getInstance();
    sounds->stopLimitedSENoWait(true);
    sounds->stopVOICENoWait(true);
    if (ConfigQuest::getInstance()->isScenarioBgmKeepPlayingBattleScene())
        updateBgmById(_reservedBgmId);
    else
        sounds->stopBGMNoWait(true);
    _configScenario->setDelegate(this);
    ConfigPrinceStoryList::getInstance()->setDelegate(this);
    if (isTutorialProgressStep()) {
        openPopupPrinceStoryProgress();
        return;
    }
    // Before a date the story ends in the date spot choice; its confirmation sends the finish.
    if (isBeforeDateStory() && showDateSpotChoicesPopup()) return;
    if (isReadOver()) {
        changeScene(_sceneParameter ? _sceneParameter->nextSceneType : 0);
        return;
    }
    // Taps and buttons stay refused through the wait (the skip cleared them).
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kSkipEndDelay), engine::CallFunc::create([this] {
                                     sendStoryFinish();
                                     ConfigPrinceStoryList::getInstance()->request();
                                     _isStoryFinishSent = true;
                                 })));
}

// ---- buttons of the menu

bool ScenarioLayer::menuOpen() const {
    return const_cast<ScenarioLayer*>(this)->getNodeVisible("_menuBaseNode") ||
           const_cast<ScenarioLayer*>(this)->getNodeVisible("_menuTopBaseNode");
}

void ScenarioLayer::onClickedMenuOpenButton(engine::Ref*, unsigned int) {
    if (!_isTouchEnabled) return;
    sound("11001");
    setNodeVisible("_menuButton", false);
    setNodeVisible(menuToOpen(), true);
}

// The still design opens its menu at the top, clear of the still's balloon.
const char* ScenarioLayer::menuToOpen() {
    const MStoryText* line =
        _currentTextIndex >= 0 && _currentTextIndex < static_cast<int>(_storyTexts.size())
            ? &_storyTexts[static_cast<std::size_t>(_currentTextIndex)]
            : nullptr;
    const int force = line ? line->forceDesignVersion : 0;
    const auto design = _story.designVersion;
    if (!StoryDesignVersionLogic::needToChangeStillDesign(design, force) || !_stillBalloon.get() ||
        !getObject("_menuTopBaseNode"))
        return "_menuBaseNode";
    return StoryDesignVersionLogic::isDesignVersionPartTwo(design, force) || isShown(_stillBalloon.get())
               ? "_menuTopBaseNode"
               : "_menuBaseNode";
}

void ScenarioLayer::onClickedMenuCloseButton(engine::Ref*, unsigned int) {
    if (!_isTouchEnabled) return;
    sound("11002");
    setNodeVisible("_menuButton", true);
    setNodeVisible("_menuBaseNode", false);
    setNodeVisible("_menuTopBaseNode", false);
}

void ScenarioLayer::onClickedHideButton(engine::Ref*, unsigned int) {
    if (!_isTouchEnabled) return;
    sound("11001");
    stopAutoPlay();
    setNodeVisible("_uiBaseNode", false);
}

void ScenarioLayer::onClickedLogButton(engine::Ref*, unsigned int) {
    if (!_isTouchEnabled) return;
    sound("11001");
    openLog();
}

void ScenarioLayer::openLog() {
    auto* log = dynamic_cast<ScenarioLogPlayGlayScale*>(PartsBase::loadUI(kLogLayout));
    if (!log) {
        engine::log(engine::LogLevel::Error, "ScenarioLayer: %s could not be read", kLogLayout);
        return;
    }
    log->setScenarioLogDelegate(this);
    log->setLog(_logTexts, _appearedCharaIds);
    addChild(log, kPopupZOrder - 1);
    stopAutoPlay();
}

void ScenarioLayer::touchUpLogBtn(ScenarioLogPlayGlayScale*) {
    if (_messageLabel) _messageLabel->finish();
    if (_stillMessageLabel && !_stillMessageLabel->getString().empty()) _stillMessageLabel->finish();
    choicePopupCheck();
}

// ---- back key

void ScenarioLayer::keyBackClicked(engine::Event*) {
    if (auto* skip = dynamic_cast<StorySkipConfirmPopup*>(getChildByName(StorySkipConfirmPopup::kNodeName));
        skip && skip->isOpen()) {
        sound("11002");
        skip->close();
        return;
    }
    if (PelmoraPopupBase* popup = getCurrentPopup()) {
        // The tutorial's progress popup goes on as its button does.
        if (popup->getName() == kProgressPopupName) {
            // Only while it stands open: a second key while it closes would move the
            // tutorial on twice.
            if (!popup->isOpen()) return;
            sound("11001");
            hidePopup(false);
            setTutorialMessageParts();
            return;
        }
        if (popup->getName() == "SupportUserCardChangedPopup") {
            sound("11002");
            popup->pressButton(0);
            return;
        }
        if (popup->getName() == "ResultDataErrorPopup") {
            popup->pressButton(0);
            return;
        }
    }
    if (auto* clear = dynamic_cast<EscortEventClearPopup*>(
            getParent() ? getParent()->getChildByName(EscortEventClearPopup::kName) : nullptr)) {
        engine::LayoutAnimationManager* timelines = clear->getAnimationManager();
        if (!timelines || !timelines->getRunningSequenceName()) {
            clear->invokeButtonEvent("btn_close");
            return;
        }
    }
    if (auto* confirmation = dynamic_cast<ScenarioChoiceConfirmation*>(
            getParent() ? getParent()->getChildByName("pelmora-popup-DateConfirm") : nullptr)) {
        // Its close plays the back cue and hands the choices back, as its left button does.
        confirmation->close();
        return;
    }
    // The prince choice's questions, then its pickers.
    auto below = [this](const char* name) { return findDescendantByName(name); };
    for (const char* name :
         {ScenarioPrinceChoice::kConfirmPopupName.c_str(), ScenarioPrinceChoice::kLastConfirmPopupName}) {
        if (auto* question = dynamic_cast<PelmoraPopupBase*>(below(name)); question && question->isOpen()) {
            sound("11002");
            question->close();
            return;
        }
    }
    // The prince choice's own search popup too: passed by, the key would toggle the menu
    // underneath and leave the popup with no way back.
    for (const char* name : {"pelmora-popup-PrinceSelectPopup", "pelmora-popup-PrinceGallerySerchPopup",
                             ScenarioPrinceChoice::kSearchPopupName.c_str()}) {
        if (auto* picker = dynamic_cast<PartsBase*>(below(name)); picker && picker->isVisible()) {
            sound("11002");
            picker->hide(0);
            return;
        }
    }
    if (auto* release =
            dynamic_cast<PrinceStyleReleasePopup*>(getChildByName(PrinceStyleReleasePopup::kNodeName));
        release && release->isOpen()) {
        sound("11002");
        release->close();
        return;
    }
    if (auto* attention =
            dynamic_cast<MovieAttentionPopup*>(getChildByName(MovieAttentionPopup::kNodeName))) {
        attention->keyBackClicked();
        return;
    }
    // The question over a paused movie: back to the movie.
    if (auto* skip = dynamic_cast<PelmoraPopupBase*>(getChildByName("pelmora-popup-MovieSkipPopup"));
        skip && skip->isOpen()) {
        skip->pressButton(0);
        return;
    }
    const bool menuButton = getNodeVisible("_menuButton");
    if (!menuButton && !menuOpen()) return;
    if (getNodeVisible("_menuBaseNode")) {
        setNodeVisible("_menuBaseNode", false);
        setNodeVisible("_menuButton", true);
    } else if (getNodeVisible("_menuTopBaseNode")) {
        setNodeVisible("_menuTopBaseNode", false);
        setNodeVisible("_menuButton", true);
    } else {
        setNodeVisible("_menuButton", false);
        setNodeVisible(menuToOpen(), true);
    }
}

// ---- the end

// The tutorial's story that ends on its progress popup.
bool ScenarioLayer::isTutorialProgressStep() const {
    return !ConfigTutorialState::getInstance()->isForceTutorialFinished() &&
           ConfigTutorialInfo::getInstance()->getTutorialIndex() - 1 == kTutorialProgressStep;
}

void ScenarioLayer::storyFinishedFunction() {
    if (_isStoryFinishSent || moveNextGroupScenario()) return;
    // Only a list reading, which reports nothing, is offered the next story here. Any other
    // reading offered it before its report would leave for that story with the finish never
    // sent: the story just read would stay unread on the server. It is offered from the reply.
    if (isReadOver() && showNextPrinceStoryPopup()) return;
    if (!ConfigQuest::getInstance()->isScenarioBgmKeepPlayingBattleScene())
        PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    _configScenario->setDelegate(this);
    if (isTutorialProgressStep()) {
        openPopupPrinceStoryProgress();
        return;
    }
    // Before a date the story ends in the date spot choice; its confirmation sends the finish.
    if (isBeforeDateStory() && showDateSpotChoicesPopup()) return;
    if (isReadOver()) {
        changeScene(_sceneParameter ? _sceneParameter->nextSceneType : 0);
        return;
    }
    _isStoryFinishSent = true;
    sendStoryFinish();
}

void ScenarioLayer::sendStoryFinish() {
    _isTouchEnabled = false;
    _configScenario->setDelegate(this);
    _configScenario->readOverFlg = false;
    _configScenario->sendTo(ConfigScenario::kFinishPath.c_str());
}

void ScenarioLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<ScenarioLayer, engine::Ref*> kRows[] = {
        {ConfigScenario::kFinishPath, &ScenarioLayer::scenarioFinishReply},
        {reqpath::Guild::facilityConfirmVisit, &ScenarioLayer::facilityConfirmVisitReply},
        {reqpath::ConfigQuest::battleStart, &ScenarioLayer::questBattleStartReply},
        {reqpath::ConfigQuest::playFinish, &ScenarioLayer::questPlayFinishReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath, request)) return;
    (void)request;
}

void ScenarioLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    // A report that did not go through leaves the end to be taken again: once its popup is
    // closed a tap at the last line sends it anew, so the reader never holds the player on a
    // screen with nothing left to press.
    if (apiPath == ConfigScenario::kFinishPath) {
        _isStoryFinishSent = false;
        _isTouchEnabled = true;
    }
}

void ScenarioLayer::scenarioFinishReply(engine::Ref*) {
    if (_isFinishReplied) return;
    _isFinishReplied = true;
    if (_configScenario->isShowSecretStoryPopup() || _configScenario->isShowSweetStoryPopup()) {
        auto* popup = PartsBase::loadUI("ccbi/parts/anim/scenario/LoveLimitBreakPopup");
        auto* part = dynamic_cast<PartsBase*>(popup);
        if (part) {
            const std::int64_t userCardId = _sceneParameter ? _sceneParameter->userCardId : 0;
            std::string name;
            if (TUserCardDao::isById(userCardId) &&
                MCardDao::isById(TUserCardDao::selectById(userCardId).cardId))
                name = MCardDao::selectById(TUserCardDao::selectById(userCardId).cardId).name;
            if (_configScenario->isShowSweetStoryPopup()) {
                part->setText("txt_msg", PelmoraFormat::format(lang("10558"), name));
                part->setText("txt_title1", lang("10559"));
                part->setImg("love_ico", "images/ui/btn_00338.png");
            } else {
                part->setText("txt_msg", PelmoraFormat::format(lang("10557"), name));
            }
            part->setCallbackOnClickBtn([this](PartsBase* p, engine::Ref*, unsigned int e) {
                if (!isRelease(e) || p->getIsMovePage()) return;
                sound("11001");
                if (_configScenario->getReleasedStyleIds().empty()) {
                    // Left in place at the top z-order, the popup would cover whatever the
                    // continuation shows next (its popups, the next screen's offers) and take a
                    // second press into a second continuation.
                    p->removeFromParentAndCleanup(true);
                    continueAfterFinishReply();
                    return;
                }
                // Released styles are announced before going on, once this popup has gone.
                auto announce = [this](PartsBase* popup) {
                    popup->removeFromParentAndCleanup(true);
                    if (!PrinceStyleReleasePopup::openReleasedInReader(
                            this, [this] { continueAfterFinishReply(); }))
                        continueAfterFinishReply();
                };
                p->setIsMovePage(true);
                p->setAnimCallback([p, announce](const char* sequence) {
                    if (sequence && std::string(sequence) == "end") announce(p);
                });
                if (!DispUtils::PartsRunSequenceNamed(p, "end")) announce(p);
            });
            addChild(part, kPopupZOrder);
        }
        _configScenario->clearShowSecretStoryPopup();
        _configScenario->clearShowSweetStoryPopup();
        if (part) return;
    }
    leaveAfterReport();
}

void ScenarioLayer::facilityConfirmVisitReply(engine::Ref*) {
    onVisitConfirmed();
}

void ScenarioLayer::questBattleStartReply(engine::Ref* request) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (request == quest && quest->sendResultDataErrorIfExist()) {
        viewSingleButtonPopup(PelmoraFormat::format(lang("01325"), kResultDataErrorCode) + lang("01326"),
                              lang("10001"), engine::CallFunc::create([this] {
                                  sound("11002");
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_APP_TOP, nullptr));
                                  hidePopup(false);
                              }),
                              "ResultDataErrorPopup");
        return;
    }
    // The borrowed supporter's card changed: the battle does not start, the player picks again.
    if (const int code = quest->getResultCode(); code == 71 || code == 88) {
        ConfigSupporterList::getInstance()->_forceRefresh = true;
        viewSingleButtonPopup(lang(code == 71 ? "01327" : "01328"), lang("01329"), 160,
                              engine::CallFunc::create([this] {
                                  sound("11002");
                                  backToSupporterChoice();
                                  hidePopup(false);
                              }),
                              "SupportUserCardChangedPopup");
        return;
    }
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    if (questId != 0) {
        // The loading screen goes on to the battle only when told to, as from the party.
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_LOADING_QUEST_BATTLE, new LoadingLayerParameter(3, "", SCENE_QUEST_BATTLE)));
        return;
    }
    changeScene(_sceneParameter ? _sceneParameter->nextSceneType : 0);
}

void ScenarioLayer::questPlayFinishReply(engine::Ref*) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    const int next = _sceneParameter ? _sceneParameter->nextSceneType : 0;
    const MQuestGroup& group = MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId);
    const bool mainGroup = group.questGroupType == 0 || group.questGroupType == 17;
    if (quest->getStoryOnlyStoryId() == 0) {
        if (questId != 0 && mainGroup && isShowClearEffect()) {
            // The story closes its chapter: the chapter title plays the clear first.
            openChapterClear(false, next);
            return;
        }
        // A quest's after-story: the escort event's still, else the quest's result sequence.
        const int escortStill = StoryStillLogic::getEscortStillId(static_cast<long>(_story.storyId));
        if (escortStill < 0) {
            QuestResultSequenceManager::getInstance()->resumeSequence(this);
            return;
        }
        _eventStillId = escortStill;
        runEventStillGetAnim();
        return;
    }
    quest->setStoryOnlyStoryId(0);
    // A choice taken from the device is cleared by this second save.
    ScenarioPrinceChoice::savePrinceChoiceId(_configScenario->getSavedChoiceUnitId());
    _configScenario->setSavedChoiceUnitId(0);
    if (group.questGroupType != 17 || group.directionExcludeType == 2 || group.directionExcludeType == 3 ||
        !isShowClearEffect()) {
        changeScene(next);
        return;
    }
    int after = next;
    const MQuestRoot& root = MQuestRootDao::selectById(group.questRootId);
    // Chapter zero of the third part opens no new-area popup, and leads to that part's map
    // once it is cleared.
    if (root.seqNo == 0 && root.partNo == 3) {
        quest->newAreaPopupFlag = 0;
        if (QuestStatusLogic::isChapterZeroCleared(WORLD_ID_3)) {
            quest->setLastEpisodeOfChapterZeroFlag(true);
            after = SCENE_QUEST_WORLD3MAP;
        }
    }
    openChapterClear(true, after);
}

// Back to where the supporter is chosen: the supporter list of a group of type 7, else the
// key-quest or quest list that the group belongs to.
void ScenarioLayer::backToSupporterChoice() {
    const std::int64_t groupId = ConfigQuest::getInstance()->questGroupId;
    int back = SCENE_QUEST_LIST;
    if (MQuestGroupDao::selectById(groupId).questGroupType == 7) {
        back = SCENE_SELECT_SUPPORTER;
    } else {
        auto [it, end] = MKeyquestOpenGroupDao::selectAll();
        for (; it != end; ++it)
            if (it->second.questGroupId == groupId && it->second.keyquestId > 0) {
                back = SCENE_KEYQUEST_QUEST_LIST;
                break;
            }
    }
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(
        back, back == SCENE_SELECT_SUPPORTER ? nullptr : new QuestListLayerParameter(0, 1, false)));
}

// The clear mark of a main story's quest, over the story that follows the quest.
void ScenarioLayer::setupQuestClearMark() {
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    bool shown = false;
    if (!isFirstChapterStory() && questId != 0 && _story.storyType == 0 && MQuestDao::isById(questId)) {
        const MQuest& quest = MQuestDao::selectById(questId);
        const MQuestGroup& group = MQuestGroupDao::selectById(quest.questGroupId);
        const bool mainGroup = group.questGroupType == 0 || group.questGroupType == 17;
        shown = mainGroup && quest.questAfterStoryId > 0 && quest.questAfterStoryId == storyId;
    }
    setNodeVisible("_questClearMark", shown);
}

bool ScenarioLayer::isShowClearEffect() const {
    if (!_sceneParameter) return false;
    const MQuest& quest = MQuestDao::selectById(_sceneParameter->questId);
    std::vector<MQuest> quests = MQuestCustomDao::selectByQuestGroupId(quest.questGroupId);
    if (quests.empty() || quests.back().questId != _sceneParameter->questId) return false;
    const MQuest& last = quests.back();
    const int type = MQuestGroupDao::selectById(last.questGroupId).questGroupType;
    return _sceneParameter->storyId == (type == 17 ? last.questBeforeStoryId : last.questAfterStoryId);
}

void ScenarioLayer::openChapterClear(bool storyOnlyQuest, int nextSceneType) {
    auto* top = new ScenarioTopLayerParameter();
    top->userCardId = 0;
    top->questId = _sceneParameter ? _sceneParameter->questId : 0;
    top->storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    top->questGroupId = MQuestDao::selectById(top->questId).questGroupId;
    top->nextSceneType = nextSceneType;
    top->isStoryOnlyQuest = storyOnlyQuest;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO, top));
}

void ScenarioLayer::continueAfterFinishReply() {
    const int next = _sceneParameter ? _sceneParameter->nextSceneType : 0;
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (next == SCENE_QUEST_BATTLE) {
        quest->setDelegate(this);
        runAction(engine::CallFunc::create([quest] { quest->sendApi(ConfigQuest::BATTLE_START); }));
    } else if (questId == 0) {
        changeScene(next);
    } else if (MQuestDao::selectById(quest->questId).questAfterStoryId != 0) {
        // The quest that is being played decides, not the one the reader was opened with.
        quest->setDelegate(this);
        runAction(engine::CallFunc::create([quest] { quest->sendApi(ConfigQuest::PLAY_FINISH); }));
    } else {
        QuestResultSequenceManager::getInstance()->resumeSequence(this);
    }
}

void ScenarioLayer::sendDateQuestStart() {
    std::int64_t spotId = _selectedDateSpotId;
    // No spot was picked when there was none to offer (the spot popup, empty, would have had no
    // button to leave it by). Sent without a spot, the start is refused and the date can never
    // begin: the running date's own spot goes instead.
    if (spotId == 0)
        spotId = TAccountDateStatusDao::selectById(PlatformUtils::getAccountId<long long>()).dateSpotId;
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::DateQuestStart, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createDateQuestStart(spotId));
    if (!request) return;
    request->addTargetScene(this);
    request->successCallback = [this] { changeScene(SCENE_DATE_QUEST); };
    request->sendRequest();
}

void ScenarioLayer::sendDatePlayFinish() {
    _configScenario->afterDateStoryFlg = true;
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::DatePlayFinish, HideoutApiRequest::LoadingType::Dim, createEmpty());
    if (!request) return;
    request->addTargetScene(this);
    request->successCallback = [this] {
        auto toRoom = [] {
            // The prince enters with his date-end action.
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_HIDEOUT, new HideoutLayerParameter(false, true)));
        };
        const auto& present = HideoutApiResponseManager::getInstance()->datePresentDto;
        HideoutPresentAnimationLayer* layer =
            present && present->objectId != 0 ? HideoutPresentAnimationLayer::createFromCcb() : nullptr;
        if (!layer) {
            toRoom();
            return;
        }
        layer->isDatePresent = true;
        layer->finishCallback = toRoom;
        addChild(layer, HideoutPresentAnimationLayer::kPopupZOrder);
    };
    request->sendRequest();
}

void ScenarioLayer::visitConfirmCommunication() {
    if (!_facilityVisitConfirm) {
        _facilityVisitConfirm = engine::RefPtr<ConfigFacilityVisitConfirm>(new ConfigFacilityVisitConfirm());
        _facilityVisitConfirm->release(); // the member keeps it
        _facilityVisitConfirm->init();
        _facilityVisitConfirm->setDelegate(this);
    }
    _facilityVisitConfirm->facilityVisitId = _sceneParameter ? _sceneParameter->facilityVisitId : 0;
    _facilityVisitConfirm->sendTo(reqpath::Guild::facilityConfirmVisit, false, false);
}

void ScenarioLayer::onVisitConfirmed() {
    const int next = _sceneParameter ? _sceneParameter->nextSceneType : 0;
    if (!_facilityVisitConfirm || _facilityVisitConfirm->rewardList.empty()) {
        changeScene(next);
        return;
    }
    auto* popup = dynamic_cast<PartyPopupItem*>(PartsBase::loadUI(PartyPopupItem::kLayout));
    if (!popup) {
        changeScene(next);
        return;
    }
    popup->setName("pelmora-popup-PartyPopupItem");
    popup->setDispData(lang("01330"), lang("01331"), _facilityVisitConfirm->rewardList);
    popup->setCallbackOnOk([this, next](PartyPopupItem*) { changeScene(next); });
    addChild(popup, 2147483647);
}

void ScenarioLayer::leaveAfterReport() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const int next = _sceneParameter ? _sceneParameter->nextSceneType : 0;
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    const std::int64_t storyId = _sceneParameter ? _sceneParameter->storyId : 0;
    if (quest->getStoryOnlyStoryId() > 0) {
        quest->setDelegate(this);
        quest->sendApi(ConfigQuest::PLAY_FINISH);
        return;
    }
    if (isBeforeDateStory()) {
        sendDateQuestStart();
        return;
    }
    if (isAfterDateStory()) {
        sendDatePlayFinish();
        return;
    }
    if (next == SCENE_QUEST_BATTLE) {
        quest->setDelegate(this);
        runAction(engine::CallFunc::create([quest] { quest->sendApi(ConfigQuest::BATTLE_START); }));
        return;
    }
    // A gacha's prologue goes straight back to that gacha's contents.
    if (next == SCENE_GACHA_PRINCE) {
        changeScene(SCENE_GACHA_PRINCE);
        return;
    }
    if (questId != 0 && MQuestDao::isById(questId) && MQuestDao::selectById(questId).questAfterStoryId != 0) {
        const std::int64_t account = PlatformUtils::getAccountId<long long>();
        if (TQuestStatusDao::isById(account, questId) &&
            TQuestStatusDao::selectById(account, questId).playStatus == 3) {
            quest->setDelegate(this);
            runAction(engine::CallFunc::create([quest] { quest->sendApi(ConfigQuest::PLAY_FINISH); }));
            return;
        }
    }
    if (_sceneParameter && _sceneParameter->facilityVisitId >= 1) {
        // Sent at the next action step, not inside the reply being handled.
        runAction(engine::CallFunc::create([this] { visitConfirmCommunication(); }));
        return;
    }
    if (next == SCENE_PARTY_ANIM) {
        changeScene(SCENE_PARTY_ANIM);
        return;
    }
    NewStoryLogic::saveIdsToLocalData(NewStoryLogic::kPrinceStoryKey, storyId, false);
    // The offer the story's end holds back until the report (see storyFinishedFunction): now
    // that the story is recorded, the next one may be offered, a newly opened one or not.
    if (showNextPrinceStoryPopup()) return;
    if (_configScenario->newUserCardStoryStatusFlg) {
        changeScene(next);
        return;
    }
    const std::int64_t userCardId = _sceneParameter ? _sceneParameter->userCardId : 0;
    const std::int64_t cardId =
        TUserCardDao::isById(userCardId) ? TUserCardDao::selectById(userCardId).cardId : 0;
    const std::size_t evolutions = MCardEvolutionCustomDao::selectByCardId(cardId).count();
    if (evolutions == 0) {
        if (quest->getIsGiveUp())
            QuestResultSequenceManager::getInstance()->resumeSequence(this);
        else
            changeScene(next);
        return;
    }
    if (!showPreEvoStoryClearedPopup(userCardId, cardId, evolutions, next)) changeScene(next);
}

bool ScenarioLayer::showPreEvoStoryClearedPopup(std::int64_t userCardId, std::int64_t cardId,
                                                std::size_t evolutions, int next) {
    if (_sceneParameter && _sceneParameter->isReadBack) return false;
    std::size_t read = 0;
    auto [it, end] = TUserCardStoryStatusDao::selectAll();
    for (; it != end; ++it)
        if (it->second.userCardId == userCardId && it->second.cardId == cardId && it->second.playStatus == 2)
            ++read;
    if (read != MCardStoryCustomDao::selectByCardId(cardId).size()) return false;
    auto leave = [this, next] { changeScene(next); };
    const TUserCard& card = TUserCardDao::selectById(userCardId);
    PrincePreEvoStoryClearedPopup* popup =
        evolutions == 1 ? PrincePreEvoStoryClearedPopup::createWithoutBalancePoint(cardId, leave)
                        : PrincePreEvoStoryClearedPopup::createWithBalancePoint(cardId, card.characterSun,
                                                                                card.characterMoon, leave);
    if (!popup) return false;
    addChild(popup, PrincePreEvoStoryClearedPopup::kZOrder);
    popup->open();
    return true;
}

void ScenarioLayer::changeScene(int sceneType) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (sceneType == SCENE_STORY_ARCHIVE || sceneType == SCENE_PRINCE_EVENT_STORY_DETAIL)
        ConfigQuest::getInstance()->clearStoryPrinceChoiceMap();
    switch (sceneType) {
    case SCENE_KEYQUEST_QUEST_LIST:
    case SCENE_PRINCE_PRINCE_STORY_LIST:
    case SCENE_PRINCE_EVENT_STORY_DETAIL:
    case SCENE_PRINCE_GENERAL_STORY_LIST:
    case SCENE_EVENT_TOP:
    case SCENE_STORY_ARCHIVE:
    case SCENE_HIDEOUT_STORY:
        app->backToParentSceneExec(SceneBuildInfo(sceneType, nullptr));
        return;
    case SCENE_NONE:
        LoginSequenceManager::getInstance()->resumeSequence(this);
        return;
    case SCENE_GACHA_PRINCE:
        // Back to the gacha's contents that opened the prologue, with the same gacha: without
        // its parameter the screen has no gacha of its own (its rates cannot even open).
        app->changeSceneExec(SceneBuildInfo(
            sceneType, _sceneParameter ? new GachaPrinceLayerParameter(_sceneParameter->gachaId,
                                                                       _sceneParameter->gachaRewardDto)
                                       : nullptr));
        return;
    case SCENE_PARTY_ANIM:
        // The welcome party hands back to the after-battle chain that brought the story; without
        // its caller it would not, and the rest of the quest's results would be lost.
        app->changeSceneExec(SceneBuildInfo(
            sceneType, new PartyAnimLayerParameter(PartyAnimLayerParameter::kCallerQuestResult)));
        return;
    case SCENE_PUZZLE_MISSION_TOP: {
        // Back on the event top: the scan replays, and the still's reward story counts as read.
        auto* top = new EventPuzzleMissionTopLayerParameter();
        top->backSceneType = SCENE_TOP_PAGE;
        top->scanPending = true;
        const std::int64_t read = _sceneParameter ? _sceneParameter->storyId : 0;
        top->rewardStoryRead =
            read == PartsBaseReader::getDataLL(ConfigEvent::getInstance()->getPuzzleEventStillStatusDto(),
                                               "rewardStoryId");
        // nextReleaseStillId stays 0: the top screen takes that field as the id of the still
        // released next, so the event id there would announce the opening of an unrelated still.
        app->changeSceneExec(SceneBuildInfo(sceneType, top));
        return;
    }
    case SCENE_CAMPAIGN_TOP: {
        // Back to the campaign whose story this was. The parameter's third field is the layout
        // the campaign top reads (the banners fill it so too): the campaign's title there names
        // no layout, and the screen would not be built.
        const int campaignId = _sceneParameter ? _sceneParameter->campaignId : 0;
        app->backToParentSceneExec(SceneBuildInfo(
            sceneType, new CampaignTopLayerParameter(
                           false, 0.0f, ConfigCampaign::getInstance()->findCampaign(campaignId).topCcbPath,
                           campaignId)));
        return;
    }
    case SCENE_GACHA_EXCHANGE: {
        auto* parameter = new GachaExchangeLayerParameter();
        parameter->tab = 0;
        parameter->keepScrollOffset = true;
        app->changeSceneExec(SceneBuildInfo(sceneType, parameter));
        return;
    }
    case SCENE_PRINCE_MAIN_DETAIL: {
        // Back to the chapter list as it was left.
        PrinceMainDetailLayerParameter* parameter = nullptr;
        if (auto* stacked = dynamic_cast<PrinceMainDetailLayerParameter*>(
                app->getSceneInfoStackById(SCENE_PRINCE_MAIN_DETAIL).parameter))
            parameter = new PrinceMainDetailLayerParameter(*stacked);
        app->backToParentSceneExec(SceneBuildInfo(sceneType, parameter));
        return;
    }
    default:
        app->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
        return;
    }
}

bool ScenarioLayer::showNextPrinceStoryPopup() {
    if (!_sceneParameter || _sceneParameter->isReadBack) return false;
    const std::int64_t s = _sceneParameter->cardId;
    const int n = _sceneParameter->cardStorySeqNo;
    if (MCardStoryDao::isById(s, n) && MCardStoryDao::selectById(s, n).cardStorySubType == 4) return false;
    std::int64_t offerCard = 0;
    int offerSeq = 0;
    bool isNew = false;
    if (_sceneParameter->cardStoryKind == 1) {
        const std::int64_t u = _sceneParameter->cardStoryUserCardId;
        std::vector<TUserCardStoryStatus> candidates;
        if (u < 1) {
            auto [begin, end] = TUserCardStoryStatusDao::selectAll();
            for (auto it = begin; it != end; ++it)
                if (it->second.cardId == s && it->second.cardStorySeqNo == n + 1)
                    candidates.push_back(it->second);
        } else if (TUserCardStoryStatusDao::isById(u, s, n + 1)) {
            candidates.push_back(TUserCardStoryStatusDao::selectById(u, s, n + 1));
        } else {
            if (!TUserCardDao::isById(u) || TUserCardDao::selectById(u).cardId == s) return false;
            // The prince has evolved since: the story of its present form is offered.
            const TUserCard& owned = TUserCardDao::selectById(u);
            std::int64_t form = owned.cardId;
            int number = 1;
            std::vector<MCardEvolution> leading =
                MCardEvolutionCustomDao::selectByEvolutionedCardId(owned.cardId).collectTo();
            if (CharacterTypeUtil::getType(s) == CharacterType::None && !leading.empty() &&
                leading.front().characterType == CharacterType::Twinkle) {
                for (const MCardEvolution& row : leading) {
                    const CharacterType t = CharacterTypeUtil::getType(row.cardId);
                    if ((t == CharacterType::Sun && owned.characterSun > owned.characterMoon) ||
                        (t == CharacterType::Moon && owned.characterMoon > owned.characterSun))
                        form = row.cardId;
                }
            }
            const int subType =
                MCardStoryDao::isById(s, n) ? MCardStoryDao::selectById(s, n).cardStorySubType : 0;
            if (subType == 3)
                number = owned.characterSun > owned.characterMoon   ? 2
                         : owned.characterSun < owned.characterMoon ? 4
                                                                    : 1;
            if (CharacterTypeUtil::getType(form) == CharacterType::Twinkle &&
                CharacterTypeUtil::getType(s) == CharacterType::Moon && subType != 3)
                number = 3;
            if (!TUserCardStoryStatusDao::isById(u, form, number)) return false;
            candidates.push_back(TUserCardStoryStatusDao::selectById(u, form, number));
        }
        for (const TUserCardStoryStatus& c : candidates) {
            if (c.playStatus == 2 || c.playStatus == 3) {
                offerCard = c.cardId;
                offerSeq = c.cardStorySeqNo;
                break;
            }
        }
        if (offerSeq == 0) return false;
    } else {
        const std::int64_t userCardId = _sceneParameter->userCardId;
        if (!TUserCardDao::isById(userCardId)) return false;
        const std::int64_t w = TUserCardDao::selectById(userCardId).cardId;
        const std::int64_t storyId = _story.storyId;
        int m = -1;
        for (const MCardStory& row : MCardStoryCustomDao::selectByCardId(w))
            if (row.cardStoryTypeParam == storyId && (m < 0 || row.cardStorySeqNo < m))
                m = row.cardStorySeqNo;
        if (m < 0 || !TUserCardStoryStatusDao::isById(userCardId, w, m + 1)) return false;
        offerCard = w;
        offerSeq = m + 1;
        isNew =
            TUserCardStoryStatusDao::selectById(userCardId, w, m + 1).playStatus == PLAY_STATUS_NOT_PLAYED;
    }
    return createNextPrinceStoryPopup(offerCard, offerSeq, isNew);
}

// False when the popup's layout cannot be read: the story's end then goes on without it.
bool ScenarioLayer::createNextPrinceStoryPopup(std::int64_t offerCard, int offerSeq, bool isNew) {
    const MCardStory next = MCardStoryDao::isById(offerCard, offerSeq)
                                ? MCardStoryDao::selectById(offerCard, offerSeq)
                                : MCardStory();
    std::string message;
    if (CardStoryLogic::isLastCardStory(offerCard, offerSeq))
        message = lang("02828");
    else if (next.cardStorySubType >= 3 && next.cardStorySubType <= 5)
        message = lang("02916");
    else
        message = PelmoraFormat::format(lang("02830"), next.cardStoryTotalSeqNo);
    PrinceNewStoryPopup* popup = PrinceNewStoryPopup::createFromFile();
    if (!popup) return false;
    popup->setName(PrinceNewStoryPopup::kConfirmName);
    const MStory& story = MStoryDao::selectById(next.cardStoryTypeParam);
    popup->setDispData(offerCard, story.storyTitle, story.correlationStoryText, message, isNew, true);
    // One answer: a second press while the scene changes does nothing.
    auto answered = std::make_shared<bool>(false);
    popup->setCallbackOnCancel([this, popup, answered] {
        if (std::exchange(*answered, true)) return;
        sound("11002");
        popup->close();
        changeScene(_sceneParameter ? _sceneParameter->nextSceneType : 0);
    });
    popup->setCallbackOnOk([this, next, answered] {
        if (std::exchange(*answered, true)) return;
        sound("11001");
        auto* parameter = new ScenarioSecondLayerParameter();
        parameter->userCardId = _sceneParameter->userCardId;
        parameter->storyId = next.cardStoryTypeParam;
        parameter->nextSceneType = _sceneParameter->nextSceneType;
        parameter->cardStoryKind = _sceneParameter->cardStoryKind;
        parameter->cardId = next.cardId;
        parameter->cardStorySeqNo = next.cardStorySeqNo;
        parameter->cardStoryUserCardId = _sceneParameter->cardStoryUserCardId;
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    });
    addChild(popup, 2147483646);
    popup->open();
    return true;
}

// ---- choices

void ScenarioLayer::choicePopupCheck() {
    const MStoryText* line = currentLine();
    if (!line || _choicesPopup || line->choicePointFlg < 1 || line->choicePointFlg > 3) return;
    stopAutoPlay();
    setSkipButtonEnable(false);
    _logTexts.push_back(*line);
    if (line->choicePointFlg == 1 || line->choicePointFlg == 3) {
        showChoicesPopup(static_cast<ChoicePointFlg>(line->choicePointFlg));
        return;
    }
    // The anniversary cut-ins keep the princes off the stage once a prince has been chosen.
    _isFifthPrinceHidden = true;
    const int applied = findAppliedPrinceChoice();
    if (applied <= 0 || !MStoryPrinceChoiceDao::isById(applied)) {
        showPrinceChoicesPopup();
        return;
    }
    const MStoryPrinceChoice& row = MStoryPrinceChoiceDao::selectById(applied);
    ConfigQuest::getInstance()->storyPrinceChoiceMap[line->unitId] = applied;
    _configScenario->choiceNumber = 1;
    _configScenario->choiceUnitId = row.nextTextUnitId;
    _configScenario->setChoiceList();
    ScenarioLayerResourcePreloader::getInstance()->clearReservePreloadUnit();
    _isTouchEnabled = false;
    loadStoryTextMaster(
        row.nextTextUnitId,
        [this] {
            _currentTextIndex = 0;
            if (_storyTexts.empty()) return;
            showStoryTextLine(_storyTexts.front());
            setSkipButtonEnable(true);
            setUnDisplayButtonEnable(true);
        },
        false);
}

bool ScenarioLayer::isArchiveReading() const {
    const int next = _sceneParameter ? _sceneParameter->nextSceneType : 0;
    return next == SCENE_STORY_ARCHIVE || next == SCENE_PRINCE_EVENT_STORY_DETAIL;
}

bool ScenarioLayer::isOpenAllChoices() const {
    return !isArchiveReading() || _story.choiceChangeableType != 1;
}

int ScenarioLayer::findAppliedPrinceChoice() {
    const MStoryText* line = currentLine();
    if (!line) return 0;
    auto rowOf = [line](std::int64_t cardId) {
        auto [it, end] = MStoryPrinceChoiceDao::selectAll();
        for (; it != end; ++it)
            if (it->second.cardId == cardId && it->second.textUnitId == line->unitId)
                return it->second.choicePrinceStoryId;
        return 0;
    };
    if (_choicePrinceCardId != 0) return rowOf(_choicePrinceCardId);
    if (_story.choiceReferUnitId != 0) {
        const std::int64_t account = PlatformUtils::getAccountId<long long>();
        auto [it, end] = TSelectedStoryPrinceChoiceDao::selectAll();
        for (; it != end; ++it) {
            const TSelectedStoryPrinceChoice& chosen = it->second;
            if (chosen.accountId != account || chosen.textUnitId != _story.choiceReferUnitId) continue;
            if (!MStoryPrinceChoiceDao::isById(chosen.choicePrinceStoryId)) return 0;
            return rowOf(MStoryPrinceChoiceDao::selectById(chosen.choicePrinceStoryId).cardId);
        }
        return 0;
    }
    if (isArchiveReading()) return 0;
    _configScenario->setSavedChoiceUnitId(line->unitId);
    return ScenarioPrinceChoice::loadPrinceChoiceId(line->unitId);
}

void ScenarioLayer::showPrinceChoicesPopup() {
    const MStoryText* line = currentLine();
    // One picker at a time: the choices guard does not cover this popup, and two pickers
    // would each confirm and load the next unit twice.
    if (!line || _princeChoice) return;
    _isTouchEnabled = false;
    _configScenario->choiceStoryId = _sceneParameter ? _sceneParameter->storyId : 0;
    _configScenario->choiceUserCardId = _sceneParameter ? _sceneParameter->userCardId : 0;
    const std::int64_t questId = _sceneParameter ? _sceneParameter->questId : 0;
    const bool onceChoice =
        questId >= 1 &&
        MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId).replayFlg == 0 &&
        _story.choiceChangeableType != 2;
    ScenarioPrinceChoice* picker = ScenarioPrinceChoice::createFromFile();
    if (!picker) {
        engine::log(engine::LogLevel::Error, "ScenarioLayer: the prince choice could not be read");
        choiceNotShown();
        return;
    }
    _princeChoice = picker;
    picker->setDispData(*line, isOpenAllChoices(), onceChoice);
    const std::int64_t unitId = line->unitId;
    picker->setCallbackOnConfirm([this, picker, unitId] {
        if (!isArchiveReading()) ScenarioPrinceChoice::savePrinceChoiceId(unitId);
        touchUpRightBtn(picker);
    });
    addChild(picker, kPopupZOrder - 2);
    updateBgmById(_reservedBgmId);
    _reservedBgmId.clear();
}

void ScenarioLayer::touchUpRightBtn(ScenarioPrinceChoice* popup) {
    const MStoryText* line = currentLine();
    if (!line || popup != _princeChoice) return;
    std::int64_t unit = _configScenario->choiceUnitId;
    ScenarioLayerResourcePreloader::getInstance()->clearReservePreloadUnit();
    _configScenario->choiceNumber = 1;
    _configScenario->setChoiceList();
    ConfigPrinceStory::getInstance()->clearStoryPrinceChoiceParam();
    const auto& choices = ConfigQuest::getInstance()->storyPrinceChoiceMap;
    auto chosen = choices.find(line->unitId);
    if (isReadOver() && chosen != choices.end()) {
        _choicePrinceCardId = MStoryPrinceChoiceDao::selectById(chosen->second).cardId;
        const std::size_t next = static_cast<std::size_t>(_groupStoryIndex) + 1;
        if (next < _groupStoryIds.size() && MStoryDao::selectById(_groupStoryIds[next]).storyType == 9) {
            ++_groupStoryIndex;
            const MStory& story = MStoryDao::selectById(_groupStoryIds[next]);
            unit = story.firstTextUnitId;
            _configScenario->choiceUnitId = unit;
            if (_sceneParameter) _sceneParameter->storyId = story.storyId;
        }
    }
    loadStoryTextMaster(
        unit,
        [this] {
            if (auto* confirm =
                    dynamic_cast<PelmoraPopupBase*>(getChildByName(ScenarioPrinceChoice::kConfirmPopupName)))
                confirm->close();
            setNodeVisible("_uiBaseNode", false);
            if (_princeChoice) {
                _princeChoice->removeFromParentAndCleanup(true);
                _princeChoice = nullptr;
            }
            _currentTextIndex = 0;
            // Taps come back with the first line's apply phase.
            if (!_storyTexts.empty()) showStoryTextLine(_storyTexts.front());
            setSkipButtonEnable(true);
            setUnDisplayButtonEnable(true);
        },
        false);
}

// The popup's log button stands where the reader's own one is: at the top over a still's balloon.
void ScenarioLayer::placeLogButton(ScenarioChoicesPopup* popup) {
    const MStoryText* line = currentLine();
    const bool top = StoryDesignVersionLogic::needToChangeStillDesign(_story.designVersion,
                                                                      line ? line->forceDesignVersion : 0) &&
                     _stillBalloon.get() && isShown(_stillBalloon.get());
    engine::Node* own = getObject(top ? "_topStoryLogButton" : "_storyLogButton");
    engine::Node* holder = popup->getObject("_logButtonNode");
    if (!own) return;
    if (holder && own->getParent() && holder->getParent())
        holder->setPosition(holder->getParent()->convertToNodeSpace(
            own->getParent()->convertToWorldSpace(own->getPosition())));
    engine::Node* menu = getObject("_menuBaseNode");
    const bool marked = menu && menu->getChildByName("_logButtonNode");
    popup->setNodeVisible("_topLogButton", top || marked);
    popup->setNodeVisible("_logButton", !top && !marked);
}

void ScenarioLayer::showChoicesPopup(ChoicePointFlg kind) {
    const MStoryText* line = currentLine();
    if (!line) return;
    auto* popup = dynamic_cast<ScenarioChoicesPopup*>(PartsBase::loadUI(kChoicesPopupLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ScenarioLayer: %s could not be read", kChoicesPopupLayout);
        choiceNotShown();
        return;
    }
    _configScenario->choiceStoryId = _sceneParameter ? _sceneParameter->storyId : 0;
    _configScenario->choiceUserCardId =
        kind == ChoicePointFlg::EVENT ? 0 : (_sceneParameter ? _sceneParameter->userCardId : 0);
    _configScenario->isReadBackEndFlg = _sceneParameter && _sceneParameter->isReadBack;
    _choicesPopup = popup;
    popup->setDispData(*line, false, kind, isReadOver());
    popup->setScenarioChoicesPopupDelegate(this);
    popup->setCallbackOnClickedLogButton([this](ScenarioChoicesPopup*) {
        sound("11001");
        openLog();
    });
    placeLogButton(popup);
    addChild(popup, kPopupZOrder - 2);
    updateBgmById(_reservedBgmId);
    _reservedBgmId.clear();
}

// A choice line holds the taps, auto play and skip off until its popup answers, so without the
// popup the reader could never be left, nor its check run again. Nothing is chosen for the
// player: the player is told, and the reading is left for home unreported, to be read again.
void ScenarioLayer::choiceNotShown() {
    showPartNotShown(
        [] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr)); },
        kStoryPartNotShownText);
}

bool ScenarioLayer::showDateSpotChoicesPopup() {
    auto* popup = dynamic_cast<ScenarioChoicesPopup*>(PartsBase::loadUI(kChoicesPopupLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ScenarioLayer: %s could not be read", kChoicesPopupLayout);
        _choicesPopup = nullptr;
        return false;
    }
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // No spot to offer would leave a popup without buttons: the date then starts at its own spot.
    if (!TAccountDateStatusDao::isById(account) ||
        TAccountDateStatusDao::selectById(account).dateSpotSelectList.empty()) {
        engine::log(engine::LogLevel::Info, "ScenarioLayer: no date spots to choose; the story ends");
        _choicesPopup = nullptr;
        return false;
    }
    _choicesPopup = popup;
    popup->setIsDateSpotMode(true);
    popup->setDispData(TAccountDateStatusDao::selectById(account).dateSpotSelectList);
    popup->setScenarioChoicesPopupDelegate(this);
    popup->setCallbackOnClickedDateSpotButton(
        [this](std::int64_t dateSpotId) { _selectedDateSpotId = dateSpotId; });
    popup->setCallbackOnClickedLogButton([this](ScenarioChoicesPopup*) {
        sound("11001");
        openLog();
    });
    // The spots' log button stands where the reader's own is; its looks stay as loaded.
    engine::Node* own = getObject("_storyLogButton");
    engine::Node* holder = popup->getObject("_logButtonNode");
    if (own && holder && own->getParent() && holder->getParent())
        holder->setPosition(holder->getParent()->convertToNodeSpace(
            own->getParent()->convertToWorldSpace(own->getPosition())));
    addChild(popup, kPopupZOrder - 2);
    return true;
}

void ScenarioLayer::touchUpRightBtn(ScenarioChoicesPopup* popup) {
    if (!popup || popup != _choicesPopup) return;
    goOnWithChoice();
}

void ScenarioLayer::goOnWithChoice() {
    // The story before a date ends with the spot's confirmation; the finish reply goes on.
    if (isBeforeDateStory()) {
        if (_isStoryFinishSent) return;
        _isStoryFinishSent = true;
        sendStoryFinish();
        return;
    }
    const MStoryText* line = currentLine();
    if (!line) return;
    const int n = _configScenario->choiceNumber;
    if (n < 1 || n > 3) return;
    _configScenario->setChoiceList();
    if (!_configScenario->isReadBackEndFlg)
        _configScenario->choicePopupNambers(line->changeTendValue[static_cast<std::size_t>(n - 1)],
                                            line->changeTendType[static_cast<std::size_t>(n - 1)]);
    ScenarioLayerResourcePreloader::getInstance()->clearReservePreloadUnit();
    const std::int64_t next = line->choiceNextUnitId[static_cast<std::size_t>(n - 1)];
    loadStoryTextMaster(
        next,
        [this] {
            _currentTextIndex = 0;
            if (_choicesPopup) {
                _choicesPopup->removeFromParentAndCleanup(true);
                _choicesPopup = nullptr;
            }
            showStoryTextLine(_storyTexts.front());
            _isTouchEnabled = true;
            setSkipButtonEnable(true);
            setUnDisplayButtonEnable(true);
        },
        false);
}

namespace {

// Off the screen at once, gone at the end of the frame: the callback running in it ends first.
void removeLater(engine::Node* node) {
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

} // namespace

void ScenarioLayer::showEscortEventClearPopup() {
    auto* popup = dynamic_cast<EscortEventClearPopup*>(PartsBase::loadUI(EscortEventClearPopup::kLayout));
    if (!popup || !getParent()) {
        // Without the popup the reader would stay on the still: the result steps go on.
        engine::log(engine::LogLevel::Error, "ScenarioLayer: %s does not load; the result steps go on",
                    EscortEventClearPopup::kLayout);
        QuestResultSequenceManager::getInstance()->resumeSequence(this);
        return;
    }
    popup->setDispData(_eventStillId);
    popup->setName(EscortEventClearPopup::kName);
    EscortEventClearPopup* held = popup; // its callbacks live in it
    // The popup takes the other button while it closes: only its first answer counts, or the
    // story would go on twice.
    auto answered = std::make_shared<bool>(false);
    popup->setCallbackOnClose([this, held, answered] {
        if (*answered) return;
        *answered = true;
        _isTouchEnabled = true;
        _isEscortClearPending = true; // the next tap opens it again
        held->setAnimCallback([held](const char*) { removeLater(held); });
    });
    popup->setCallbackOnNext([this, held, answered] {
        if (*answered) return;
        *answered = true;
        held->setAnimCallback([this, held](const char*) {
            auto toNextScene = [this] { changeScene(_sceneParameter ? _sceneParameter->nextSceneType : 0); };
            const int status = ConfigQuest::getInstance()->getUpdateEscortStatus();
            ScenarioLayer* reader = this;
            removeLater(held);
            const bool shown = status == 1   ? reader->showEscortEventAllClearPopup(toNextScene)
                               : status == 0 ? reader->showEscortEventSelectPrincePopup(toNextScene)
                                             : false;
            // Any other status (or a follow-up popup that does not load) would leave the reader
            // on the still with taps off: the quest's result steps go on instead.
            if (!shown) QuestResultSequenceManager::getInstance()->resumeSequence(this);
        });
    });
    ConfigEvent::getInstance()->setEventCardId(0);
    getParent()->addChild(popup, kPopupZOrder);
}

bool ScenarioLayer::showEscortEventSelectPrincePopup(std::function<void()> action) {
    return showEscortFollowUpPopup("ccbi/parts/event/escort/EscortEventSelectPrincePopup", std::move(action));
}

bool ScenarioLayer::showEscortEventAllClearPopup(std::function<void()> action) {
    return showEscortFollowUpPopup("ccbi/parts/event/escort/EscortEventAllClearPopup", std::move(action));
}

// Any button of the popup runs the action, once; false when the layout cannot be read.
bool ScenarioLayer::showEscortFollowUpPopup(const char* layout, std::function<void()> action) {
    auto* next = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
    if (!next) return false;
    auto done = std::make_shared<bool>(false);
    next->setCallbackOnClickBtn([action, done](PartsBase*, engine::Ref*, unsigned int) {
        if (*done) return;
        *done = true;
        sound("11001");
        if (action) action();
    });
    addChild(next, kPopupZOrder);
    return true;
}
