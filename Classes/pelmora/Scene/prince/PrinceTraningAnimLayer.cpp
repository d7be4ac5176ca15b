/*
 * Plays one to three training result sheets in sequence, then moves on to another scene. The
 * parameter decides the list of sheets, and _animIndex walks through it: runAnimation loads a
 * sheet and raises the index, and either the sheet's completion callback or a tap calls
 * endAnimation, which starts the next one or marks the run as done. After that a tap leads to the
 * tutorial, to a question about a new story, or back to the previous scene. The move-page flag is
 * shared by these exits, so that one scene change is not started on top of another.
 */
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimLayer.h"

#include "Classes/pelmora/Scene/prince/PrinceTraningAnimSheets.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/CardStoryLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

// Milliseconds added to the current time whenever a sheet starts, so a quick tap cannot skip it at
// once.
constexpr double kInputBlockMs = 1000;
constexpr double kQuestionBlockMs = 500;

} // namespace

namespace {
constexpr int kCardResource = 7;
constexpr const char* kSkillLevelUp = "ccbi/parts/anim/training/SkillLevelUp21";
constexpr const char* kLimitBreakResult = "ccbi/parts/anim/training/LoveLimitBreakResult";
constexpr std::int64_t kQuestionVoice = 6668;
// End marker for _animIndex. It equals the longest list animFileList can build, and endAnimation
// tests the indexes 1 and 2 by hand, so a fourth sheet would need changes in both places.
constexpr int kAllPlayed = 3;
constexpr const char* kQuestionName = "GachaPopupBase"; // on the running scene

using cnlang::lang;

bool tutorialFinished() {
    return ConfigTutorialState::getInstance()->isForceTutorialFinished();
}
} // namespace

// Builds the paths in playing order. A success type other than 1 or 2 falls back to the plain
// sheet, so the list always has at least one entry. For example, a limit break with successType 2
// and a skill level-up gives three: LoveLimitBreakChouSeikou2, LoveLimitBreakResult,
// SkillLevelUp21.
std::vector<std::string> PrinceTraningAnimLayer::animFileList(const PrinceTraningAnimLayerParameter& p) {
    std::vector<std::string> files;
    if (p.isLimitBreak) {
        files.emplace_back(p.successType == 1   ? "ccbi/parts/anim/training/LoveLimitBreakDaiSeikou2"
                           : p.successType == 2 ? "ccbi/parts/anim/training/LoveLimitBreakChouSeikou2"
                                                : "ccbi/parts/anim/training/LoveLimitBreakSeikou2");
        files.emplace_back(kLimitBreakResult);
    } else {
        files.emplace_back(p.successType == 1   ? "ccbi/parts/anim/training/TrainigResultDaiSeikou"
                           : p.successType == 2 ? "ccbi/parts/anim/training/TrainigResultChouSeikou"
                                                : "ccbi/parts/anim/training/TrainigResultSeikou");
    }
    if (p.isSkillLevelUp) files.emplace_back(kSkillLevelUp);
    return files;
}

PrinceTraningAnimLayer* PrinceTraningAnimLayer::create() {
    return engine::createAutoreleased<PrinceTraningAnimLayer>();
}

PrinceTraningAnimLayer::~PrinceTraningAnimLayer() = default;

bool PrinceTraningAnimLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceTraningAnimLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<PrinceTraningAnimLayer> kButtons[] = {
        {"btnEvent:", &PrinceTraningAnimLayer::btnEvent},
    };
    // Selectors meant for another target are not resolved here; only this layer's own buttons
    // reach the table.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Queues the picture of the card that is shown for this user card, which CardStyleLogic chooses
// from userCardId. Nothing is queued during the tutorial or without a parameter.
void PrinceTraningAnimLayer::startPreloadResource() {
    if (!tutorialFinished() || !_parameter) return;
    const std::int64_t userCardId = PartsBaseReader::getDataLL(_parameter->cardMap, "userCardId");
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(userCardId)), kCardResource,
                            false);
    preloader->download([] {}, true, true);
}

bool PrinceTraningAnimLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceTraningAnimLayer::onEnter() {
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return; // a wrapper of a layout the base read itself: nothing of the screen's
    // Without a parameter a default-built one is used, so there is still a sheet to play.
    _animFileList = animFileList(_parameter ? *_parameter : PrinceTraningAnimLayerParameter());
    runAnimation();
}

void PrinceTraningAnimLayer::onExit() {
    // Done while the layer is still whole, so the sheet's manager does not keep a delegate pointer
    // to a layer that is going away.
    removeAnimation();
    PelmoraCoreLayer::onExit();
}

