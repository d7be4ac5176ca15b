/*
 * Decides what one prince cell shows in each screen and then draws it. The static factories turn
 * user card, master card, deck and limit data into a Status, a record made mostly of plain flags.
 * The drawing methods take that record and go back to the owned card only for what it leaves open,
 * such as the style or the level. fillStatus runs them in a fixed order: the face first, then the
 * style, which overwrites the face's picture, then the status line, and the slot badge last.
 */
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/CardEnhanceLogic.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardSupporterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/SupportEditLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/EventEffectController.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/common/SlotBadge.h"
#include "Classes/pelmora/parts/common/TrainingStatus.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/scene/SceneDump.h"

using Status = PrinceThumbnailViewItem::Status;

namespace {

bool owned(std::int64_t id) {
    return TUserCardDao::isById(id);
}

const TUserCard& card(std::int64_t id) {
    return TUserCardDao::selectById(id);
}

int cardCost(std::int64_t id) {
    return MCardDao::selectById(card(id).cardId).cost;
}

std::vector<std::int64_t> deckCardIds(const TUserDeck& deck) {
    std::vector<std::int64_t> ids;
    for (const TUserDeckCard& slot : deck.deckCardList)
        ids.push_back(slot.userCardId);
    return ids;
}

// Id 0 stands for an empty slot and may occur several times in a member list, so it is never
// reported as contained.
bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether a deck member other than `id` is the same prince (master card) as `id`.
bool samePrinceInDeck(const std::vector<std::int64_t>& members, std::int64_t id) {
    // The comparison is by master card: two different user cards with the same cardId clash. Empty
    // slots and the card itself are skipped, so a card already in the deck does not clash with its
    // own entry.
    const std::int64_t master = card(id).cardId;
    for (std::int64_t member : members)
        if (member != 0 && member != id && card(member).cardId == master) return true;
    return false;
}

// The fields every factory fills from the owned card.
void setCommon(Status& s, const TUserCard& c) {
    // styleId is left at 0 here, which makes applyPrinceStyle fall back to the style stored on the
    // owned card.
    s.cardId = c.cardId;
    s.userCardId = c.userCardId;
    s.isMaxLimitBreak = CardLimitBreakLogic::isMaxLimitBreak(c);
    s.isLove = CardLimitBreakLogic::isLove(c);
    s.dearnessLevel = DearnessBonusWork::getDearnessLevel(c);
    s.dispStyle = true;
    s.dispStatus = true;
    s.longTapEnabled = true;
}

// The skill-up and limit-break marks of a training candidate.
void setMaterialMarks(Status& s, std::int64_t id, std::int64_t baseId,
                      const std::vector<std::int64_t>& materialIds) {
    int sure = 0;
    int possible = 0;
    CardEnhanceLogic::getSkillUpCount(id, baseId, materialIds, sure, possible);
    // At most one of the two skill marks is lit, and a sure skill-up wins: sure 1 and possible 2
    // light only the first icon, sure 0 and possible 2 only the second.
    s.skillUpIcon1 = sure != 0;
    s.skillUpIcon2 = sure == 0 && possible != 0;
    s.limitBreakIcon = CardLimitBreakLogic::isLimitBreakMaterial(card(baseId), card(id));
}

// The mark that keeps a card out of training, when one applies, in the order the player
// is told about it.
bool setReservedMark(Status& s, std::int64_t id) {
    // Each return sets its flag and yields true in one step. The first match ends the check, so a
    // favorite card that is also locked gets the favorite mark only.
    if (CardLogic::isProfilePrince(id)) return s.profileIcon = true;
    if (FavoritePrinceLogic::isFavoritePrince(id)) return s.favoriteIcon = true;
    if (CardLogic::isBattleMember(id)) return s.battleMemberIcon = true;
    if (CardSupporterLogic::isCurrentSupporterCard(id)) return s.supportIcon = true;
    if (card(id).protectionExists == CARD_PROTECTION_LOCKED) return s.lockIcon = true;
    return false;
}

int cardAttr(std::int64_t id) {
    return MCardDao::selectById(card(id).cardId).attr;
}

} // namespace

