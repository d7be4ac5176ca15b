/*
 * Fills a row of six party members, five from a deck and the supporter, by two routes.
 * QuestMemberTableCell finds the members ready in its layout and fills them at once through
 * fillMember. QuestMemberTableCellCN stores its inputs in setDispData and builds one member per
 * updateCell call, in slot order from 0 to 5. Meanwhile its display setters act on the members
 * already built and remember the request for the rest, and the checkDirty methods replay it on
 * each new member. The sixth member clears the requests, releases the delegates and reveals the
 * page.
 */
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

// Left margin of the row: slot 0 stands at x 4 and the supporter, slot 5, at 5 * 52.5 + 4 = 266.5.
constexpr float kCellLeft = 4.0f;

} // namespace

namespace {

// The supporter's slot of a party row, after the five deck slots.
constexpr int kSupporterSlot = 5;
// Member `index` of the row's layout ("ccb_member1" is 0); null when the layout lacks it.
QuestMemberCell* memberAt(const QuestMemberTableCell& row, int index) {
    return dynamic_cast<QuestMemberCell*>(
        row.getObject((PelmoraFormat::format("ccb_member%d", index + 1)).c_str()));
}

// Fills member `index` (0 to 4 the deck's slots, 5 the supporter) with the deck. With
// sixthCard a sixth card of the deck shows in the supporter's place until the supporter
// takes it over. The callbacks are the row's own, read when a slot is pressed.
void fillMember(QuestMemberCell* cell, int index, const TUserDeck& deck,
                QuestMemberTableCell::DispType dispType, std::int64_t questGroupId,
                ThumbnailViewItemDelegate* memberDelegate, ThumbnailViewItemDelegate* supporterDelegate,
                const QuestMemberTableCell::TappedCallback& tapped,
                const QuestMemberTableCell::LongTappedCallback& longTapped, bool sixthCard) {
    constexpr int kSupporter = QuestMemberTableCell::kSlotCount;
    const int deckNo = deck.deckNo;
    // Sorted as a copy, since the deck is const. The place follows from the position in the sorted
    // list, not from slotNo itself: two cards with slotNo 2 and 4 fill index 0 and 1.
    std::vector<TUserDeckCard> cards = deck.deckCardList;
    std::stable_sort(cards.begin(), cards.end(),
                     [](const TUserDeckCard& a, const TUserDeckCard& b) { return a.slotNo < b.slotNo; });
    const bool hasCard = index < static_cast<int>(cards.size()) && (sixthCard || index < kSupporter);
    if (hasCard) {
        // Every sorted card takes its place in turn, a sixth one the supporter's place too,
        // which the supporter then takes over below once the forced tutorial is done.
        const TUserDeckCard card = cards[static_cast<size_t>(index)];
        // Stays 0 when no memory piece shares the card's slotNo; the first match wins.
        std::int64_t pieceId = 0;
        for (const TUserDeckMemoryPiece& piece : deck.deckMemoryPieceList)
            if (piece.slotNo == card.slotNo) {
                pieceId = piece.userMemoryPieceId;
                break;
            }
        // tapped and longTapped are references to the row's own members, so a callback set after
        // this fill is still the one used, and the row must outlive every call of the lambda.
        // deckNo and card are locals and therefore copied.
        cell->setDispData(
            card, pieceId, dispType, questGroupId,
            [&tapped, &longTapped, deckNo, card](bool longPress) {
                if (longPress) {
                    if (longTapped) longTapped(deckNo, card.userCardId, false);
                } else if (tapped) {
                    tapped(deckNo, card.slotNo);
                }
            },
            memberDelegate);
    }
    if (index == kSupporter) {
        // While the forced tutorial is unfinished, only tutorial index 9 empties this place; at
        // another index it keeps what it shows, such as a sixth card put in above.
        if (ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
            cell->setDispDataFriend(
                dispType, questGroupId,
                [&longTapped, deckNo](bool longPress) {
                    // A short press on the supporter does nothing; a long one reports card id 0
                    // with the supporter flag set.
                    if (longPress && longTapped) longTapped(deckNo, 0, true);
                },
                supporterDelegate);
        } else if (ConfigTutorialInfo::getInstance()->getTutorialIndex() == 9) {
            cell->setDispDataNoMember(nullptr, false, false, nullptr);
        }
        return;
    }
    if (hasCard) return;
    // An empty slot answers short and long presses alike and reports its place counted from 1:
    // index 2 gives slot 3.
    cell->setDispDataNoMember(
        [&tapped, deckNo, index](bool) {
            if (tapped) tapped(deckNo, index + 1);
        },
        false, false, nullptr);
}
} // namespace

