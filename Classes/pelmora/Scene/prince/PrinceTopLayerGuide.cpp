// The prince menu's guides: the first-run tutorial's arrow, the menu's four one-time
// introductions and the beginner lessons that point at one of its buttons.
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceTopLayer.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"
#include "Classes/pelmora/tutorial/LessonLines.h"
#include "Classes/pelmora/tutorial/SectionOverlay.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

// These are the two first-run steps that get an arrow on this menu. At any other index
// setTutorialParts leaves its overlay without an arrow and wires no button.
constexpr int kTutorialIndexDeck = 14;
constexpr int kTutorialIndexTraining = 21;
constexpr const char* kLessonSceneName = "SCENE_PRINCE_TOP";
constexpr const char* kLessonThreeNextScene = "SCENE_QUEST_WORLDMAP";

// Disables the event dispatcher as a whole, not just this layer's listeners, so call it only when
// the screen is on its way out.
void switchInputOff() {
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
}

} // namespace

// Gives the node's rectangle in world space, or an empty one for a null or parentless node. The
// size is the plain content size, so a scale on the node or its parents is not counted in width
// and height.
engine::Rect PrinceTopLayer::worldRectOf(engine::Node* node) const {
    if (!node || !node->getParent()) return engine::Rect();
    // A position is in the parent's space, so the parent converts it. Taking off the anchor first
    // gives the lower left corner: position (100, 50) with anchor offset (40, 20) becomes (60, 30)
    // before the conversion.
    const engine::Vec2 origin =
        node->getParent()->convertToWorldSpace(node->getPosition() - node->getAnchorPointInPoints());
    return engine::Rect(origin.x, origin.y, node->getContentSize().width, node->getContentSize().height);
}

void PrinceTopLayer::setTutorialParts() {
    setGrayOutDisenableBtn();
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "PrinceTopLayer: the tutorial overlay cannot be read");
        return;
    }
    parts->initializeParts(0);
    parts->setWaitManager(this);
    addChild(parts, kGuideZOrder);
    // Only the arrow is wanted here, so the message window stays hidden.
    parts->setWindowVisible(false);

    const int step = ConfigTutorialInfo::getInstance()->getTutorialIndex();
    if (step != kTutorialIndexDeck && step != kTutorialIndexTraining) return;
    // The step's button leads on; so does the error when the button is not there.
    auto next = [this, step] {
        playSound("11001");
        switchInputOff();
        // The step was captured by value, so the branch taken is that of the moment the guide was
        // built, even if the tutorial index moves on before the press.
        if (step == kTutorialIndexDeck) {
            leaveTo([] { changeSceneNow(SCENE_DECK_TOP, new DeckTopLayerParameter(0, true)); });
            ConfigTutorialInfo::getInstance()->setNextTutorialSceneData();
        } else {
            leaveTo([] { changeSceneNow(SCENE_TUTORIAL_BASE); });
        }
    };
    if (!_mainMenus) {
        engine::log(engine::LogLevel::Error, "PrinceTopLayer: the tutorial's button is not there (%s)",
                    PrinceTopMainMenus::kLayout);
        // Without the menu there is no button to point at. The overlay goes first, then the error
        // takes over with the same action, so the tutorial can still move on.
        parts->removeFromParent();
        showPartNotShown(next);
        return;
    }

    engine::Rect target;
    if (step == kTutorialIndexDeck) {
        target = _mainMenus->getDeckButtonRect();
        _mainMenus->setCallbackOnClickedMemberDeckButton(next);
    } else {
        target = _mainMenus->getTrainingButtonRect();
        _mainMenus->setCallbackOnClickedTrainingButton(next);
    }
    parts->setTouchEnableArea(target, true);
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(target, 0, 0);
}