// --- status factories ---

Status Status::createEmptyStatus(bool, int sortType, int slotNo) {
    Status s;
    s.sortType = sortType;
    s.buttonEnabled = true;
    s.slotNo = slotNo;
    s.isEmpty = true;
    return s;
}

Status Status::createPrinceAllStatus(std::int64_t userCardId, int sortType) {
    const TUserCard& c = card(userCardId);
    Status s;
    setCommon(s, c);
    s.sortType = sortType;
    s.statusCount = c.cardCount;
    s.lockIcon = c.protectionExists == CARD_PROTECTION_LOCKED;
    s.buttonEnabled = true;
    return s;
}

Status Status::createTrainingStatus(std::int64_t id, std::int64_t baseId,
                                    const std::vector<std::int64_t>& materialIds, int sortType,
                                    bool dispStatus) {
    const TUserCard& c = card(id);
    const int n = CardEnhanceLogic::getSameMaterialCount(id, materialIds);
    const bool isPrince = CardLogic::isPrinceCard(c);
    // A base id of 0 or less means that no base is chosen yet. The comparisons with baseId below
    // are therefore joined with this flag.
    const bool baseChosen = baseId > 0;
    Status s;
    setCommon(s, c);
    const auto materialMarks = [&] { setMaterialMarks(s, id, baseId, materialIds); };
    // Sorts a card into one of three outcomes. Reserved cards come first, then cards that cannot
    // be picked at this step, and only what remains becomes tappable and gets the skill and
    // limit-break marks.
    const auto unchosen = [&] {
        if (setReservedMark(s, id)) {
            setDimmed(s, baseChosen);
        } else if ((!baseChosen && MCardDao::selectById(c.cardId).enhanceType == 1) ||
                   materialIds.size() >= 10) {
            // Reached without a base for cards of enhanceType 1, and with ten materials for every
            // card not reserved. A repeated material counts once per entry, so three different
            // cards can already fill the ten.
            setDimmed(s, true);
        } else {
            s.doubleTapEnabled = !isPrince;
            s.buttonEnabled = true;
            materialMarks();
        }
    };
    // Both lambdas capture by reference, s included, so they are valid only during this call and
    // must not be stored.
    if (dispStatus)
        setTrainingListStatus(s, id == baseId && baseChosen, n, c.cardCount, sortType, isPrince, unchosen,
                              materialMarks);
    else
        setTrainingIconStatus(s, id == baseId && baseChosen, n, baseChosen);
    // Set again after the shared helpers, so that the long tap is on whichever branch ran.
    s.longTapEnabled = true;
    return s;
}

Status Status::createDeckSelectStatus(std::int64_t id, std::int64_t slotId, std::int64_t chosenId,
                                      const TUserDeck& deck, int sortType, bool addDeckCost, int slotNo,
                                      bool slotFlashing, bool) {
    const std::vector<std::int64_t> members = deckCardIds(deck);
    // Costs are master numbers: summed in 64 bits, where no int sum can overflow.
    std::int64_t cost = cardCost(id);
    // The cost is that of the deck after the swap. With a deck of 50, a candidate of 15 and a slot
    // card of 12, it is 50 + 15 - 12 = 53.
    if (addDeckCost) cost += DeckStatusLogic::calcDeckCost(deck);
    bool inOtherSlot = false;
    if (owned(slotId)) {
        // A card sitting in another slot of this deck would trade places with the slot card, so it
        // gets the replace mark. An empty slot has nothing to trade and subtracts no cost.
        inOtherSlot = id != slotId && contains(members, id);
        cost -= cardCost(slotId);
    }
    const bool samePrince = samePrinceInDeck(members, id);
    const bool chosen = id == chosenId || contains(members, id);
    Status s;
    setCommon(s, card(id));
    s.sortType = sortType;
    s.slotNo = slotNo;
    s.slotFlashing = slotFlashing;
    s.removeIcon = id == slotId;
    s.replaceIcon = inOtherSlot;
    // The card of the edited slot itself carries the remove icon and gets no same-prince message.
    s.samePrinceMessage = samePrince && id != slotId;
    if (chosen) {
        // A card already in the deck is never dimmed for its cost.
        s.buttonEnabled = true;
        s.selectedImage = true;
    } else {
        // The limit itself is still allowed: with a limit of 60, a cost of 60 passes and 61 is
        // over.
        const bool overCost = TMyAccountDao::selectMyTAccount().attackCostLimit < cost;
        s.buttonEnabled = !overCost && !samePrince;
        // The same-prince rule takes precedence, so a card that breaks both rules shows one
        // message, not two.
        s.overCostMessage = overCost && !samePrince;
        s.mask = samePrince || overCost;
    }
    return s;
}

