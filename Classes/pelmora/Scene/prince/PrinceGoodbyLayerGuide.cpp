// Beginner lesson 8 on the farewell screen: its lines, the arrow on the lesson's prince and then
// on the farewell button, and the lesson's reward.
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {
BeginnerLessonInfoRepository* lessons() {
    return BeginnerLessonInfoRepository::getInstance();
}

// The card id is looked up afresh on each call, so the list order and the arrow check both compare
// against the same configured prince.
std::int64_t lessonPrince() {
    return ConfigBeginnerLessonFixedId::getInstance()->getCardIds().gold;
}
} // namespace

// Both conditions count: a running lesson with another id leaves this screen's list, overlay and
// taps untouched by the guide code.
bool PrinceGoodbyLayer::isGuidingLesson() const {
    return lessons()->getNowGuidingFlg() && lessons()->getBeginnerLessonId() == kLessonId;
}

// Reorders the list only while this lesson runs with a grant status of exactly 1. The arrow step
// later looks at the first item alone, so without this order it would find another prince there
// and give up.
void PrinceGoodbyLayer::putLessonPrinceFirst() {
    if (!isGuidingLesson() || lessons()->getItemGrantStatus() != 1) return;
    // Every copy of the lesson's prince leads, the others follow in the shown order.
    std::vector<TUserCard> first;
    // Two passes into separate lists keep the relative order on both sides: with L as the lesson's
    // prince, A L1 B L2 becomes L1 L2 A B.
    std::vector<TUserCard> rest;
    for (const TUserCard& card : _cardContainer->getAllUserCards())
        (card.cardId == lessonPrince() ? first : rest).push_back(card);
    first.insert(first.end(), rest.begin(), rest.end());
    _cardContainer->setCardList(first);
}

// Shows the lesson's current step and is called again as steps finish, so each call must start
// from a clean state. Text and reward steps close the list to taps and reopen it when they end; an
// arrow step leaves that flag alone.
void PrinceGoodbyLayer::setupBeginnerLesson() {
    if (!isGuidingLesson()) return;
    // The previous step's overlay carries the same tag; left in place, it would lie under or over
    // the new one.
    princeguides::removeOverlay(this, princeguides::kSectionTag);
    BeginnerLessonInfoRepository* lesson = lessons();
    const BeginnerLessonInfoRepository::LessonGuideInformation step =
        lesson->findNowTargetGuideInfo(kLessonSceneName, false);
    // A sequence of 0 means there is no step to show here, and the old overlay is already gone by
    // then.
    if (step.seq == 0) return;
    // Records the step as done and hands over what should follow. The continuation goes through
    // _afterLessonRecord instead of being called here, so the next step waits for the record.
    auto report = [this](std::function<void()> then) {
        princeguides::recordLessonStep(_beginnerLessonConfig.get(), _afterLessonRecord, std::move(then));
    };
    switch (step.guideType) {
    case BeginnerLessonInfoRepository::kGuideTypeText:
        if (step.guideParam == 0) return;
        _isLessonTextIdle = false;
        if (!_storyTextLoader)
            _storyTextLoader = engine::RefPtr<MStoryTextLoader>(MStoryTextLoader::create());
        _storyTextLoader->setCallbackOnComplete([this, report](const std::vector<MStoryText>& lines) {
            _lessonTexts = lines;
            // With no lines there is no window whose closing could reopen the list, so it is
            // reopened here, and the step is not recorded.
            if (_lessonTexts.empty()) {
                _isLessonTextIdle = true;
                return;
            }
            princeguides::showLessonLines(this, _lessonTexts, princeguides::kSectionTag, nullptr,
                                          [this, report] {
                                              report([this] {
                                                  // Set before the next step is looked up: that step
                                                  // may close the list again, and the reverse order
                                                  // would undo it.
                                                  _isLessonTextIdle = true;
                                                  setupBeginnerLesson();
                                              });
                                          });
        });
        // A unit that cannot be read gives the list back.
        _storyTextLoader->setCallbackOnError([this] { _isLessonTextIdle = true; });
        // Covers a load that does not start, where waiting for a callback could leave the list
        // closed.
        if (!_storyTextLoader->loadTextUnit(step.guideParam)) _isLessonTextIdle = true;
        return;
    case BeginnerLessonInfoRepository::kGuideTypeArrow: {
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (!parts) return;
        parts->initializeParts(0);
        parts->setTag(princeguides::kSectionTag);
        addChild(parts, princeguides::kGuideZOrder);
        // The parts serve here for the arrow and the touch area alone, so their message window is
        // hidden.
        parts->setWindowVisible(false);
        engine::Rect arrow;
        engine::Rect touch;
        int direction = 0;
        // The same arrow step has two stages: first the prince in the list, then, once one was
        // tapped, the farewell button.
        if (_isPrinceTapped) {
            engine::Node* button = getObject("_goodbyeButton");
            if (button && button->getParent()) {
                const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
                const engine::Size size = button->getContentSize();
                // The button's position is taken as its centre, so half the size is subtracted: a
                // 200 by 80 button at (300, 100) gives a rectangle starting at (200, 60). Without
                // a button the rectangle stays empty.
                arrow = engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
            }
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            // In this stage the whole window is the touch area and scrolling is free again,
            // undoing the lock of the first stage.
            touch = engine::Rect(0, 0, window.width, window.height);
            if (_tableView) _tableView->setScrollLock(false);
        } else {
            PrinceBookItem* first = _tableView && getListedCount() > 0
                                        ? princebookgrid::itemAt(_tableView->cellAtIndex(0), 0)
                                        : nullptr;
            if (!first || !first->getParent() || first->getTUserCard().cardId != lessonPrince()) {
                // The lesson's prince does not lead the list: no arrow, the list stays free.
                parts->removeFromParent();
                if (_tableView) _tableView->setScrollLock(false);
                return;
            }
            // Unlike the button, the item's position is used as its lower left corner, so no half
            // size is subtracted.
            const engine::Vec2 at = first->getParent()->convertToWorldSpace(first->getPosition());
            arrow = touch =
                engine::Rect(at.x, at.y, first->getContentSize().width, first->getContentSize().height);
            // The rectangle is worked out once, in world coordinates; a scrolling list would move
            // the prince out from under the arrow and the touch area.
            if (_tableView) _tableView->setScrollLock(true);
            direction = 180;
        }
        parts->createGuideArrow();
        parts->setArrowAdjustPosition(arrow, direction, 0);
        parts->setTouchEnableArea(touch, true);
        // An arrow step is recorded as soon as it is shown, with nothing to follow. Reaching the
        // next stage takes another call of setupBeginnerLesson after the tap.
        report(nullptr);
        return;
    }
    case BeginnerLessonInfoRepository::kGuideTypeDistribution:
        _isLessonTextIdle = false;
        // A status other than 0 skips the request and opens the popup for a reward already
        // received; closing it moves on to the next step.
        if (lesson->getItemGrantStatus() != 0) {
            princeguides::openDistributionPopup(this, true, kDistributionReceivedName, [this] {
                _isLessonTextIdle = true;
                setupBeginnerLesson();
            });
            return;
        }
        // When the request goes out, the list stays closed until the reward has been dealt with. A
        // missing config or a refused send reopens it at once.
        if (!_beginnerLessonConfig || !_beginnerLessonConfig->sendToDistributionApi(
                                          lesson->getBeginnerLessonId(), lesson->getGuidedSeq(), false))
            _isLessonTextIdle = true;
        return;
    default:
        return;
    }
}

