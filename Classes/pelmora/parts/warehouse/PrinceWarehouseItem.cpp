/*
 * Displays one box as a cell of a table and turns touches into a press on the box, a press on its
 * edit button, or a scroll of the table. Layout members are bound by name first, onEnter then
 * installs the touch listeners, and setDispData fills the cell and may run again when the table
 * reuses it. The listeners, the click handlers and the table share the drag state: a touch that
 * has moved too far still scrolls but no longer clicks. What the cell shows and permits depends on
 * the number of boxes owned and on the display type.
 */
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"

#include <cmath>
#include <cstdio>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/parts/warehouse/PrinceWarehouseItem";
} // namespace

PrinceWarehouseItem* PrinceWarehouseItem::create() {
    return engine::createAutoreleased<PrinceWarehouseItem>();
}

PrinceWarehouseItem* PrinceWarehouseItem::createFromFile() {
    // Null if the layout does not load or its root is of another class.
    return dynamic_cast<PrinceWarehouseItem*>(PartsBase::loadUI(kLayout));
}

PrinceWarehouseItem::~PrinceWarehouseItem() {
    memberbinding::release(_btnWarehouse);
    memberbinding::release(_btnEditName);
    memberbinding::release(_nodeMember);
    memberbinding::release(_nodeMemberNum);
    memberbinding::release(_nodeAdd);
    memberbinding::release(_numWarehouse);
    memberbinding::release(_capaWarehouse);
    memberbinding::release(_txtWarehouse);
    memberbinding::release(_editImg);
    memberbinding::release(_nodeMask);
}

bool PrinceWarehouseItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    // Members offered for another target are declined, so a nested layout cannot fill this cell's
    // slots.
    if (target != this || !name) return false;
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "btn_warehouse", _btnWarehouse)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "btn_edit_name", _btnEditName)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_member", _nodeMember)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_member_num", _nodeMemberNum)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_add", _nodeAdd)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "num_warehouse", _numWarehouse)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "capa_warehouse", _capaWarehouse)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "txt_warehouse", _txtWarehouse)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "edit_img", _editImg)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_mask", _nodeMask)
    return false;
}

void PrinceWarehouseItem::reportMissingMembers() const {
    // The names repeat those bound above. A binding added there but not here would go unreported
    // when a layout lacks it.
    static constexpr memberbinding::Required kRequired[] = {
        {"btn_warehouse", __LINE__},   {"btn_edit_name", __LINE__}, {"node_member", __LINE__},
        {"node_member_num", __LINE__}, {"node_add", __LINE__},      {"num_warehouse", __LINE__},
        {"capa_warehouse", __LINE__},  {"txt_warehouse", __LINE__}, {"edit_img", __LINE__},
        {"node_mask", __LINE__},
    };
    memberbinding::reportLeftOut(kMemberSource, kRequired, _offeredMembers);
}
[[maybe_unused]] const bool kPrinceWarehouseItemCheckRegistered =
    layoutmembers::registerOwnCheck<PrinceWarehouseItem>();

engine::SEL_CCControlHandler PrinceWarehouseItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<PrinceWarehouseItem> kButtons[] = {
        {"onClickedHouseButton", &PrinceWarehouseItem::onClickedHouseButton},
        {"onClickedEditButton", &PrinceWarehouseItem::onClickedEditButton},
    };
    // A handler is given out just for controls whose target is this cell.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceWarehouseItem::onEnter() {
    PartsBase::onEnter();
    // Runs after the layout has been read, so the buttons are bound; one that is missing gets no
    // listener.
    listenFor(_btnWarehouse, true);
    listenFor(_btnEditName, false);
}

void PrinceWarehouseItem::onExit() {
    // Drops both listeners, which onEnter adds anew. Without this a cell that leaves and returns
    // would gather a second pair.
    getEventDispatcher()->removeEventListenersForTarget(this);
    PartsBase::onExit();
}

// Judges by where the touch began, so that a cell scrolled partly out of the table's frame cannot
// be pressed there. Without a table every position passes.
bool PrinceWarehouseItem::isInTableView(engine::Touch* touch) const {
    if (!_tableView) return true;
    engine::Node* parent = _tableView->getParent();
    // The bounding box is given in the parent's coordinates, so the point is converted to that
    // space; with no parent the location is used as it stands.
    const engine::Vec2 at =
        parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
    return _tableView->getBoundingBox().containsPoint(at);
}

void PrinceWarehouseItem::listenFor(engine::ControlButton* button, bool isHouse) {
    if (!button) return;
    // The button and the list both hear the touch: a drag that starts on a box scrolls.
    button->setTouchEnabled(false);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch claimed here is not passed on to listeners of lower priority, which is why the
    // callbacks below hand each phase to the table themselves.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, button, isHouse](engine::Touch* touch, engine::Event* event) {
        // A touch on the edit button is refused by the box, leaving it to the edit button's own
        // listener.
        if (isHouse && _btnEditName && _btnEditName->isTouchInside(touch)) return false;
        if (!isInTableView(touch)) return false;
        // Returning false gives up the touch: no move or end will follow, so the button has to
        // accept before the drag state is reset and the table joins in.
        if (!button->onTouchBegan(touch, event)) return false;
        _touchStart = touch->getLocation();
        _moved = false;
        if (_tableView) _tableView->onTouchBegan(touch, event);
        return true;
    };
    listener->onTouchMoved = [this, button](engine::Touch* touch, engine::Event* event) {
        button->onTouchMoved(touch, event);
        const engine::Vec2 at = touch->getLocation();
        // Either axis alone is enough. The flag stays set even if the finger comes back, so a drag
        // out and back is still no click.
        if (std::fabs(at.x - _touchStart.x) > kDragThreshold ||
            std::fabs(at.y - _touchStart.y) > kDragThreshold)
            _moved = true;
        if (_tableView) _tableView->onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [this, button](engine::Touch* touch, engine::Event* event) {
        // The drag flag is not reset at the end of a touch, so a click handler run from here still
        // sees whether this touch moved.
        button->onTouchEnded(touch, event);
        if (_tableView) _tableView->onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this, button](engine::Touch* touch, engine::Event* event) {
        button->onTouchCancelled(touch, event);
        if (_tableView) _tableView->onTouchCancelled(touch, event);
    };
    // The cell, not the button, is the listener's target, which is what lets onExit remove both
    // listeners with one call.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PrinceWarehouseItem::onClickedHouseButton(engine::Ref*, unsigned int) {
    // A touch that became a drag ends without a click, and so does one for which no callback was
    // set.
    if (!_moved && _onClickHouse) _onClickHouse();
}

