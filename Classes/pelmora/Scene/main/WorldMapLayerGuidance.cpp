// The guidance on the world map: the first-run tutorial's step to the first country, the
// map's two section tutorials and the beginner lesson's messages and arrow.
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kLessonScene = "SCENE_QUEST_WORLDMAP";
constexpr const char* kGuideArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";
// Four below the largest 32-bit int (2147483647), so the overlay is drawn over siblings with a
// lower z-order.
constexpr int kOverlayZOrder = 2147483643;

// Null both when no child has the tag and when the child with it is of another type, so one null
// test is enough for the caller.
TutorialMessageParts* overlayAt(engine::Node* layer, int tag) {
    return dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(tag));
}
} // namespace

// Lesson 1 at step 5 gives true and at step 6 false; lesson 3 gives true at any step.
// transferFinishedRoutine tests the bare guiding flag instead, so a lesson that is past its limit
// here still goes through setupBeginnerLesson.
bool WorldMapLayer::nowGuidingLesson() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (!lesson->getNowGuidingFlg()) return false;
    const int id = lesson->getBeginnerLessonId();
    const int seq = lesson->getGuidedSeq();
    return !(id == 1 && seq >= 6) && !(id == 2 && seq >= 2);
}

// May return null: a failed create leaves the member empty and the next call tries again. The
// delegate is set once, together with the creation.
ConfigBeginnerLesson* WorldMapLayer::beginnerLessonConfig() {
    if (!_beginnerLessonConfig) {
        _beginnerLessonConfig = ConfigBeginnerLesson::create();
        if (_beginnerLessonConfig) _beginnerLessonConfig->setDelegate(this);
    }
    return _beginnerLessonConfig.get();
}

// Reports whatever step the repository holds at this moment, so setGuidedSeq has to come before
// it.
void WorldMapLayer::sendGuideSeq() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (ConfigBeginnerLesson* config = beginnerLessonConfig())
        config->sendToGuideSeqApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(), false);
}

// Picks at most one kind of guidance, in this order: first-run tutorial, beginner lesson, the
// world switch's tutorial (option 1), the map's own tutorial (option 0). The first-run tutorial
// also skips the voice and the date check.
void WorldMapLayer::transferFinishedRoutine() {
    ConfigTutorialState* tutorial = ConfigTutorialState::getInstance();
    if (!tutorial->isForceTutorialFinished()) {
        setTutorialParts();
        return;
    }
    constexpr std::int64_t kArrivalVoice = 6652;
    if (MVoiceDao::isById(kArrivalVoice))
        PelmoraSoundManager::getInstance()->playVOICE(
            MVoiceDao::selectById(kArrivalVoice).voiceFileId.c_str());
    ConfigSectionTutorial* section = ConfigSectionTutorial::getInstance();
    if (BeginnerLessonInfoRepository::getInstance()->getNowGuidingFlg()) {
        setupBeginnerLesson();
    } else if (_isWorldSwitchOpen) {
        // Three states: finished goes on to the new worlds, not started sends the start request
        // first, and started but unfinished shows the overlay again without a second start
        // request.
        if (tutorial->isSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 1))
            addNewWorlds();
        else if (tutorial->notStartedSectionTutorial(SCENE_QUEST_WORLDMAP, 1))
            section->sendStartSectionTutorial(SCENE_QUEST_WORLDMAP, this, 1);
        else
            setSectionTutorialParts(0);
    } else if (!tutorial->isSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 0)) {
        if (tutorial->notStartedSectionTutorial(SCENE_QUEST_WORLDMAP, 0))
            section->sendStartSectionTutorial(SCENE_QUEST_WORLDMAP, this, 0);
        else
            setSectionTutorialParts(0);
    }
    // Asked afresh after the branches above, so it also applies when a lesson or the world switch
    // took the turn.
    if (tutorial->isSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 0)) DateBoundaryLogic::checkChangeDate();
}

