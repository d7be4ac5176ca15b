/*
 * Fills a present's popup in two steps. setItemInfo on the popup stores the present and writes the
 * frame's title and date; onEnter then hands the stored present to the PresentDetail inside the
 * scroll view, measures it and sets up scrolling. So the present has to be set before the popup
 * enters the scene, and a later setItemInfo reaches the scrolled part only at the next onEnter.
 * Both classes get their nodes from the layout reader by member name: the popup into typed fields,
 * the detail into a name map that it reads back with the same strings.
 */
#include "Classes/pelmora/parts/present/PresentDetailPopup.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <string>

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/LogInBonusInfo.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

namespace {

// Height of the detail without its text; getHeight adds the text's own height to it.
constexpr float kBaseHeight = 130;

} // namespace

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/present/PresentDetailPopup";

// A missing node or one of another kind is reported with the caller's line and leaves the slot
// null, which is why the popup tests its fields before use. The result is true even then, because
// the name was recognised and the base class need not be asked.
template <class T> bool bind(engine::RefPtr<T>& slot, engine::Node* node, const char* name, int line) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(kSource, line);
    slot = typed;
    return true;
}

} // namespace

// keep calls the two-argument overload inherited from PartsBaseObj, which enters the node in the
// name map, so this does not call itself again. A node of the wrong kind is reported and not
// entered.
bool PresentDetail::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    using presentparts::keep;
    const std::string n = name;
    if (n == "_titleLabel" || n == "_detailLabel")
        return keep<engine::Label>(*this, kSource, name, node, __LINE__);
    if (n == "_itemSprite" || n == "_attrSprite" || n == "imgLabStyle")
        return keep<engine::Sprite>(*this, kSource, name, node, __LINE__);
    if (n == "_rarityStars") return keep<PrinceRarityStars>(*this, kSource, name, node, __LINE__);
    if (n == "_nodeBase") return keep<engine::Node>(*this, kSource, name, node, __LINE__);
    return false;
}

// The object type chooses the picture, the extras and, for some types, a different title. The text
// has to be set before resizeObject, which measures the label.
void PresentDetail::setItemInfo(ConfigPresent::PresentInfo info) {
    setText("_detailLabel", LogInBonusInfo::convertLineBreaks(info.messageDetail));
    // The extras start hidden and a case turns on just what it needs, so a second call shows
    // nothing left from an earlier type.
    for (const char* member : {"_attrSprite", "_rarityStars", "imgLabStyle"})
        setNodeVisible(member, false);
    const int type = info.objectType;
    const std::string unit =
        PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(type), info.objectId, false);
    // Default title, replaced below by types 3, 4, 6, 7 and 10. A name "A", count text "x3" and
    // unit "pcs" give "Ax3pcs".
    setText("_titleLabel", info.name + info.countText + unit);
    auto* stars = getObjectAs<PrinceRarityStars>("_rarityStars");
    // Pictures of a prince, a style, a memory piece or an item are set only when they load;
    // the fixed pictures are set as they are (a missing one draws as a placeholder).
    using presentparts::setImgIfLoads;
    switch (type) {
    case 1: {
        // The card row supplies the picture id and the attribute, while the stars take the rarity
        // carried by the present itself.
        const MCard& card = MCardDao::selectById(info.objectId);
        setImgIfLoads(*this, "_itemSprite", PelmoraResourceUtil::getCardImagePath(card.cardId, 1));
        setImg("_attrSprite", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
        setNodeVisible("_attrSprite", true);
        if (stars) {
            stars->setRarity(info.cardRarity);
            stars->setVisible(true);
        }
        break;
    }
    case 2:
    case 19:
    case 20:
        // An item whose own picture does not load gets a fixed one, so the sprite does not keep
        // what it had before.
        if (!setImgIfLoads(
                *this, "_itemSprite",
                resourcenames::join("images/ui/", MItemDao::selectById(info.objectId).itemImageId)))
            setImg("_itemSprite", "images/ui/ite_30000001.png");
        break;
    case 3:
    case 6:
    case 4:
        // These three types differ in the picture alone; the title is built from type, count and
        // object id, and info.name is not used.
        setImg("_itemSprite", type == 4 ? "images/ui/ite_90000012.png" : "images/ui/ite_90000002.png");
        setText("_titleLabel", PelmoraResourceUtil::createItemNameAndCountString(
                                   static_cast<GameObjectType>(type), info.count, info.objectId, "", false));
        break;
    case 5:
    case 999:
        setImg("_itemSprite", "images/ui/ite_90000001.png");
        break;
    case 7: {
        setImg("_itemSprite", "images/ui/ico_00126.png");
        // A present without a name takes the one looked up by type and object id; the count text
        // and unit follow as in the default title.
        const std::string name =
            info.name.empty()
                ? PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), info.objectId, false)
                : info.name;
        setText("_titleLabel", name + info.countText + unit);
        break;
    }
    case 9:
        setImg("_itemSprite", "images/ui/ite_90000003.png");
        break;
    case 10:
        setImg("_itemSprite", "images/ui/ite_94000024.png");
        // The language text is a format with the count text as its one argument, so neither the
        // name nor the unit appears in this title.
        setText("_titleLabel", PelmoraFormat::format(presentparts::lang("02247"), info.countText));
        break;
    case 15:
        // Here the object id goes straight into the picture path, without the card lookup of type
        // 1.
        setImgIfLoads(*this, "_itemSprite", PelmoraResourceUtil::getCardImagePath(info.objectId, 1));
        setNodeVisible("imgLabStyle", true);
        break;
    case 16:
        // The row is needed just for the picture id; as with cards, the rarity comes from the
        // present.
        setImgIfLoads(
            *this, "_itemSprite",
            PelmoraResourceUtil::getMemopiImagePath(MMemoryPieceDao::selectById(info.objectId).memoryPieceId,
                                                    PelmoraResourceUtil::MEMOPI_IMAGE_SMALL));
        if (stars) {
            stars->setRarity(info.memoryPieceRarity);
            stars->setVisible(true);
        }
        break;
    case 22:
        setImg("_itemSprite", "images/ui/ite_90000011.png");
        break;
    case 26:
    case 28:
        setImg("_itemSprite",
               PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), info.objectId));
        break;
    // Types without a case keep the default title and share the picture of type 7.
    default:
        setImg("_itemSprite", "images/ui/ico_00126.png");
        break;
    }
}

