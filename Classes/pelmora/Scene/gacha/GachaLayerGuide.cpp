// The gacha top's guides: the introduction of each tab and the beginner lessons whose
// steps take place here (their lines, arrows to the friend-point tab and to a cell's draw
// button, and the lesson's distributed items).
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/LessonLines.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/base/Log.h"

namespace {

// Picks and runs the guide shown once a tab's list is built. chooseGuide puts a beginner lesson
// first and turns to the tab's introduction only when no lesson claims the tab. A lesson advances
// in a loop: setupBeginnerLesson looks up the current step and shows its lines, arrow or items,
// and sendLessonStep reports the step. The action held in _afterLessonReply then starts the next
// step. Introductions run apart from this loop, through one overlay whose end sends the finish
// request. The lesson position lives in the shared BeginnerLessonInfoRepository, so it is not tied
// to this layer's own fields.
constexpr const char* kLessonSceneName = "SCENE_GACHA_TOP";
constexpr int kFriendLesson = 5; // from the prince tab to a friend-point cell's ten-draw
constexpr int kPrinceLesson = 6; // a prince cell's draw button
constexpr int kPrinceTab = 0;
constexpr int kFriendTab = 3;
constexpr const char* kGuideArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";

BeginnerLessonInfoRepository* lessons() {
    return BeginnerLessonInfoRepository::getInstance();
}

void playConfirm() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}

} // namespace

// The result is an introduction number, not a tab index: tab 1 gives 3 and tab 3 gives 1, so the
// two must not be swapped. Tab 2 and any value outside the four tabs give -1, which chooseGuide
// takes as "no introduction".
int GachaLayer::sectionOptionOf(int mode) {
    switch (mode) {
    case 0:
        return 0;
    case 1:
        return 3;
    case 3:
        return 1;
    default:
        return -1;
    }
}

void GachaLayer::chooseGuide() {
    if (nowGuidingTargetLesson()) {
        setupBeginnerLesson();
        return;
    }
    // Reached with a friend-tab lesson only while the guiding flag is off, since
    // nowGuidingTargetLesson has already accepted that lesson on that tab when it is on. Setting
    // the flag here makes the next list build take the first branch instead.
    if (reachedTargetLessonByOneself()) {
        BeginnerLessonInfoRepository* lesson = lessons();
        lesson->setNowGuidingFlg(true);
        // A player who has barely begun the lesson skips the steps that led to this tab. The first
        // entry flagged for all cases decides: if its seq is 5, the guided seq becomes 4, so the
        // steps before the entry count as done. With no flagged entry the seq stays as it was, and
        // a player already past 1 keeps their place.
        if (lesson->getGuidedSeq() <= 1) {
            for (const auto& entry : lesson->getLessonGuideInfoList()) {
                if (!entry.dispAllCaseFlag) continue;
                lesson->setGuidedSeq(entry.seq - 1);
                break;
            }
        }
        setupBeginnerLesson();
        return;
    }
    const int option = sectionOptionOf(_gachaMode);
    if (option < 0) return;
    const int sceneType = currentPelmoraSceneType();
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (!state->checkShowSectionTutorial(sceneType, option)) return;
    // Set for both ways below, so the introduction counts as running even while its start request
    // is still under way.
    _isSectionTutorial = true;
    if (state->notStartedSectionTutorial(sceneType, option))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(sceneType, this, option);
    else
        setSectionTutorialParts(0);
}

bool GachaLayer::nowGuidingTargetLesson() const {
    const BeginnerLessonInfoRepository* lesson = lessons();
    if (!lesson->getNowGuidingFlg()) return false;
    switch (static_cast<int>(lesson->getBeginnerLessonId())) {
    case kFriendLesson:
        // The friend lesson uses the prince tab only for its opening steps. At seq 3 the prince
        // tab is still guided; at seq 4 it is not, and chooseGuide goes on to that tab's
        // introduction. The friend tab is guided at every seq.
        if (_gachaMode == kPrinceTab) return lesson->getGuidedSeq() <= 3;
        return _gachaMode == kFriendTab;
    case kPrinceLesson:
        return _gachaMode == kPrinceTab;
    default:
        return false;
    }
}

