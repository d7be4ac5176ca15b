/*
 * Deals a list of stills out to the page's fixed thumbnails by position. The overload for values
 * turns its stills into pointers and hands them on, so one loop does the work. That loop also
 * gives each thumbnail it finds a callback that leads back to _onClick.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"

PrinceGallerySelectPage* PrinceGallerySelectPage::create() {
    return engine::createAutoreleased<PrinceGallerySelectPage>();
}

std::string PrinceGallerySelectPage::itemName(int i) {
    return PelmoraFormat::format("_pageItem[%d]", i);
}

void PrinceGallerySelectPage::setStillInfo(const std::vector<MStill>& stills) {
    std::vector<const MStill*> pointers;
    pointers.reserve(stills.size());
    for (const MStill& still : stills)
        pointers.push_back(&still);
    setStillInfo(pointers);
}

void PrinceGallerySelectPage::setStillInfo(const std::vector<const MStill*>& stills) {
    for (int i = 0; i < kItemCount; ++i) {
        auto* item = getObjectAs<PrinceGalleryItem>(itemName(i));
        if (!item) continue;
        // A null entry hides its own place without moving later stills up; 3 stills fill places 0
        // to 2 and hide 3 to 24.
        if (i < static_cast<int>(stills.size()) && stills[i])
            item->setDispData(*stills[i]);
        else
            item->setVisible(false);
        // _onClick is looked up at the tap, so it may be set after the stills.
        item->setCallbackOnClick([this](PrinceGalleryItem* touched) {
            if (_onClick) _onClick(touched);
        });
    }
}
