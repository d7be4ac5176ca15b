/*
 * Draws a still thumbnail from the stored still and its acquired flag, and passes on taps released
 * inside its button.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/ControlButton.h"

PrinceGalleryItem* PrinceGalleryItem::create() {
    return engine::createAutoreleased<PrinceGalleryItem>();
}

void PrinceGalleryItem::setDispData(const MStill& still, bool acquired) {
    _still = still;
    // Both fields must be set before setStillImg, which takes no arguments and draws from them.
    _acquired = acquired;
    setStillImg();
}

void PrinceGalleryItem::setDispData(const MStill& still) {
    setDispData(still, TGetStillDao::isById(PlatformUtils::getAccountId<long>(), still.stillId));
}

// Each branch sets both colour and image, so an item that is given another still carries nothing
// over from the one before, such as the grey tint.
void PrinceGalleryItem::setStillImg() {
    if (_acquired) {
        setNodeColor("img_bk", engine::Color3B::WHITE);
        setImg("img_bk", PelmoraResourceUtil::getStillImagePath(_still.stillId,
                                                                PelmoraResourceUtil::STILL_IMAGE_SMALL));
    } else {
        setNodeColor("img_bk", _color3BGray);
        setImg("img_bk", kPlaceholder);
    }
}

void PrinceGalleryItem::btnEvent(engine::Ref* sender, unsigned int event) {
    // A release outside the button is ignored here, so sliding off it calls the tap off.
    if (!dynamic_cast<engine::ControlButton*>(sender) || event != kTouchUpInside) return;
    if (_onClick) _onClick(this);
}
