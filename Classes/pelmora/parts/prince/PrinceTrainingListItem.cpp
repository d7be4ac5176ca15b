/*
 * Shows one card in the training list with at most one status marker, and tells a click on it from
 * a long press. setDispData stores the card and the table, then draws the face and picks the
 * marker by a fixed priority. On entering the scene the item takes over its button's touches: it
 * passes them on to the button while a per-frame clock and the distance moved are tracked. The
 * clock reports a long press, and the button's release event reports a click; the flags they share
 * keep one touch from giving both.
 */
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"

#include <cmath>

#include "Classes/pelmora/Config/ConfigPrinceEnhance_old.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/prince/SelectButtonTouches.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

namespace {
// schedule and unschedule must use the same key, or the clock would not be found and stopped.
constexpr const char* kTickKey = "PrinceTrainingListItem.longPress";
constexpr const char* kTimeline = "Default Timeline";

// Walks the cards of the decks until the id turns up, so a card in no deck costs a full pass.
bool inAnyDeck(std::int64_t userCardId) {
    for (auto [it, end] = TUserDeckDao::selectAll(); it != end; ++it)
        for (const TUserDeckCard& member : it->second.deckCardList)
            if (member.userCardId == userCardId) return true;
    return false;
}

// Looks at the first account row only; with no account stored the answer is false.
bool isProfilePrince(std::int64_t userCardId) {
    auto [it, end] = TAccountDao::selectAll();
    return it != end && it->second.profileUserCardId == userCardId;
}
} // namespace

// Null when the layout gives no object or one of another class, so callers must check it.
PrinceTrainingListItem* PrinceTrainingListItem::createFromFile() {
    auto* item = dynamic_cast<PrinceTrainingListItem*>(PartsBase::loadUI(kLayout));
    if (!item) engine::log(engine::LogLevel::Error, "PrinceTrainingListItem: no item from %s", kLayout);
    return item;
}

// The clock's callback holds a plain pointer to this item, so it has to be stopped before the
// object is gone. The listener is given up for the same reason.
PrinceTrainingListItem::~PrinceTrainingListItem() {
    stopTicking();
    stopAllActions();
    removeListener();
}

// Looked up anew on each call and null when the layout has no such part, which is why callers test
// it.
PrinceFaceMini* PrinceTrainingListItem::face() const {
    return getObjectAs<PrinceFaceMini>("ccb_prince");
}

// The timeline restarts whenever runTimeline is set, even if the node is being hidden. Nodes that
// are not a PartsBase just change their visibility.
void PrinceTrainingListItem::showPart(const char* member, bool visible, bool runTimeline) {
    engine::Node* node = getObject(member);
    if (!node) return;
    node->setVisible(visible);
    if (!runTimeline) return;
    if (auto* part = dynamic_cast<PartsBase*>(node)) part->runAnimationsForSequenceNamed(kTimeline, 0);
}

// --- content

void PrinceTrainingListItem::setDispData(const TUserCard& shown, engine::TableView* view) {
    // Card and table are stored first because updateCardInfo reads the one and changeDispType the
    // other.
    card = shown;
    tableView = view;
    updateCardInfo();
}

void PrinceTrainingListItem::updateCardInfo() {
    skillUpKind = 2;
    setPrinceImg(static_cast<long>(card.cardId), CardLimitBreakLogic::isMaxLimitBreak(card),
                 CardLimitBreakLogic::isLove(card), DearnessBonusWork::getDearnessLevel(card));
    for (const char* member : {"ccb_skill1", "ccb_skill2", "ccb_limit_break", "ccb_classification"})
        setNodeVisible(member, false);
    // Nothing fills the older training holder: its sort type shows the level, and it names
    // no base and no materials, so the skill-up and limit-break icons stay hidden.
    (void)ConfigPrinceEnhance_old::getInstance()->getSortType();
    if (PrinceFaceMini* f = face()) f->setStatusToLevel(card.cardLevel, card.maxCardLevel, dispCardCount);

    // The first match wins, so a card that is both a favourite and in a deck shows the favourite
    // marker only. The master's enhanceType is looked at last, when no other state applies, and a
    // card that fits nothing stays a plain candidate.
    DispType type = DISP_TYPE_CANDIDATE;
    if (isProfilePrince(card.userCardId))
        type = DISP_TYPE_PROFILE;
    else if (FavoritePrinceLogic::isFavoritePrince(card.userCardId))
        type = DISP_TYPE_FAVORITE;
    else if (inAnyDeck(card.userCardId))
        type = DISP_TYPE_DECK;
    else if (CardSupporterLogic::isCurrentSupporterCard(card.userCardId))
        type = DISP_TYPE_SUPPORTER;
    else if (MCardDao::selectById(card.cardId).enhanceType == 1)
        type = DISP_TYPE_MATERIAL_ONLY;
    changeDispType(type);
}

