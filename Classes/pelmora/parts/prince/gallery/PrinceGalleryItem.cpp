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
    _acquired = acquired;
    setStillImg();
}

void PrinceGalleryItem::setDispData(const MStill& still) {
    setDispData(still, TGetStillDao::isById(PlatformUtils::getAccountId<long>(), still.stillId));
}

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

engine::PageView* PrinceGalleryItem::pageView() const {
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* view = dynamic_cast<engine::PageView*>(node)) return view;
    return nullptr;
}

engine::ControlButton* PrinceGalleryItem::button() const {
    return getObjectAs<engine::ControlButton>("btn_select");
}

void PrinceGalleryItem::onEnter() {
    PartsBase::onEnter();
    // A plain select button swallows its touches: the gallery turns its pages by swiping, yet a
    // swipe across its stills (most of a full page) would turn nothing, and one that ended over
    // a still would open it. Its touches go on to the page view, and a swipe opens nothing.
    selectbutton::takeOver(this, button(), _listener, &PrinceGalleryItem::onTouchBeganButton,
                           &PrinceGalleryItem::onTouchMovedButton, &PrinceGalleryItem::onTouchEndedButton,
                           &PrinceGalleryItem::onTouchCancelledButton);
}

void PrinceGalleryItem::onExit() {
    selectbutton::release(this, _listener);
    PartsBase::onExit();
}

bool PrinceGalleryItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    return _drag.began(button(), pageView(), touch, event);
}

void PrinceGalleryItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    _drag.moved(button(), pageView(), touch, event);
}

void PrinceGalleryItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    _drag.ended(button(), pageView(), touch, event);
}

void PrinceGalleryItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    _drag.cancelled(button(), pageView(), touch, event);
}

void PrinceGalleryItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender) || event != kTouchUpInside) return;
    // A drag that came back over the still was a swipe: opening the still would be wrong.
    if (_onClick && !_drag.isMoved()) _onClick(this);
}
