// The training screen's guides: the first-run tutorial's lesson (base, material, a training
// played on the local tables), the beginner lesson that teaches training with its two fixed
// princes, and the double-tap introduction.
#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/PrinceStyleRelease.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardEnhanceLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceEnhanceIconManager.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

// Wait handed to the scheduler before each of the three section guides of this screen is shown.
constexpr float kSectionGuideDelay = 0.1f;
// The border itself does not count as passed: a simulated level of 15 is still under way, 16 is
// over it.
constexpr int kLessonBorderLevel = 15;

} // namespace

namespace {
// A user card id, the key of the player's own row; the constant below it is the master id used to
// read the base and maximum values. The two must not be swapped.
constexpr std::int64_t kTutorialPrince = 1;
constexpr std::int64_t kTutorialPrinceCard = 46;
constexpr int kTutorialLevel = 4;
constexpr int kTutorialExp = 310;
constexpr std::int64_t kTutorialGold = 1000;
// Positions in the prince grid, not card ids. The guided steps therefore rely on the order in
// which the grid lists the cards when the tutorial runs.
constexpr int kTutorialBaseItem = 0;
constexpr int kTutorialMaterialItem = 3;
constexpr const char* kDoubleTapIntroKey = "PrinceTrainingTopLayer.doubleTapIntro";
constexpr const char* kMemopiIntroFirstKey = "PrinceTrainingTopLayer.memopiIntroFirst";
constexpr const char* kMemopiIntroSecondKey = "PrinceTrainingTopLayer.memopiIntroSecond";

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

bool tutorialFinished() {
    return ConfigTutorialState::getInstance()->isForceTutorialFinished();
}

// Returns a reference, so what is added or removed through it changes the static selection itself
// and not a copy.
ConfigCardEnhance::OnMemorySaveData& selection() {
    return ConfigCardEnhance::s_onMemorySaveData;
}

// Takes the node's position, converted through its parent, as the centre of the rectangle. A node
// of 100 x 40 centred at (300, 200) gives the origin (250, 180). A null node gives a default
// rectangle; a node without a parent keeps its own coordinates.
engine::Rect nodeWorldRect(engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre =
        node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}
} // namespace