void PrinceGoodbyLayer::showLessonDistribution() {
    if (!lessons()->hasDistributionInfoList()) {
        // Nothing was handed out: no popup, and the list stays closed to taps for this visit.
        engine::log(engine::LogLevel::Warn,
                    "PrinceGoodbyLayer: the lesson's reward came without entries; the list stays closed");
        return;
    }
    princeguides::openDistributionPopup(this, false, kDistributionName,
                                        [this] { afterLessonDistribution(); });
}

// Puts the granted prince at the head of the list without reloading it, then goes on with the
// lesson. Only the first granted entry is used; with none, the list stays as it is and the lesson
// still continues.
void PrinceGoodbyLayer::afterLessonDistribution() {
    const std::vector<BeginnerLessonInfoRepository::DistributionInformation> granted =
        lessons()->getDistributionInfoList();
    if (!granted.empty()) {
        const TUserCard& prince = granted.front().card;
        // A first copy joins the list; a copy that joined a stack replaces the stack shown first.
        std::vector<TUserCard> cards{prince};
        const std::vector<TUserCard>& shown = _cardContainer->getAllUserCards();
        // With 20 entries shown, a card count of 1 starts at index 0 and gives 21 entries; a count
        // of 3 starts at index 1, skips the old stack and stays at 20.
        for (std::size_t i = prince.cardCount != 1 ? 1 : 0; i < shown.size(); ++i)
            cards.push_back(shown[i]);
        _cardContainer->setCardList(cards);
        // A grown stack adds no entry, so the member count is left as it was.
        if (prince.cardCount == 1) _memberCount = _cardContainer->getCardCount();
        if (_tableView) _tableView->reloadData();
        const int limit = TAccountDao::selectById(PlatformUtils::getAccountId<long>()).cardLimit;
        char text[48];
        // Two ints of at most 11 characters each, the slash and the terminator need 24 bytes, well
        // within the buffer.
        std::snprintf(text, sizeof text, "%d/%d", _memberCount, limit);
        setText("_memberCountLabel", text);
    }
    _isLessonTextIdle = true;
    setupBeginnerLesson();
}
