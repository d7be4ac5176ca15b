/*
 * Fills one ranking row from a record and picks the layout it is loaded from. setDispData stores
 * the record and works out isEmpty first; the four setters then read both from the members, so
 * they are only meaningful after it. The vote button is a part of its own with a plain callback,
 * and the cell wires that callback back to its stored row.
 */
#include "Classes/pelmora/parts/event/AwardEventRankingCellNode.h"

#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kCategoryShareLayout = "ccbi/parts/event/AwardEventRankingCellNode_bl2";

} // namespace

engine::SEL_CCControlHandler AwardEventVoteButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<AwardEventVoteButton> kButtons[] = {
        {"onClickedVoteButton", &AwardEventVoteButton::onClickedVoteButton},
    };
    // Another target's handlers are not this part's to answer for, so the table is not consulted.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void AwardEventVoteButton::onClickedVoteButton(engine::Ref*, unsigned int) {
    if (callbackOnVote) callbackOnVote();
}

AwardEventRankingCellNode* AwardEventRankingCellNode::createFromFile(int eventId, VotingType type,
                                                                     bool fullscreen) {
    // Main wins over fullscreen: a Main cell gets kMainLayout even when fullscreen is true. The
    // flag only chooses between the two category layouts.
    const char* layout = type == VotingType::Main ? kMainLayout
                         : fullscreen             ? kCategoryShareLayout
                                                  : kCategoryLayout;
    // The cast gives null both when nothing loads and when the layout's root is another class, so
    // one test covers both.
    auto* cell = dynamic_cast<AwardEventRankingCellNode*>(PartsBase::loadUI(layout));
    if (!cell) {
        engine::log(engine::LogLevel::Error, "AwardEventRankingCellNode: %s does not load", layout);
        return nullptr;
    }
    cell->initialize(eventId, type);
    return cell;
}

void AwardEventRankingCellNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (auto* face = dynamic_cast<PrinceFace*>(getObject("_princeFace"))) face->setInfoButtonVisible(false);
    setNodeOpacity("_tileSprite", 38);
    // Both nodes have to be bound before a conversion; a layout without a tile area keeps its
    // sprites as they are.
    if (getObject("_tileSprite") && getObject("_tileArea")) convertTileNode("_tileSprite", "_tileArea");
    if (getObject("_tileMask") && getObject("_tileArea")) convertMaskNode("_tileMask", "_tileArea", 0.01f);
}

void AwardEventRankingCellNode::setDispData(const AwardEventRankingDto& shown) {
    row = shown;
    // A row whose card id is unknown counts as empty. This has to precede the setters, which hide
    // the face, name and rank and swap the category labels by it.
    isEmpty = !MCardDao::isById(row.cardId);
    setPrinceInformation();
    setRank();
    setVoteCount();
    setCategoryName();
}

void AwardEventRankingCellNode::setPrinceInformation() {
    if (isEmpty) {
        setNodeVisible("_princeFace", false);
        setNodeVisible("_cardNameLabel", false);
        return;
    }
    // A cell can be refilled, so what an empty row hid is shown again explicitly below.
    if (auto* face = dynamic_cast<PrinceFace*>(getObject("_princeFace")))
        face->setDispData(row.cardId, false, false, 0, false);
    setNodeVisible("_princeFace", true);
    setText("_cardNameLabel", MCardDao::selectById(row.cardId).name);
    setNodeVisible("_cardNameLabel", true);
}

void AwardEventRankingCellNode::setRank() {
    // At most one medal shows: rank 2 gives silver alone, rank 4 gives none.
    setNodeVisible("_rankingSpriteGold", row.rank == 1);
    setNodeVisible("_rankingSpriteSilver", row.rank == 2);
    setNodeVisible("_rankingSpriteBronze", row.rank == 3);
    setNodeVisible("_rankingNode", !isEmpty);
}

void AwardEventRankingCellNode::setVoteCount() {
    setText("_voteCountLabel", longToStringWithComma(row.voteCount, false) + row.voteUnit);
}

void AwardEventRankingCellNode::setCategoryName() {
    const AwardCategoryNameDataManager* names = AwardCategoryNameDataManager::getInstance();
    setText("_categoryShortNameLabel", names->getCategoryShortName(row.votingSubType));
    // The two category labels exclude each other: the short name goes with a prince, the full name
    // with an empty row.
    setNodeVisible("_categoryShortNameLabel", !isEmpty);
    setText("_categoryNameLabel", names->getCategoryName(row.votingSubType));
    setNodeVisible("_categoryNameLabel", isEmpty);
}

void AwardEventRankingCellNode::setCallbackOnClickedVoteButton(
    const std::function<void(const AwardEventRankingDto&)>& callback) {
    auto* button = dynamic_cast<AwardEventVoteButton*>(getObject("_voteButton"));
    if (!button || !callback) return;
    // The lambda copies the callback but holds the cell as a plain pointer, so the button must not
    // be pressed after the cell is gone. Refilling the cell needs no rewiring.
    button->setCallbackOnClickedVoteButton([this, callback] { callback(row); });
}