namespace princetraining {
// The outcome is fixed: level, experience and stats come from the constants and the master row,
// whatever the materials are. The ids passed in only decide which rows are deleted.
TutorialTraining trainLocallyForTutorial(const std::vector<std::int64_t>& materialUserCardIds) {
    TUserCard card = TUserCardDao::selectById(kTutorialPrince);
    const MCard& master = MCardDao::selectById(kTutorialPrinceCard);
    // Read before the card is overwritten below, because the result needs the old level next to
    // the new one.
    const int beforeLevel = card.cardLevel;
    // Two steps up from the base values (level 3), as the lesson's result shows them.
    auto upper = [&](int base, int max) { return CardLogic::statAtLevel(base, max, master.maxCardLevel, 3); };
    card.userCardId = kTutorialPrince;
    card.cardLevel = kTutorialLevel;
    card.totalExp = kTutorialExp;
    card.luck = 0;
    card.maxCardLevel = master.maxCardLevel;
    card.hp = upper(master.baseHp, master.maxHp);
    card.attackPoint = upper(master.baseAttackPoint, master.maxAttackPoint);
    card.recoveryPoint = upper(master.baseRecoveryPoint, master.maxRecoveryPoint);
    // The gains are measured against the master's base values, not against what the row held
    // before. With a base of 100 and a computed stat of 120 the result shows 20.
    const int upperHp = saturate::sub(card.hp, master.baseHp);
    const int upperAttack = saturate::sub(card.attackPoint, master.baseAttackPoint);
    const int upperHeal = saturate::sub(card.recoveryPoint, master.baseRecoveryPoint);
    TUserCardDao::updateEntity(card);

    // The list has one entry per copy, while the table has one row per stack. For the ids 7, 7, 9
    // the first 7 deletes the row, the second finds nothing and is skipped, and 9 is deleted in
    // turn.
    for (std::int64_t id : materialUserCardIds) {
        if (!TUserCardDao::isById(id)) continue; // a second copy of a deleted stack
        // Called while the card's row still exists; the deletion comes after it.
        princestyle::releaseStyleOf(id);
        TUserCardDao::deleteEntity(TUserCardDao::selectById(id));
    }

    TAccount account = TMyAccountDao::selectMyTAccount();
    // An account id of 0 is taken as no account row, and then nothing is written.
    if (account.accountId != 0) {
        account.gold = kTutorialGold;
        TAccountDao::updateEntity(account);
    }

    TutorialTraining out;
    out.successType = 0;
    engine::ValueMap& map = out.cardData;
    // The value types differ: this id goes in as a string, while cardId below goes in as a double.
    // Whoever reads the map has to allow for both.
    map["userCardId"] = engine::Value(std::to_string(kTutorialPrince));
    map["afterHp"] = engine::Value(card.hp);
    map["afterLevel"] = engine::Value(kTutorialLevel);
    map["afterAttack"] = engine::Value(card.attackPoint);
    map["afterHeal"] = engine::Value(card.recoveryPoint);
    map["maxLevel"] = engine::Value(master.maxCardLevel);
    map["afterExp"] = engine::Value(kTutorialExp);
    map["attr"] = engine::Value(1);
    map["cardId"] = engine::Value(static_cast<double>(card.cardId));
    map["beforeLevel"] = engine::Value(beforeLevel);
    map["upperHp"] = engine::Value(upperHp);
    map["upperAttack"] = engine::Value(upperAttack);
    map["upperHeal"] = engine::Value(upperHeal);
    return out;
}

// Collects the owned copies outside the warehouse and sorts them by a key that depends on the kind
// of card. Princes with the ids 12 and 7 give 7; material stacks of 30 and 5 copies give the stack
// of 5. Stacks of equal size keep the order in which the table returned them, as the sort is
// stable.
std::int64_t lessonCardToLead(std::int64_t cardId) {
    std::vector<TUserCard> copies;
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse())
        if (card.cardId == cardId) copies.push_back(card);
    // Needed before the look at the first element below, which an empty vector does not have.
    // Callers read 0 as "nothing to point at".
    if (copies.empty()) return 0;
    const bool prince = MCardDao::selectById(cardId).deckAssignType == 1;
    std::stable_sort(copies.begin(), copies.end(), [prince](const TUserCard& a, const TUserCard& b) {
        return prince ? a.userCardId < b.userCardId : a.cardCount < b.cardCount;
    });
    return copies.front().userCardId;
}
} // namespace princetraining

// Null both when no child has the tag and when the child is of another type, so callers have to
// test the result.
TutorialMessageParts* PrinceTrainingTopLayer::overlayWithTag(int tag) const {
    return dynamic_cast<TutorialMessageParts*>(getChildByTag(tag));
}

void PrinceTrainingTopLayer::setCardThumbnailViewScrollLocl(bool lock) {
    if (_cardThumbnailView) _cardThumbnailView->setScrollLock(lock);
}

// --- the first-run tutorial ---

void PrinceTrainingTopLayer::setTutorialParts() {
    setGlobalMenuGrayOut(true, false, true, true, true);
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "PrinceTrainingTopLayer: the tutorial overlay cannot be read");
        return;
    }
    parts->setWaitManager(this);
    parts->setTag(kTutorialTag);
    addChild(parts, kGuideZOrder);
    parts->setWindowVisible(true);
    // Skipping moves the unit counter to the last message unit and starts the overlay again from
    // there. A list of 3 units gives 2; an empty list gives 0 rather than -1.
    parts->setCallbackClickedSkipBtn([](TutorialMessageParts* shown) {
        ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
        info->setUnitCounter(std::max(0, static_cast<int>(info->getNextSceneMessageList().size()) - 1));
        shown->initializeParts(0);
        shown->setSkipButtonVisible(false);
    });
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // After a resume from a checkpoint the counter may stand at a later unit, so the messages
    // start over from the first one.
    if (info->isResumedFromCheckPoint()) info->setUnitCounter(0);
    // Runs when a message unit has been read to its end. It hides the window, then turns the
    // overlay into a pointer at one grid item, and the state decides which tutorial handler the
    // following tap belongs to.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        // The first message unit leads to the base, the second to the material.
        const int unit = ConfigTutorialInfo::getInstance()->getUnitCounter();
        if (unit == 1) {
            setTutorialPartsSelectItem(shown, kTutorialBaseItem);
            _state = STATE_TUTORIAL_BASE;
        } else if (unit == 2) {
            setTutorialPartsSelectItem(shown, kTutorialMaterialItem);
            _state = STATE_TUTORIAL_MATERIAL;
        } else {
            // Any other unit points at nothing: the hidden window's overlay would hold the
            // screen with no way on, so the tutorial ends here and the screen is the player's.
            engine::log(engine::LogLevel::Error, "PrinceTrainingTopLayer: tutorial unit %d points at no item",
                        unit);
            // The menu was greyed out when the tutorial was set up; without this call it would
            // stay so after the overlay is gone.
            setGlobalMenuGrayOut(false, false, false, false, false);
            shown->removeFromParent();
            return;
        }
        shown->setCallbackEnable(false);
    });
    parts->initializeParts(0);
    parts->setSkipButtonVisible(false);
}

