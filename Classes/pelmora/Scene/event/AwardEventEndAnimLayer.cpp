/*
 * Plays the winners' show as a chain of timeline steps joined by one callback slot.
 * startPreloadResource fills two queues with the winners and downloads their pictures; onEnter
 * starts the opening, each step takes one winner from the back of the queues, and the last step
 * returns to the award top. A step stores what comes next in animCallback before it runs its
 * timeline. Either the timeline's end or a permitted tap then calls it.
 */
#include "Classes/pelmora/Scene/event/AwardEventEndAnimLayer.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

constexpr int kFullImage = 3;
constexpr int kBustImage = 0;
constexpr CardViewSituationType kPositionOption = CardViewSituationType(2604);
constexpr int kMessageVoiceType = 38;

} // namespace

bool AwardEventEndAnimLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CallFuncN AwardEventEndAnimLayer::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Callback<AwardEventEndAnimLayer> kCallbacks[] = {
        {"enableSkip", &AwardEventEndAnimLayer::enableSkip},
    };
    // Callbacks are resolved for the layer itself and for no other target; a name outside the
    // table also finds nothing.
    if (target != this) return nullptr;
    return handlertable::find(kCallbacks, name);
}

engine::LayoutAnimationManager* AwardEventEndAnimLayer::getAnimationManager() {
    // Looked up on first use and then kept. While the layout has attached no manager the result is
    // null and the next call tries again. Becoming the delegate is what brings a timeline's end to
    // completedAnimationSequenceNamed.
    if (!animationManager) {
        animationManager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
        if (animationManager) animationManager->setDelegate(this);
    }
    return animationManager;
}

void AwardEventEndAnimLayer::runAnimationsForSequenceNamed(const char* name, float delay) {
    // Copied, because with a delay the start runs after the caller's character pointer may have
    // gone.
    const std::string sequence = name ? name : "";
    // Each step of the show waits on its timeline's end; a layout without the timeline would
    // hold the screen for good (the skip is off while rewards wait). The end comes next frame.
    const auto start = [this, sequence] {
        DispUtils::PartsRunSequenceOrEnd(this, sequence, {.end = nullptr});
    };
    if (delay > 0) {
        runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(start),
                                           nullptr));
        return;
    }
    start();
}

void AwardEventEndAnimLayer::startPreloadResource() {
    // Set first so that onEnter doesn't run the preload a second time and append the winners to
    // the queues twice.
    prepared = true;
    eventInfo = AwardEventLogic::getCurrentEvent();
    const std::vector<std::int64_t> winners =
        AwardEventLogic::getTopFiveVotedPrinceIdList(eventInfo.awardEventId);
    if (winners.empty()) {
        processNextScene();
        return;
    }
    const auto favourites = FavoritePrinceLogic::getMainCardIdAndDispCardIdList();
    ResourcePreloader* preloader = getResourcePreloader();
    for (std::int64_t id : winners) {
        std::int64_t picture = id;
        // A favourite prince is shown with his chosen display card but keeps his own lines. With
        // winner 10 and the pair (10, 25), 10 goes to messageCardIds and 25 to spriteCardIds.
        for (const auto& [main, disp] : favourites)
            if (main == id) {
                picture = disp;
                break;
            }
        messageCardIds.push_back(id);
        spriteCardIds.push_back(picture);
        // The picture's id is registered, not the winner's, since the sprites are loaded from that
        // card.
        preloader->registerCard(picture, ResourcePreloader::FLAG_CPK, false);
    }
    preloader->download(nullptr, true, true);
}

bool AwardEventEndAnimLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void AwardEventEndAnimLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    setupMaskNode();
}

void AwardEventEndAnimLayer::setupMaskNode() {
    // A layout that lacks either half of a pair simply keeps that pair unmasked.
    if (getObject("mask_area_1") && getObject("mask_node_1"))
        convertMaskNode("mask_area_1", "mask_node_1", 0.01f);
    if (getObject("mask_area_2") && getObject("mask_node_2"))
        convertMaskNode("mask_area_2", "mask_node_2", 0.01f);
}

void AwardEventEndAnimLayer::buildViews() {
    PelmoraCoreLayer::buildViews();
    hideStatusBar(0, 0);
    hideCaption();
    hideGlobalMainMenu(0, 0);
    PelmoraSoundManager::getInstance()->playBGM("00102", true);
}

void AwardEventEndAnimLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Entered without the transition's preload (a direct add): take the winners now.
    if (!prepared) startPreloadResource();
    // With end rewards to hand on, taps can't shorten the show. Without a parameter, or with an
    // empty reward list, skipping is left to skipAllowed.
    skipBlocked = sceneParameter && !sceneParameter->endRewardList.empty();
    // The layout's position has to be read before the first card is set up, because
    // setupPrincePosition moves this same sprite.
    if (engine::Node* full = getObject("_princeFullSprite")) princeBasePosition = full->getPosition();
    // With no winner the way back was asked for already: the show must not take from empty queues.
    if (messageCardIds.empty()) return;
    startOpAnim();
}

