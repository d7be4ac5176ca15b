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

TutorialMessageParts*
showLessonLines(PelmoraCoreLayer* screen, const std::vector<MStoryText>& lines, int tag,
                const std::function<void(TutorialMessageParts*, const MStoryText&)>& onLine,
                const std::function<void()>& onRead) {
    TutorialMessageParts* parts = screen && !lines.empty() ? TutorialMessageParts::createMsgParts() : nullptr;
    if (!parts) {
        if (onRead) onRead();
        return nullptr;
    }
    auto pending = std::make_shared<std::deque<MStoryText>>(lines.begin() + 1, lines.end());
    parts->setupMsgPartsForBeginnerLesson(lines.front(), screen, tag);
    screen->addChild(parts, kGuideZOrder);
    if (onLine) onLine(parts, lines.front());
    parts->setCallbackMessageFinish([pending, onLine, onRead](TutorialMessageParts* shown) {
        if (!pending->empty()) {
            const MStoryText next = pending->front();
            pending->pop_front();
            shown->setMessageWindow(next);
            if (onLine) onLine(shown, next);
            return;
        }
        if (onRead) onRead();
    });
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
    pending = std::move(then);
    if (request && request->sendToGuideSeqApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(), false))
        return;
    lessonStepAnswered(pending);
}

void lessonStepAnswered(std::function<void()>& pending) {
    std::function<void()> next = std::move(pending);
    pending = nullptr;
    if (next) next();
}

bool lessonReplied(const std::string& apiPath, std::function<void()>& pending,
                   const std::function<void()>& onHandOut) {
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
    popup->setCallbackOnButton([popup] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        popup->close();
    });
    popup->setCallbackOnClose(engine::CallFunc::create([onClosed] {
        if (onClosed) onClosed();
    }));
    screen->addChild(popup, kPopupZOrder);
    if (!popup->isOpen()) popup->open();
}

bool closeDistributionPopup(PelmoraCoreLayer* screen, const char* name, const char* receivedName,
                            const char* cue) {
    if (!screen) return false;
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