// Narrows the touchable area to one grid item and puts the arrow on it. The first-run tutorial
// uses it for its base and material, the beginner lesson for the item at the front of the grid.
void PrinceTrainingTopLayer::setTutorialPartsSelectItem(TutorialMessageParts* parts, int gridIndex) {
    if (!parts || !_cardThumbnailView || !_cardThumbnailView->getThumbnailViewItem(gridIndex, 0)) {
        engine::log(engine::LogLevel::Error, "PrinceTrainingTopLayer: no grid item %d to point at",
                    gridIndex);
        // The item could not be built: the error popup's button chooses its card, as the
        // guided tap would, so the lesson goes on.
        if (parts && _sortedCardContainer && gridIndex < _sortedCardContainer->getCardCount()) {
            // Copied by value, and captured by value below, because the popup's button is pressed
            // later, when the container's list may have changed.
            const TUserCard card = _sortedCardContainer->getUserCard(gridIndex);
            showPartNotShown([this, card] {
                // The state is read when the button is pressed, not when the popup opens. The
                // tutorial's callers set the base or material state only after this method has
                // returned.
                if (_state == STATE_TUTORIAL_BASE)
                    touchedTutorialPartsBaseCard(card);
                else if (_state == STATE_TUTORIAL_MATERIAL)
                    touchedTutorialPartsMaterialCard(card);
            });
        }
        return;
    }
    const engine::Rect rect = _cardThumbnailView->getThumbnailViewItemWorldSpaceRect(gridIndex, 0);
    // Cleared before the new area is added, so that the area of the previous step does not stay
    // open to touches.
    parts->clearTouchEnableArea();
    parts->setTouchEnableArea(rect, true);
    if (PrinceThumbnailViewItem* item = _cardThumbnailView->getThumbnailViewItem(gridIndex, 0)) {
        // Double and long taps are switched off on the guided item, which leaves the plain tap
        // that the guided step waits for.
        item->setDoubleTapEnabled(false);
        item->setLongTapEnabled(false);
    }
    parts->createGuideArrow();
    parts->setArrowVisible(true, 0);
    parts->setArrowAdjustPosition(rect, 0, 0);
}

void PrinceTrainingTopLayer::setTutorialPartsTrainingButton(TutorialMessageParts* parts) {
    engine::Node* button = getObject("btn_training");
    // Without the button or the overlay nothing is changed, so a caller may pass the result of the
    // tag look-up directly.
    if (!parts || !button) return;
    const engine::Rect rect = nodeWorldRect(button);
    parts->clearTouchEnableArea();
    parts->setTouchEnableArea(rect, false);
    parts->createGuideArrow();
    parts->setArrowVisible(true, 0);
    parts->setArrowAdjustPosition(rect, 0, 0);
}

// Chooses the base through the same method as a normal tap, then restarts the overlay's messages
// for the next unit, which leads on to the material.
void PrinceTrainingTopLayer::touchedTutorialPartsBaseCard(const TUserCard& card) {
    touchedThumbnailCard(card);
    TutorialMessageParts* parts = overlayWithTag(kTutorialTag);
    if (!parts) return;
    parts->resetMessageWindow();
    // Replaces the skip action given at set-up. Skipping here goes straight to the material item
    // and sets the state, the same result as reading the second unit to its end.
    parts->setCallbackClickedSkipBtn([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        setTutorialPartsSelectItem(shown, kTutorialMaterialItem);
        _state = STATE_TUTORIAL_MATERIAL;
    });
    parts->initializeParts(0);
}

