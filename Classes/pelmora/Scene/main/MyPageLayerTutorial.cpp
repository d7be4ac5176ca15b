// The home screen's section tutorials and beginner-lesson guides.
#include <climits>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRightButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/scene/Director.h"

namespace {
// The home screen is the running screen of its own tutorials.
constexpr int kHomeScene = SCENE_TOP_PAGE;
// Both overlays that carry the section tutorials use this order: those from sectionOverlay and the
// untagged ones from arrowOverlay.
constexpr int kSectionOverlayZ = INT_MAX - 1; // one below the notice board
constexpr int kLessonArrowZ = INT_MAX - 1;
// Below the arrow overlay, so a lesson arrow is drawn over a lesson's story text if both are up.
constexpr int kLessonStoryZ = INT_MAX - 4;
constexpr int kSectionTag = TutorialMessageParts::kSectionTutorialTag;
constexpr int kLessonTag = 102;
constexpr int kMissionPassTutorialId = 161;

ConfigTutorialState* state() {
    return ConfigTutorialState::getInstance();
}
bool finished(int scene, int option) {
    return state()->isSectionTutorialFinished(scene, option);
}
} // namespace

// ---- section tutorials

bool MyPageLayer::checkSectionTutorial() {
    // The welcome-party tutorial is not under way.
    const bool partyIdle =
        state()->notStartedSectionTutorial(SCENE_PARTY_ANIM, 0) || finished(SCENE_PARTY_ANIM, 0);
    // The tutorials are taken in a fixed order and only the first unfinished one is handled: the
    // lesson-top tutorial, then option 0 of the home, then option 3. True means that a branch was
    // picked which goes on by itself. False comes only from the memory-piece guide at the end,
    // when it has nothing to show.
    if (!finished(SCENE_BEGINNER_LESSON_TOP, 0)) {
        lessonArrowPending = false;
        // Only the start is sent in this pass. No overlay is built, as the message belongs to a
        // tutorial that is already started.
        if (state()->notStartedSectionTutorial(SCENE_BEGINNER_LESSON_TOP, 0)) {
            ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_BEGINNER_LESSON_TOP, this,
                                                                           0);
            return true;
        }
        // The memory-piece guide goes first. When it has nothing to show or gets no overlay it
        // returns false, and the lesson message takes its place.
        if (partyIdle) {
            if (!setupSectionTutorialMemopiMode()) setupSectionTutorialParts();
            return true;
        }
        setupSectionTutorialGoToParty();
        return true;
    }
    // Option 0 of the home has no message here. It is just sent as finished, which opens the way
    // to option 3.
    if (!finished(kHomeScene, 0)) {
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(kHomeScene, this, 0);
        return true;
    }
    // With option 3 finished, the party pointer and the memory-piece guide are what is left to
    // show.
    if (finished(kHomeScene, 3)) {
        if (partyIdle) return setupSectionTutorialMemopiMode();
        lessonArrowPending = false;
        setupSectionTutorialGoToParty();
        return true;
    }
    setupSectionTutorialMissionPass();
    return true;
}

namespace {
// The section overlay of the home screen; the initial error removes it and lets the
// entry steps go on, so a tutorial that cannot start never holds the screen.
TutorialMessageParts* sectionOverlay(MyPageLayer* layer, std::function<void()> goOn, bool reuse) {
    // dynamic_cast gives null both when there is no child with the tag and when that child is of
    // another type, so either case falls through to a new overlay.
    TutorialMessageParts* parts =
        reuse ? dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(kSectionTag)) : nullptr;
    if (!parts) {
        parts = TutorialMessageParts::createMsgParts();
        if (!parts) return nullptr;
        layer->addChild(parts, kSectionOverlayZ);
    }
    // These settings are made on a reused overlay as well, so that its error callback runs the
    // goOn of the present caller and not that of an earlier one.
    parts->setWindowVisible(false);
    parts->setTag(kSectionTag);
    parts->setWaitManager(layer);
    // goOn is captured by copy, because the overlay keeps this callback after the function has
    // returned.
    parts->setCallbackSectionInitialError([goOn](TutorialMessageParts* p) {
        p->removeFromParent();
        goOn();
    });
    return parts;
}