// Hides the markers first and then shows the one for the type, so a reused item keeps nothing from
// its former card. Without a table even the matching marker stays hidden, and a candidate shows
// none.
void PrinceTrainingListItem::changeDispType(DispType type) {
    dispType = type;
    for (const char* member : {"node_profile", "node_favorite", "node_member", "node_support"})
        setNodeVisible(member, false);
    const bool inTable = tableView != nullptr;
    for (const char* member : {"node_mask", "img_base", "img_lock"})
        setNodeVisible(member, false);
    switch (type) {
    case DISP_TYPE_DECK:
        setNodeVisible("node_member", inTable);
        break;
    case DISP_TYPE_MATERIAL_ONLY:
        setNodeVisible("node_mask", inTable);
        break;
    case DISP_TYPE_PROFILE:
        showPart("node_profile", inTable, true);
        break;
    case DISP_TYPE_FAVORITE:
        showPart("node_favorite", inTable, true);
        break;
    case DISP_TYPE_SUPPORTER:
        showPart("node_support", inTable, true);
        break;
    default:
        break;
    }
    for (const char* member : {"node_select", "node_badge_base", "node_selected_count_base"})
        setNodeVisible(member, false);
    // Starts the deck marker's timeline, which the switch only made visible. Reading the
    // visibility back limits this to a deck card shown in a table.
    if (getNodeVisible("node_member")) showPart("node_member", true, true);
}

// The style comes from the stored card rather than the arguments, so the card has to be set before
// this runs.
void PrinceTrainingListItem::setPrinceImg(long id, bool isMaxLimitBreak, bool isLove, int dearnessLevel) {
    PrinceFaceMini* f = face();
    if (!f) return;
    f->setPrinceImg(id, isMaxLimitBreak, isLove, dearnessLevel, true);
    f->setNodeVisible("img_rea", false);
    // Comes after the face has set its normal picture, which this replaces; the other way round
    // the style would be overwritten. A style id of 0 means no style and keeps the normal picture.
    if (card.princeStyleId != 0)
        f->setImg("img_prince", PelmoraResourceUtil::getCardImagePath(card.princeStyleId, 1));
    setNodeVisible("img_style", card.princeStyleId != 0);
}

// Replaces the level by an item amount and hides the four status markers, whatever changeDispType
// had shown.
void PrinceTrainingListItem::setDispDataCard(long id, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                                             int itemAmount) {
    setPrinceImg(id, isMaxLimitBreak, isLove, dearnessLevel);
    for (const char* member : {"node_member", "node_profile", "node_favorite", "node_support"})
        setNodeVisible(member, false);
    if (PrinceFaceMini* f = face()) f->setStatusToItemAmount(itemAmount, 0);
}

// Starts from the amount form with 0 and then overwrites the status for the Level sort only, so
// value 30 and maxValue 50 go to the face as a level. Other sort types keep the amount status.
void PrinceTrainingListItem::setDispDataCard(long id, bool isMaxLimitBreak, bool isLove, int dearnessLevel,
                                             CardListViewSortType sortType, int value, int maxValue) {
    setDispDataCard(id, isMaxLimitBreak, isLove, dearnessLevel, 0);
    if (sortType == CardListViewSortType::Level)
        if (PrinceFaceMini* f = face()) f->setStatusToLevel(value, maxValue, 0);
}