bool GachaLayer::reachedTargetLessonByOneself() const {
    const BeginnerLessonInfoRepository* lesson = lessons();
    return lesson->hasAllCaseDispGuide() &&
           static_cast<int>(lesson->getBeginnerLessonId()) == kFriendLesson && _gachaMode == kFriendTab;
}

void GachaLayer::setSectionTutorialParts(float) {
    const int sceneType = currentPelmoraSceneType();
    // The clamp turns the event tab's -1 into 0. chooseGuide has already left for that tab, so it
    // matters only when this is entered another way.
    const int option = std::max(sectionOptionOf(_gachaMode), 0);
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "GachaLayer: the tutorial overlay cannot be read");
        // Without an overlay there is nothing to finish, so the introduction no longer counts as
        // running. This differs from the initial error below, which leaves the flag set.
        _isSectionTutorial = false;
        return;
    }
    parts->setWindowVisible(false);
    parts->setTag(kTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kGuideZOrder);
    // An introduction that cannot start goes; no finish follows, so the tabs stay locked for
    // this visit, while the caption's back and the back key still leave.
    parts->setCallbackSectionInitialError([](TutorialMessageParts* shown) { shown->removeFromParent(); });
    // The scene type and option are captured by value, so the finish is reported for the
    // introduction that was started, whatever _gachaMode holds by then. Both callbacks are set
    // before initializeSectionParts, so one fired during that call still finds its handler.
    parts->setCallbackMessageFinish([this, sceneType, option](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(sceneType, this, option);
    });
    parts->initializeSectionParts(this, sceneType, option, 0);
}

// Made with the screen.
ConfigBeginnerLesson* GachaLayer::beginnerLesson() {
    return _beginnerLesson.get();
}

void GachaLayer::sendLessonStep(std::function<void()> after) {
    // The next step goes out on the same request object: it waits for this reply, or its
    // record would be refused as a second send.
    _afterLessonReply = std::move(after);
    ConfigBeginnerLesson* config = beginnerLesson();
    // A step that cannot be sent brings no reply to wait for, so the held action runs at once and
    // the lesson does not stall. A null action is allowed and simply does nothing.
    if (!config ||
        !config->sendToGuideSeqApi(lessons()->getBeginnerLessonId(), lessons()->getGuidedSeq(), false))
        runAfterLessonReply();
}

void GachaLayer::runAfterLessonReply() {
    if (!_afterLessonReply) return;
    // The action is taken out and the member emptied before it runs, because the action may itself
    // reach sendLessonStep and store the next one. Emptying the member afterwards would wipe that
    // new action and stop the lesson.
    std::function<void()> action = std::move(_afterLessonReply);
    _afterLessonReply = nullptr;
    action();
}