// An overlay for arrows only: the tag-101 one when there is one, else a new untagged one.
TutorialMessageParts* arrowOverlay(MyPageLayer* layer) {
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(kSectionTag))) return parts;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (parts) layer->addChild(parts, kSectionOverlayZ);
    return parts;
}
} // namespace

// Shows the lesson-top message over the home. The end of the message only sends the finish; the
// entry steps are not resumed from here unless the overlay cannot be made or reports its initial
// error.
void MyPageLayer::setupSectionTutorialParts() {
    TutorialMessageParts* parts = sectionOverlay(
        this, [this] { executeNextAsyncFunction(); }, false);
    if (!parts) {
        executeNextAsyncFunction();
        return;
    }
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        sectionTutorialMessageShowing = false;
        // Set before the finish is sent, so that onSectionTutorialFinished ends with the arrow on
        // the mission button and not the one on the quest button.
        lessonArrowPending = true;
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_BEGINNER_LESSON_TOP, this, 0);
    });
    parts->initializeSectionParts(this, SCENE_BEGINNER_LESSON_TOP, 0, 0);
    sectionTutorialMessageShowing = true;
}

// Points to the party button in three stages: the message, the opening of the left column, then
// the arrow. No finish is sent for home option 1, so the pointer comes back on later checks while
// the party tutorial is under way.
void MyPageLayer::setupSectionTutorialGoToParty() {
    TutorialMessageParts* parts = sectionOverlay(
        this, [this] { executeNextAsyncFunction(); }, false);
    if (!parts) {
        executeNextAsyncFunction();
        return;
    }
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        // The animation calls back later, when the layer may have dropped the overlay already. The
        // reference held by the callback keeps it alive until then.
        engine::RefPtr<TutorialMessageParts> overlay(p);
        // The callback is registered before the opening is started below; the other way round, a
        // quick end could be missed. A missing uiManager also counts as not opening.
        const bool opening = uiManager && uiManager->setAnimCallbackLeftTab([this, overlay](const char*) {
            if (uiManager) uiManager->setTutorialArrowPartyButton(overlay.get());
            lessonArrowPending = true;
            executeNextAsyncFunction();
        });
        // Without a left column nothing opens to call back, and the overlay takes every touch
        // outside the arrow's button: the home would stay locked after the message. No arrow
        // then: the overlay lets every touch through, and the entry goes on at once.
        if (!opening) {
            p->initializeArrowMode();
            lessonArrowPending = true;
            executeNextAsyncFunction();
            return;
        }
        // No null test is needed here, since opening can be true only when uiManager exists.
        uiManager->setAnimationbackLeftTab(MyPageLeftButtons::Open);
    });
    parts->initializeSectionParts(this, kHomeScene, 1, 0);
}

// Returns false when the guide is done, when the player holds no piece, or when no overlay could
// be made, so that checkSectionTutorial can choose another step.
bool MyPageLayer::setupSectionTutorialMemopiMode() {
    if (finished(kHomeScene, 2)) return false;
    bool hasPiece = false;
    for (auto [it, end] = TUserMemoryPieceDao::selectAll(); it != end && !hasPiece; ++it)
        hasPiece = MemopiLogic::isPiece(it->second);
    if (!hasPiece) return false;
    TutorialMessageParts* parts = sectionOverlay(
        this, [this] { executeNextAsyncFunction(); }, false);
    // Unlike in the other section setups, the entry steps are not resumed here. The caller sees
    // false and goes on itself; resuming here too would run a step twice.
    if (!parts) return false;
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        // Without the memory-mode button the overlay would let no touch through and nothing
        // would go on: the home would stay locked. The guide then waits for no button, and it
        // is shown again on a later visit.
        MyPageRightButtons* right = uiManager ? uiManager->rightButtons() : nullptr;
        // An empty rectangle stands for a missing manager or column, so the single size test below
        // covers those cases together with a button that has no area.
        const engine::Rect button = right ? right->getMemoryModeButtonRect() : engine::Rect();
        if (button.size.width <= 0 || button.size.height <= 0) {
            p->initializeArrowMode();
            executeNextAsyncFunction();
            return;
        }
        uiManager->setTutorialArrowMemoryModeButton(p);
        // Only the memory-mode button goes on from here.
        memopiModePending = true;
        memoryModeButtonArmed = true;
    });
    parts->initializeSectionParts(this, kHomeScene, 2, 0);
    return true;
}

