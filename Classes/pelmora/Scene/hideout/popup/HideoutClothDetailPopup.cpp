/*
 * Fills a popup that describes one piece of clothing, and closes it. setData writes the labels and
 * the image, then leaves the description to setClothText, which places it directly if it fits and
 * in a scroll view with a bar if not. The popup is that view's delegate and passes its scrolling
 * on to the bar. closePopup starts the closing, and onCompletedClose hands over the owner's
 * callback.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPopupPrince.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"

namespace {
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
} // namespace

HideoutClothDetailPopup* HideoutClothDetailPopup::create() {
    return engine::createAutoreleased<HideoutClothDetailPopup>();
}

HideoutClothDetailPopup* HideoutClothDetailPopup::createFromCcb() {
    return dynamic_cast<HideoutClothDetailPopup*>(PartsBase::loadUI(kLayout));
}

void HideoutClothDetailPopup::setData(const std::shared_ptr<const HideoutClothesTableViewItemData>& data) {
    // Null leaves the popup as it was. The record is only read, not kept, so later changes to it
    // need another setData.
    if (!data) return;
    if (auto* name = getObjectAs<engine::Label>("_displayClothesNameLabel")) name->setSystemFontSize(10);
    setText("_displayClothesNameLabel", PelmoraFormat::format("%s", data->displayClothesName));
    // A value of 3 gives "+3" and shows the note as well; 0 or less gives the same text as a
    // missing gift or action and hides the note.
    setText("_addLimitDearnessLevelLabel", data->addLimitDearnessLevel < 1
                                               ? lang("03077")
                                               : PelmoraFormat::format("+%d", data->addLimitDearnessLevel));
    setNodeVisible("_addLimitDearnessLevelNoteLabel", data->addLimitDearnessLevel > 0);
    setText("_addPresentLabel", lang(data->hasGift ? "03076" : "03077"));
    setText("_wearAddHideoutActionLabel", lang(data->hasAction ? "03076" : "03077"));
    setClothText(data->clothesText);
    setImg("_clothImage", PelmoraResourceUtil::getHideoutClothesImagePath(data->clothesImageId));
}

void HideoutClothDetailPopup::setClothText(const std::string& text) {
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    area->removeAllChildren();
    // The old bar has just left the area with the other children, so scrolling must no longer be
    // passed to it.
    _scrollBar = nullptr;
    const engine::Size size = area->getContentSize();
    // The width is fixed and a height of 0 lets the label grow with its lines, so its content
    // height is that of the whole text.
    engine::Label* label =
        engine::Label::createWithTTF(text, "fonts/ModeMinAStd-B.ttf", 10, engine::Size(size.width, 0),
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!label) return;
    label->setColor(engine::Color3B(64, 38, 0));
    const float height = label->getContentSize().height;
    // Anchored by its top left corner, short text starts at the top: 60 high in an area of 100, it
    // covers y 40 to 100 and leaves the gap below.
    if (height <= size.height) {
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setPosition(engine::Vec2(0, size.height));
        area->addChild(label);
        return;
    }
    engine::ScrollView* view = engine::ScrollView::create(size, label);
    if (!view) return;
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceable(true);
    view->setContentSize(engine::Size(size.width, height));
    // The y axis points up, so the lowest offset shows the beginning of the text: 250 high in an
    // area of 100 gives 100 - 250 = -150. The content size has to be set first, as the offset
    // depends on it.
    view->setContentOffset(view->minContainerOffset(), false);
    view->setDelegate(this);
    area->addChild(view);
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    // Without a bar the text can still be scrolled, since the view is already in the area.
    if (!_scrollBar) return;
    _scrollBar->init(view, 0);
    _scrollBar->setPosition(view->getPosition() + engine::Vec2(size.width + 4, 0));
    area->addChild(_scrollBar);
}

void HideoutClothDetailPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The view has this delegate before the bar exists, and the bar may fail to be created, hence
    // the test.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void HideoutClothDetailPopup::closePopup() {
    // Taps while the popup is not at rest are dropped, so the sound and the close are not started
    // twice.
    if (getState() != kAtRest) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    close();
}

void HideoutClothDetailPopup::onCompletedClose() {
    // Emptying the member first means the callback is handed over once and no longer depends on
    // this popup's own field.
    std::function<void()> callback = std::move(callbackOnClose);
    callbackOnClose = nullptr;
    hideoutpopup::leaveThenCall(this, std::move(callback));
}
