/*
 * Runs two popups: one describes a single jewel, the other lists new prizes, either as one picture
 * with a name or as a scrolling list of names. Each is made by its createPopup, which may give
 * null, then filled by setDispData and answered through a callback. The layout loader hands nodes
 * and button handlers in by name, so these names have to match the layout files. In both popups
 * the back key takes the same path as the button, and a flag lets only the first answer through.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"

#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Loads a layout and accepts it only if its root is the wanted popup type. Anything else is logged
// and gives null, so callers of createPopup have to test the result.
template <class P> P* prepare(const char* layout, const char* name) {
    auto* popup = dynamic_cast<P*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s: no popup from %s", name, layout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

// Stores a layout node under its expected type. A missing node or one of another type is reported
// and leaves the slot null, which is why the popup tests its nodes before use. The RefPtr holds a
// reference of its own to the node.
template <class T> void keep(engine::RefPtr<T>& slot, engine::Node* node, const char* popup, int line) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(popup, line);
    slot = typed;
}

} // namespace

// --- one jewel in detail ---

JewelDetailPopup* JewelDetailPopup::createPopup() {
    return prepare<JewelDetailPopup>(kLayout, "JewelDetailPopup");
}

bool JewelDetailPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    // Names the popup base does not take go to the PartsBaseObj side.
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler JewelDetailPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<JewelDetailPopup> kButtons[] = {
        {"onClickedBack", &JewelDetailPopup::onClickedBack},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void JewelDetailPopup::setDispData(long itemId) {
    const MItem row = jewelrow::currentItem(itemId);
    setText("_jewelName", row.itemName);
    setImg("_icon", PelmoraResourceUtil::getJewelImagePath(row, PelmoraResourceUtil::JEWEL_IMAGE_MEDIUM));
    const JewelInfo* jewel = ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.getJewelInfo(itemId);
    // Name and icon come from the item row and are already set here. A jewel that is not in the
    // exchange's info keeps the layout's own count and description.
    if (!jewel) return;
    // The held number is the one in the exchange's info record, not a fresh count of the player's
    // items.
    setText("_haveNum", "(所持数" +
                            PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item,
                                                                              jewel->num, itemId, false) +
                            ")");
    setText("_description", jewel->description);
}

void JewelDetailPopup::onClickedBack(engine::Ref*, unsigned int event) {
    // The page-move flag is raised before the sound and the callback, so a second tap or the back
    // key cannot answer again while the popup is leaving.
    if (event != PartsBase::kTouchUpInside || getIsMovePage()) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    if (callbackOnBack) callbackOnBack(this);
}

void JewelDetailPopup::keyBackClicked() {
    // Passes the touch-up event, since any other event would be ignored by the handler.
    onClickedBack(nullptr, PartsBase::kTouchUpInside);
}

// --- the prizes newly added ---

JewelExchangeNewPrizePopup* JewelExchangeNewPrizePopup::createPopup() {
    return prepare<JewelExchangeNewPrizePopup>(kLayout, "JewelExchangeNewPrizePopup");
}

bool JewelExchangeNewPrizePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                           engine::Node* node) {
    // A std::string must not be built from a null pointer, so a null name becomes an empty one,
    // matches none of the members and goes on to the base.
    const std::string n = name ? name : "";
    constexpr const char* self = "Classes/pelmora/parts/jewelExchange/JewelExchangeNewPrizePopup";
    // keep returns nothing, so the comma supplies the true. A known name counts as handled even
    // when its node had the wrong type, and the base is then not asked.
    if (n == "node_single_item") return keep(node_single_item, node, self, __LINE__), true;
    if (n == "img_single_item") return keep(img_single_item, node, self, __LINE__), true;
    if (n == "txt_single_name") return keep(txt_single_name, node, self, __LINE__), true;
    if (n == "node_multi_item") return keep(node_multi_item, node, self, __LINE__), true;
    if (n == "node_scroll") return keep(node_scroll, node, self, __LINE__), true;
    if (n == "btn_ok") return keep(btn_ok, node, self, __LINE__), true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler JewelExchangeNewPrizePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<JewelExchangeNewPrizePopup> kButtons[] = {
        {"onClickedOkButton", &JewelExchangeNewPrizePopup::onClickedOkButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void JewelExchangeNewPrizePopup::scrollViewDidScroll(engine::ScrollView* view) {
    // There is no bar while the names fit the area, nor before setDispData has made one.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void JewelExchangeNewPrizePopup::setDispData(const std::string& name, const std::string& imagePath) {
    if (node_single_item) node_single_item->setVisible(true);
    if (node_multi_item) node_multi_item->setVisible(false);
    if (txt_single_name) txt_single_name->setString(name);
    // The name is already shown by now; without a sprite or a loadable picture only the image part
    // is left as the layout has it.
    if (!img_single_item) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imagePath);
    if (!texture) return;
    img_single_item->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    // Setting a texture does not resize the part of it that a sprite shows, so the rectangle is
    // set to the whole new picture.
    img_single_item->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

// Switches to the list form and builds its scroll view in code, inside the layout's scroll node.
// It adds a new scroll view at each call, so it is meant for one call per popup.
void JewelExchangeNewPrizePopup::setDispData(const std::vector<std::string>& names) {
    if (node_single_item) node_single_item->setVisible(false);
    if (node_multi_item) node_multi_item->setVisible(true);
    if (!node_scroll) return;
    const engine::Size area = node_scroll->getContentSize();
    auto* container = engine::Node::create();
    container->setAnchorPoint(engine::Vec2(0, 0));
    container->setPosition(engine::Vec2(0, 0));
    scrollView = engine::ScrollView::create(area, container);
    node_scroll->addChild(scrollView);
    // From here on scroll events may arrive, although the bar is made only at the end of this
    // method.
    scrollView->setDelegate(this);
    scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    const float h = kRowHeight * static_cast<float>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Label* label =
            engine::Label::createWithTTF(names[i], "fonts/ModeMinAStd-B.ttf", 12, engine::Size::ZERO,
                                         engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        label->setTextColor(engine::Color4B(palette::JewelExchangeNewPrizePopup::TEXT_COLOR, 255));
        label->setAnchorPoint(engine::Vec2(0, 1));
        // The y axis points up, so rows are placed downwards from the total height: with three
        // names the first label's top lies 6.5 below 3 * kRowHeight and the last one's 6.5 below
        // kRowHeight.
        label->setPosition(engine::Vec2(10, h - kRowHeight * static_cast<float>(i) - 6.5f));
        container->addChild(label);
    }
    scrollView->setContentSize(engine::Size(area.width, h));
    // Puts the first name at the top of the view: a view of 100 with content of 160 gets -60,
    // while content of 60 gets 40 and so does not sink to the bottom.
    scrollView->setContentOffset(engine::Vec2(0, scrollView->getViewSize().height - h), false);
    // Names that fill the view exactly still fit, so they get no bar.
    if (h <= scrollView->getViewSize().height) return;
    scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (!scrollBar) return;
    node_scroll->addChild(scrollBar);
    scrollBar->init(scrollView, 10);
    scrollBar->setPosition(engine::Vec2(area.width - 10, 5));
}

void JewelExchangeNewPrizePopup::onClickedOkButton(engine::Ref* sender, unsigned int) {
    // Taken once: the back key presses OK too, and a second press while the popup closes
    // would run the screen's next step again.
    if (answered) return;
    answered = true;
    // The cast gives null for a missing sender, so the answer still goes through when the layout
    // had no OK button.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    if (callbackOnOk) callbackOnOk(this);
}

void JewelExchangeNewPrizePopup::keyBackClicked() {
    // Hands over the real button so that it is switched off just as after a tap.
    onClickedOkButton(btn_ok.get(), PartsBase::kTouchUpInside);
}