// Starts at most one guide a visit. A running beginner lesson wins even when it has nothing to
// show here; otherwise the first open introduction is taken in the order 0 to 3, and none before
// the forced tutorial is finished.
void PrinceTopLayer::chooseGuide() {
    if (BeginnerLessonInfoRepository::getInstance()->getNowGuidingFlg()) {
        showBeginnerLessonGuide();
        return;
    }
    const ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (!state->isForceTutorialFinished()) return;
    if (!state->isSectionTutorialFinished(SCENE_PRINCE_TOP, 0)) {
        // The option has to be stored before the start call, which reads it from the member rather
        // than taking it as an argument.
        _sectionTutorialOption = 0;
        startSectionTutorial(false);
        return;
    }
    if (!state->isSectionTutorialFinished(SCENE_PRINCE_TOP, 1)) {
        _sectionTutorialOption = 1;
        startSectionTutorial(true);
        return;
    }
    const int openLevel = PelmoraAppConfig::getAsInt(APP_CONFIG_FAVORITE_PRINCE_OPEN_LEVEL, 0);
    // A player below the open level does not block the chain. With open level 10 and player level
    // 5, option 2 is passed over and option 3 is looked at; option 2 gets its turn on a later
    // visit at level 10.
    if (!state->isSectionTutorialFinished(SCENE_PRINCE_TOP, 2) &&
        TMyAccountDao::selectMyTAccount().lv >= openLevel) {
        _sectionTutorialOption = 2;
        startSectionTutorial(false);
        return;
    }
    // With no memory pieces the introduction is left unfinished rather than recorded, so it can
    // still appear once the player owns one.
    if (state->isSectionTutorialFinished(SCENE_PRINCE_TOP, 3) || TUserMemoryPieceDao::countAll() == 0) return;
    if (state->isSectionTutorialFinished(SCENE_PRINCE_LIST_ALL, 1)) {
        // The list already showed its memory pieces: the pointer to it is done without a show.
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PRINCE_TOP, this, 3);
        return;
    }
    _sectionTutorialOption = 3;
    startSectionTutorial(false);
}

// An introduction not yet started is only reported as started here, and nothing is drawn on that
// path. One that was started but not finished is shown at once, and arrowOnly matters for that
// case alone.
void PrinceTopLayer::startSectionTutorial(bool arrowOnly) {
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(SCENE_PRINCE_TOP,
                                                                      _sectionTutorialOption)) {
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_PRINCE_TOP, this,
                                                                       _sectionTutorialOption);
        return;
    }
    if (arrowOnly)
        setSectionTutorialArrow();
    else
        setSectionTutorialParts(0);
}

void PrinceTopLayer::setSectionTutorialParts(float) {
    // A guide that cannot start leaves the menu working without it.
    TutorialMessageParts* parts = sectionoverlay::add(this, kSectionTutorialTag, kGuideZOrder);
    if (!parts) return;
    // Set before initializeSectionParts, so the callback is in place when the messages begin.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        // Option 0 has no button to point at, so the end of its messages finishes it. The others
        // go on to the arrow and are not recorded as finished here.
        if (_sectionTutorialOption != 0)
            setSectionTutorialArrow();
        else
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PRINCE_TOP, this, 0);
    });
    parts->initializeSectionParts(this, SCENE_PRINCE_TOP, _sectionTutorialOption, 0);
}

void PrinceTopLayer::setSectionTutorialArrow() {
    // After the messages, the same overlay is found by its tag and turned into the arrow. Without
    // one, as when option 1 starts with the arrow, a new overlay is made.
    auto* parts = dynamic_cast<TutorialMessageParts*>(getChildByTag(kSectionTutorialTag));
    if (!parts) {
        parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->setTag(kSectionTutorialTag);
        if (_uiNode)
            _uiNode->addChild(parts, kGuideZOrder);
        else
            addChild(parts, kGuideZOrder);
    }
    parts->initializeArrowMode();
    parts->setWaitManager(this);
    engine::Rect target;
    int angle = 180;
    if (_sectionTutorialOption == 1) {
        target = worldRectOf(_btnNewStory);
        angle = 90;
    } else if (_sectionTutorialOption == 3) {
        target = _mainMenus ? _mainMenus->getPrinceListButtonRect() : engine::Rect();
        angle = 90;
    } else {
        target = worldRectOf(_btnFavoritePrince);
    }
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(target, angle, 0);
    // Options 2 and 3 drop the earlier touch area and set the button's own; option 1 leaves the
    // area as it is.
    if (_sectionTutorialOption == 2 || _sectionTutorialOption == 3) {
        parts->clearTouchEnableArea();
        parts->setTouchEnableArea(target, false);
    }
}