void GachaLayer::setupBeginnerLesson() {
    // Uses up the mark left by onDistributionReply. Two entries follow that reply, the rebuilt
    // list's and the popup's close; the first one stops here and the second carries the lesson on.
    // Without the mark, a list arriving under the open popup would start the next step behind it.
    if (_isDistributionShown) {
        _isDistributionShown = false;
        return;
    }
    // Lines and arrow overlays share this tag, so clearing it leaves no overlay of the step
    // before.
    if (getChildByTag(kLessonTag)) removeChildByTag(kLessonTag);
    BeginnerLessonInfoRepository* lesson = lessons();
    const BeginnerLessonInfoRepository::LessonGuideInformation step =
        lesson->findNowTargetGuideInfo(kLessonSceneName, false);
    // A seq of 0 stands for no step to show here. The old overlay is already gone by then.
    if (step.seq == 0) return;
    const int lessonId = static_cast<int>(lesson->getBeginnerLessonId());

    switch (step.guideType) {
    case BeginnerLessonInfoRepository::kGuideTypeText:
        if (step.guideParam == 0) return;
        // Locks the friend cell's buttons while these lines are read. showDistributionPopup gives
        // them back, either when its popup closes or when the popup cannot be made.
        if (lesson->getGuidedSeq() == 6) setAllButtonEnabled(false);
        if (!_storyTextLoader) _storyTextLoader = MStoryTextLoader::create();
        if (!_storyTextLoader) return;
        // The lines are copied into a member so that they remain after the loader's callback
        // returns. Once they are read, the step is reported and its reply leads back into
        // setupBeginnerLesson, which is how consecutive steps follow one another.
        _storyTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& lines) {
            _lessonTexts = lines;
            lessonlines::showHeld(this, this, kLessonTag, kGuideZOrder, _lessonTexts,
                                  [this] { sendLessonStep([this] { setupBeginnerLesson(); }); });
        });
        _storyTextLoader->loadTextUnit(step.guideParam);
        return;
    case BeginnerLessonInfoRepository::kGuideTypeArrow:
        if (lessonId == kFriendLesson && _gachaMode == kPrinceTab) {
            if (engine::Node* tab = getObject("btn_friend"); tab && tab->getParent()) {
                const engine::Vec2 at = tab->getParent()->convertToWorldSpace(tab->getPosition());
                const engine::Size size = tab->getContentSize();
                // The button's position is taken as the middle of its lower edge: at (300, 40)
                // with a size of 120 by 60, the rectangle starts at (240, 40).
                setGuideArrow(this, engine::Rect(at.x - size.width * 0.5f, at.y, size.width, size.height),
                              180);
            }
        } else if (lessonId == kFriendLesson && _gachaMode == kFriendTab && lesson->getGuidedSeq() > 5 &&
                   !_lists[kFriendTab].cellMap.empty()) {
            const TabList& list = _lists[kFriendTab];
            const long last = static_cast<long>(listOf(kFriendTab).size()) - 1;
            // Aims at the last gacha of the list. With three entries that is index 2; if no part
            // exists for it, or the list is empty and last is -1, index 0 is used.
            const long target = list.cellMap.count(last) ? last : 0;
            if (list.tableView) {
                engine::Vec2 offset = list.tableView->getContentOffset();
                // Moves the list by the height of the cells above the target, without animation.
                // Cells of 200 and 300 before target 2 raise the offset by 500.
                offset.y += cellHeightsBefore(kFriendTab, target);
                list.tableView->setContentOffset(offset, false);
            }
            auto* cell = dynamic_cast<GachaFriendNormal*>(getCellPart(kFriendTab, target));
            engine::Node* button = cell ? cell->getObject("btn_sequence") : nullptr;
            if (button) {
                if (engine::Node* arrow = PartsBase::loadUI(kGuideArrowLayout)) {
                    // Top centre in the button's own coordinates, so a 100 by 40 button puts it at
                    // (50, 40). As a child of the button, the arrow moves with the cell when the
                    // list scrolls.
                    arrow->setPosition(button->getContentSize().width * 0.5f,
                                       button->getContentSize().height);
                    button->addChild(arrow);
                }
            }
        } else if (lessonId == kPrinceLesson && !_lists[kPrinceTab].cellMap.empty()) {
            const TabList& list = _lists[kPrinceTab];
            const long last = static_cast<long>(listOf(kPrinceTab).size()) - 1;
            const long target = list.cellMap.count(last) ? last : 0;
            if (auto* cell = dynamic_cast<GachaPrinceNormal*>(getCellPart(kPrinceTab, target))) {
                cell->setDispArrowFlg(true);
                cell->setupGuideArrow();
                if (list.tableView) {
                    engine::Vec2 offset = list.tableView->getContentOffset();
                    offset.y += cellHeightsBefore(kPrinceTab, target);
                    list.tableView->setContentOffset(offset, false);
                }
            }
        }
        // Reported even when no arrow found its place. No action follows, because going straight
        // back into setupBeginnerLesson would remove the arrow just shown.
        sendLessonStep(nullptr);
        return;
    case BeginnerLessonInfoRepository::kGuideTypeDistribution:
        if (lesson->getGuidedSeq() <= 5) return;
        // A nonzero status means the items were granted before, so only the "received" popup
        // appears and no request is sent.
        if (lesson->getItemGrantStatus() != 0) {
            showDistributionPopup(true);
        } else if (ConfigBeginnerLesson* config = beginnerLesson()) {
            config->sendToDistributionApi(lessonId, lesson->getGuidedSeq(), false);
        }
        return;
    default:
        return;
    }
}

