/*
 * Fills the cells for the different kinds of prize. Each setupDispInfo runs the base version
 * first, then uses the object id of the prize's first reward to look up master data and fills the
 * layout's nodes by name. Two statuses change the result: 0 greys the picture, and 2 disables the
 * detail button where the cell sets one. Clothes and styles are also checked against the account
 * and marked as owned. The set content cell stands apart: it has its own layout and takes a
 * summary record, not a prize.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

// These match the positions in the base class's timeline table. Status 1 needs no constant because
// no cell treats it specially.
constexpr int kStatusUnreleased = 0;
constexpr int kStatusDisable = 2;
constexpr int kHideoutClothes = 26;

long long accountId() {
    return PlatformUtils::getAccountId<long long>();
}

// The first reward of the prize; an empty one when it has none.
JewelExchangePrizeDetail mainReward(const JewelExchangePrize& prize) {
    // Returned by value, so the empty reward doesn't refer to a dead temporary, and front() is
    // never called on an empty list.
    return prize.prizeDetailDtoList.empty() ? JewelExchangePrizeDetail() : prize.prizeDetailDtoList.front();
}

// A cardId of 0 means no card was found. That is reported, but drawing goes on with the card as
// returned. The line number comes from the caller, because __LINE__ written in here would be the
// same for every cell.
MCard cardOrLogged(std::int64_t cardId, const char* source, int line) {
    MCard card = MCardDao::selectById(cardId);
    if (card.cardId == 0) layoutmembers::reportAssertion(source, line, "setupDispInfo");
    return card;
}

// The voice actor of the card's first link, when it has one; the layout's text otherwise.
void showVoiceActor(PartsBase& cell, std::int64_t cardId) {
    // A linear search through all links that ends at the first one for this card, so later links
    // of the same card are not shown.
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.cardId != cardId) continue;
        cell.setText("_cv", std::string(MCvDao::selectById(it->second.cvId).cvName));
        return;
    }
}

// The prince picture "_prince" clipped by "_mask" inside "_nodePrince".
void clipPrince(PartsBase& cell) {
    engine::Node* holder = cell.getObject("_nodePrince");
    engine::Node* mask = cell.getObject("_mask");
    engine::Node* prince = cell.getObject("_prince");
    // All three nodes are checked before anything moves, so an incomplete layout stays untouched.
    if (!holder || !mask || !prince) return;
    // Removing a node from its parent drops the parent's reference, which may be the last; these
    // two keep the nodes alive until the clipping node holds them.
    engine::RefPtr<engine::Node> keepMask(mask);
    engine::RefPtr<engine::Node> keepPrince(prince);
    // The mask becomes the stencil, which isn't an ordinary child, so it leaves the tree first.
    // The prince then moves from its old parent to the clipping node, since a node can have one
    // parent only.
    mask->removeFromParent();
    engine::ClippingNode* clip = engine::ClippingNode::create(mask);
    holder->addChild(clip);
    prince->removeFromParent();
    clip->addChild(prince);
}

} // namespace

// --- items, clothes and parcels ---

void JewelExchangeItemCell::setupDispInfo() {
    JewelExchangeCellBase::setupDispInfo();
    const JewelExchangePrizeDetail reward = mainReward(prize);
    const int t = static_cast<int>(reward.objectType);
    const bool clothes = t == kHideoutClothes;
    // The plain icon and the clothes item share the cell, so exactly one of them is made visible,
    // also when the cell is filled again.
    setNodeVisible("_icon", !clothes);
    setNodeVisible("hideout_cloth_item", clothes);
    if (clothes) {
        auto* cloth = getObjectAs<HideoutClothesTableViewItem>("hideout_cloth_item");
        if (!cloth) return;
        cloth->setData(reward.objectId, false);
        // A parcel name decides where the texts come from: without one they are the clothes
        // group's own, with one they are the prize's.
        if (prize.parcelName.empty()) {
            const MHideoutClothesGroup& group = MHideoutClothesGroupDao::selectById(reward.objectId);
            setText("_name", group.displayClothesName.str());
            setText("_description", group.clothesText.str());
            // Ownership is tested only for clothes offered by themselves, so a parcel never gets
            // the owned look, even if the player has the clothes in it.
            if (TAccountHideoutClothesDao::isById(accountId(), reward.objectId)) setOwnedLook();
        } else {
            // The parcel's own picture, as the server names it, when it is a plain name.
            if (jewelrow::isReadableParcelImage(prize.parcelImage, "JewelExchangeItemCell"))
                cloth->setImg(std::string("_clothesImage"), prize.parcelImage);
            setText("_name", prize.parcelName);
            setText("_description", prize.parcelText);
            setNodeVisible("_btnInfo", true);
        }
    } else if (!prize.parcelName.empty()) {
        const std::string picture = jewelrow::parcelImagePath(prize.parcelImage, "JewelExchangeItemCell");
        // An empty path means there is no usable picture, and the icon then keeps the one it has.
        if (!picture.empty()) setImg("_icon", picture);
        setText("_name", prize.parcelName);
        setText("_description", prize.parcelText);
        setNodeVisible("_btnInfo", true);
    } else {
        // With no parcel name the text comes from the item's master data, and the reward's amount
        // is worked into the name.
        const MItem item = jewelrow::currentItem(reward.objectId);
        setImg("_icon", PelmoraResourceUtil::getObjectImagePath(reward.objectType, reward.objectId));
        setText("_description", item.itemText);
        setText("_name", PelmoraResourceUtil::createItemNameAndCountString(reward.objectType, reward.ammount,
                                                                           reward.objectId, "", false));
    }
    if (prize.changeableStatus == kStatusUnreleased) setNodeColor("_icon", PartsBaseObj::_color3BGray);
    // Must follow the branches above, since the parcel ones switch the info button on and this
    // flag has the last word.
    if (prize.forceHideInformationFlg) setNodeVisible("_btnInfo", false);
    setBtnEnable("_btnInfo", prize.changeableStatus != kStatusDisable);
}

// --- a prince ---

void JewelExchangeRingCell::setupDispInfo() {
    JewelExchangeCellBase::setupDispInfo();
    const std::int64_t id = mainReward(prize).objectId;
    const MCard card =
        cardOrLogged(id, "Classes/pelmora/parts/jewelExchange/JewelExchangeRingCell", __LINE__);
    // The picture is chosen by the card id from the reward, not from the card record, so it
    // doesn't depend on the lookup.
    setImg("_prince", PelmoraResourceUtil::getCardImagePath(id, 0));
    if (prize.changeableStatus == kStatusUnreleased) setNodeColor("_prince", PartsBaseObj::_color3BGray);
    setImg("_attrIcon", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    // A layout without the stars node, or with another class under that name, simply shows no
    // rarity.
    if (auto* stars = dynamic_cast<PrinceRarityStars*>(getObject("_rarity"))) stars->setRarity(card.rare);
    setText("_shortDetail", card.shortDetail);
    setText("_name", card.name);
    showVoiceActor(*this, id);
    clipPrince(*this);
    setBtnEnable("_btnPrinceDetail", prize.changeableStatus != kStatusDisable);
}

// --- a card with an enhance type ---

void JewelExchangeOtherCell::setupDispInfo() {
    JewelExchangeCellBase::setupDispInfo();
    const std::int64_t id = mainReward(prize).objectId;
    const MCard card =
        cardOrLogged(id, "Classes/pelmora/parts/jewelExchange/JewelExchangeOtherCell", __LINE__);
    setImg("_icon", PelmoraResourceUtil::getCardImagePath(id, 1));
    if (prize.changeableStatus == kStatusUnreleased) setNodeColor("_icon", PartsBaseObj::_color3BGray);
    setImg("_attrIcon", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    if (auto* stars = dynamic_cast<PrinceRarityStars*>(getObject("_rarity"))) stars->setRarity(card.rare);
    setText("_name", card.name);
    setText("_description", card.shortDetail);
    // The detail button has a different name here than in the ring cell, but follows the same
    // rule: off only for status 2.
    setBtnEnable("_btnProfile", prize.changeableStatus != kStatusDisable);
}

// --- a memory piece ---

void JewelExchangeMemopiCell::setupDispInfo() {
    JewelExchangeCellBase::setupDispInfo();
    // Without a reward there is no piece to look up, so only the base part is drawn.
    if (prize.prizeDetailDtoList.empty()) return;
    const std::int64_t id = prize.prizeDetailDtoList.front().objectId;
    const MMemoryPiece piece = MMemoryPieceDao::selectById(id);
    const bool gray = prize.changeableStatus == kStatusUnreleased;
    // Rarity 3 takes the small face and rarity 4 the large image. The two variants use different
    // nodes, so each helper copes with nodes it can't find.
    if (piece.rare > 3)
        setupDispInfoHighRarity(static_cast<long>(id), piece.name, gray);
    else
        setupDispInfoLowRarity(static_cast<long>(id), piece.name, gray);
    if (auto* stars = dynamic_cast<MemopiRarityStars*>(getObject("_rarity")))
        stars->setDispData(piece.rare, false);
    // Two separate rules: whether the button shows depends on the piece, whether it reacts depends
    // on the prize's status.
    setNodeVisible("_btnInfo", MemopiLogic::isPiece(piece));
    setBtnEnable("_btnInfo", prize.changeableStatus != kStatusDisable);
}

void JewelExchangeMemopiCell::setupDispInfoLowRarity(long memopiId, const std::string& name, bool gray) {
    setText("_name", name);
    auto* face = dynamic_cast<MemopiFaceMini*>(getObject("memopiFace"));
    if (!face) {
        // Without the face node the name is hidden too, so it doesn't stand alone.
        setNodeVisible("_name", false);
        return;
    }
    face->setMemopiImg(memopiId, false, false, true, false, true);
    // White is set explicitly, so a cell that was grey before gets its normal colour back.
    face->setMemopiImgColor(gray ? PartsBaseObj::_color3BGray : PartsBaseObj::_color3BWhite);
}

void JewelExchangeMemopiCell::setupDispInfoHighRarity(long memopiId, const std::string& name, bool gray) {
    if (auto* image = dynamic_cast<MemopiImageParts*>(getObject("img_memopi"))) {
        image->setDispData(memopiId, gray, true, nullptr);
        const engine::Size frame = getNodeContentSize("memopi_frame_node");
        // A frame without width or height would be no usable limit, so the image then keeps its
        // own size.
        if (frame.width > 0 && frame.height > 0) image->setMemopiImageMaxSize(frame);
    }
    auto* label = dynamic_cast<engine::Label*>(getObject("_name"));
    if (!label) return;
    // The line breaks are worked out with the label itself, so the label must exist before the
    // text can be converted.
    const std::string text = TextLabelUtil::convertLineBreakedString(label, name, false);
    label->setLineHeight(40);
    label->setString(text);
}

// --- a prince style ---

void JewelExchangeStyleCell::setupDispInfo() {
    JewelExchangeCellBase::setupDispInfo();
    // Two ids are in play: the style id picks the picture and the ownership record, while the
    // style's base card gives the name and the voice actor.
    const std::int64_t styleId = mainReward(prize).objectId;
    const MPrinceStyle style = MPrinceStyleDao::selectById(styleId);
    const MCard card = cardOrLogged(style.baseCardId,
                                    "Classes/pelmora/parts/jewelExchange/JewelExchangeStyleCell", __LINE__);
    setImg("_prince", PelmoraResourceUtil::getCardImagePath(styleId, 0));
    if (prize.changeableStatus == kStatusUnreleased) setNodeColor("_prince", PartsBaseObj::_color3BGray);
    setText("_shortDetail", style.styleName);
    setText("_name", card.name);
    // Runs after the name is set, because its width depends on the text. A name at x 100 that is
    // 80 wide puts the suffix at 185, leaving a gap of 5.
    if (engine::Node* name = getObject("_name"))
        if (engine::Node* suffix = getObject("_suffix"))
            suffix->setPositionX(name->getPositionX() + name->getContentSize().width + 5);
    showVoiceActor(*this, style.baseCardId);
    clipPrince(*this);
    if (TUserPrinceStyleDao::isById(accountId(), styleId)) setOwnedLook();
}

// --- one line of a set ---

JewelExchangeSetContentCell* JewelExchangeSetContentCell::createNode() {
    // The cast fails if the layout is missing or its root is another class. That is logged and
    // null is returned, so the caller must test the result.
    auto* cell = dynamic_cast<JewelExchangeSetContentCell*>(PartsBase::loadUI(kLayout));
    if (!cell)
        engine::log(engine::LogLevel::Error, "JewelExchangeSetContentCell: %s is not this row", kLayout);
    return cell;
}

void JewelExchangeSetContentCell::setDispData(JewelExchangeSetSummaryInfo& info) {
    setText("txt_itemName", info.name);
    // Number and unit are joined without a space, so any gap has to be part of the unit.
    setText("txt_itemCount", std::to_string(info.num) + info.unit);
}