// Shows the lesson's current step. A text step comes back here once its record is done, so several
// texts can follow each other until an arrow step or no step is left.
void PrinceTopLayer::showBeginnerLessonGuide() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (!lesson->getNowGuidingFlg()) return;
    const int lessonId = lesson->getBeginnerLessonId();
    if (lessonId != 3 && lessonId != 4 && lessonId != 8 && lessonId != 10) return;
    // The last step's overlay carries the same tag and must go before a new one is added.
    if (auto* shown = dynamic_cast<TutorialMessageParts*>(getChildByTag(kLessonMessageTag)))
        shown->removeFromParent();

    BeginnerLessonInfoRepository::LessonGuideInformation step =
        lesson->findNowTargetGuideInfo(kLessonSceneName, false);
    if (lessonId == 3) {
        // This lesson goes on on the world map: its step there is the one to take.
        const int guided = lesson->getGuidedSeq();
        for (const auto& candidate : lesson->getLessonGuideInfoList()) {
            // Takes the first match in list order. With guided step 2 and world map steps 1, 4 and
            // 6, step 1 is skipped and 4 is taken. Without a match, the step found above stays.
            if (candidate.sceneId != kLessonThreeNextScene || candidate.seq <= guided) continue;
            // The send further down reads the guided step back from the repository, so it must be
            // moved on here for the right one to be recorded.
            lesson->setGuidedSeq(candidate.seq);
            step = candidate;
            break;
        }
    }
    // Sequence 0 counts as no step. Leaving here, before the busy flag is set, keeps the buttons
    // working.
    if (step.seq == 0) return;

    if (step.guideType == BeginnerLessonInfoRepository::kGuideTypeText) {
        if (step.guideParam == 0) return;
        if (!_storyTextLoader) _storyTextLoader = MStoryTextLoader::create();
        if (!_storyTextLoader) return;
        _storyTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& lines) {
            lessonlines::show(this, this, kLessonMessageTag, kGuideZOrder, lines, [this] {
                BeginnerLessonInfoRepository* current = BeginnerLessonInfoRepository::getInstance();
                // The next step sends on the same request object: it waits for this reply,
                // or its own record would be refused as a second send.
                _afterRequestAction = [this] { showBeginnerLessonGuide(); };
                // If nothing could be sent, no reply will come to run the stored action, so it is
                // run here and the lesson does not stall.
                if (!_configBeginnerLesson ||
                    !_configBeginnerLesson->sendToGuideSeqApi(current->getBeginnerLessonId(),
                                                              current->getGuidedSeq(), false))
                    runAfterRequestAction();
            });
        });
        _storyTextLoader->loadTextUnit(step.guideParam);
        return;
    }
    if (step.guideType != BeginnerLessonInfoRepository::kGuideTypeArrow) return;

    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "PrinceTopLayer: the lesson overlay cannot be read");
        return;
    }
    parts->initializeParts(0);
    parts->setTag(kLessonMessageTag);
    addChild(parts, kGuideZOrder);
    parts->setWindowVisible(false);
    engine::Rect target;
    int angle = 0;
    switch (lessonId) {
    case 3:
        target = worldRectOf(_btnNewStory);
        angle = 90;
        break;
    case 4:
        if (_mainMenus) target = _mainMenus->getTrainingButtonRect();
        break;
    case 8:
        if (_mainMenus) target = _mainMenus->getGoodbyeButtonRect();
        break;
    // Only lesson 10 gets here, as the check at the top lets just 3, 4, 8 and 10 through.
    default:
        if (_mainMenus) target = _mainMenus->getEvolutionButtonRect();
        break;
    }
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(target, angle, 0);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The touch area is the whole window, so the arrow only points; the busy flag below is what
    // holds the buttons back.
    parts->setTouchEnableArea(engine::Rect(0, 0, window.width, window.height), false);
    // The buttons wait until the server has recorded the step (and, in lesson 3, the
    // menu's first two introductions).
    _isBusy = true;
    // The action is stored before the send, so that it is there for the reply and for the fallback
    // below, which frees the buttons when the send is refused.
    if (lessonId == 3)
        _afterRequestAction = [this] { finishIntroductionsThenFree(0); };
    else
        _afterRequestAction = [this] { _isBusy = false; };
    if (!_configBeginnerLesson ||
        !_configBeginnerLesson->sendToGuideSeqApi(lessonId, lesson->getGuidedSeq(), false))
        runAfterRequestAction();
}

// Sends the finish of one introduction at a time and stores the next call as the follow-up.
// Starting at 0, it sends 0, then 1, and the call with 2 clears the busy flag without sending.
void PrinceTopLayer::finishIntroductionsThenFree(int option) {
    if (option > 1) {
        _isBusy = false;
        return;
    }
    _afterRequestAction = [this, option] { finishIntroductionsThenFree(option + 1); };
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PRINCE_TOP, this, option);
}