// A text 70 high gives 130 + 70 = 200; without the label the result is the bare 130.
float PresentDetail::getHeight() {
    engine::Node* label = getObject("_detailLabel");
    return kBaseHeight + (label ? label->getContentSize().height : 0);
}

// Call this after the text is set. The width stays, and the base node is placed at the full
// height, so with a height of 200 it sits at y 200 and moves up as the text grows.
void PresentDetail::resizeObject() {
    const float height = getHeight();
    setContentSize(engine::Size(getContentSize().width, height));
    setNodePositionY("_nodeBase", height);
}

// The cast also turns a failed load into null, so callers have to check the result in both cases.
PresentDetailPopup* PresentDetailPopup::createPopup() {
    auto* popup = dynamic_cast<PresentDetailPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the present detail", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

// The scroll view is reference counted and may outlive the popup; without this it would keep a
// delegate pointer to a destroyed object.
PresentDetailPopup::~PresentDetailPopup() {
    if (_scrollviewDetail) _scrollviewDetail->setDelegate(nullptr);
}

// Names that are not the popup's own, or that belong to another target, are left to the base
// class.
bool PresentDetailPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_timeAndDate") return bind(_timeAndDate, node, name, __LINE__);
        if (n == "_titleLabel") return bind(_titleLabel, node, name, __LINE__);
        if (n == "_scrollviewDetail") return bind(_scrollviewDetail, node, name, __LINE__);
        if (n == "_scrollBarPosition") return bind(_scrollBarPosition, node, name, __LINE__);
        if (n == "_presentNode") return bind(_presentNode, node, name, __LINE__);
        if (n == "_historyNode") return bind(_historyNode, node, name, __LINE__);
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PresentDetailPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    // The popup's own buttons are looked up first; a name not in the table goes on to the base
    // class.
    static constexpr handlertable::Button<PresentDetailPopup> kButtons[] = {
        {"onClickedReceiveButton", &PresentDetailPopup::onClickedReceiveButton},
        {"onClickedBackButton", &PresentDetailPopup::onClickedBackButton},
        {"onClickedCloseButton", &PresentDetailPopup::onClickedCloseButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PresentDetailPopup::setItemInfo(ConfigPresent::PresentInfo info) {
    // The argument is moved from here, so everything below reads _info.
    _info = std::move(info);
    // The mode is read at each call and decides both the visible node group and the date: updDate
    // for the history, addDate for the box.
    const bool history = ConfigPresent::getInstance()->isHistoryMode();
    if (_presentNode) _presentNode->setVisible(!history);
    if (_historyNode) _historyNode->setVisible(history);
    if (_timeAndDate) _timeAndDate->setString(history ? _info.updDate : _info.addDate);
    if (_titleLabel) _titleLabel->setString(_info.message);
}

void PresentDetailPopup::onEnter() {
    PelmoraBaseNode::onEnter();
    if (!_scrollviewDetail) return;
    // On a second entry the detail is already the container and this cast finds it at once; the
    // search below serves the first entry.
    auto* detail = dynamic_cast<PresentDetail*>(_scrollviewDetail->getContainer());
    if (!detail && _scrollviewDetail->getContainer()) {
        // The reader puts the layout's detail inside the view's own container: it becomes the container.
        for (engine::Node* child : _scrollviewDetail->getContainer()->getChildren())
            if ((detail = dynamic_cast<PresentDetail*>(child))) break;
        if (detail) {
            // Removing the detail from its parent may drop the last reference to it; this one
            // keeps it alive until the scroll view takes it as container.
            engine::RefPtr<PresentDetail> keep(detail);
            detail->removeFromParent();
            _scrollviewDetail->setContainer(detail);
        }
    }
    // The title and date remain usable; only the scrolled part is left out.
    if (!detail) {
        engine::log(engine::LogLevel::Error, "%s: the scroll view holds no PresentDetail", kSource);
        return;
    }
    // The order matters: the text decides the height, and the scroll view's content size below is
    // taken from that height.
    detail->setItemInfo(_info);
    detail->resizeObject();
    _scrollviewDetail->setDelegate(this);
    _scrollviewDetail->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollviewDetail->setContentSize(
        engine::Size(_scrollviewDetail->getContentSize().width, detail->getHeight()));
    // The top of the content lies at view height minus content height, for example 150 - 200 =
    // -50, so a large negative y points towards the top without working out that figure.
    _scrollviewDetail->setContentOffset(engine::Vec2(0, -10000), false);
    // A bar is made only when the detail is taller than the view, 200 against 150 for example, and
    // only once, so entering again does not add a second one.
    if (!_scrollBar && detail->getHeight() > _scrollviewDetail->getViewSize().height && _scrollBarPosition) {
        if (auto* bar =
                dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"))) {
            _scrollBar = bar;
            bar->init(_scrollviewDetail.get(), 0);
            bar->setPosition(engine::Vec2(0, 0));
            _scrollBarPosition->addChild(bar);
        }
    }
}

// The bar is null until onEnter makes one and stays null when the text fits, so such scroll events
// are ignored.
void PresentDetailPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