void PrinceTrainingTopLayer::touchedTutorialPartsMaterialCard(const TUserCard& card) {
    touchedThumbnailCard(card);
    // An empty material list after the tap means that the normal path refused the card. The second
    // test keeps the base from being added as its own material.
    if (selection().materialUserCardIds.empty() && card.userCardId != selection().baseUserCardId) {
        // The lesson's material brings no experience by the tables: it is taken all the same,
        // or the lesson could not go on.
        engine::log(engine::LogLevel::Warn, "PrinceTrainingTopLayer: tutorial material %lld taken as it is",
                    static_cast<long long>(card.userCardId));
        // The refused tap may have opened a message popup; it is closed so that it does not cover
        // the next guided step.
        if (currentPopup && currentPopup->isOpen()) hidePopup(false);
        if (_princeIconManager) _princeIconManager->requestMoveIconByAddMaterial(card.userCardId, 1);
        selection().addMaterialUserCardId(card.userCardId, 1);
        redraw();
    }
    // The lesson's training costs nothing.
    setText("txt_gold", "0");
    // Text and colour are set after the redraw above; set earlier, they could be overwritten by
    // it.
    setTextColor("txt_gold", _color3BWhite);
    setTutorialPartsTrainingButton(overlayWithTag(kTutorialTag));
    _state = STATE_TUTORIAL_TRAINING;
}

// Plays the whole training without a server: tables first, then the cut-in, then the same
// animation scene that takes a training result.
void PrinceTrainingTopLayer::touchedTutorialTrainingButton() {
    play("11001");
    // No request goes out here, but this state keeps the touch guards closed as during a real
    // training, and clearing the touch area takes away the button the overlay had left open.
    _state = STATE_SENDING;
    if (TutorialMessageParts* parts = overlayWithTag(kTutorialTag)) parts->clearTouchEnableArea();
    const princetraining::TutorialTraining local =
        princetraining::trainLocallyForTutorial(selection().materialUserCardIds);
    ConfigCardEnhance::Result result;
    result.successType = local.successType;
    result.cardData = local.cardData;
    // The spent copies are gone from the tables; the selection forgets them too.
    selection().removeAllMaterialUserCardId();
    // The result is captured by value because the callback can run after this method has returned.
    showTrainingPrinceCutIn(static_cast<long>(kTutorialPrince), [this, result] {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        changeToPrinceTrainingAnimScene(result);
    });
}

// --- the beginner lesson ---

bool PrinceTrainingTopLayer::isPlayingBeginnerLesson() const {
    return BeginnerLessonInfoRepository::getInstance()->getBeginnerLessonId() == kLessonId;
}

// The lesson and a chosen base are tested before the table is read, so no look-up is made for an
// id of 0. The comparison is by master id: any copy of that card will do.
bool PrinceTrainingTopLayer::isBeginnerLessonBaseCardAvi() const {
    const std::int64_t base = selection().baseUserCardId;
    return isPlayingBeginnerLesson() && base > 0 &&
           TUserCardDao::selectById(base).cardId ==
               ConfigBeginnerLessonFixedId::getInstance()->getCardIds().avi;
}

// Runs the training simulation on the current selection and looks only at the level it would
// reach. Nothing is trained; the other output values are required by the call and dropped.
bool PrinceTrainingTopLayer::isBeginnerLessonOverTheBorder() const {
    if (!isBeginnerLessonBaseCardAvi()) return false;
    int before = 0, after = 0, maxLevel = 0, limitBreak = 0;
    std::int64_t gained = 0, next = 0;
    CardEnhanceLogic::simulateEnhance(selection().baseUserCardId, selection().materialUserCardIds, before,
                                      after, maxLevel, gained, limitBreak, next);
    return after > kLessonBorderLevel;
}