void PrinceWarehouseItem::onClickedEditButton(engine::Ref*, unsigned int) {
    if (!_moved && _onClickEdit) _onClickEdit();
}

void PrinceWarehouseItem::setButtonImage(engine::ControlButton* button, const char* image) {
    if (!button) return;
    engine::Texture2D* texture = ImageManager::addTextureToCache(image);
    // If the image cannot be loaded, the button keeps the background and size it had.
    if (!texture) return;
    // A sprite can have one parent at a time, so a new one is made for every state instead of
    // sharing one.
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                       engine::Control::State::DISABLED, engine::Control::State::SELECTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
    // The button takes the texture's size, both as content and as preferred size, so the image is
    // not stretched.
    const engine::Size size = texture->getContentSize();
    button->setContentSize(size);
    button->setPreferredSize(size);
}

void PrinceWarehouseItem::setDispData(engine::TableView* view, int index, int currentIndex) {
    // Kept as a plain pointer for the touch callbacks; the cell does not retain the table.
    _tableView = view;
    // Table rows count from 0, while box ids and image names count from 1: row 0 is box 1 and uses
    // the image ending in 01.
    const int n = index + 1;
    char image[64];
    std::snprintf(image, sizeof image, "images/ui/btn_addroom_common_%02d.png", n);
    setButtonImage(_btnWarehouse, image);
    const std::string defaultName =
        PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02561"), std::to_string(n));
    const int owned = static_cast<int>(TUserCardWarehouseDao::countAll());
    // Boxes are taken to be owned in row order. With 3 owned, rows 0 to 2 are owned, row 3 is the
    // next to buy, and row 4 onwards is neither.
    const bool isOwned = index < owned;
    const bool isNext = index == owned;
    const bool jump = _dispType == DISP_TYPE_JUMP;

    if (_nodeMember) _nodeMember->setVisible(isOwned);
    if (_nodeAdd) _nodeAdd->setVisible(isNext && jump);
    if (_btnWarehouse) {
        // The next box can be pressed in jump mode alone, and it keeps the disabled colour even
        // then.
        _btnWarehouse->setEnabled(isOwned || (isNext && jump));
        _btnWarehouse->setColor(isOwned ? PartsBaseObj::_color3BBtnEnable : PartsBaseObj::_color3BBtnDisable);
    }
    const bool editable = isOwned && jump;
    if (_btnEditName) {
        _btnEditName->setEnabled(editable);
        _btnEditName->setVisible(editable);
    }
    if (_editImg) _editImg->setVisible(editable);
    // Hides a mask that an earlier use of this cell may have shown; the end of the method shows it
    // again where needed.
    if (_nodeMask) _nodeMask->setVisible(false);
    if (_txtWarehouse) _txtWarehouse->setString(defaultName);
    // The rest reads the box's own record, so rows not owned stop here with the default name.
    if (!isOwned) return;

    const TUserCardWarehouse& box = TUserCardWarehouseDao::selectById(PlatformUtils::getAccountId<long>(), n);
    if (_txtWarehouse) {
        _txtWarehouse->setString(box.houseName);
        // A reused cell starts from the layout's place, not from its earlier box's long name.
        if (!_txtLayoutXKnown) {
            _txtLayoutX = _txtWarehouse->getPositionX();
            _txtLayoutXKnown = true;
        }
        const float half = _txtWarehouse->getContentSize().width / 2;
        // A long name is shifted right by what its half width exceeds 37: a width of 100 gives 50
        // - 37 = 13. A width of 60 has a half of 30 and takes the layout's position.
        _txtWarehouse->setPositionX(half > 37 ? half - 37 : _txtLayoutX);
    }
    const std::size_t kept = TUserCardWarehouseStatusCustomDao::selectByWarehouseId(n).count();
    if (_numWarehouse) _numWarehouse->setString(std::to_string(kept));
    if (_capaWarehouse)
        _capaWarehouse->setString(
            std::to_string(PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_WAREHOUSE_CAPACITY, 0)));
    // Has to follow the two setString calls, since the widths depend on the texts. The offset is
    // half their difference: widths of 30 and 20 give 5, and equal widths give 0.
    if (_nodeMemberNum && _numWarehouse && _capaWarehouse)
        _nodeMemberNum->setPositionX(
            (_numWarehouse->getContentSize().width - _capaWarehouse->getContentSize().width) / 2);
    // When replacing, the current box cannot be chosen as its own target. This comes after the
    // general enabling above, which would otherwise turn the button on again.
    if (_dispType == DISP_TYPE_REPLACE && index == currentIndex) {
        if (_btnWarehouse) _btnWarehouse->setEnabled(false);
        if (_nodeMask) _nodeMask->setVisible(true);
    }
}