bool AwardEventEndAnimLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (skipBlocked || !skipAllowed || !animCallback) return false;
    // One tap skips one step: further taps are refused until the running timeline calls enableSkip
    // again.
    skipAllowed = false;
    // The next step overwrites animCallback while it runs, so the call goes through a copy that
    // stays alive. completedAnimationSequenceNamed does the same.
    std::function<void()> next = animCallback;
    next();
    return true;
}

void AwardEventEndAnimLayer::enableSkip(engine::Node*) {
    skipAllowed = true;
}

void AwardEventEndAnimLayer::completedAnimationSequenceNamed(const char*) {
    if (!animCallback) return;
    std::function<void()> next = animCallback;
    next();
}

void AwardEventEndAnimLayer::takeBack(std::int64_t& messageId, std::int64_t& spriteId) {
    // Winners are queued from first place down, so taking from the back shows the last place
    // first. Both queues must be non-empty and are shortened together, which keeps message and
    // picture paired.
    messageId = messageCardIds.back();
    spriteId = spriteCardIds.back();
    messageCardIds.pop_back();
    spriteCardIds.pop_back();
}

void AwardEventEndAnimLayer::startOpAnim() {
    skipAllowed = false;
    setAnimCallback([this] { startLoopAnim(); });
    runAnimationsForSequenceNamed("AwardAnimOp", 0);
}

void AwardEventEndAnimLayer::startLoopAnim() {
    // The last id left is the first place and gets its own timeline. With five winners this step
    // plays four times, leaving 5, 4, 3, 2 and then 1 queued; a single winner skips the loop
    // altogether.
    if (messageCardIds.size() < 2) {
        startFirstAnim();
        return;
    }
    skipAllowed = false;
    std::int64_t message = 0, sprite = 0;
    takeBack(message, sprite);
    setupPrinceSprite(static_cast<long>(sprite));
    setupPrinceMessageLabel(static_cast<long>(message));
    // The step names itself as its successor; the size check at the top ends the repetition.
    setAnimCallback([this] { startLoopAnim(); });
    runAnimationsForSequenceNamed("AwardAnimLoop", 0);
}

void AwardEventEndAnimLayer::startFirstAnim() {
    skipAllowed = false;
    if (messageCardIds.empty()) {
        processNextScene();
        return;
    }
    std::int64_t message = 0, sprite = 0;
    takeBack(message, sprite);
    setupPrinceSprite(static_cast<long>(sprite));
    setupPrinceMessageLabel(static_cast<long>(message));
    setAnimCallback([this] { processNextScene(); });
    runAnimationsForSequenceNamed("AwardAnimFirst", 0);
}

void AwardEventEndAnimLayer::processNextScene() {
    // Once: a skip and the sequence's end may both come, and the second finds no callback.
    setAnimCallback(nullptr);
    if (!sceneParameter) {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_AWARD_EVENT_TOP, nullptr));
        return;
    }
    auto* top = new AwardEventTopLayerParameter();
    // The rewards are copied into a new parameter, so the top screen doesn't depend on the one
    // this layer was given.
    top->endRewardList = sceneParameter->endRewardList;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_AWARD_EVENT_TOP, top));
}

void AwardEventEndAnimLayer::setupPrinceSprite(long cardId) {
    setImg("_princeFullSprite", PelmoraResourceUtil::getCardImagePath(cardId, kFullImage));
    setupPrincePosition(cardId);
    setImg("_princeBustUpSprite", PelmoraResourceUtil::getCardImagePath(cardId, kBustImage));
}

void AwardEventEndAnimLayer::setupPrincePosition(long cardId) {
    // Starts at zero so that a card without an option row goes back to the base position. With
    // base (320, 400), an offset of (10, -20) gives (330, 380), and a following card without a row
    // gives (320, 400) again.
    engine::Vec2 offset;
    if (MCardViewOptionDao::isById(cardId, kPositionOption)) {
        const MCardViewOption& option = MCardViewOptionDao::selectById(cardId, kPositionOption);
        offset = engine::Vec2(static_cast<float>(option.positionOffsetX),
                              static_cast<float>(option.positionOffsetY));
    }
    if (engine::Node* full = getObject("_princeFullSprite")) full->setPosition(princeBasePosition + offset);
}

void AwardEventEndAnimLayer::setupPrinceMessageLabel(long cardId) {
    // Labels count from 1 in the order of the sorted voices: the first line goes to
    // _princeMessageLabel1, the second to _princeMessageLabel2.
    int n = 1;
    for (const MVoice& voice : CardVoiceLogic::findVoiceSortBySeqNo(cardId, CardVoiceType(kMessageVoiceType)))
        setText(PelmoraFormat::format("_princeMessageLabel%d", n++), voice.voiceText);
}