// ---- section tutorials

// The overlay is this map's (scene 10), not that of whatever scene the manager has turned to: a
// tap that leaves during the start reply's short wait would otherwise have the map's messages
// recorded as another screen's tutorial read.
void WorldMapLayer::setSectionTutorialParts(float) {
    // Captured by value below, so the finish request names the tutorial that was shown even if the
    // flag has changed by then.
    const int option = _isWorldSwitchOpen ? 1 : 0;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Warn, "WorldMapLayer: no tutorial overlay for option %d", option);
        return;
    }
    parts->setWindowVisible(false);
    // setupBeginnerLesson looks the overlay up by this tag to remove it.
    parts->setTag(kSectionTutorialTag);
    parts->setWaitManager(this);
    // Just under the information popup, which takes the top z-order.
    addChild(parts, InformationPopup::getDefaultZOrder() - 1);
    parts->setCallbackSectionInitialError([](TutorialMessageParts* p) {
        if (p) p->removeFromParent();
    });
    parts->setCallbackMessageFinish([this, option](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_QUEST_WORLDMAP, this, option);
    });
    // Comes last so that the parent and both callbacks are in place before the setup can fail or
    // finish.
    parts->initializeSectionParts(this, SCENE_QUEST_WORLDMAP, option, 0);
}

// Call only while _isWorldSwitchOpen is true, as the callers here check: setSectionTutorialParts
// derives its option from that flag and would otherwise show tutorial 0.
void WorldMapLayer::setWorld2OpenedTutorial() {
    ConfigTutorialState* tutorial = ConfigTutorialState::getInstance();
    if (tutorial->isSectionTutorialFinished(SCENE_QUEST_WORLDMAP, 1)) return;
    if (tutorial->notStartedSectionTutorial(SCENE_QUEST_WORLDMAP, 1))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_QUEST_WORLDMAP, this, 1);
    else
        setSectionTutorialParts(0);
}

// ---- beginner lesson

void WorldMapLayer::setupBeginnerLesson() {
    // An overlay still under the shared tag goes first, so that the next guide does not stack on
    // top of it.
    if (TutorialMessageParts* overlay = overlayAt(this, kSectionTutorialTag)) overlay->removeFromParent();
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    const int lessonId = lesson->getBeginnerLessonId();
    const int guided = lesson->getGuidedSeq();
    BeginnerLessonInfoRepository::LessonGuideInformation guide;
    // Takes the first match in list order, not the smallest step: with step 2 guided and map
    // entries 1, 3 and 5 in that order, it is 3. Lesson 3 skips the search and so goes the way of
    // a lesson with no guide left.
    if (lessonId != 3)
        for (const auto& info : lesson->getLessonGuideInfoList())
            if (info.sceneId == kLessonScene && info.seq > guided) {
                guide = info;
                break;
            }
    if (guide.isEmpty()) {
        if (_isWorldSwitchOpen && !isWorldAdded(WORLD_ID_2)) setWorld2OpenedTutorial();
        return;
    }
    int seq = guide.seq;
    if (lessonId == 2 && seq == 2) {
        // Lesson 2 jumps ahead past the quests the player has already cleared.
        const long long me = PlatformUtils::getAccountId<long long>();
        // road4 is tested first, so a player who has cleared both quests lands on 8, not 5. Only
        // the recorded step jumps; the type and parameter used below remain those of step 2.
        const ConfigBeginnerLessonFixedId::QuestIds quests =
            ConfigBeginnerLessonFixedId::getInstance()->getQuestIds();
        if (isQuestCleared(me, quests.road4))
            seq = 8;
        else if (isQuestCleared(me, quests.distantMemory))
            seq = 5;
    }
    // Must precede both branches below, since sendGuideSeq reads the step back. It also ends the
    // chain of messages: every pass records a higher step, so the search above runs out of
    // entries.
    lesson->setGuidedSeq(seq);
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeText && guide.guideParam != 0) {
        showLessonMessages(guide.guideParam);
        return;
    }
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeArrow) {
        if (lessonId == 1 || lessonId == 2)
            if (engine::Node* button = getObject("btn_world_1"))
                if (engine::Node* arrow = PartsBase::loadUI(kGuideArrowLayout)) {
                    arrow->setRotation(90);
                    const engine::Size size = button->getContentSize();
                    arrow->setPosition(getPosition() + engine::Vec2(size.width, size.height / 2));
                    button->addChild(arrow);
                }
        // Set before sending, because onGuideSeqReply ignores replies while it is false. Text
        // steps leave it alone; they continue through setupBeginnerLesson instead.
        _isWaitingGuideSeqReply = true;
        sendGuideSeq();
    }
}

