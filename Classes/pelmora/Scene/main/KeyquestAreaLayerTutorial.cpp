// The key-quest area's section tutorials, the beginner lesson's messages and items, and
// the replies of their requests.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigWorld.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kLessonScene = "SCENE_KEYQUEST_AREA";
// Four below the largest 32-bit int, so the overlays are drawn over practically any other child of
// the layer.
constexpr int kOverlayZOrder = 2147483643;

void playConfirm() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}

// The overlay under the tag, when it is one.
TutorialMessageParts* overlayAt(engine::Node* layer, int tag) {
    // The cast gives null both for a missing child and for a child of another type, so callers
    // need one null test.
    return dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(tag));
}
} // namespace

// Lesson ids with an arrow on this screen and the tab each one needs. A lesson that is not listed
// here never counts as an arrow step in isLessonArrowStep.
const std::map<int, KeyquestTabType> KeyquestAreaLayer::s_lessonTabTypes = {
    {1, KEYQUEST_TAB_MAIN},
    {9, KEYQUEST_TAB_DAILY},
};

// True while a guide is running and has not yet reached the arrow step of this scene. With the
// arrow at sequence 4, a guided sequence of 3 gives true and 4 gives false.
bool KeyquestAreaLayer::isLessonArrowStep() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    const int id = lesson->getBeginnerLessonId();
    return lesson->getNowGuidingFlg() &&
           lesson->getGuidedSeq() < lesson->getGuideArrowSeq(id, kLessonScene) &&
           s_lessonTabTypes.count(id) > 0;
}

// Created on first use and then shared by the lesson requests. A failed create leaves the member
// null, so the next call tries again and callers must test the result.
ConfigBeginnerLesson* KeyquestAreaLayer::beginnerLessonConfig() {
    if (!_beginnerLessonConfig) {
        _beginnerLessonConfig = ConfigBeginnerLesson::create();
        if (_beginnerLessonConfig) {
            // The member needs its own reference: a reply can arrive long after the call that
            // created the object.
            _beginnerLessonConfig->retain();
            _beginnerLessonConfig->setDelegate(this);
        }
    }
    return _beginnerLessonConfig;
}

// Reports the lesson step as the repository holds it at this moment, so call it while the step
// being shown is still the current one. Without a config object nothing is sent.
void KeyquestAreaLayer::sendGuideSeq() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (ConfigBeginnerLesson* config = beginnerLessonConfig())
        config->sendToGuideSeqApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(), false);
}

// ---- section tutorials

void KeyquestAreaLayer::setSectionTutorialInfo() {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    // The screen's own tutorial comes first and forces the daily tab. The tutorial of a newly
    // released world is looked up only when there is none.
    _hasSectionTutorial = state->checkShowSectionTutorial(SCENE_KEYQUEST_AREA, 0);
    if (_hasSectionTutorial) {
        s_keyquestTabType = KEYQUEST_TAB_DAILY;
        return;
    }
    const WorldId world = QuestStatusLogic::getLastReleasedWorldId();
    _sectionTutorialId = QuestStatusLogic::getNewWorldReleasedTutorialId(world);
    if (_sectionTutorialId == 0) return;
    // For this world an inactive quest group ends the setup before the flag and the tab are
    // touched, although the tutorial id is already stored.
    if (world == WORLD_ID_3 && !QuestStatusLogic::isActiveWorld3QuestGroup()) return;
    const bool pending = !state->isSectionTutorialFinished(_sectionTutorialId);
    // Written in both cases: a finished tutorial also clears a flag that was still set from
    // before.
    ConfigQuest::getInstance()->setHasNewReleasedWorldFlag(pending);
    if (pending) s_keyquestTabType = KEYQUEST_TAB_MAIN;
}

// Covers the tabs other than the main one, whose tutorial goes through
// showMainStorytabSectionTutorial. A tutorial not yet started is first announced to the server;
// one already started goes straight to its overlay.
void KeyquestAreaLayer::showSectionTutorial() {
    if (s_keyquestTabType == KEYQUEST_TAB_MAIN) return;
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(SCENE_KEYQUEST_AREA, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_KEYQUEST_AREA, this, 0);
    else
        setSectionTutorialParts(0);
}

void KeyquestAreaLayer::showMainStorytabSectionTutorial() {
    const auto id = static_cast<TutorialId>(_sectionTutorialId);
    if (id == TUTORIAL_NONE) {
        // No tutorial goes with this release: the scroll played once and the area opens.
        ConfigQuest::getInstance()->setHasNewReleasedWorldFlag(false);
        requestEnterAPI();
        return;
    }
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(id))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(id, this);
    else
        setSectionTutorialParts(0);
}

