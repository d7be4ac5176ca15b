/*
 * Shows a card's or a style's picture in the one node "_imgChara", so the later of setCardId and
 * setStyle decides what is seen. _shownImageId records that choice, and a finished card download
 * checks it before setting the picture again.
 */
#include "Classes/pelmora/parts/common/UserCell.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"

UserCell* UserCell::create() {
    return engine::createAutoreleased<UserCell>();
}

UserCell::UserCell() : preloader(new ResourcePreloader()) {}

UserCell::~UserCell() {
    // Also cancels a download under way, so its completion never reaches this cell.
    preloader->release();
}

bool UserCell::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// An id of 0 hides the picture.
void UserCell::showPicture(std::int64_t imageId) {
    // Stored before the early return, so a hidden picture isn't set again by a late download.
    _shownImageId = imageId;
    if (imageId == 0) {
        setNodeVisible("_imgChara", false);
        return;
    }
    setImg("_imgChara", PelmoraResourceUtil::getCardImagePath(imageId, 1));
    convertMaskNode("_imgMask", "_imgChara", 0.01f);
    setNodeVisible("_imgChara", true);
}

void UserCell::setCardId(std::int64_t cardId) {
    preloader->registerCard(static_cast<long>(cardId), 1, false);
    preloader->download(
        [this, cardId] {
            // If card 10 is followed by card 20, the late completion for 10 finds 20 here and
            // changes nothing.
            if (cardId != 0 && cardId == _shownImageId)
                setImg("_imgChara", PelmoraResourceUtil::getCardImagePath(cardId, 1));
        },
        false, true);
    // Sets the picture without waiting for the download, and also covers a completion that runs
    // before download() returns, when _shownImageId may still hold the former id.
    showPicture(cardId);
    setNodeVisible("_princeFace", false);
}

void UserCell::setStyle(std::int64_t styleId) {
    showPicture(styleId);
    setNodeVisible("_imgStyle", true);
}

void UserCell::setBackgroundImage(const std::string& path) {
    setImg("img_base", path);
}

void UserCell::setCallbackOnInfoButton(std::function<void()>) {}

void UserCell::setInfoButtonVisible(bool) {}