QuestMemberTableCell* QuestMemberTableCell::create() {
    return engine::createAutoreleased<QuestMemberTableCell>();
}

void QuestMemberTableCell::setDispData(const TUserDeck& deck, DispType dispType, std::int64_t questGroupId,
                                       ThumbnailViewItemDelegate* memberDelegate,
                                       ThumbnailViewItemDelegate* supporterDelegate) {
    // Runs up to and including kSlotCount, because the supporter's index 5 follows the deck's 0 to
    // 4. Loops that stop before it leave the supporter out.
    for (int index = 0; index <= kSlotCount; ++index)
        if (QuestMemberCell* cell = memberAt(*this, index))
            fillMember(cell, index, deck, dispType, questGroupId, memberDelegate, supporterDelegate,
                       tappedCallback, longTappedCallback, true);
    // Takes down the message that applyHatchingAll may have put up for an earlier deck.
    setNodeVisible("_messageLabel", false);
}

bool QuestMemberTableCell::existThumbnailItem(const ThumbnailViewItem* item) const {
    for (int index = 0; index <= kSlotCount; ++index)
        if (QuestMemberCell* cell = memberAt(*this, index))
            if (cell->isThumbnailItem(item)) return true;
    return false;
}

void QuestMemberTableCell::setSpecialUpEffectDisp(std::int64_t questGroupId) {
    for (int index = 0; index <= kSlotCount; ++index)
        if (QuestMemberCell* cell = memberAt(*this, index)) cell->setSpecialUpEffectDisp(questGroupId);
}

void QuestMemberTableCell::setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool expUp) {
    for (int index = 0; index < kSlotCount; ++index)
        if (QuestMemberCell* cell = memberAt(*this, index)) cell->setBonusEffectDisp(effects, expUp);
}

// The slots are matched by the master card they show.
void QuestMemberTableCell::applyHatching(const std::vector<std::int64_t>& cardIds) {
    for (int index = 0; index < kSlotCount; ++index) {
        QuestMemberCell* cell = memberAt(*this, index);
        if (cell && std::find(cardIds.begin(), cardIds.end(), cell->cardId) != cardIds.end())
            cell->applyHatching(true);
    }
}

void QuestMemberTableCell::applyHatchingAll() {
    setNodeVisible("_messageLabel", true);
    for (int index = 0; index < kSlotCount; ++index) {
        QuestMemberCell* cell = memberAt(*this, index);
        if (cell && cell->cardId != 0) cell->applyHatching(false);
    }
}

void QuestMemberTableCell::hideQuestMemberCell(bool hidePicture, bool emptyThumbnail, bool includeSupporter) {
    for (int index = 0; index < kSlotCount; ++index)
        if (QuestMemberCell* cell = memberAt(*this, index))
            cell->setDispDataNoMember(nullptr, hidePicture, emptyThumbnail, nullptr);
    if (!includeSupporter) return;
    if (QuestMemberCell* cell = memberAt(*this, kSlotCount))
        cell->setDispDataNoMember(nullptr, hidePicture, emptyThumbnail, nullptr);
}

// --- the edition's cell ---

QuestMemberTableCellCN* QuestMemberTableCellCN::create() {
    return engine::createAutoreleased<QuestMemberTableCellCN>();
}

// Covers a page dropped before its sixth member is built, while the delegates are still retained.
QuestMemberTableCellCN::~QuestMemberTableCellCN() {
    releaseDelegates();
}

// Run by setDispData, resetDirty and the destructor; the pointers are cleared so that a second run
// releases nothing twice.
void QuestMemberTableCellCN::releaseDelegates() {
    if (memberDelegate) memberDelegate->release();
    if (supporterDelegate) supporterDelegate->release();
    memberDelegate = nullptr;
    supporterDelegate = nullptr;
}

