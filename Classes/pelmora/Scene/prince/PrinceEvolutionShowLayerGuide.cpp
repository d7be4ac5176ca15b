// The evolution screen's guides: its one-time explanation and the steps of beginner lesson 10,
// which walks a new player through evolving the lesson's prince (texts, the arrow on the evolve
// button, the hand-out of the materials the lesson needs).
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/actions/ActionInstant.h"

namespace {
BeginnerLessonInfoRepository* lessons() {
    return BeginnerLessonInfoRepository::getInstance();
}
} // namespace

// A negative n asks just whether lesson kLessonId is being guided now. With n of 0 or more the
// guided step must also lie below n: for n = 3 a guided step of 2 passes and 3 does not.
bool PrinceEvolutionShowLayer::checkBeginnerLesson(int n) const {
    const BeginnerLessonInfoRepository* lesson = lessons();
    return lesson->getNowGuidingFlg() && lesson->getBeginnerLessonId() == kLessonId &&
           (n < 0 || lesson->getGuidedSeq() < n);
}

// The request object is made at the first call and kept for later ones. The delegate is set again
// at each call, so its answers come to this screen. The result is null when the object could not
// be created.
ConfigBeginnerLesson* PrinceEvolutionShowLayer::getConfigBeginnerLesson() {
    if (!_beginnerLesson)
        _beginnerLesson = engine::RefPtr<ConfigBeginnerLesson>(ConfigBeginnerLesson::create());
    if (_beginnerLesson) _beginnerLesson->setDelegate(this);
    return _beginnerLesson.get();
}

MStoryTextLoader* PrinceEvolutionShowLayer::getBeginnerLessonTextLoader() {
    if (!_lessonTextLoader) _lessonTextLoader = engine::RefPtr<MStoryTextLoader>(MStoryTextLoader::create());
    return _lessonTextLoader.get();
}

void PrinceEvolutionShowLayer::setupSectionTutorial(float) {
    princeguides::showSectionTutorial(this, SCENE_PRINCE_EVOLUTION_SHOW, 0);
}

void PrinceEvolutionShowLayer::resumeBeginnerLesson() {
    if (checkBeginnerLesson(-1)) setupBeginnerLesson();
}

// Runs one lesson step per call and looks the step up afresh each time. The lesson moves on by
// calling this again: after a text step is recorded, or when a hand-out popup is closed. A screen
// opened for a prince other than the lesson's does nothing.
void PrinceEvolutionShowLayer::setupBeginnerLesson() {
    if (_baseCard.cardId != ConfigBeginnerLessonFixedId::getInstance()->getCardIds().avi) return;
    // The overlay of the step before goes first, ahead of the lookup, so it also disappears when
    // no step is left and the method returns at seq 0.
    princeguides::removeOverlay(this, kLessonTag);
    BeginnerLessonInfoRepository* lesson = lessons();
    const BeginnerLessonInfoRepository::LessonGuideInformation step =
        lesson->findNowTargetGuideInfo(kLessonSceneName, false);
    if (step.seq == 0) return;
    auto report = [this](std::function<void()> then) {
        princeguides::recordLessonStep(getConfigBeginnerLesson(), _afterLessonRecord, std::move(then));
    };
    switch (step.guideType) {
    case BeginnerLessonInfoRepository::kGuideTypeText: {
        if (step.guideParam == 0) return;
        MStoryTextLoader* loader = getBeginnerLessonTextLoader();
        if (!loader) return;
        // The callback is set before the load starts, so that a load finishing at once still finds
        // it. It holds report by value, because it may run after this method has returned.
        loader->setCallbackOnComplete([this, report](const std::vector<MStoryText>& lines) {
            // Whether there were texts is worked out now and stored in the closure: the lines are
            // passed by reference and need not exist when the player closes the last one. With no
            // texts the step is not recorded and the lesson stays where it is.
            TutorialMessageParts* parts = princeguides::showLessonLines(
                this, lines, kLessonTag, nullptr, [this, report, any = !lines.empty()] {
                    if (any) report([this] { setupBeginnerLesson(); });
                });
            // The window shows the first text's story image only; the later texts keep it.
            if (parts) parts->addStoryImage(lines.front().allEffectId[9]);
        });
        loader->loadTextUnit(step.guideParam);
        return;
    }
    case BeginnerLessonInfoRepository::kGuideTypeArrow: {
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->initializeParts(0);
        parts->setTag(kLessonTag);
        addChild(parts, princeguides::kGuideZOrder);
        parts->setWindowVisible(false);
        // Without the button the rectangle keeps its default value, and the arrow is still
        // created.
        engine::Rect rect;
        if (engine::Node* button = getObject("buttonEvolution"); button && button->getParent()) {
            // A node's position is given in its parent's space, so the parent converts it. The
            // rectangle takes that point as the button's middle: a centre of (300, 100) and a size
            // of 200 x 80 give an origin of (200, 60).
            const engine::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
            const engine::Size size = button->getContentSize();
            rect =
                engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
        }
        parts->createGuideArrow();
        parts->setArrowAdjustPosition(rect, 0, 0);
        parts->setTouchEnableArea(engine::Rect(getPosition(), getContentSize()), false);
        // The step is recorded as soon as the arrow is up, with nothing to run afterwards.
        report(nullptr);
        return;
    }
    case BeginnerLessonInfoRepository::kGuideTypeDistribution:
        // A grant status other than 0 goes straight to the popup under the received name, without
        // a new request. Status 0 sends the request for this step's hand-out.
        if (lesson->getItemGrantStatus() != 0) {
            princeguides::openDistributionPopup(this, true, kDistributionReceivedName,
                                                [this] { setupBeginnerLesson(); });
            return;
        }
        if (ConfigBeginnerLesson* request = getConfigBeginnerLesson())
            request->sendToDistributionApi(lesson->getBeginnerLessonId(), step.seq, false);
        return;
    default:
        return;
    }
}

void PrinceEvolutionShowLayer::showLessonDistribution() {
    BeginnerLessonInfoRepository* lesson = lessons();
    if (!lesson->hasDistributionInfoList()) return;
    // The handed-out cards are the player's at once, so the materials count them.
    for (const BeginnerLessonInfoRepository::DistributionInformation& entry :
         lesson->getDistributionInfoList())
        if (entry.card.userCardId != 0) TUserCardDao::updateEntity(entry.card);
    // The card table is up to date before this point, so the popup and the two updates below work
    // with the new cards. Closing the popup looks up the next step.
    princeguides::openDistributionPopup(this, false, kDistributionName, [this] { setupBeginnerLesson(); });
    updateMaterials(_selectedIndex, true);
    updateEvolutionButton(_selectedIndex);
}