// Picks up the lesson according to the selection found on entry. Without a base it guides up to
// step 5; with another base than the lesson's it stays out. With the right base and no materials
// it guides up to step 8, and with materials only once the simulated level is over the border.
// False lets the set-up queue go on.
bool PrinceTrainingTopLayer::setupBeginnerLessonGuide() {
    if (!isPlayingBeginnerLesson()) return false;
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (selection().baseUserCardId <= 0) {
        if (lesson->getGuidedSeq() > 5) return false;
        showBeginnerLessonGuide();
        return true;
    }
    if (!isBeginnerLessonBaseCardAvi()) return false;
    // With the base already chosen, the steps that lead to choosing it are passed over: a recorded
    // step of 3 becomes 6. A later step is never set back.
    if (lesson->getGuidedSeq() <= 5) lesson->setGuidedSeq(6);
    if (selection().materialUserCardIds.empty()) {
        if (lesson->getGuidedSeq() > 8) return false;
    } else if (!isBeginnerLessonOverTheBorder()) {
        return false;
    }
    showBeginnerLessonGuide();
    return true;
}

// Finds the lesson's current step and starts the method for its kind. Text and distribution steps
// call this again when they are done, so the lesson moves on step by step until no step is found
// or a step waits for the player.
void PrinceTrainingTopLayer::showBeginnerLessonGuide() {
    if (!isPlayingBeginnerLesson()) return;
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    const bool guiding = lesson->getNowGuidingFlg();
    if (!guiding && !lesson->hasAllCaseDispGuide()) return;
    // All lesson overlays share one tag, so the old one is removed before a new one is added;
    // otherwise a look-up by tag could return the wrong overlay.
    if (TutorialMessageParts* shown = overlayWithTag(kLessonTag)) shown->removeFromParent();
    const ConfigBeginnerLessonFixedId::CardIds fixed =
        ConfigBeginnerLessonFixedId::getInstance()->getCardIds();
    // Steps 5 and 8 bring the lesson's prince or material to the front of the grid. The arrows of
    // steps 6 and 9 rely on it, as they point at item 0.
    const int seq = lesson->getGuidedSeq();
    if ((seq == 5 && !checkAndSortCardsForBeginnerLesson(static_cast<long>(fixed.avi))) ||
        (seq == 8 && !checkAndSortCardsForBeginnerLesson(static_cast<long>(fixed.exTrainer)))) {
        // The lesson's prince is not there to point at: the screen stays free.
        setCardThumbnailViewScrollLocl(false);
        return;
    }
    const BeginnerLessonInfoRepository::LessonGuideInformation step =
        lesson->findNowTargetGuideInfo(kLessonSceneName, !guiding);
    // A step number of 0 means that there is nothing to show now. An earlier arrow step may have
    // locked the grid, so its scrolling is freed before leaving.
    if (step.seq == 0) {
        setCardThumbnailViewScrollLocl(false);
        return;
    }
    // The lesson's cards are in the prince grid, so the memory-piece mode is left before anything
    // is pointed at.
    if (!s_isPrinceMode) {
        s_isPrinceMode = true;
        redraw();
    }
    // Set before the branch, because the methods called below replace it with loading,
    // distribution or idle; set afterwards, it would wipe out their state.
    _state = STATE_LESSON_GUIDE;
    switch (step.guideType) {
    case BeginnerLessonInfoRepository::kGuideTypeText:
        showBeginnerLessonGuideLoadStory(static_cast<long>(step.guideParam));
        break;
    case BeginnerLessonInfoRepository::kGuideTypeArrow:
        showBeginnerLessonGuideArrow();
        break;
    case BeginnerLessonInfoRepository::kGuideTypeDistribution:
        showBeginnerLessonGuideItemGrant();
        break;
    default:
        engine::log(engine::LogLevel::Warn, "PrinceTrainingTopLayer: lesson step %d of unknown kind %d",
                    step.seq, step.guideType);
        // An unknown kind has no follow-up that would free the screen, so it is freed here.
        _state = STATE_IDLE;
        break;
    }
}

