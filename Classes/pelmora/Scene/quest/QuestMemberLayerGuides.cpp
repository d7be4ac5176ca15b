// The party screen's guides: the section tutorials (an arrow at the start button for normal
// quests, the puzzle mission's own tutorial) and the beginner lesson's steps on this screen.
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kGuideSceneName = "SCENE_QUEST_MEMBER";
constexpr int kBeginnerLessonParty = 1;

// Falls back to SCENE_QUEST_MEMBER when the manager is of another class or reports 0, so the
// tutorial state is not asked about scene 0.
int currentSceneType() {
    auto* manager = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    return manager && manager->getCurrentPelmoraSceneType() != 0 ? manager->getCurrentPelmoraSceneType()
                                                                 : SCENE_QUEST_MEMBER;
}

} // namespace

// The lesson must be running and the chosen quest must match its fixed ids on all three levels:
// area group, area and quest group. Any other quest gets the section tutorials even while the
// lesson is under way.
bool QuestMemberLayer::isBeginnerLessonHere() const {
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (!lessons->getNowGuidingFlg() || lessons->getBeginnerLessonId() != kBeginnerLessonParty) return false;
    const ConfigQuest* quest = ConfigQuest::getInstance();
    ConfigBeginnerLessonFixedId* fixed = ConfigBeginnerLessonFixedId::getInstance();
    return quest->areaGroupId == fixed->getAreaGroupIds().arusutoria &&
           quest->selectAreaId == fixed->getAreaIds().startingForest &&
           quest->questGroupId == fixed->getQuestGroupIds().lessonQuest;
}

// Picks one guide per call. The beginner lesson shuts out both section tutorials, and a puzzle
// mission shuts out the arrow for normal quests.
void QuestMemberLayer::startGuides() {
    if (isBeginnerLessonHere()) {
        setupBeginnerLesson();
        return;
    }
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (ConfigQuest::getInstance()->isPuzzleMission) {
        const int scene = currentSceneType();
        if (!state->checkShowSectionTutorial(scene, 0)) return;
        // A tutorial already started is shown at once. One not yet started is first reported as
        // started, with this layer passed along, and no overlay is built in this call.
        if (!state->notStartedSectionTutorial(scene, 0)) {
            setPuzzleMissionSectionTutorialParts(0);
            return;
        }
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(scene, this, 0);
        return;
    }
    // Normal quests follow the progress kept under SCENE_SELECT_SUPPORTER, not under this screen's
    // own scene type, so the three state calls here must use the same scene.
    if (state->isSectionTutorialFinished(SCENE_SELECT_SUPPORTER, 0)) return;
    if (state->notStartedSectionTutorial(SCENE_SELECT_SUPPORTER, 0)) {
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_SELECT_SUPPORTER, this, 0);
        return;
    }
    setSectionTutorialParts();
}

void QuestMemberLayer::pointArrowAtStartButton(TutorialMessageParts* parts) {
    auto* start = dynamic_cast<engine::ControlButton*>(getObject("btn_start"));
    if (!parts || !start || !start->getParent()) return;
    // getPosition is relative to the button's parent, so it is the parent that converts it to
    // world space.
    const engine::Vec2 at = start->getParent()->convertToWorldSpace(start->getPosition());
    const engine::Size size = start->getContentSize();
    // The converted point is taken as the button's centre. At (400, 100) with a size of 200 by 80
    // the target starts at (300, 60).
    const engine::Rect target(at.x - size.width * 0.5f, at.y - size.height * 0.5f, size.width, size.height);
    parts->initializeArrowMode();
    parts->createGuideArrow();
    parts->setArrowAdjustPosition(target, 270, 0);
}

// Shows the arrow alone, with the message window hidden. No tag is given here, unlike the overlay
// that setupBeginnerLesson keeps and looks up again.
void QuestMemberLayer::setSectionTutorialParts() {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->initializeParts(0);
    parts->setWaitManager(this);
    addChild(parts, kGuideZOrder);
    parts->setWindowVisible(false);
    pointArrowAtStartButton(parts);
}

// The float is not read. The scene type is captured once, so the finish is reported for the same
// scene the overlay was set up with, even if the manager gives another by then.
void QuestMemberLayer::setPuzzleMissionSectionTutorialParts(float) {
    const int scene = currentSceneType();
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setWindowVisible(false);
    parts->setTag(kPuzzleMissionTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kGuideZOrder);
    parts->setCallbackSectionInitialError([](TutorialMessageParts* shown) { shown->removeFromParent(); });
    parts->setCallbackMessageFinish([this, scene](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(scene, this, 0);
    });
    // Comes after both callbacks are set, so an error or a finish raised during this call already
    // finds its handler.
    parts->initializeSectionParts(this, scene, 0, 0);
}