Status Status::createDeckBaseStatus(std::int64_t id, std::int64_t candidateId, const TUserDeck& deck,
                                    int sortType, int slotNo, bool) {
    const int limit = TMyAccountDao::selectMyTAccount().attackCostLimit;
    // Summed in 64 bits: a master cost near the int range would overflow an int sum.
    const std::int64_t deckCost = DeckStatusLogic::calcDeckCost(deck);
    if (!owned(id)) {
        Status s = createEmptyStatus(true, 0, 0);
        if (owned(candidateId)) {
            // Nothing leaves an empty slot, so the candidate's cost is added in full.
            const bool overCost = deckCost + cardCost(candidateId) > limit;
            s.mask = s.overCostMessage = overCost;
            s.buttonEnabled = !overCost;
        }
        return s;
    }
    bool inDeck = false;
    bool samePrince = false;
    bool overCost = false;
    // Without an owned candidate there is nothing to compare. The three flags stay false and the
    // slot is simply tappable.
    if (owned(candidateId)) {
        const std::vector<std::int64_t> members = deckCardIds(deck);
        inDeck = contains(members, id);
        samePrince = samePrinceInDeck(members, id);
        // The slot's card leaves and the candidate takes its place: a deck of 58 with 10 going out
        // and 14 coming in makes 62, which is over a limit of 60.
        overCost = deckCost - cardCost(id) + cardCost(candidateId) > limit;
    }
    Status s;
    setCommon(s, card(id));
    s.sortType = sortType;
    s.slotNo = slotNo;
    // Only the cost blocks a slot here. A same-prince clash shows its message but leaves the
    // button enabled.
    s.buttonEnabled = !overCost;
    s.removeIcon = id == candidateId && !overCost;
    s.replaceIcon = inDeck && !overCost;
    s.samePrinceMessage = samePrince;
    s.overCostMessage = s.mask = overCost;
    return s;
}

Status Status::creatSupportBaseStatus(std::int64_t id, std::int64_t selectedId,
                                      const std::vector<std::int64_t>& members, int sortType, int slotNo,
                                      bool) {
    if (!owned(id)) {
        // The slot number is kept for the empty cell because setPrince picks the attribute frame
        // from it.
        Status s = createEmptyStatus(true, 0, slotNo);
        s.attrFrame = true;
        return s;
    }
    bool samePrince = false;
    bool replaceable = false;
    // Short-circuits before any member lookup, so with nothing selected the slot shows neither the
    // replace mark nor the message.
    if (owned(selectedId) && !members.empty()) {
        samePrince = samePrinceInDeck(members, id);
        replaceable = contains(members, id) && id != selectedId &&
                      SupportEditLogic::isOperableMemberUserCardToSelectedSlot(members, selectedId, slotNo);
    }
    Status s;
    setCommon(s, card(id));
    s.dispStatus = s.buttonEnabled = s.attrFrame = true;
    s.sortType = sortType;
    s.slotNo = slotNo;
    s.removeIcon = id == selectedId;
    s.replaceIcon = replaceable;
    s.samePrinceMessage = samePrince;
    return s;
}