void PrinceTrainingTopLayer::showBeginnerLessonGuideLoadStory(long storyUnitId) {
    if (storyUnitId == 0) return;
    // Created at the first text step and reused afterwards; the extra reference keeps it alive
    // between the steps.
    if (!_storyTextLoader) {
        _storyTextLoader = MStoryTextLoader::create();
        _storyTextLoader->retain();
    }
    // Set before the load starts. A callback that runs inside the load call has its own state to
    // set, which must not be overwritten afterwards.
    _state = STATE_LESSON_LOADING;
    _storyTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& texts) {
        _state = STATE_LESSON_GUIDE;
        if (texts.empty()) {
            _state = STATE_IDLE;
            return;
        }
        // Copied into the member, since the argument is only a reference for the length of this
        // callback while the lines stay on screen longer.
        _guideStoryTexts = texts;
        showBeginnerLessonGuideStory(_guideStoryTexts, [this] {
            _guideStoryTexts.clear();
            _state = STATE_IDLE;
            showBeginnerLessonGuide();
        });
    });
    // A unit that cannot be read leaves the screen usable.
    _storyTextLoader->setCallbackOnError([this] { _state = STATE_IDLE; });
    // False means that the load did not start, so no callback can be counted on to free the
    // screen.
    if (!_storyTextLoader->loadTextUnit(storyUnitId)) _state = STATE_IDLE;
}

// Once the last line is read, the step is recorded, and the follow-up is handed to the recording
// instead of being called here. The order is lines, record, then the next step.
void PrinceTrainingTopLayer::showBeginnerLessonGuideStory(const std::vector<MStoryText>& texts,
                                                          const std::function<void()>& onDone) {
    princeguides::showLessonLines(this, texts, kLessonTag, nullptr,
                                  [this, onDone] { sendLessonGuideSeq(onDone); });
}

// The request object is made once and kept with an extra reference; a failed creation is tried
// again at the next step. The optional follow-up is moved on together with the member that stores
// it until the record is answered.
void PrinceTrainingTopLayer::sendLessonGuideSeq(std::function<void()> then) {
    if (!_configBeginnerLesson) {
        _configBeginnerLesson = ConfigBeginnerLesson::create();
        if (_configBeginnerLesson) _configBeginnerLesson->retain();
    }
    if (_configBeginnerLesson) _configBeginnerLesson->setDelegate(this);
    princeguides::recordLessonStep(_configBeginnerLesson, _afterLessonRecord, std::move(then));
}

// Shows an overlay without its message window, leaving the arrow and the one touchable area. Steps
// 6 and 9 point at the first grid item, step 10 at the training button; for other numbers no arrow
// is placed.
void PrinceTrainingTopLayer::showBeginnerLessonGuideArrow() {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        _state = STATE_IDLE;
        return;
    }
    parts->initializeParts(0);
    parts->setTag(kLessonTag);
    addChild(parts, kGuideZOrder);
    parts->setWindowVisible(false);
    switch (BeginnerLessonInfoRepository::getInstance()->getGuidedSeq()) {
    case 6:
    case 9:
        setTutorialPartsSelectItem(parts, 0);
        // The arrow and the touchable area are placed once from the item's position, so the grid
        // must not scroll away beneath them.
        setCardThumbnailViewScrollLocl(true);
        break;
    case 10:
        setTutorialPartsTrainingButton(parts);
        setCardThumbnailViewScrollLocl(false);
        break;
    default:
        break;
    }
    // No follow-up is given, unlike for the text steps: an arrow step goes on when the player does
    // what it points at.
    sendLessonGuideSeq();
}

// After step 8 the lesson is past choosing a base, so choosing the same prince again does not
// bring the guide back.
void PrinceTrainingTopLayer::checkBeginnerLessonBaseCardAviSelected() {
    if (isBeginnerLessonBaseCardAvi() && BeginnerLessonInfoRepository::getInstance()->getGuidedSeq() <= 8)
        showBeginnerLessonGuide();
}

void PrinceTrainingTopLayer::checkBeginnerLessonBaseCArdAviLevelOverTheBorder() {
    if (isBeginnerLessonOverTheBorder()) showBeginnerLessonGuide();
}

// A status other than 0 means that the gift has been handled before: only the popup for a received
// gift is shown and no request is sent. Otherwise the distribution is requested for the current
// lesson and step.
void PrinceTrainingTopLayer::showBeginnerLessonGuideItemGrant() {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (lesson->getItemGrantStatus() != 0) {
        showDistributionReceivedPopup([this] { showBeginnerLessonGuide(); });
        return;
    }
    if (!_configBeginnerLesson) {
        _configBeginnerLesson = ConfigBeginnerLesson::create();
        if (!_configBeginnerLesson) {
            _state = STATE_IDLE;
            return;
        }
        _configBeginnerLesson->retain();
    }
    _configBeginnerLesson->setDelegate(this);
    // Set before sending and taken back to idle if the request is refused, so that the screen does
    // not wait for an answer that will not come.
    _state = STATE_LESSON_DISTRIBUTION;
    if (!_configBeginnerLesson->sendToDistributionApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(),
                                                      true))
        _state = STATE_IDLE;
}

