/*
 * Draws one style icon and turns raw touches into a click. setDispInfo takes an id that may belong
 * to a card or to a prince style, picks frame, name and open type from the matching master table,
 * then applies the secret, unowned and selected looks. Touch handling is separate and rests on one
 * flag: a touch that begins inside arms the item, moving too far or a cancel disarms it, and an
 * end inside while still armed runs the callback.
 */
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MStyleOpenConditionDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace {

// Half the side of the touch square in the item's own space, so it grows and shrinks with the
// item's scale.
constexpr float kTouchHalfSide = 25;
// Compared with a squared distance, which saves a square root.
constexpr float kArmedMoveSquared = 25; // more than 5 points disarms

} // namespace

namespace {
constexpr const char* kPrinceStyleFrame = "images/ui/btn_00299.png";

// setDispInfo lets only types 0 to 4 through, so the default branch is reached by 3 and 4 alone. A
// new type needs its range check widened as well as a case here.
const char* frameOf(int characterType) {
    switch (characterType) {
    case 0:
        return "images/ui/btn_00120.png";
    case 1:
        return "images/ui/btn_00304.png";
    case 2:
        return "images/ui/btn_00305.png";
    default:
        return "images/ui/btn_00324.png"; // forms 3 and 4
    }
}

int openTypeOf(int styleOpenConditionId) {
    return MStyleOpenConditionDao::selectById(styleOpenConditionId).styleOpenType;
}
} // namespace

PrinceStyleItem* PrinceStyleItem::create() {
    return engine::createAutoreleased<PrinceStyleItem>();
}

engine::SEL_CCControlHandler PrinceStyleItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool PrinceStyleItem::setDispInfo(std::int64_t styleId, bool isOwned, bool isSelected) {
    // The id and owned flag are stored before anything can fail, so getStyleId gives the new id
    // even when false is returned.
    _styleId = styleId;
    _isOwned = isOwned;
    // The secret mark is hidden here, and the icon shown again below, because an item can be
    // filled repeatedly and an earlier secret form would otherwise leave its look behind.
    setNodeVisible("node_secret", false);
    setImg("_nodeIcon",
           PelmoraResourceUtil::getCardImagePath(styleId, PelmoraResourceUtil::CARD_IMAGE_SMALL));
    setNodeVisible("_nodeIcon", true);
    bool secret = false;
    // The card table is asked first, so an id found there is treated as a card; any other id is
    // read as a prince style.
    if (MCardDao::isById(styleId)) {
        const MCard& card = MCardDao::selectById(styleId);
        const int type = static_cast<int>(CharacterTypeUtil::getType(styleId));
        if (type < 0 || type > 4) {
            // Bad master data: the item stays as far as it got, never an abort.
            engine::log(engine::LogLevel::Error, "Invalid CharacterType detected.");
            return false;
        }
        setImg("_frame", frameOf(type));
        _styleOpenType = openTypeOf(card.styleOpenConditionId);
        // Type 0 shows a fixed label in place of the card's own name.
        _styleName = type == 0 ? "覚醒前" : card.name;
        // Both conditions are needed: a card with another view type shows its icon whatever its
        // meet status. The secret look already grays the frame and hides the icon, so the unowned
        // look below is skipped for it.
        if (card.archiveViewType == 2 && CardMeetLogic::getMeetStatus(styleId) != 0) {
            setNodeColor("_frame", _color3BGray);
            setNodeVisible("_nodeIcon", false);
            setNodeVisible("node_secret", true);
            secret = true;
        }
    } else {
        const MPrinceStyle& style = MPrinceStyleDao::selectById(styleId);
        _styleName = style.styleName;
        _styleOpenType = openTypeOf(style.styleOpenConditionId);
        setImg("_frame", kPrinceStyleFrame);
    }
    if (!secret && !isOwned) {
        setNodeColor("_nodeIcon", _color3BGray);
        setNodeColor("_frame", _color3BGray);
        setNodeVisible("_imgSecret", false);
    }
    if (getObject("_iconBackground")) {
        const engine::Size size = getNodeContentSize("_iconBackground");
        const engine::Vec2 at = getNodePosition("_iconBackground");
        setNodePosition("_iconBackground", at.x - size.width / 2, at.y - size.height / 2);
    }
    setNodeVisible("node_select", isSelected);
    if (isSelected) DispUtils::PartsRunSequenceNamed(dynamic_cast<PartsBase*>(getObject("node_select")), "");
    return true;
}

engine::Rect PrinceStyleItem::getTouchArea() const {
    const engine::Rect own(-kTouchHalfSide, -kTouchHalfSide, 2 * kTouchHalfSide, 2 * kTouchHalfSide);
    // For an item at scale 2 with its origin at (100, 40) in the parent, the area runs from 50 to
    // 150 across and from -10 to 90 up.
    return getNodeToParentTransform().apply(own);
}

bool PrinceStyleItem::inTouchArea(engine::Touch* touch) const {
    engine::Node* parent = getParent();
    if (!touch || !parent) return false;
    // The touch is converted to the parent's space because getTouchArea answers in that space. An
    // item without a parent cannot be hit.
    return getTouchArea().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

bool PrinceStyleItem::onTouchBegan(engine::Touch* touch) {
    _touchArmed = inTouchArea(touch);
    return _touchArmed;
}

void PrinceStyleItem::onTouchMoved(engine::Touch* touch) {
    if (!touch) return;
    // Measured from where the touch began, not from the last move, so slow drags add up. A move of
    // (3, 4) gives 25 and stays armed; (4, 4) gives 32 and disarms. Moving back does not arm the
    // item again.
    const engine::Vec2 moved = touch->getLocation() - touch->getStartLocation();
    if (moved.x * moved.x + moved.y * moved.y > kArmedMoveSquared) _touchArmed = false;
}

void PrinceStyleItem::onTouchEnded(engine::Touch* touch) {
    const bool fire = _touchArmed && inTouchArea(touch);
    // The flag is cleared before the callback runs, so the item is ready for a new touch whatever
    // the callback does.
    _touchArmed = false;
    if (fire && _callbackOnClicked) _callbackOnClicked(this);
}

void PrinceStyleItem::onTouchCancelled(engine::Touch*) {
    _touchArmed = false;
}
