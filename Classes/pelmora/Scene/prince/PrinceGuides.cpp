/*
 * Lays tutorial windows over a screen and carries its lesson requests forward. A section tutorial
 * is either started on the server, with the screen left to show it on the reply, or shown at once,
 * and its last message sends the finish. Lesson lines go through one shared window loop that pulls
 * them from a queue, private or owned by the screen. Recording a step parks the follow-up in the
 * caller's `pending` until lessonReplied or lessonStepAnswered releases it. Overlays are found
 * again by tag and popups by name, so those must match between opening and closing.
 */
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"

#include <deque>
#include <memory>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace princeguides {

TutorialMessageParts* showSectionTutorial(PelmoraCoreLayer* screen, int sceneType, int option, bool reuse) {
    if (!screen) return nullptr;
    TutorialMessageParts* parts =
        reuse ? dynamic_cast<TutorialMessageParts*>(screen->getChildByTag(kSectionTag)) : nullptr;
    // With `reuse`, a child under the tag that is not a TutorialMessageParts gives null from the
    // cast, and a new overlay is made.
    if (!parts) {
        parts = TutorialMessageParts::createMsgParts();
        if (!parts) {
            engine::log(engine::LogLevel::Error, "%s: the section overlay cannot be read",
                        screen->getTypeName());
            return nullptr;
        }
        parts->setTag(kSectionTag);
        screen->addChild(parts, kGuideZOrder);
    }
    parts->setWindowVisible(false);
    parts->setWaitManager(screen);
    // The callbacks are set before initializeSectionParts, so one that fires during the set-up
    // already finds its handler. On a reused overlay they replace those of the earlier option.
    parts->setCallbackSectionInitialError([](TutorialMessageParts* shown) { shown->removeFromParent(); });
    parts->setCallbackSetNextMessage([](TutorialMessageParts* shown) { shown->setNextStoryImage(); });
    parts->setCallbackMessageFinish([screen, sceneType, option](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(sceneType, screen, option);
    });
    parts->initializeSectionParts(screen, sceneType, option, 0);
    return parts;
}

void removeSectionTutorial(PelmoraCoreLayer* screen) {
    removeOverlay(screen, kSectionTag);
}

void startSectionTutorial(PelmoraCoreLayer* screen, int sceneType, int option) {
    if (!screen) return;
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(sceneType, option)) {
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(sceneType, screen, option);
        return;
    }
    showSectionTutorial(screen, sceneType, option);
}

namespace {
using LineCallback = std::function<void(TutorialMessageParts*, const MStoryText&)>;

// One window over the lines `take` hands out one by one (false when there are none left);
// null, and nothing run, without a line or without the window.
TutorialMessageParts* runLessonLines(PelmoraCoreLayer* screen, int tag, std::function<bool(MStoryText&)> take,
                                     const LineCallback& onLine, const std::function<void()>& onRead) {
    MStoryText first;
    // The first line is taken before the window is made, so it is gone even if the window then
    // cannot be created. A null screen stops the test earlier and takes nothing.
    TutorialMessageParts* parts = screen && take(first) ? TutorialMessageParts::createMsgParts() : nullptr;
    if (!parts) return nullptr;
    parts->setupMsgPartsForBeginnerLesson(first, screen, tag);
    screen->addChild(parts, kGuideZOrder);
    if (onLine) onLine(parts, first);
    // Each finish pulls the next line into the same window. With lines A, B and C, A is taken
    // above, the first finish shows B, the second C, and the third finds nothing and runs
    // `onRead`. The window is not removed here after the last line; that is left to `onRead` or a
    // call to removeOverlay.
    parts->setCallbackMessageFinish([take = std::move(take), onLine, onRead](TutorialMessageParts* shown) {
        MStoryText next;
        if (take(next)) {
            shown->setMessageWindow(next);
            if (onLine) onLine(shown, next);
            return;
        }
        if (onRead) onRead();
    });
    return parts;
}
} // namespace