void QuestMemberTableCellCN::setDispData(const TUserDeck& shown, DispType type, std::int64_t group,
                                         ThumbnailViewItemDelegate* member,
                                         ThumbnailViewItemDelegate* supporter) {
    deck = shown;
    dispType = type;
    questGroupId = group;
    // The new delegates are retained before the old ones are released: if the same delegate comes
    // again, releasing first could free it.
    if (member) member->retain();
    if (supporter) supporter->retain();
    releaseDelegates();
    memberDelegate = member;
    supporterDelegate = supporter;
    setNodeVisible("_messageLabel", false);
    // The unfinished row stays hidden behind the loading mark until updateFinished swaps the two.
    setNodeVisible("cell_parent", false);
    setNodeVisible("loading", true);
}

void QuestMemberTableCellCN::setSpecialUpEffectDisp(std::int64_t questGroupId) {
    for (size_t i = 0; i < memberCells.size() && i < kCellCount; ++i)
        memberCells[i]->setSpecialUpEffectDisp(questGroupId);
    // With three members built, those three were updated above and the other three get the value
    // when updateCell builds them. Only the latest value is kept.
    if (memberCells.size() < kCellCount) {
        hasPendingSpecialUp = true;
        pendingSpecialUpValue = questGroupId;
    }
}

void QuestMemberTableCellCN::setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool expUp) {
    for (size_t i = 0; i < memberCells.size() && i < kSlotCount; ++i)
        memberCells[i]->setBonusEffectDisp(effects, expUp);
    // Compared with kSlotCount, not kCellCount: the supporter takes no bonus effects, so with five
    // members built nothing is left to remember.
    if (memberCells.size() < kSlotCount) {
        hasPendingBonusEffect = true;
        pendingBonusEffects = effects;
        pendingExpUp = expUp;
    }
}

void QuestMemberTableCellCN::applyHatching(const std::vector<std::int64_t>& cardIds) {
    // The offending lists hold master card ids (the restriction and the puzzle limitation
    // build them so): matched against each cell's master card, not its user card, else no
    // prince would ever be hatched.
    for (size_t i = 0; i < memberCells.size() && i < kSlotCount; ++i) {
        const std::int64_t id = memberCells[i]->cardId;
        if (std::find(cardIds.begin(), cardIds.end(), id) != cardIds.end())
            memberCells[i]->applyHatching(true);
    }
    if (memberCells.size() < kSlotCount) {
        hasPendingHatching = true;
        pendingHatchedUserCardIds = cardIds;
    }
}

void QuestMemberTableCellCN::applyHatchingAll() {
    setNodeVisible("_messageLabel", true);
    for (size_t i = 0; i < memberCells.size() && i < kSlotCount; ++i)
        if (memberCells[i]->cardId != 0) memberCells[i]->applyHatching(false);
    if (memberCells.size() < kSlotCount) hasPendingHatchingAll = true;
}

void QuestMemberTableCellCN::hideQuestMemberCell(bool flag1, bool flag2, bool withSupporter) {
    for (size_t i = 0; i < memberCells.size() && i < kSlotCount; ++i)
        memberCells[i]->setDispDataNoMember(nullptr, flag1, flag2, nullptr);
    if (withSupporter && memberCells.size() > kSupporterSlot)
        memberCells[kSupporterSlot]->setDispDataNoMember(nullptr, flag1, flag2, nullptr);
    // Recorded also when only the supporter is still to come; checkDirtyFriend then looks at the
    // stored withSupporter before it empties that member.
    if (memberCells.size() < kCellCount) {
        hasPendingNoMember = true;
        pendingNoMemberFlag1 = flag1;
        pendingNoMemberFlag2 = flag2;
        pendingNoMemberWithSupporter = withSupporter;
    }
}

bool QuestMemberTableCellCN::existThumbnailItem(const ThumbnailViewItem* item) const {
    // An incomplete page is never the current page's.
    if (memberCells.size() < kCellCount) return false;
    for (size_t i = 0; i < kCellCount; ++i)
        if (memberCells[i]->isThumbnailItem(item)) return true;
    return false;
}