// Reports the current lesson step and keeps what should follow in _afterGuideReport until
// runAfterGuideReport is called. At most one report is pending at a time.
void QuestMemberLayer::reportGuideStep(std::function<void()> then) {
    // A tap on the finished overlay while its step is on its way reports nothing more.
    if (_guideReportPending) return;
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (!_beginnerLesson) {
        _beginnerLesson = ConfigBeginnerLesson::create();
        if (_beginnerLesson) {
            // The plain member pointer does not hold the request object, so retain keeps it alive
            // for the later steps, which use it again.
            _beginnerLesson->retain();
            _beginnerLesson->setDelegate(this);
        }
    }
    // The follow-up and the flag are set before sending, so an answer that arrives during the call
    // finds both in place.
    _afterGuideReport = std::move(then);
    _guideReportPending = true;
    // When there is no request object or the send is refused, no answer will come, so the
    // follow-up runs at once and the guide does not stall.
    if (!_beginnerLesson ||
        !_beginnerLesson->sendToGuideSeqApi(static_cast<int>(lessons->getBeginnerLessonId()),
                                            lessons->getGuidedSeq(), false))
        runAfterGuideReport();
}

void QuestMemberLayer::runAfterGuideReport() {
    if (!_guideReportPending) return;
    // The flag is cleared and the follow-up moved out before it runs, because it may call
    // setupBeginnerLesson and so reportGuideStep again. A flag still set would drop that new
    // report, and clearing afterwards would wipe its follow-up.
    _guideReportPending = false;
    std::function<void()> then = std::move(_afterGuideReport);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    _afterGuideReport = nullptr;
    if (then) then();
}

// Shows the lesson's present guide on this screen: lines of text, or an arrow at the start button.
// Other guide types show nothing.
void QuestMemberLayer::setupBeginnerLesson() {
    auto* held = dynamic_cast<TutorialMessageParts*>(getChildByTag(kBeginnerLessonTag));
    const bool reuse = lessonArrowReusesOverlay();
    if (!reuse && held) {
        // Without reuse the old overlay goes before the next guide is looked up, so it is also
        // gone when no guide is left.
        held->removeFromParent();
        held = nullptr;
    }
    const BeginnerLessonInfoRepository::LessonGuideInformation guide =
        BeginnerLessonInfoRepository::getInstance()->findNowTargetGuideInfo(kGuideSceneName, false);
    if (guide.isEmpty()) return;
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeText) {
        // The kept overlay is reset; the loaded lines come with an overlay of their own.
        if (held) held->initializeParts(0);
        if (guide.guideParam == 0) return;
        if (!_storyTextLoader) {
            _storyTextLoader = MStoryTextLoader::create();
            if (!_storyTextLoader) return;
            _storyTextLoader->retain();
        }
        // Set on each load, before loadTextUnit, so that the lines find their receiver even if
        // they are ready at once.
        _storyTextLoader->setCallbackOnComplete(
            [this](const std::vector<MStoryText>& lines) { beginnerLessonLinesLoaded(lines); });
        _storyTextLoader->loadTextUnit(guide.guideParam);
        return;
    }
    // Without reuse the arrow gets a fresh overlay. Its step is reported with no follow-up, so
    // nothing on this screen waits for the answer.
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeArrow && !reuse) {
        setSectionTutorialParts();
        reportGuideStep();
        return;
    }
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeArrow) {
        if (!held) {
            held = TutorialMessageParts::createMsgParts();
            if (!held) return;
            // The tag is what lets the getChildByTag at the top find this overlay on the next
            // step.
            addChild(held, kGuideZOrder, kBeginnerLessonTag);
        }
        // The overlay may be the one the lesson's lines played in: its line-finished step must
        // not run again when the reset finds no tutorial lines to show.
        held->setCallbackMessageFinish(nullptr);
        held->initializeParts(0);
        held->setWindowVisible(false);
        pointArrowAtStartButton(held);
        reportGuideStep();
    }
}

// Plays the lines one by one. With A, B and C, A is shown at once, the first two finishes bring B
// and C, and the third finds the queue empty and reports the step.
void QuestMemberLayer::beginnerLessonLinesLoaded(const std::vector<MStoryText>& lines) {
    _lessonLines.assign(lines.begin(), lines.end());
    if (_lessonLines.empty()) return;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    // The tag is handed over here, since the addChild below gives none.
    parts->setupMsgPartsForBeginnerLesson(_lessonLines.front(), this, kBeginnerLessonTag);
    _lessonLines.pop_front();
    addChild(parts, kGuideZOrder);
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        if (_lessonLines.empty()) {
            // The next guide reports its own step on the same request object: it waits for
            // this report's answer, or its report would be lost.
            reportGuideStep([this] { setupBeginnerLesson(); });
            return;
        }
        shown->setMessageWindow(_lessonLines.front());
        _lessonLines.pop_front();
    });
}
