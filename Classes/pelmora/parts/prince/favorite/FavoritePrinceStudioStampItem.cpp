/*
 * Fills a stamp cell from a shared data entry and narrows the thumbnail's touch handling to a
 * single tap.
 */
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItem.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "engine/2d/Sprite.h"

FavoritePrinceStudioStampItem* FavoritePrinceStudioStampItem::create() {
    return engine::createAutoreleased<FavoritePrinceStudioStampItem>();
}

FavoritePrinceStudioStampItem*
FavoritePrinceStudioStampItem::createFromCcb(ThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<FavoritePrinceStudioStampItem*>(ThumbnailViewItem::createFromFile(kLayout, delegate));
}

bool FavoritePrinceStudioStampItem::init() {
    if (!ThumbnailViewItem::init()) return false;
    setButtonEnabled(true); // a release is the thumbnail's single tap
    return true;
}

void FavoritePrinceStudioStampItem::btnEvent(engine::ControlButton* button) {
    ThumbnailViewItem::btnEvent(button);
}

void FavoritePrinceStudioStampItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    // The base class handles the release first; the tap timing is dropped only after that.
    ThumbnailViewItem::onTouchEndedButton(touch, event);
    // No double tap or long press after a release.
    deleteUpdateTapEvent();
}

// Null data leaves the cell as it was. Otherwise the cell shares ownership of the entry and draws
// it once, so a later change to the entry shows only after another call.
void FavoritePrinceStudioStampItem::setData(std::shared_ptr<FavoritePrinceStudioStampItemData> data) {
    if (!data) return;
    // The parameter is empty after the move, so the lines below read through _data.
    _data = std::move(data);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_stamp")))
        sprite->setTexture(_data->imagePath);
    // With 0 seconds, meaning no limit, the time block is hidden and its text is left alone; with
    // 90 the block is shown and the text is rebuilt.
    setNodeVisible("node_open", _data->remainSeconds != 0);
    if (_data->remainSeconds > 0) setText("txt_remain", DateUtil::remainTimeString(_data->remainSeconds));
    setNodeVisible("img_lock", _data->isLocked);
    setNodeVisible("img_locked_cover", _data->isLocked);
}