// Plays a text unit line by line through one overlay. With three lines, the first is set at
// creation and the other two by the finish callback, whose third call finds the queue empty and
// moves the lesson on. A unit without lines shows no overlay and reports no step.
void WorldMapLayer::showLessonMessages(std::int64_t unitId) {
    if (!_lessonTextLoader) _lessonTextLoader = MStoryTextLoader::create();
    if (!_lessonTextLoader) return;
    _lessonTextLoader->setCallbackOnError(nullptr);
    _lessonTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& lines) {
        _lessonMessages.assign(lines.begin(), lines.end());
        if (_lessonMessages.empty()) return;
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->setupMsgPartsForBeginnerLesson(_lessonMessages.front(), this, kSectionTutorialTag);
        _lessonMessages.pop_front();
        parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
            if (_lessonMessages.empty()) {
                // Report first, then advance: setupBeginnerLesson may overwrite the stored step,
                // and the reverse order would report the next one.
                sendGuideSeq();
                setupBeginnerLesson();
                return;
            }
            p->setMessageWindow(_lessonMessages.front());
            _lessonMessages.pop_front();
        });
        addChild(parts, kOverlayZOrder);
    });
    _lessonTextLoader->loadTextUnit(unitId);
}

// Handles one reply per arrow step. Lesson 1 stops here up to and including step 6, while lesson 1
// at step 7 or lesson 2 at step 2 can go on to the world 2 tutorial.
void WorldMapLayer::onGuideSeqReply() {
    if (!_isWaitingGuideSeqReply) return;
    _isWaitingGuideSeqReply = false;
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (lesson->getBeginnerLessonId() == 1 && lesson->getGuidedSeq() <= 6) return;
    if (_isWorldSwitchOpen && !isWorldAdded(WORLD_ID_2)) setWorld2OpenedTutorial();
}

// ---- the first-run tutorial's step

void WorldMapLayer::setTutorialParts() {
    setGlobalMenuGrayOut(false, false, true, true, true);
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Warn,
                    "WorldMapLayer: no tutorial overlay; the first country opens as usual");
        return;
    }
    parts->initializeParts(0);
    parts->setWaitManager(this);
    addChild(parts, kOverlayZOrder);
    parts->setWindowVisible(true);
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        auto* button = dynamic_cast<engine::ControlButton*>(getObject("btn_world_1"));
        if (!button || !button->getParent()) return;
        const engine::Size size = button->getContentSize();
        // The button's position is relative to its parent, while the rectangle is built in world
        // coordinates. The position counts as the centre: a 120 by 80 button at (300, 200) gives a
        // rectangle starting at (240, 160).
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        const engine::Rect area(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
        p->setTouchEnableArea(area, true);
        // Replaces any callback set from outside, and only once the message is finished. It
        // captures nothing, so it does not depend on this layer or the overlay.
        _callbackPressedWorldBtn = [] {
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
            ConfigTutorialInfo::getInstance()->setNextTutorialSceneData();
        };
        button->setColor(engine::Color3B::WHITE);
        p->createGuideArrow();
        p->setArrowAdjustPosition(area, 0, 0);
    });
}
