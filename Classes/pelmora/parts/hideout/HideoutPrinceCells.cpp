/*
 * Draws the two kinds of tile in the prince grids and decides which taps go on to the base class.
 * Each setData keeps the caller's shared record and then writes the layout members from it, and
 * btnEvent later consults that same record. A null record is stored too: it leaves the drawn nodes
 * as they are but makes the tile deaf to taps. The item tile also checks the item against the
 * synced clock to choose between its real picture and a placeholder.
 */
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"

namespace {

constexpr const char* kPlaceholderImage = "images/ui/ite_90000005.png";

} // namespace

namespace {
// Used for both the picture and the count text, so that itemId is looked up as an item in each.
constexpr int kItemObjectType = 19;
} // namespace

HideoutPrinceSelectTableViewItem* HideoutPrinceSelectTableViewItem::create() {
    return engine::createAutoreleased<HideoutPrinceSelectTableViewItem>();
}

HideoutPrinceSelectTableViewItem*
HideoutPrinceSelectTableViewItem::createFromCcb(ThumbnailViewItemDelegate* delegate) {
    // The cast gives null when the layout's root is not this class, so a caller has to be ready
    // for null.
    return dynamic_cast<HideoutPrinceSelectTableViewItem*>(
        ThumbnailViewItem::createFromFile(kLayout, delegate));
}

HideoutPrinceSelectTableViewItem::HideoutPrinceSelectTableViewItem() {
    setButtonEnabled(true);
}

void HideoutPrinceSelectTableViewItem::setData(
    const std::shared_ptr<HideoutPrinceSelectTableViewItemData>& data) {
    // Stored before the null check, so passing null drops the old record and btnEvent then ignores
    // taps.
    _data = data;
    if (!_data) return;
    setImg(std::string("_iconSprite"), PelmoraResourceUtil::getCardImagePath(_data->cardId, 1));
    setText("_nameLabel", _data->characterName);
    setText("_levelLabel", PelmoraFormat::format("%d", _data->dearnessLevel));
    // Equality is the test, not "at least". With a limit of 50, level 50 is green and level 49 is
    // white.
    const bool atLimit =
        _data->dearnessLevel == HideoutWork::getLimitDearnessLevelByCharacterId(_data->characterId);
    setTextColor("_levelLabel", atLimit ? PartsBaseObj::_color3BGreen : PartsBaseObj::_color3BWhite);
    // A prince who cannot be chosen carries level -1. The label text is still written above, but
    // its node is hidden here and the annotation and dark cover show instead.
    setNodeVisible("_levelLabelNode", _data->isSelectable);
    setNodeVisible("_annotationNode", !_data->isSelectable);
    setNodeVisible("_blackNode", !_data->isSelectable);
}

void HideoutPrinceSelectTableViewItem::btnEvent(engine::ControlButton* button) {
    // A prince who cannot be chosen takes no tap at all.
    if (!_data || !_data->isSelectable) return;
    ThumbnailViewItem::btnEvent(button);
}

// ---- one prince's item

HideoutPrinceItemTableViewItem* HideoutPrinceItemTableViewItem::create() {
    return engine::createAutoreleased<HideoutPrinceItemTableViewItem>();
}

HideoutPrinceItemTableViewItem*
HideoutPrinceItemTableViewItem::createFromCcb(ThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<HideoutPrinceItemTableViewItem*>(
        ThumbnailViewItem::createFromFile(kLayout, delegate));
}

HideoutPrinceItemTableViewItem::HideoutPrinceItemTableViewItem() {
    setButtonEnabled(true);
}

void HideoutPrinceItemTableViewItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    convertMaskNode("_mask", "_iconSprite", 0.01f);
}

// The existence test must come first, since the row is selected only after isById has said yes.
// Time comes from TimeSyncLogic, not straight from the device clock.
bool HideoutPrinceItemTableViewItem::isItemValidNow(std::int64_t itemId) {
    return MItemDao::isById(itemId) &&
           MItemCustomDao::isValid(MItemDao::selectById(itemId),
                                   TimeSyncLogic::getInstance()->getSyncedUnixTime());
}

void HideoutPrinceItemTableViewItem::setData(
    const std::shared_ptr<HideoutPrinceItemTableViewItemData>& data) {
    _data = data;
    if (!_data) return;
    setImg(std::string("_iconSprite"), PelmoraResourceUtil::getCardImagePath(_data->cardId, 1));
    // Validity is judged once, when the tile is filled. An item that expires while the tile is
    // showing keeps its picture until setData runs again.
    setImg(std::string("_itemSprite"), isItemValidNow(_data->itemId)
                                           ? PelmoraResourceUtil::getObjectImagePath(
                                                 static_cast<GameObjectType>(kItemObjectType), _data->itemId)
                                           : std::string(kPlaceholderImage));
    // The count is written even when the placeholder picture is used.
    setText("_countLabel",
            PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(kItemObjectType),
                                                              _data->itemCount, _data->itemId, false));
}

// Only a tile without a record drops the tap here.
void HideoutPrinceItemTableViewItem::btnEvent(engine::ControlButton* button) {
    if (!_data) return;
    ThumbnailViewItem::btnEvent(button);
}
