/*
 * Draws one present into a list cell that is reused as the list scrolls. init chooses the texts
 * for box or history, the layout reader enters the nodes in a name map, onNodeLoaded prepares the
 * mask, and setItemInfo draws, calling drawOrb for orbs. Members are addressed by name at the
 * moment of use. Because of the reuse, setItemInfo first resets what a type may have changed, and
 * the type branches rely on that reset.
 */
#include "Classes/pelmora/parts/present/PresentListItem.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/present/PresentListItem";
// Stands in when the path of a present's picture is empty or does not load.
constexpr const char* kNoPicture = "images/ui/ite_00000.png";
constexpr const char* kOrbIcon = "images/ui/ico_00126.png";
constexpr const char* kOrbPlaceholder = "images/ui/ite_94000033.png";

// Types for which the general picture, name and count are enough. setItemInfo asks only after
// handling types 1, 15, 16 and orbs, so false there means a type with no drawing of its own.
bool isItemView(int objectType) {
    switch (objectType) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 19:
    case 20:
    case 22:
    case 26:
    case 28:
    case 999:
        return true;
    default:
        return false;
    }
}

} // namespace

PresentListItem* PresentListItem::createNode() {
    return dynamic_cast<PresentListItem*>(PartsBase::loadUI(kLayout));
}

// The mode is read once here for the two text functions, whereas setItemInfo reads it again at
// each call.
bool PresentListItem::init() {
    if (!CoreCCBNode::init()) return false;
    const bool history = ConfigPresent::getInstance()->isHistoryMode();
    const char* under = history ? "_historyUnderText" : "_presentUnderText";
    const char* none = history ? "_historyNoItemText" : "_presentNoItemText";
    // Builds a function that swaps the item for a text. Show true hides _nodeItem and shows the
    // text whose flag is on; show false brings the item back and hides both texts. The inner
    // function copies the names and flags, since the parameters are gone when it runs, and it
    // looks the nodes up by name on each call.
    auto texts = [this, under, none](bool underOn, bool noneOn) {
        return [=, this](bool show) {
            setNodeVisible("_nodeItem", !show);
            setNodeVisible(under, underOn && show);
            setNodeVisible(none, noneOn && show);
        };
    };
    // With flags false and true, calling this with true hides the under text and shows the no-item
    // text; the next function does the opposite.
    _drawNoItemText = texts(false, true);
    _drawUnderText = texts(true, false);
    return true;
}