// This can follow straight on the lesson-top message, whose overlay may still be a child with the
// same tag. It therefore asks for reuse, and no second overlay is stacked on the first.
void MyPageLayer::setupSectionTutorialMissionPass() {
    TutorialMessageParts* parts = sectionOverlay(
        this, [this] { executeNextAsyncFunction(); }, true);
    if (!parts) {
        executeNextAsyncFunction();
        return;
    }
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        sectionTutorialMessageShowing = false;
        lessonArrowPending = true;
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(kHomeScene, this, 3);
    });
    // The message is chosen by tutorial id, while its finish is recorded as option 3 of the home.
    // The two have to be kept in step by hand.
    parts->initializeSectionParts(this, kMissionPassTutorialId);
    // Must be set before the arrow call below. arrowOverlay finds this same overlay by its tag,
    // and without the mark it would be switched to arrow mode while its message is still up.
    sectionTutorialMessageShowing = true;
    setupLessonSectionTutorialDoubleArrow();
}

void MyPageLayer::setupLessonSectionTutorialDoubleArrow() {
    TutorialMessageParts* parts = arrowOverlay(this);
    // While a section message is showing, the overlay keeps its message mode and only the button's
    // arrow is added.
    if (parts && !sectionTutorialMessageShowing) parts->initializeArrowMode();
    if (uiManager) uiManager->setTutorialArrowMissionButton();
}

void MyPageLayer::setupSectionTutorialDoubleArrow() {
    TutorialMessageParts* parts = arrowOverlay(this);
    if (!parts) return;
    parts->initializeArrowMode();
    parts->setWaitManager(this);
    // Once the world-map tutorial is finished no quest arrow is needed. The overlay goes too,
    // including a tagged one left over from an earlier message.
    if (finished(SCENE_QUEST_WORLDMAP, 0)) {
        parts->removeFromParent();
        return;
    }
    const engine::Rect quest = getMenuRect("btn_quest");
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(quest, 0, 0);
}

// Takes the chain one step further on each call. If each finish sent leads back here, a player
// coming from the lesson-top message gets option 0 sent first, then the mission message, and on
// the third call the next entry step with the mission arrow.
void MyPageLayer::onSectionTutorialFinished() {
    if (!finished(kHomeScene, 0)) {
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(kHomeScene, this, 0);
    } else if (!finished(kHomeScene, 3)) {
        setupSectionTutorialMissionPass();
    } else if (memopiModePending) {
        // Set by setupSectionTutorialMemopiMode once its arrow is on the button. The home is being
        // left, so no further entry step is started.
        moveToMemopiMode();
    } else {
        executeNextAsyncFunction();
        if (lessonArrowPending)
            setupLessonSectionTutorialDoubleArrow();
        else
            setupSectionTutorialDoubleArrow();
    }
}

// ---- beginner-lesson guides

bool MyPageLayer::showBeginnerLessonGuide() {
    BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
    // The paths that end in true also unlock the UI. On false nothing is shown and the lock is
    // left as it was, for the caller to deal with.
    if (!repository->getNowGuidingFlg()) return false;
    const int lessonId = repository->getBeginnerLessonId();
    if (!checkNeedStoryOrArrowByTutorialId(lessonId)) return false;
    // Removed before the next target is looked up, so the old overlay is gone even when no guide
    // is left to show.
    if (auto* old = dynamic_cast<TutorialMessageParts*>(getChildByTag(kLessonTag))) old->removeFromParent();
    const auto guide = repository->findNowTargetGuideInfo("SCENE_TOP_PAGE", false);
    if (guide.isEmpty()) return false;
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeText) {
        guideFunctionStory(guide.guideParam, lessonId);
        unlockUI();
        return true;
    }
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeArrow) {
        // True comes back only for the present-button step of lesson 5, which leaves no overlay to
        // wait for. The next guide is therefore looked up within the same call.
        if (guideFunctionArrow(guide.guideParam, lessonId, repository)) return showBeginnerLessonGuide();
        unlockUI();
        return true;
    }
    // A guide of another type draws nothing but still counts as handled, and the screen must not
    // stay locked for it.
    unlockUI();
    return true;
}