// Builds the overlay for whichever tutorial fits the current tab. When it cannot be created or has
// nothing to show, the enter request is sent instead, since otherwise the area would stay closed.
void KeyquestAreaLayer::setSectionTutorialParts(float) {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Warn,
                    "KeyquestAreaLayer: no tutorial overlay; the area opens without it");
        requestEnterAPI();
        return;
    }
    // Read once and captured by value, so the finish callback reports the tutorial that was shown
    // even if the static tab type changes in the meantime.
    const bool releasedWorld = s_keyquestTabType == KEYQUEST_TAB_MAIN;
    parts->setWindowVisible(false);
    parts->setTag(kSectionTutorialTag);
    parts->setWaitManager(this);
    addChild(parts, kOverlayZOrder);
    // Both callbacks are set before initializeSectionParts below, so an error raised during that
    // call already finds its handler.
    parts->setCallbackSectionInitialError([this](TutorialMessageParts* p) {
        if (p) p->removeFromParent();
        // Nothing to show: the area is entered as after the tutorial.
        requestEnterAPI();
    });
    parts->setCallbackMessageFinish([this, releasedWorld](TutorialMessageParts* p) {
        // Only the window is hidden here. The overlay stays in place until
        // onSectionTutorialFinished finds it by its tag and removes it.
        p->setWindowVisible(false);
        if (releasedWorld)
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(
                static_cast<TutorialId>(_sectionTutorialId), this);
        else
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_KEYQUEST_AREA, this, 0);
    });
    if (releasedWorld)
        parts->initializeSectionParts(this, _sectionTutorialId);
    else
        parts->initializeSectionParts(this, SCENE_KEYQUEST_AREA, 0, 0);
}

// Works through what may follow a tutorial, one thing per call: rewards, then the steps for a new
// world, then the enter request. The reward path returns with the new-world flag untouched, so a
// later call with an empty list can still take those steps.
void KeyquestAreaLayer::onSectionTutorialFinished() {
    if (TutorialMessageParts* overlay = overlayAt(this, kSectionTutorialTag)) overlay->removeFromParent();
    // A copy, because the shared list is cleared before the popup gets the rewards.
    const engine::ValueVector rewards = ConfigSectionTutorial::getInstance()->tutorialRewardList;
    if (!rewards.empty()) {
        // Handed out once: the next finish reply brings its own list.
        ConfigSectionTutorial::getInstance()->tutorialRewardList.clear();
        showTutorialItemReceivePopup(rewards);
        return;
    }
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (s_keyquestTabType == KEYQUEST_TAB_MAIN && quest->getHasNewReleasedWorldFlag()) {
        // Cleared before the steps below, so that a second call does not repeat them for the same
        // release.
        quest->setHasNewReleasedWorldFlag(false);
        const WorldId world = QuestStatusLogic::getLastReleasedWorldId();
        if (world > WORLD_ID_2) {
            ListboxView<MKeyquest>* main = _listboxes[KEYQUEST_TAB_MAIN];
            // The world before the new one is checked first. For a world value of 3 this asks
            // about world 2 and, if that is not added, refreshes the cell at index 2 and scrolls
            // the list.
            if (!QuestStatusLogic::isWorldAdded(static_cast<WorldId>(world - 1)) && main) {
                main->updateCellAtIndex(world - 1);
                main->setContentOffset(main->getMinContentOffset(), true);
                // Any earlier poll under this key is dropped, so that only one waits for the
                // scroll.
                unschedule("scrollingBackCallbackOnTimer");
                schedule(
                    [this](float) {
                        ListboxView<MKeyquest>* list = _listboxes[KEYQUEST_TAB_MAIN];
                        // Checked every 0.1 seconds until the animated scroll ends. A list that no
                        // longer exists counts as stopped, so the area still opens.
                        if (list && list->isScrolling()) return;
                        // Without this the enter request would be sent again at each tick.
                        unschedule("scrollingBackCallbackOnTimer");
                        requestEnterAPI();
                    },
                    0.1f, "scrollingBackCallbackOnTimer");
                return;
            }
            // Here the previous world is already added and only the new one is missing. The add
            // request replaces the enter request on this path, and its reply comes to this layer
            // as delegate.
            if (!QuestStatusLogic::isWorldAdded(static_cast<WorldId>(world))) {
                ConfigWorld* config = ConfigWorld::getInstance();
                config->setDelegate(this);
                config->setWorldIdList({world});
                config->sendTo(reqpath::ConfigWorld::add, false, false);
                return;
            }
        }
    }
    requestEnterAPI();
}

// ---- beginner lesson