Status Status::createSupportMemberStatus(std::int64_t id, std::int64_t slotId, std::int64_t chosenId,
                                         const std::vector<std::int64_t>& members, int sortType, int slotNo) {
    if (!MCardDao::isById(card(id).cardId)) {
        Status s = createEmptyStatus(true, 0, slotNo);
        s.attrFrame = true;
        return s;
    }
    // Id 0 is kept out of the search, since it would match the first empty slot and pass for a
    // member.
    const auto at = id != 0 ? std::find(members.begin(), members.end(), id) : members.end();
    const bool isMember = at != members.end();
    bool replaceable = false;
    if (owned(slotId) && isMember && id != slotId) {
        // Members are counted from 0 and slots from 1, so the member at index 2 sits in slot 3.
        const int index = static_cast<int>(at - members.begin());
        // Up to slot 5 the slot number doubles as the attribute, and the listed card must match
        // it. For a later slot the test is reversed: the slot's card would move to the listed
        // card's place, so index 2 demands attribute 3 of it, while index 5 and up demand nothing.
        if (slotNo <= 5)
            replaceable = SupportEditLogic::isSameAttrTypeWithSelectedAttr(id, static_cast<CardAttr>(slotNo));
        else
            replaceable = index > 4 || SupportEditLogic::isSameAttrTypeWithSelectedAttr(
                                           slotId, static_cast<CardAttr>(index + 1));
    }
    const bool samePrince = samePrinceInDeck(members, id);
    // Slots 1 to 5 accept one attribute each: a card of attribute 2 is wrong for slot 3 but fits
    // slot 6.
    const bool wrongAttr = slotNo >= 1 && slotNo <= 5 && cardAttr(id) != slotNo;
    // A member whose attribute does not fit the edited slot does not count as chosen, unless it is
    // chosenId itself, and so it can be masked below.
    const bool chosen = id == chosenId || (isMember && !wrongAttr);
    Status s;
    setCommon(s, card(id));
    s.dispStatus = s.attrFrame = true;
    s.sortType = sortType;
    s.slotNo = slotNo;
    s.buttonEnabled = !samePrince && !wrongAttr;
    s.removeIcon = id == slotId;
    s.selectedImage = chosen;
    s.replaceIcon = replaceable;
    s.samePrinceMessage = samePrince;
    // A chosen card is never masked, even when its button is disabled by the same-prince or
    // attribute rule.
    s.mask = !chosen && (samePrince || wrongAttr);
    return s;
}

Status Status::createSupportInfoPopupStatus(const TUserCard& c, int dearnessLevel, bool isLove) {
    Status s;
    // Love and dearness come from the caller here instead of being worked out from the card as in
    // setCommon. dispStatus stays false, so setPrinceStatus hides the status line.
    s.cardId = c.cardId;
    s.isMaxLimitBreak = CardLimitBreakLogic::isMaxLimitBreak(c);
    s.isLove = isLove;
    s.dearnessLevel = dearnessLevel;
    s.dispStyle = true;
    s.buttonEnabled = true;
    s.longTapEnabled = true;
    // Also keeps the style mark hidden, because applyPrinceStyle shows it only together with the
    // attribute.
    s.attrVisible = false;
    return s;
}

Status Status::createSupportInfoStatus(const TUserCard& c, bool, int attribute, int dearnessLevel,
                                       bool isLove) {
    if (c.userCardId == 0) {
        Status s = createEmptyStatus(true, 0, attribute);
        s.attrFrame = true;
        return s;
    }
    Status s;
    s.cardId = c.cardId;
    s.userCardId = c.userCardId;
    // The levels are taken from the given card, and setPrinceStatus prefers them to those of the
    // owned card.
    s.level = c.cardLevel;
    s.maxLevel = c.maxCardLevel;
    s.isMaxLimitBreak = CardLimitBreakLogic::isMaxLimitBreak(c);
    s.isLove = isLove;
    s.dearnessLevel = dearnessLevel;
    s.dispStyle = s.dispStatus = s.longTapEnabled = s.buttonEnabled = s.attrFrame = true;
    s.sortType = 0;
    // The attribute doubles as the slot number. With attrFrame set, setSlotNo draws no badge from
    // it.
    s.slotNo = attribute;
    return s;
}