void PrinceTrainingListItem::setPrinceImgColor(const engine::Color3B& colour) {
    if (PrinceFaceMini* f = face()) f->setPrinceImgColor(colour);
}

void PrinceTrainingListItem::setUnVisibleSkillUpIcon() {
    setNodeVisible("ccb_skill1", false);
    setNodeVisible("ccb_skill2", false);
}

void PrinceTrainingListItem::setUnVisibleLimitBreakIcon() {
    setNodeVisible("ccb_limit_break", false);
}

void PrinceTrainingListItem::setUnVisibleSelectIcon() {
    setNodeVisible("node_select", false);
}

// --- touches: the item tells a click from a long press for its button

void PrinceTrainingListItem::removeListener() {
    selectbutton::release(this, listener);
}

// From here on the button's touches arrive at the four touch methods below, which must pass them
// on for the button to react.
void PrinceTrainingListItem::onEnter() {
    PartsBase::onEnter();
    selectbutton::takeOver(this, getObjectAs<engine::ControlButton>("btn_select"), listener,
                           &PrinceTrainingListItem::touchBegan, &PrinceTrainingListItem::touchMoved,
                           &PrinceTrainingListItem::touchEnded, &PrinceTrainingListItem::touchCancelled);
}

// Off the scene the clock must not fire, so it stops before the base class leaves.
void PrinceTrainingListItem::onExit() {
    stopTicking();
    removeListener();
    PartsBase::onExit();
}

bool PrinceTrainingListItem::touchBegan(engine::Touch* touch, engine::Event* event) {
    auto* button = getObjectAs<engine::ControlButton>("btn_select");
    // The button decides whether the touch is its own. Returning false gives the touch up, so no
    // clock starts and no move or end follows.
    if (!button || !button->onTouchBegan(touch, event)) return false;
    touchStart = touch->getLocation();
    // Reset for each touch: a flag left from the previous one would swallow the next click.
    moved = false;
    longPressed = false;
    elapsed = 0.f;
    schedule([this](float dt) { tick(dt); }, kTickKey);
    return true;
}

void PrinceTrainingListItem::touchMoved(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select")) button->onTouchMoved(touch, event);
    const engine::Vec2 at = touch->getLocation();
    // Each axis is compared with the start by itself. Once set, the flag stays for the whole
    // touch, so dragging away and back again is still no click.
    if (std::fabs(at.x - touchStart.x) > kMoveLimit || std::fabs(at.y - touchStart.y) > kMoveLimit)
        moved = true;
}

// Only passes the touch on. The release the button raises from it comes back through btnEvent,
// which stops the clock and judges the click.
void PrinceTrainingListItem::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select")) button->onTouchEnded(touch, event);
}

void PrinceTrainingListItem::touchCancelled(engine::Touch* touch, engine::Event* event) {
    // A cancelled touch raises no release on the button, so nothing else would stop the
    // long-press clock: it would report a long press with no finger down.
    stopTicking();
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select"))
        button->onTouchCancelled(touch, event);
}

void PrinceTrainingListItem::stopTicking() {
    // Called from several places, also when no clock is running, hence the check.
    if (isScheduled(kTickKey)) unschedule(kTickKey);
}

void PrinceTrainingListItem::tick(float dt) {
    elapsed += dt;
    // The frame-boundary tolerance of the engine's timers: 15 frames are half a second.
    if (elapsed + 1e-4f < kLongPressSeconds) return;
    stopTicking();
    // Set even when the finger has moved, so a long drag ends as neither a long press nor a click.
    longPressed = true;
    elapsed = 0.f;
    // Comes last, after the clock and the state are settled, so nothing here touches the item once
    // the callback has run.
    if (callbackOnLongClick && !moved) callbackOnLongClick(this);
}

void PrinceTrainingListItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as well; whether it is a click depends on the distance
    // moved, not on where the finger lifts.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // After a reported long press the release of the same touch is dropped here, otherwise it
    // would also count as a click.
    if (button->getName() != "btn_select" || longPressed) return;
    stopTicking();
    elapsed = 0.f;
    if (callbackOnClick && !moved) callbackOnClick(this);
}