void QuestMemberTableCellCN::updateCell(int slot) {
    // The only slot accepted is the number of members already built, so slots must come as 0, 1, 2
    // and on to 5. A repeated, early or out of range slot does nothing, and one that could not be
    // built may be asked for again.
    if (slot < 0 || slot > kSupporterSlot || slot != static_cast<int>(memberCells.size())) return;
    auto* cell = dynamic_cast<QuestMemberCell*>(PartsBase::loadUI(QuestMemberCell::kLayout));
    engine::Node* parent = getObject("cell_parent");
    // Left out, and with it the following slots of this page.
    if (!cell || !parent) return;
    // The page's supporter cell follows only the supporter's rules: no sixth card.
    fillMember(cell, slot, deck, dispType, questGroupId, memberDelegate, supporterDelegate, tappedCallback,
               longTappedCallback, false);
    parent->addChild(cell);
    // Listeners tied to the member stay paused until updateFinished, so an incomplete page does
    // not react to input.
    engine::Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(cell, true);
    const float height = parent->getContentSize().height;
    cell->setContentSize(engine::Size(cell->getContentSize().width, height));
    if (engine::Node* base = cell->getObject("node_base")) {
        base->setContentSize(engine::Size(base->getContentSize().width, height));
        // The base is centred on the parent's height and its first child goes to the top: a height
        // of 120 gives y 60 and y 120.
        base->setPositionY(height / 2);
        if (!base->getChildren().empty()) base->getChildren().front()->setPositionY(height);
    }
    cell->setPositionX(static_cast<float>(slot) * kCellWidth + kCellLeft);
    // Must come before the checkDirty calls, which look the member up by slot in memberCells.
    // fillMember must precede them too, as the hatching reads the cell's cardId.
    memberCells.push_back(cell);
    if (slot < kSupporterSlot) {
        checkDirtyWithOutFriend(slot);
    } else {
        // The order matters: the last member reads the remembered displays before resetDirty wipes
        // them, and the page is revealed only after that.
        checkDirtyFriend(slot);
        resetDirty();
        updateFinished();
    }
}

// Replays the remembered displays in a fixed order, whatever order they were asked for in. The
// emptying comes last, so it is applied over the filled display.
void QuestMemberTableCellCN::checkDirtyWithOutFriend(int slot) {
    if (slot < 0 || slot >= static_cast<int>(memberCells.size())) return;
    QuestMemberCell* cell = memberCells[static_cast<size_t>(slot)];
    if (hasPendingSpecialUp) cell->setSpecialUpEffectDisp(pendingSpecialUpValue);
    if (hasPendingBonusEffect) cell->setBonusEffectDisp(pendingBonusEffects, pendingExpUp);
    if (hasPendingHatching && std::find(pendingHatchedUserCardIds.begin(), pendingHatchedUserCardIds.end(),
                                        cell->cardId) != pendingHatchedUserCardIds.end())
        cell->applyHatching(true);
    if (hasPendingHatchingAll && cell->cardId != 0) cell->applyHatching(false);
    if (hasPendingNoMember)
        cell->setDispDataNoMember(nullptr, pendingNoMemberFlag1, pendingNoMemberFlag2, nullptr);
}

// Matches the setters: bonus effects and hatching leave the supporter out, and the emptying
// reaches it only when withSupporter was given.
void QuestMemberTableCellCN::checkDirtyFriend(int slot) {
    if (slot < 0 || slot >= static_cast<int>(memberCells.size())) return;
    QuestMemberCell* cell = memberCells[static_cast<size_t>(slot)];
    if (hasPendingSpecialUp) cell->setSpecialUpEffectDisp(pendingSpecialUpValue);
    if (hasPendingNoMember && pendingNoMemberWithSupporter)
        cell->setDispDataNoMember(nullptr, pendingNoMemberFlag1, pendingNoMemberFlag2, nullptr);
}

// The plain values keep their old contents, as they are read only behind their flags. The
// delegates can go because updateCell calls this after the sixth fillMember, their last use here.
void QuestMemberTableCellCN::resetDirty() {
    hasPendingSpecialUp = false;
    hasPendingBonusEffect = false;
    pendingBonusEffects.clear();
    hasPendingHatching = false;
    pendingHatchedUserCardIds.clear();
    hasPendingHatchingAll = false;
    hasPendingNoMember = false;
    releaseDelegates();
}

void QuestMemberTableCellCN::updateFinished() {
    setNodeVisible("loading", false);
    setNodeVisible("cell_parent", true);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Ends the pause that updateCell put on each member, now that the whole row is shown.
    for (QuestMemberCell* cell : memberCells)
        dispatcher->resumeEventListenersForTarget(cell, true);
}