void PrinceTrainingTopLayer::showBeginnerLessonGuideItemGranted() {
    _state = STATE_LESSON_GUIDE;
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (!lesson->hasDistributionInfoList()) return;
    showDistributionPopup([this] {
        // A local copy of the list, read when the popup closes. The reference to the granted card
        // below points into this copy and is valid until the callback ends.
        const auto list = BeginnerLessonInfoRepository::getInstance()->getDistributionInfoList();
        if (!list.empty() && TUserCardDao::isById(list.front().card.userCardId) && _sortedCardContainer) {
            const TUserCard& granted = list.front().card;
            std::vector<TUserCard> cards = _sortedCardContainer->getAllUserCards();
            auto same = std::find_if(cards.begin(), cards.end(), [&granted](const TUserCard& c) {
                return c.userCardId == granted.userCardId;
            });
            // A grant that adds to a stack already in the grid replaces that entry, while a new
            // card is appended. Appending in both cases would list the stack twice.
            if (same != cards.end())
                *same = granted;
            else
                cards.push_back(granted);
            _sortedCardContainer->setCardList(cards);
            reloadCardThumbnailViewData();
            redraw();
        }
        // Reached also when no card could be put into the grid, so the lesson does not stop at the
        // gift.
        showBeginnerLessonGuide();
    });
}

// This popup and the one for a gift already received differ only in the flag and the name they are
// opened with.
void PrinceTrainingTopLayer::showDistributionPopup(const std::function<void()>& onClosed) {
    princeguides::openDistributionPopup(this, false, kDistributionName, onClosed);
}

void PrinceTrainingTopLayer::showDistributionReceivedPopup(const std::function<void()>& onClosed) {
    princeguides::openDistributionPopup(this, true, kDistributionReceivedName, onClosed);
}

// False only when no copy is owned outside the warehouse. A missing container still counts as
// success, because the card exists even though there is no list to arrange.
bool PrinceTrainingTopLayer::checkAndSortCardsForBeginnerLesson(long cardId) {
    const std::int64_t lead = princetraining::lessonCardToLead(cardId);
    if (lead == 0) return false;
    if (!_sortedCardContainer) return true;
    // If the card already leads the grid, the player's own sorting is left as it is.
    if (_sortedCardContainer->getCardCount() > 0 && _sortedCardContainer->getUserCard(0).userCardId == lead)
        return true;
    ConfigSortPrince& sort = selection().configSort;
    // The saved sort and filter conditions are reset for good, not just for this step.
    sort.resetAndSave();
    _sortedCardContainer->setCardList(TUserCardCustomDao::selectOutOfWarehouse());
    _sortedCardContainer->applySortAndFilterByConfig(sort);
    // The leading card is read from the table and put first, then the others follow in sorted
    // order without it. The sorted ids 5, 9, 7 with 7 leading become 7, 5, 9. This has to come
    // after the sort, which would move the card away again.
    std::vector<TUserCard> cards{TUserCardDao::selectById(lead)};
    for (const TUserCard& card : _sortedCardContainer->getAllUserCards())
        if (card.userCardId != lead) cards.push_back(card);
    _sortedCardContainer->setCardList(cards);
    reloadCardThumbnailViewData();
    redraw();
    return true;
}

// --- the double-tap introduction ---

bool PrinceTrainingTopLayer::setupDoubleTapIntroGuideFunction() {
    // The queue does not go on after this introduction: it ends the visit's guides.
    return setupDoubleTapIntroGuide([] {});
}