void GachaLayer::setGuideArrow(engine::Node* parent, const engine::Rect& rect, int direction) {
    if (!parent) return;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "GachaLayer: the lesson overlay cannot be read");
        return;
    }
    parts->initializeParts(0);
    // A step without lines counts as read on the next frame, which would take the arrow away
    // before the player saw it: the arrow stays until the lesson's next entry removes it.
    parts->keepEmptyStepForArrow();
    parts->setTag(kLessonTag);
    parts->setWindowVisible(false);
    parent->addChild(parts, kGuideZOrder);
    parts->setCallbackMessageFinish([](TutorialMessageParts* shown) { shown->removeFromParent(); });
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(rect, direction, 0);
    parts->setTouchEnableArea(
        engine::Rect(getPosition().x, getPosition().y, getContentSize().width, getContentSize().height),
        true);
}

// Acts on the friend list's first cell only. _isButtonEnabled changes together with that cell;
// with an empty list or a part of another class, both keep their state.
void GachaLayer::setAllButtonEnabled(bool enabled) {
    if (_lists[kFriendTab].cellMap.empty()) return;
    auto* cell = dynamic_cast<GachaFriendNormal*>(getCellPart(kFriendTab, 0));
    if (!cell) return;
    cell->setEnableBtn(enabled);
    _isButtonEnabled = enabled;
}

void GachaLayer::showDistributionPopup(bool received) {
    PelmoraSingleButtonPopupBase* popup = nullptr;
    if (received) {
        popup = DistributionReceivedPopup::createPopup();
        if (popup) popup->setName("beginnerDistributionReceived");
    } else if (DistributionPopup* items = DistributionPopup::createPopup()) {
        items->setName("beginnerDistribution");
        items->setupPopup();
        popup = items;
    }
    if (!popup) {
        engine::log(engine::LogLevel::Error, "GachaLayer: the lesson's item popup cannot be read");
        // With no popup there will be no close callback, so the buttons locked for the lesson are
        // given back here.
        setAllButtonEnabled(true);
        return;
    }
    popup->setCallbackOnButton([popup] {
        playConfirm();
        popup->close();
    });
    // Closing is what resumes the lesson: the buttons return first, then the next step is looked
    // up, which may lock them again.
    popup->setCallbackOnClose(engine::CallFunc::create([this] {
        setAllButtonEnabled(true);
        setupBeginnerLesson();
    }));
    addChild(popup, kPopupZOrder);
    if (!popup->isOpen()) popup->open();
}

void GachaLayer::onDistributionReply() {
    BeginnerLessonInfoRepository* lesson = lessons();
    // Guards the front() below: an empty list credits nothing and shows no popup.
    if (!lesson->hasDistributionInfoList()) return;
    const auto items = lesson->getDistributionInfoList();
    TAccount account = TMyAccountDao::selectMyTAccount();
    // The first item's count is added to the stored account: 1000 free points and a count of 200
    // are saved as 1200. This is done before the popup and the new list request.
    saturate::addTo(account.freeGachaPoint, items.front().count);
    TAccountDao::updateEntity(account);
    showDistributionPopup(false);
    // Must be set before the rebuilt list reaches setupBeginnerLesson, hence ahead of sendListAll.
    _isDistributionShown = true;
    sendListAll();
}