void MyPageLayer::guideFunctionStory(std::int64_t storyUnitId, int lessonId) {
    if (storyUnitId == 0) return;
    if (!storyTextLoader) {
        // One loader serves all story guides of this layer. It is retained by hand because its
        // answer can come after this method has returned.
        storyTextLoader = MStoryTextLoader::create();
        if (!storyTextLoader) return;
        storyTextLoader->retain();
    }
    // The lines are queued and used up one at a time. With three lines, the first is shown on
    // loading, the first two finishes show the second and third, and the third finish finds the
    // queue empty and reports the step.
    storyTextLoader->setCallbackOnComplete([this, lessonId](const std::vector<MStoryText>& lines) {
        guideStoryTexts.assign(lines.begin(), lines.end());
        if (guideStoryTexts.empty()) return;
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->setupMsgPartsForBeginnerLesson(guideStoryTexts.front(), this, kLessonTag);
        addChild(parts, kLessonStoryZ);
        guideStoryTexts.pop_front();
        parts->setCallbackMessageFinish([this, lessonId](TutorialMessageParts* p) {
            if (guideStoryTexts.empty()) {
                BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
                if (beginnerLessonRequest)
                    beginnerLessonRequest->sendToGuideSeqApi(repository->getBeginnerLessonId(),
                                                             repository->getGuidedSeq(), false);
                showBeginnerLessonGuide();
                return;
            }
            p->setMessageWindow(guideStoryTexts.front());
            // Removed only after the window has been given the line, since front() is a reference
            // into the queue and would dangle after the pop.
            guideStoryTexts.pop_front();
            if (lessonId == 5 && uiManager) uiManager->deleteTutorialArrowPresentButton();
        });
    });
    storyTextLoader->loadTextUnit(storyUnitId);
}

// Returns true only when the step is complete without waiting. A missing overlay gives false as
// well, so the caller unlocks the UI and does not look up the same guide again.
bool MyPageLayer::guideFunctionArrow(std::int64_t, int lessonId, BeginnerLessonInfoRepository* repository) {
    if (uiManager) uiManager->deleteTutorialArrowPresentButton();
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return false;
    parts->initializeParts(0);
    parts->setTag(kLessonTag);
    addChild(parts, kLessonArrowZ);
    parts->setWindowVisible(false);

    engine::Rect target;
    int rotation = 0;
    switch (lessonId) {
    case 1:
    case 9:
        target = getMenuRect("btn_quest");
        break;
    case 3:
        if (uiManager) target = uiManager->getButtonRectPrinceStoryButton();
        rotation = -90;
        break;
    case 4:
        target = getMenuRect("btn_prince");
        break;
    case 5:
        if (repository->getGuidedSeq() == 1) {
            // The present button's own arrow, and the next guide step at once.
            parts->removeFromParent();
            if (uiManager) uiManager->createTutorialArrowPresentButton();
            return true;
        }
        // Reached for lesson 5 at any guide step but 1, which has returned above.
        target = getMenuRect("btn_gacha");
        break;
    case 7:
        target = getMenuButtonRect();
        rotation = 180;
        break;
    default:
        break;
    }
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(target, rotation, 0);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The touch area spans the whole window and is not limited to the arrow's target.
    parts->setTouchEnableArea(engine::Rect(0, 0, win.width, win.height), true);
    // An arrow step is reported as soon as the arrow is up, whereas a story step is reported only
    // after its last line.
    if (beginnerLessonRequest)
        beginnerLessonRequest->sendToGuideSeqApi(repository->getBeginnerLessonId(),
                                                 repository->getGuidedSeq(), false);
    playPrinceVoice();
    openTopButtons();
    return false;
}