engine::SEL_CCControlHandler PresentListItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<PresentListItem> kButtons[] = {
        {"onClickedReceiveButton", &PresentListItem::onClickedReceiveButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// The node is entered in the map first and its kind checked afterwards, so a wrong kind is
// reported but still present under its name. Names not listed here go to PartsBase.
bool PresentListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    using presentparts::enterThenCheck;
    const std::string n = name;
    if (n == "_cardNameLabel" || n == "_presentText" || n == "_numsLabel" || n == "_presentTimeAndDate" ||
        n == "_historyTimeAndDate" || n == "_presentUnderText" || n == "_presentNoItemText")
        return enterThenCheck<engine::Label>(*this, kSource, name, node, __LINE__);
    if (n == "_presentSprite" || n == "_attrSprite" || n == "_fromSprite" || n == "_orbSprite" ||
        n == "imgLabStyle")
        return enterThenCheck<engine::Sprite>(*this, kSource, name, node, __LINE__);
    if (n == "_maskSprite") return enterThenCheck<engine::Scale9Sprite>(*this, kSource, name, node, __LINE__);
    if (n == "_rarityStars") return enterThenCheck<PrinceRarityStars>(*this, kSource, name, node, __LINE__);
    if (n == "_takeButton")
        return enterThenCheck<engine::ControlButton>(*this, kSource, name, node, __LINE__);
    // The two history texts are required only to be nodes; this class does no more than show and
    // hide them.
    if (n == "_nodeItem" || n == "_nodePresent" || n == "_nodeHistory" || n == "_historyUnderText" ||
        n == "_historyNoItemText" || n == "_nodeOrbSubPresent")
        return enterThenCheck<engine::Node>(*this, kSource, name, node, __LINE__);
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void PresentListItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The mask needs both nodes, so a layout lacking either one skips it. drawOrb later shows them
    // under the same names.
    if (getObject("_maskSprite") && getObject("_fromSprite"))
        convertMaskNode("_maskSprite", "_fromSprite", 0.01f);
    // Raises the orb above siblings of a lower order.
    if (engine::Node* orb = getObject("_orbSprite")) orb->setLocalZOrder(10);
}

void PresentListItem::onClickedReceiveButton(engine::Ref*, unsigned int) {
    if (_onReceive) _onReceive(this);
}

// Shares _textShown with drawUnderText, so the flag reflects the latest call of either. Passing
// false to either one hides both texts and shows the item.
void PresentListItem::drawNoItemText(bool show) {
    _textShown = show;
    if (_drawNoItemText) _drawNoItemText(show);
}

void PresentListItem::drawUnderText(bool show) {
    _textShown = show;
    if (_drawUnderText) _drawUnderText(show);
}

// May be called again and again on the same item with different presents, so everything drawn here
// has to be set or reset on each call.
void PresentListItem::setItemInfo(ConfigPresent::PresentInfo info) {
    _info = std::move(info);
    setText("_presentText", _info.message);
    const bool history = ConfigPresent::getInstance()->isHistoryMode();
    setNodeVisible("_nodePresent", !history);
    setNodeVisible("_nodeHistory", history);
    // Both date labels get the same value, updDate in the history and addDate in the box, so it
    // does not matter which one the mode shows.
    const std::string& date = history ? _info.updDate : _info.addDate;
    setText("_presentTimeAndDate", date);
    setText("_historyTimeAndDate", date);
    const int type = _info.objectType;
    // Types 3, 6 and 9 show no name, only count and unit. Type 15 replaces this text further down,
    // and drawOrb fills it when empty.
    setText("_cardNameLabel", type == 3 || type == 6 || type == 9 ? std::string() : _info.name);
    setText("_numsLabel", PelmoraResourceUtil::createItemCountAndUnitString(
                              static_cast<GameObjectType>(type), _info.count, _info.objectId, false));

    // A recycled cell keeps nothing of the present it showed before.
    removeAllChildrenObject("_presentSprite");
    // An earlier orb may have hidden the picture, and types 1, 15 and 16 shrink it to 0.9, so
    // visibility and scale are both restored.
    setNodeVisible("_presentSprite", true);
    setNodeScale("_presentSprite", 1.0f, 1.0f);
    for (const char* member : {"_attrSprite", "_rarityStars", "_fromSprite", "_orbSprite", "_maskSprite",
                               "_nodeOrbSubPresent", "imgLabStyle"})
        setNodeVisible(member, false);

    const std::string path =
        type == 2
            ? PelmoraResourceUtil::getItemImagePath(_info.objectId)
            : PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), _info.objectId);
    // Without the fallback a recycled cell would keep the picture of the present it showed before.
    if (!presentparts::setImgIfLoads(*this, "_presentSprite", path)) setImg("_presentSprite", kNoPicture);

    auto* stars = getObjectAs<PrinceRarityStars>("_rarityStars");
    if (type == 1) {
        setNodeScale("_presentSprite", 0.9f, 0.9f);
        // The card row is read for the attribute; the rarity comes from the present.
        const MCard& card = MCardDao::selectById(_info.objectId);
        setImg("_attrSprite", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
        setNodeVisible("_attrSprite", true);
        if (stars) {
            stars->setRarity(_info.cardRarity);
            stars->setVisible(true);
        }
    } else if (type == 15) {
        setNodeScale("_presentSprite", 0.9f, 0.9f);
        setNodeVisible("imgLabStyle", true);
        // The name takes two lookups, from the style to its base card and from there to the card's
        // name, which follows a language text and replaces info.name.
        const MPrinceStyle& style = MPrinceStyleDao::selectById(_info.objectId);
        setText("_cardNameLabel", presentparts::lang("02248") + MCardDao::selectById(style.baseCardId).name);
    } else if (type == 16) {
        setNodeScale("_presentSprite", 0.9f, 0.9f);
        if (stars) {
            stars->setRarity(_info.memoryPieceRarity);
            stars->setVisible(true);
        }
    } else if (type == ConfigPresent::kObjectTypeOrb) {
        drawOrb();
    } else if (!isItemView(type)) {
        // For a type with no drawing of its own, the icon and the present's ready count text
        // replace the picture and count set above.
        setImg("_presentSprite", kOrbIcon);
        setText("_numsLabel", _info.countText + presentparts::lang("02251"));
    }
}

// Counts on setItemInfo having hidden the orb, sender and mask nodes and having set the name
// label, which is read back here.
void PresentListItem::drawOrb() {
    const bool fromSomeone = !_info.fromName.empty();
    // With a sender name the orb sprite takes the place of the normal picture. Without one the
    // placeholder is tried, and if it does not load, the picture already set remains.
    if (fromSomeone) {
        setNodeVisible("_presentSprite", false);
        setImg("_orbSprite", kOrbIcon);
        setNodeVisible("_orbSprite", true);
    } else {
        presentparts::setImgIfLoads(*this, "_presentSprite", kOrbPlaceholder);
    }
    if (getText("_cardNameLabel").empty()) setText("_cardNameLabel", presentparts::lang("02249"));
    // The language text is a format from outside: checked against its one text argument.
    if (fromSomeone)
        setText("_presentText", PelmoraFormat::format(presentparts::lang("02250"), _info.fromName));
    // The style id wins when it is not 0: style 0 and card 1203 give 1203, style 77 and card 1203
    // give 77.
    const std::int64_t sender = _info.fromPrinceStyleId != 0 ? _info.fromPrinceStyleId : _info.fromDispCardId;
    // The id may belong to either table, and the sender's picture appears only when one of them
    // accepts it. This does not depend on the sender name.
    if (MCardDao::isById(sender) || MPrinceStyleDao::isById(sender)) {
        setImg("_fromSprite", PelmoraResourceUtil::getCardImagePath(sender, 1));
        setNodeVisible("_fromSprite", true);
        setNodeVisible("_maskSprite", true);
    }
    if (_info.orbSubPresentFlg) setNodeVisible("_nodeOrbSubPresent", true);
}