// Replaces the sheet on screen with the one at _animIndex. An index outside the list ends the run
// instead of loading anything.
void PrinceTraningAnimLayer::runAnimation() {
    removeAnimation();
    if (_animIndex < 0 || _animIndex >= static_cast<int>(_animFileList.size())) {
        _animIndex = kAllPlayed;
        return;
    }
    const std::string& path = _animFileList[static_cast<std::size_t>(_animIndex)];
    engine::Node* holder = getObject("node_anim");
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()));
    // Raised before the failure checks below, because endAnimation expects the index to be one
    // past the current sheet. If the first of two sheets is missing, the index is 1 by then and
    // endAnimation goes on to the second; raised later, the same sheet would be tried again.
    ++_animIndex;
    _isAnimating = true;
    _inputBlockedUntil = TimeUtil::getMSecTime() + kInputBlockMs;
    if (!part || !holder) {
        // A missing animation is skipped, so the scene never stalls on it.
        engine::log(engine::LogLevel::Error, "PrinceTraningAnimLayer: no animation \"%s\" or no node_anim",
                    path.c_str());
        endAnimation();
        return;
    }
    if (_parameter &&
        !princetrainingsheet::fill(*part, princetrainingsheet::kindOf(path), _parameter->cardMap)) {
        // Nothing to show on this sheet: skipped, the scene goes on.
        engine::log(engine::LogLevel::Warn, "PrinceTraningAnimLayer: \"%s\" has nothing to show",
                    path.c_str());
        endAnimation();
        return;
    }
    // removeAnimation finds the sheet by this tag, and the delegate set next brings its completion
    // to completedAnimationSequenceNamed.
    part->setTag(kAnimTag);
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(this);
    holder->addChild(part);
}

// Advances after a completion, a tap or a failed load. With two files, index 1 starts the second
// sheet, and the next call finds index 2 with nothing left and sets 3. At index 3 neither branch
// applies, so a late completion of a skipped last sheet changes nothing. The last sheet is not
// removed here and stays visible until onExit.
void PrinceTraningAnimLayer::endAnimation() {
    _isAnimating = false;
    const int files = static_cast<int>(_animFileList.size());
    if ((_animIndex == 1 && files >= 2) || (_animIndex == 2 && files >= 3)) {
        runAnimation();
    } else if (_animIndex == 1 || _animIndex == 2) {
        _animIndex = kAllPlayed;
    }
}

void PrinceTraningAnimLayer::removeAnimation() {
    engine::Node* holder = getObject("node_anim");
    auto* part = holder ? dynamic_cast<PartsBase*>(holder->getChildByTag(kAnimTag)) : nullptr;
    if (!part) return;
    // Cleared before the removal, so the outgoing sheet can no longer report a completion and
    // advance the index a second time.
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(nullptr);
    part->removeFromParentAndCleanup(true);
}

void PrinceTraningAnimLayer::completedAnimationSequenceNamed(const char* name) {
    // The end of the "idle" sequence does not advance the run; any other name, or a null one,
    // does.
    if (name && std::string(name) == "idle") return;
    endAnimation();
}

bool PrinceTraningAnimLayer::inputBlocked() const {
    // Both conditions must hold, so a sheet that ends early lifts the block at once. A sheet
    // started at 5000 ignores a tap at 5400 and accepts one at 6000.
    return _isAnimating && TimeUtil::getMSecTime() < _inputBlockedUntil;
}

// Shared way back to the previous scene. The flag makes repeated calls harmless, since a button, a
// popup callback and the back key can all end up here.
void PrinceTraningAnimLayer::leave() {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changePreviousScene();
}

void PrinceTraningAnimLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (getIsMovePage() || inputBlocked()) return;
    if (!dynamic_cast<engine::ControlButton*>(sender) || (event != 32 && event != 64)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // While sheets remain, a tap counts as the end of the current one. With three sheets the index
    // is already 3 when the last one starts, so a tap on that one goes on to the exits below.
    if (_animIndex >= 0 && _animIndex < kAllPlayed) {
        endAnimation();
        return;
    }
    if (_animIndex != kAllPlayed) return;
    if (!tutorialFinished()) {
        setIsMovePage(true);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
        return;
    }
    if (_parameter && _parameter->hasNewStory) {
        showNewStoryQuestion();
        return;
    }
    leave();
}

