/*
 * Preloads the princes, plays the celebration once the scene transition is over, and hands
 * accepted button presses to the derived screen. That screen names the sub-layout, implements
 * pressed() and learns of the timeline's end through completedAnimationSequenceNamed, which is
 * called directly when there is nothing to play. The page-move lock joins input and leaving:
 * changeOnce sets it, and btnEvent refuses presses while it is set.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeCelebrationLayer.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

std::int64_t ScoreModeCelebrationLayer::princeOf(const engine::ValueMap& row) {
    // Zero counts as no style: a row with style 0 and leader card 12 gives 12.
    const long long style = getDataLL(row, "princeStyleId");
    return style != 0 ? style : getDataLL(row, "leaderCardId");
}

bool ScoreModeCelebrationLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (target != this || !name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ScoreModeCelebrationLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<ScoreModeCelebrationLayer> kButtons[] = {
        {"btnEvent:", &ScoreModeCelebrationLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ScoreModeCelebrationLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) return;
    for (std::int64_t card : princesToShow())
        preloader->registerCard(static_cast<long>(card), 1, false);
    preloader->download(nullptr, true, true);
}

bool ScoreModeCelebrationLayer::isFinishedPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    // No preloader counts as finished, since startPreloadResource then started nothing that could
    // be waited for.
    return !preloader || preloader->isFinished();
}

void ScoreModeCelebrationLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    PartsBase* part = anim();
    if (!part) {
        // A layout without its celebration still lets the player go on.
        completedAnimationSequenceNamed("Default Timeline");
        return;
    }
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    if (manager && manager->hasSequenceNamed("Default Timeline")) {
        // The delegate goes in before the run, so that the timeline's end is reported to this
        // layer.
        manager->setDelegate(this);
        manager->runAnimationsForSequenceNamed("Default Timeline");
        // Shown only after the timeline has started, so the part is not seen in its resting pose
        // first.
        part->setVisible(true);
        return;
    }
    // A part without the timeline is shown still, and its end is reported by hand; otherwise a
    // screen that waits for that end to offer its buttons would stay stuck.
    part->setVisible(true);
    completedAnimationSequenceNamed("Default Timeline");
}

void ScoreModeCelebrationLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a press just like one inside; other touch events are
    // dropped.
    if (!button || getIsMovePage() ||
        (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside))
        return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    pressed(button->getName());
}

void ScoreModeCelebrationLayer::keyBackClicked(engine::Event*) {
    // Sent through btnEvent, so the key obeys the same lock and plays the same sound as a tap.
    if (engine::Node* back = getObject("btn_back")) btnEvent(back, PartsBase::kTouchUpInside);
}

int ScoreModeCelebrationLayer::sceneAfterDroppedChange() const {
    return ConfigQuest::getInstance()->isUltimate ? SCENE_SCORE_MODE_ULTIMATE_MAIN : SCENE_SCORE_MODE_TOP;
}

void ScoreModeCelebrationLayer::changeOnce(int sceneType) {
    // Locked before the change is requested, so a press arriving meanwhile is already refused.
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}