void KeyquestAreaLayer::setupBeginnerLesson() {
    // This method runs again after the last message and after a popup closes, so the old overlay
    // must go before the next step puts another under the same tag.
    if (TutorialMessageParts* overlay = overlayAt(this, kBeginnerLessonTag)) overlay->removeFromParent();
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    const BeginnerLessonInfoRepository::LessonGuideInformation guide =
        lesson->findNowTargetGuideInfo(kLessonScene, false);
    if (guide.isEmpty()) {
        requestEnterAPI();
        return;
    }
    switch (guide.guideType) {
    case BeginnerLessonInfoRepository::kGuideTypeText:
        // A text step with parameter 0 names no text unit and falls through to the enter check at
        // the end.
        if (guide.guideParam != 0) {
            showLessonMessages(guide.guideParam);
            return;
        }
        break;
    case BeginnerLessonInfoRepository::kGuideTypeArrow:
        // Reset first, so that updateArrowIfExist does not go by the key quest of an earlier
        // arrow.
        _arrowKeyquestId = -1;
        updateArrowIfExist();
        requestEnterAPI();
        sendGuideSeq();
        return;
    case BeginnerLessonInfoRepository::kGuideTypeDistribution:
        // A nonzero grant status shows the received popup at once and reports the step. With
        // status 0 the items are requested first, and onDistributionReply picks the popup.
        if (lesson->getItemGrantStatus() != 0) {
            showDistributionPopup(true);
            sendGuideSeq();
        } else if (ConfigBeginnerLesson* config = beginnerLessonConfig()) {
            config->sendToDistributionApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(), false);
        }
        return;
    default:
        break;
    }
    // A step this screen does not show: the area must still become usable.
    if (!_isEntered) requestEnterAPI();
}

// Loads the step's lines and shows them one by one in a single overlay. With three lines, the
// first goes in at setup, two finish callbacks bring the second and third, and the next one finds
// the queue empty and moves on to setupBeginnerLesson.
void KeyquestAreaLayer::showLessonMessages(std::int64_t unitId) {
    if (!_lessonTextLoader) {
        _lessonTextLoader = MStoryTextLoader::create();
        if (_lessonTextLoader) _lessonTextLoader->retain();
    }
    if (!_lessonTextLoader) {
        requestEnterAPI();
        return;
    }
    // The loader is kept between steps, so both callbacks are set anew each time, and before
    // loadTextUnit, which may call them.
    _lessonTextLoader->setCallbackOnError([this] {
        // Without its lines the step is skipped, and the area opens.
        if (!_isEntered) requestEnterAPI();
    });
    _lessonTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& lines) {
        _lessonMessages.assign(lines.begin(), lines.end());
        if (_lessonMessages.empty()) {
            // No lines to show: without the enter request the area would never be entered.
            if (!_isEntered) requestEnterAPI();
            return;
        }
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (!parts) {
            if (!_isEntered) requestEnterAPI();
            return;
        }
        parts->setupMsgPartsForBeginnerLesson(_lessonMessages.front(), this, kBeginnerLessonTag);
        // Popped only after use, because front() refers to the element inside the queue.
        _lessonMessages.pop_front();
        parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
            if (_lessonMessages.empty()) {
                setupBeginnerLesson();
                return;
            }
            p->setMessageWindow(_lessonMessages.front());
            _lessonMessages.pop_front();
        });
        addChild(parts, kOverlayZOrder);
        // Sent only once the overlay is up, so a step whose text failed to load is not reported as
        // shown.
        sendGuideSeq();
    });
    if (!_lessonTextLoader->loadTextUnit(unitId) && !_isEntered) requestEnterAPI();
}

void KeyquestAreaLayer::showDistributionPopup(bool received) {
    PelmoraSingleButtonPopupBase* popup = nullptr;
    const char* name = nullptr;
    if (received) {
        popup = DistributionReceivedPopup::createPopup();
        name = "beginnerDistributionReceived";
    } else if (DistributionPopup* items = DistributionPopup::createPopup()) {
        items->setupPopup();
        popup = items;
        name = "beginnerDistribution";
    }
    if (!popup) {
        // Asking the lesson again would find the same step and land here again without end
        // (a stack overflow); the step is passed over once and the area opens.
        engine::log(engine::LogLevel::Error,
                    "keyquest area: the lesson's distribution popup cannot be shown");
        if (!_isEntered) requestEnterAPI();
        return;
    }
    popup->setName(name);
    // The button does nothing but close. Moving on is left to the close callback, so the lesson
    // continues however the popup is closed.
    popup->setCallbackOnButton([popup] {
        playConfirm();
        popup->close();
    });
    popup->setCallbackOnClose(engine::CallFunc::create([this] { setupBeginnerLesson(); }));
    addChild(popup, kTopZOrder);
    if (!popup->isOpen()) popup->open();
}

void KeyquestAreaLayer::onDistributionReply() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    // The grant status wins over the list: items already granted get the received popup even when
    // the reply also carries a list.
    if (lesson->getItemGrantStatus() != 0)
        showDistributionPopup(true);
    else if (lesson->hasDistributionInfoList())
        showDistributionPopup(false);
}