TutorialMessageParts* showLessonLines(PelmoraCoreLayer* screen, const std::vector<MStoryText>& lines, int tag,
                                      const LineCallback& onLine, const std::function<void()>& onRead) {
    // `take` is copied on its way into the window's callback, and the shared pointer makes the
    // copies drain one queue. It also keeps the lines alive after this function returns, without
    // touching the caller's list.
    auto pending = std::make_shared<std::deque<MStoryText>>(lines.begin(), lines.end());
    auto take = [pending](MStoryText& out) {
        if (pending->empty()) return false;
        out = pending->front();
        pending->pop_front();
        return true;
    };
    TutorialMessageParts* parts = runLessonLines(screen, tag, take, onLine, onRead);
    if (!parts && onRead) onRead();
    return parts;
}

TutorialMessageParts* showLessonLines(PelmoraCoreLayer* screen, std::vector<MStoryText>& pending, int tag,
                                      const LineCallback& onLine, const std::function<void()>& onRead) {
    auto take = [&pending](MStoryText& out) {
        if (pending.empty()) return false;
        out = pending.front();
        pending.erase(pending.begin());
        return true;
    };
    TutorialMessageParts* parts = runLessonLines(screen, tag, take, onLine, onRead);
    if (!parts) {
        // Nowhere to show them: the lines count as read.
        pending.clear();
        // Runs after the clearing, so lines that `onRead` puts into the list are not wiped.
        if (onRead) onRead();
    }
    return parts;
}

void removeOverlay(PelmoraCoreLayer* screen, int tag) {
    if (!screen) return;
    if (auto* shown = dynamic_cast<TutorialMessageParts*>(screen->getChildByTag(tag)))
        shown->removeFromParent();
}

// The next step waits for the record's answer: it sends on the same request object, and sent
// while this record is on its way it would overwrite it (the object re-sends what it holds
// when the transport is busy), so the step would never be recorded.
void recordLessonStep(ConfigBeginnerLesson* request, std::function<void()>& pending,
                      std::function<void()> then) {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    // Stored before the send, so that an answer finds it however early it comes. A step still
    // waiting here is replaced.
    pending = std::move(then);
    if (request && request->sendToGuideSeqApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(), false))
        return;
    lessonStepAnswered(pending);
}

void lessonStepAnswered(std::function<void()>& pending) {
    // Moved out and cleared before it runs, because the step may itself call recordLessonStep with
    // the same `pending`; clearing afterwards would drop the new step. A second answer finds
    // nothing to run.
    std::function<void()> next = std::move(pending);
    pending = nullptr;
    if (next) next();
}

bool lessonReplied(const std::string& apiPath, std::function<void()>& pending,
                   const std::function<void()>& onHandOut) {
    // The hand-out reply leaves `pending` alone, so a step waiting for its record goes on waiting.
    if (apiPath == ConfigBeginnerLesson::API_GET_DISTRIBUTION) {
        if (onHandOut) onHandOut();
        return true;
    }
    if (apiPath != ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ) return false;
    lessonStepAnswered(pending);
    return true;
}

void openDistributionPopup(PelmoraCoreLayer* screen, bool received, const char* name,
                           const std::function<void()>& onClosed) {
    PelmoraSingleButtonPopupBase* popup = nullptr;
    if (received) {
        popup = DistributionReceivedPopup::createPopup();
    } else if (DistributionPopup* items = DistributionPopup::createPopup()) {
        items->setupPopup();
        popup = items;
    }
    if (!screen || !popup) {
        if (onClosed) onClosed();
        return;
    }
    popup->setName(name);
    // The callback holds a plain pointer, which adds no reference, so the popup does not keep
    // itself alive through its own button.
    popup->setCallbackOnButton([popup] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        popup->close();
    });
    popup->setCallbackOnClose(engine::CallFunc::create([onClosed] {
        if (onClosed) onClosed();
    }));
    screen->addChild(popup, kPopupZOrder);
    // A popup that is already open once it has been added is not opened a second time.
    if (!popup->isOpen()) popup->open();
}

bool closeDistributionPopup(PelmoraCoreLayer* screen, const char* name, const char* receivedName,
                            const char* cue) {
    if (!screen) return false;
    // The names are tried in order and only the first popup found is closed, so one back key press
    // closes one popup. The cue is silent when neither is there.
    for (const char* each : {name, receivedName}) {
        auto* popup = dynamic_cast<PelmoraSingleButtonPopupBase*>(screen->getChildByName(each));
        if (!popup) continue;
        if (cue) PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
        popup->close();
        return true;
    }
    return false;
}

} // namespace princeguides