// --- the item ---

void PrinceThumbnailViewItem::dumpProperties(engine::DumpWriter& out) const {
    TypedThumbnailViewItem::dumpProperties(out);
    out.add("userCardId", std::to_string(m_status.userCardId)); // ids are 64-bit
}

void PrinceThumbnailViewItem::setRemoveReplaceIcon(const Status& s) {
    // The qualified name is needed: this method hides the base's method of the same name, and its
    // only addition is the prince texts.
    ThumbnailViewItem::setRemoveReplaceIcon(s, kPrinceTexts);
}

void PrinceThumbnailViewItem::setMessage(const Status& s) {
    ThumbnailViewItem::setMessage(s.samePrinceMessage, s.overCostMessage, kPrinceTexts);
}

void PrinceThumbnailViewItem::setPrince(const Status& s) {
    if (auto* face = getObjectAs<PrinceFaceMini>("ccb_prince")) {
        if (s.isEmpty) {
            face->setEmptyPrince();
            // Only 1 to 5 are attributes. Other slot numbers leave the empty face without a
            // coloured frame.
            if (s.attrFrame && s.slotNo >= 1 && s.slotNo <= 5) face->setCardAttrFrame(s.slotNo);
        } else {
            face->setPrinceImg(s.cardId, s.isMaxLimitBreak, s.isLove, s.dearnessLevel, s.attrVisible);
            const TUserCard& c = card(s.userCardId);
            face->setBeforeEvolutionBadge(CharacterTypeUtil::getType(c.cardId), c.characterSun,
                                          c.characterMoon);
        }
    }
    engine::Node* effect = getObject("node_effect");
    if (!effect) return;
    // The same item can be given a new status, so the effect of the card shown before has to go
    // first.
    effect->removeAllChildren();
    effect->setVisible(!s.isEmpty);
    if (!s.isEmpty) EventEffectController::getInstance()->checkEventUpEffect(s.cardId, effect);
}

void PrinceThumbnailViewItem::applyPrinceStyle(const Status& s) {
    std::int64_t style = 0;
    // A style set in the record wins over the one on the owned card. An empty status has dispStyle
    // false, so no card is looked up for it.
    if (s.dispStyle) style = s.styleId != 0 ? s.styleId : card(s.userCardId).princeStyleId;
    if (style != 0) {
        // The face's layout has no "img_bk": a style written there would never show, and the
        // thumbnail of a dressed prince would show the base card. The picture takes it.
        if (auto* face = getObjectAs<PrinceFaceMini>("ccb_prince"))
            face->setImg("img_prince",
                         PelmoraResourceUtil::getCardImagePath(style, PelmoraResourceUtil::CARD_IMAGE_SMALL));
    }
    setNodeVisible("img_style", style != 0 && s.attrVisible);
}

void PrinceThumbnailViewItem::setPrinceStatus(const Status& s) {
    auto* face = getObjectAs<PrinceFaceMini>("ccb_prince");
    if (!face) return;
    face->setStatusVisible(s.dispStatus);
    // An empty status also ends here, before the card lookup.
    if (!s.dispStatus) return;
    const TUserCard& c = card(s.userCardId);
    // A level of 0 in the record means not given: 0 shows the owned card's level, while 70 shows
    // 70. The maximum level follows the same rule.
    face->setStatusForSort(s.sortType, c, DearnessBonusWork::getDearnessBonus(s.dearnessLevel, s.isLove),
                           s.level > 0 ? s.level : c.cardLevel, s.maxLevel > 0 ? s.maxLevel : c.maxCardLevel,
                           s.statusCount, s.statusCount);
}

void PrinceThumbnailViewItem::setSlotNo(const Status& s) {
    // With an attribute frame the slot number is already expressed by the frame, so the badge is
    // left out.
    if (s.attrFrame) return;
    if (engine::Node* holder = getObject("_defaultNode"))
        slotbadge::place(holder, getContentSize().width, s.slotNo, s.slotFlashing);
}