void PrinceTraningAnimLayer::showNewStoryQuestion() {
    engine::Node* parent = getParent();
    if (!parent) return;
    // A tap through to the screen while the question is up must not stack a second one.
    if (parent->getChildByName(kQuestionName)) return;
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) {
        leave();
        return;
    }
    popup->setName(kQuestionName);
    // The callbacks hold a counted reference, so the layer outlives the popup's use of it even
    // though the popup hangs on the parent, not on this layer.
    engine::RefPtr<PrinceTraningAnimLayer> self(this);
    popup->setCallbackOnRight([self](GachaPopupBase*) { self->showPrinceNewStoryPopup(); });
    popup->setCallbackOnLeft([self](GachaPopupBase*) { self->leave(); });
    popup->setCallbackOnCancel([self](GachaPopupBase*) { self->leave(); });
    engine::ValueMap disp;
    disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = engine::Value(8);
    disp[paramGachaPopupBase[GachaPopupBase::kTxtRightBtn]] = engine::Value(lang("01148"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtLeftBtn]] = engine::Value(lang("01149"));
    disp[paramGachaPopupBase[GachaPopupBase::kMessage]] = engine::Value(lang("01150"));
    popup->setDispData(disp, nullptr, engine::TextHAlignment::CENTER);
    parent->addChild(popup);
    PelmoraSoundManager::getInstance()->playVOICE(MVoiceDao::selectById(kQuestionVoice).voiceFileId.c_str());
    _inputBlockedUntil = TimeUtil::getMSecTime() + kQuestionBlockMs;
}

// Offers the first story row of this card whose playStatus is 0 or 1. The search stops at the
// first match, so the table's order decides which of several is offered.
void PrinceTraningAnimLayer::showPrinceNewStoryPopup() {
    if (getIsMovePage()) return;
    const std::int64_t userCardId =
        _parameter ? PartsBaseReader::getDataLL(_parameter->cardMap, "userCardId") : 0;
    const TUserCard& card = TUserCardDao::selectById(userCardId);
    const TUserCardStoryStatus* unread = nullptr;
    auto [it, end] = TUserCardStoryStatusDao::selectAll();
    for (; it != end && !unread; ++it)
        if (it->second.userCardId == userCardId && (it->second.playStatus == 0 || it->second.playStatus == 1))
            unread = &it->second;
    PrinceNewStoryPopup* popup = unread ? PrinceNewStoryPopup::createFromFile() : nullptr;
    // No unread story to offer (or no popup): the training ends as after the question.
    if (!popup) {
        leave();
        return;
    }
    const MCardStory& cardStory = MCardStoryDao::selectById(card.cardId, unread->cardStorySeqNo);
    const MStory& story = MStoryDao::selectById(cardStory.cardStoryTypeParam);
    // The card's last story gets a fixed text; for the others the text is formatted with
    // cardStoryTotalSeqNo.
    const std::string text = CardStoryLogic::isLastCardStory(card.cardId, unread->cardStorySeqNo)
                                 ? lang("02821")
                                 : PelmoraFormat::format(lang("02822"), cardStory.cardStoryTotalSeqNo);
    popup->setName(PrinceNewStoryPopup::kConfirmName);
    popup->setDispData(card.cardId, story.storyTitle, story.correlationStoryText, text, true, false);
    engine::RefPtr<PrinceTraningAnimLayer> self(this);
    popup->setCallbackOnCancel([self] {
        // Tested before the sound, so that no click is heard once a scene change is under way;
        // leave would only stop the change itself.
        if (self->getIsMovePage()) return;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        self->leave();
    });
    // Only the id is captured, by value, because the callback runs after this function has
    // returned.
    const std::int64_t storyId = story.storyId;
    popup->setCallbackOnOk([self, userCardId, storyId] {
        if (self->getIsMovePage()) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // Set by hand because this exit goes forward to the scenario scene and does not pass
        // through leave. nextSceneType carries the training top scene along as the one to follow.
        self->setIsMovePage(true);
        ScenarioSecondLayerParameter parameter;
        parameter.userCardId = userCardId;
        parameter.storyId = storyId;
        parameter.nextSceneType = SCENE_PRINCE_TRAINING_TOP;
        ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
    });
    popup->open();
    addChild(popup, 2147483647);
}

// Handles the topmost thing first: an open popup is hidden, then a pending question is answered by
// leaving. Otherwise the key works only once the run is done, and unlike a tap it neither skips a
// sheet nor asks about a new story. During the tutorial it does nothing at this last step.
void PrinceTraningAnimLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    engine::Node* parent = getParent();
    if (parent && dynamic_cast<GachaPopupBase*>(parent->getChildByName(kQuestionName))) {
        if (getIsMovePage()) return;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        leave();
        return;
    }
    if (getIsMovePage() || inputBlocked() || _animIndex != kAllPlayed) return;
    if (tutorialFinished()) leave();
}
