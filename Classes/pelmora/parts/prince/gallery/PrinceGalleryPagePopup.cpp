#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"

#include <string>

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

PrinceGalleryPagePopup* PrinceGalleryPagePopup::create() {
    return engine::createAutoreleased<PrinceGalleryPagePopup>();
}

PrinceGalleryPagePopup* PrinceGalleryPagePopup::createFromFile() {
    return dynamic_cast<PrinceGalleryPagePopup*>(PartsBase::loadUI(kLayout));
}

void PrinceGalleryPagePopup::setDispData(int pageCount) {
    _pageCount = pageCount > 0 ? pageCount : 0;
    engine::Node* holder = getObject("node_pages");
    if (!holder) return;
    holder->removeAllChildren();
    for (int i = 0; i < _pageCount; ++i) {
        auto* button = engine::ControlButton::create(std::to_string(i + 1), "fonts/ModeMinAStd-B.ttf", 14);
        if (!button) continue;
        button->setTag(kPageButtonTagBase + i);
        button->setName("btn_page" + std::to_string(i + 1));
        button->setPreferredSize(engine::Size(kCellWidth - 6, kCellHeight - 6));
        button->setPosition(
            engine::Vec2((i % kColumns + 0.5f) * kCellWidth, -(i / kColumns + 0.5f) * kCellHeight));
        button->addTargetWithActionForControlEvents(this,
                                                    cccontrol_selector(PrinceGalleryPagePopup::onClickPage),
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
        holder->addChild(button);
    }
}

void PrinceGalleryPagePopup::onClickPage(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || getIsMovePage()) return;
    const int page = button->getTag() - kPageButtonTagBase;
    if (page < 0 || page >= _pageCount) return;
    setIsMovePage(true);
    if (_onClick) _onClick(page);
    hide(0.0f);
}

void PrinceGalleryPagePopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || event != kTouchUpInside || getIsMovePage()) return;
    if (button->getName() != "btn_close") return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    setIsMovePage(true);
    hide(0.0f);
}

void PrinceGalleryPagePopup::hide(float) {
    // No closing timeline of its own: it leaves at once.
    retain();
    autorelease();
    removeFromParent();
}
