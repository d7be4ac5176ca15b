/*
 * Fills three kinds of list cell from records that their owners hand over as shared pointers. A
 * cell is made from its layout first, and setDispData or setData then writes texts, images and
 * visibility into layout members looked up by name. The record player row and the wardrobe tile
 * keep their record, so a later redraw or tap reads its present values, while the furniture cell
 * only copies a name into its label. Null records are ignored and leave the cell as it was.
 */
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

namespace {
const engine::Color3B kChosen(255, 255, 255);
const engine::Color3B kPlain(228, 218, 154);
// Compared with a present's triggerObjectType to tell whether its triggerObjectId is a clothes
// group id.
constexpr int kClothesGroupObjectType = 26;
} // namespace

// ---- a released furniture

HideoutReleasedFurnitureListCell* HideoutReleasedFurnitureListCell::create() {
    return engine::createAutoreleased<HideoutReleasedFurnitureListCell>();
}

// Null when the load gives nothing or the layout's root is of another class, so check the result
// before use.
HideoutReleasedFurnitureListCell* HideoutReleasedFurnitureListCell::createFromCcb() {
    return dynamic_cast<HideoutReleasedFurnitureListCell*>(PartsBase::loadUI(kLayout));
}

void HideoutReleasedFurnitureListCell::setDispData(
    const std::shared_ptr<HideoutReleasedFurnitureListCellData>& data) {
    if (data) setText("_titleLabel", data->furnitureName);
}

// ---- a record player row

HideoutRecordPlayerItem* HideoutRecordPlayerItem::create() {
    return engine::createAutoreleased<HideoutRecordPlayerItem>();
}

HideoutRecordPlayerItem* HideoutRecordPlayerItem::createFromCcb() {
    return dynamic_cast<HideoutRecordPlayerItem*>(PartsBase::loadUI(kLayout));
}

void HideoutRecordPlayerItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The first and last rows show rounded ends.
    convertMaskNode("_lastMask", "_lastBackground", 0.01f);
    convertMaskNode("_topMask", "_topBackground", 0.01f);
}

// Exactly one of three backgrounds shows. With isTop and isLast both false it is _background, with
// isTop it is the top one, and with isLast alone the last one. A list of one row sets both flags
// and gets the top one.
void HideoutRecordPlayerItem::setDispData(const std::shared_ptr<HideoutRecordPlayerItemData>& data) {
    if (!data) return;
    _data = data;
    setText("_titleLabel", _data->title);
    setNodeVisible("_background", !_data->isTop && !_data->isLast);
    setNodeVisible("_topBackgroundNode", _data->isTop);
    // A single row has the top look.
    setNodeVisible("_lastBackgroundNode", _data->isLast && !_data->isTop);
    const engine::Color3B colour = _data->isSelected ? kChosen : kPlain;
    const int opacity = _data->isSelected ? 76 : 255;
    // All three are tinted, hidden ones too, so the look is right whichever background is showing.
    // A chosen row gets opacity 76 of 255, about 30 percent.
    for (const char* member : {"_background", "_topBackground", "_lastBackground"}) {
        setNodeColor(member, colour);
        setNodeOpacity(member, opacity);
    }
}

// Passes the kept pointer back in, so the self-assignment inside setDispData changes nothing and
// only the drawing is repeated. Before the first record this does nothing.
void HideoutRecordPlayerItem::updateSelfData() {
    setDispData(_data);
}

// ---- a wardrobe tile

HideoutClothesTableViewItem* HideoutClothesTableViewItem::create() {
    return engine::createAutoreleased<HideoutClothesTableViewItem>();
}

HideoutClothesTableViewItem* HideoutClothesTableViewItem::createFromCcb(ThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<HideoutClothesTableViewItem*>(ThumbnailViewItem::createFromFile(kLayout, delegate));
}

HideoutClothesTableViewItem::HideoutClothesTableViewItem() {
    setButtonEnabled(true);
}

void HideoutClothesTableViewItem::setData(std::shared_ptr<HideoutClothesTableViewItemData> data) {
    if (!data) return;
    _data = std::move(data);
    setLongTapEnabled(!_data->isUnequip);
    setNodeVisible("_unequipItem", _data->isUnequip);
    setNodeVisible("_normalItem", !_data->isUnequip);
    // The unequip tile stands for no clothes, so its record needs no image id and the image and
    // icons below are left alone.
    if (_data->isUnequip) return;
    setImg(std::string("_clothesImage"),
           PelmoraResourceUtil::getHideoutClothesImagePath(_data->clothesImageId));
    setNodeVisible("_levelIconImage", _data->addLimitDearnessLevel > 0);
    setNodeVisible("_presentIconImage", _data->hasGift);
    setNodeVisible("_speakIconImage", _data->hasAction);
    setNodeVisible("_selectedNode", _data->isSelected);
}

// Builds a record from the master tables and ends in the other overload, so both ways of filling a
// tile draw alike. isUnequip keeps its default of false, which makes this a normal tile.
void HideoutClothesTableViewItem::setData(std::int64_t clothesGroupId, bool selected) {
    if (!MHideoutClothesGroupDao::isById(clothesGroupId)) return;
    const MHideoutClothesGroup& group = MHideoutClothesGroupDao::selectById(clothesGroupId);
    auto data = std::make_shared<HideoutClothesTableViewItemData>();
    data->isSelected = selected;
    data->hideoutClothesGroupId = clothesGroupId;
    data->displayClothesName = group.displayClothesName;
    data->addLimitDearnessLevel = group.addLimitDearnessLevel;
    data->clothesText = group.clothesText;
    data->clothesImageId = group.clothesImageId;
    data->hasAction = !HideoutWork::getHideoutPrinceActionListByClothesGroupId(clothesGroupId).empty();
    const auto [begin, end] = MHideoutPrincePresentDao::selectAll();
    // Stops at the first present that matches in both type and id. For group 7, a row of type 26
    // with id 7 sets hasGift, while a row of another type with id 7 does not, as ids are only
    // compared within one type.
    for (auto it = begin; it != end && !data->hasGift; ++it)
        data->hasGift = static_cast<int>(it->second.triggerObjectType) == kClothesGroupObjectType &&
                        it->second.triggerObjectId == clothesGroupId;
    setData(std::move(data));
}

// isSelected is read from the shared record at the time of the tap, so a change made by the owner
// counts here even before the tile is redrawn.
void HideoutClothesTableViewItem::btnEvent(engine::ControlButton* button) {
    // The chosen tile, or one without data, takes no tap.
    if (!_data || _data->isSelected) return;
    ThumbnailViewItem::btnEvent(button);
}

void HideoutClothesTableViewItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    ThumbnailViewItem::onTouchEndedButton(touch, event);
    deleteUpdateTapEvent();
}