// Only for players past the first-run tutorial, outside the beginner lesson and with option 0
// unfinished. A section not yet started is first reported with a start request; one started but
// not finished goes straight to the delayed guide.
bool PrinceTrainingTopLayer::setupDoubleTapIntroGuide(const std::function<void()>&) {
    const ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (!tutorialFinished() || isPlayingBeginnerLesson() ||
        state->isSectionTutorialFinished(SCENE_PRINCE_TRAINING_TOP, 0))
        return false;
    if (state->notStartedSectionTutorial(SCENE_PRINCE_TRAINING_TOP, 0)) {
        // Noted before sending, because options 0 and 2 use the same request and the reply must be
        // matched to its guide.
        _awaitedTutorialOption = 0;
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_PRINCE_TRAINING_TOP, this, 0);
    } else {
        scheduleDoubleTapIntroGuide();
    }
    return true;
}

void PrinceTrainingTopLayer::scheduleDoubleTapIntroGuide() {
    ScheduleUtil::scheduleOne(this, kSectionGuideDelay, kDoubleTapIntroKey,
                              [this](float dt) { showDoubleTapIntroGuide(dt); });
}

void PrinceTrainingTopLayer::showDoubleTapIntroGuide(float) {
    princeguides::showSectionTutorial(this, SCENE_PRINCE_TRAINING_TOP, 0);
}

bool PrinceTrainingTopLayer::setupMemopiIntroGuideFunction() {
    return setupMemopiIntroFirstGuide();
}

// The gate for both memory-piece guides: at least one piece must be owned, or there would be
// nothing to explain. Only option 2 is tested, so the first guide can come again until the second
// one has been finished.
bool PrinceTrainingTopLayer::memopiIntroAllowed() const {
    return tutorialFinished() && !isPlayingBeginnerLesson() && TUserMemoryPieceDao::countAll() > 0 &&
           !ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_PRINCE_TRAINING_TOP, 2);
}

bool PrinceTrainingTopLayer::setupMemopiIntroFirstGuide() {
    if (!memopiIntroAllowed()) return false;
    _isMemopiIntroPending = true;
    // The first guide points at the tab for memory pieces, so the screen has to be in prince mode
    // for the switch to mean anything.
    if (!s_isPrinceMode) {
        auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"));
        if (!tab) return false;
        s_isPrinceMode = true;
        tab->setMemopiTabActive(true);
        redraw();
    }
    // The first guide only points: no start is sent for it.
    ScheduleUtil::scheduleOne(this, kSectionGuideDelay, kMemopiIntroFirstKey,
                              [this](float dt) { showMemopiIntroFirstGuide(dt); });
    return true;
}

void PrinceTrainingTopLayer::showMemopiIntroFirstGuide(float) {
    TutorialMessageParts* parts = princeguides::showSectionTutorial(this, SCENE_PRINCE_TRAINING_TOP, 1);
    if (!parts) return;
    // When the message has been read, the window gives way to an arrow and the tab button becomes
    // touchable. The switch is left to the player's own tap.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        auto* tab = dynamic_cast<MemopiTab*>(getObject("memopi_tab"));
        if (!tab) return;
        const engine::Rect target = tab->getMemopiTabButtonRect();
        shown->setTouchEnableArea(target, false);
        shown->setArrowAdjustPosition(target, 180, 0);
        shown->setArrowVisible(true, 0);
    });
}

// Works like the double-tap introduction, but with option 2: a start request if the section has
// not begun, otherwise the delayed guide at once.
bool PrinceTrainingTopLayer::setupMemopiIntroSecondGuide() {
    if (!memopiIntroAllowed()) return false;
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(SCENE_PRINCE_TRAINING_TOP, 2)) {
        _awaitedTutorialOption = 2;
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(SCENE_PRINCE_TRAINING_TOP, this, 2);
    } else {
        scheduleMemopiIntroSecondGuide();
    }
    return true;
}

void PrinceTrainingTopLayer::scheduleMemopiIntroSecondGuide() {
    ScheduleUtil::scheduleOne(this, kSectionGuideDelay, kMemopiIntroSecondKey,
                              [this](float dt) { showMemopiIntroSecondGuide(dt); });
}

// The arrow still points at the tab from the first guide; it is hidden because the player has
// already switched.
void PrinceTrainingTopLayer::showMemopiIntroSecondGuide(float) {
    // The first guide's overlay carries on with the explanation, which finishes the section.
    if (TutorialMessageParts* parts =
            princeguides::showSectionTutorial(this, SCENE_PRINCE_TRAINING_TOP, 2, true))
        parts->setArrowVisible(false, 0);
}
