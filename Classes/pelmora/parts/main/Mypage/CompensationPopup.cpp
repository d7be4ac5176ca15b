/*
 * Fills a compensation popup and sees it through to its removal. createPopup loads the layout and
 * calls setup, which sets the title, the item and the explanation; the explanation's scroll area
 * is sized from the label once its text is in. The popup is the scroll view's delegate and passes
 * scrolling on to the bar. The OK button leads to close, and the end of the "end" timeline
 * detaches the popup and then calls the on-closed function.
 */
#include "Classes/pelmora/parts/main/Mypage/CompensationPopup.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"

namespace {
constexpr unsigned int kTouchUpInside = 32;
constexpr unsigned int kTouchUpOutside = 64;
constexpr int kStyleObjectType = 15;
} // namespace

CompensationPopup* CompensationPopup::create() {
    auto* popup = new CompensationPopup();
    if (!popup->init()) {
        // Not yet in the autorelease pool, so a failed popup is deleted directly.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CompensationPopup* CompensationPopup::createPopup(const CompensationDto& dto,
                                                  const std::function<void()>& onClosed) {
    engine::Node* root = PartsBase::loadUI(kLayout);
    auto* popup = dynamic_cast<CompensationPopup*>(root);
    if (!popup) return nullptr;
    popup->setup(dto, onClosed);
    return popup;
}

CompensationPopup::~CompensationPopup() {
    m_scrollBar = nullptr;
    m_onClosed = nullptr;
}

bool CompensationPopup::init() {
    if (!PartsBase::init()) return false;
    setName(kName);
    return true;
}

std::string CompensationPopup::applyLineBreaks(std::string text) {
    // Looks for a backslash followed by "n". In a four-character text a, backslash, n, b the match
    // is at 1; two characters become one, and the search goes on at 2, just past the line feed.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void CompensationPopup::setup(const CompensationDto& dto, const std::function<void()>& onClosed) {
    m_onClosed = onClosed;
    setText("txt_title", applyLineBreaks(dto.presentTitle));
    setupItem(dto);
    setupScrollContent(dto);
}

void CompensationPopup::setupItem(const CompensationDto& dto) {
    std::string path =
        PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(dto.objectType), dto.objectId);
    if (path.empty()) path = kFallbackIcon;
    const std::string text = PelmoraResourceUtil::createItemNameAndCountString(
        static_cast<GameObjectType>(dto.objectType), dto.amount, dto.objectId, "", false);
    // If the picture cannot be loaded, the image the layout gave stays.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        setImg("img_item", texture);
    setText("txt_item", text);
    setNodeVisible("txt_item", dto.amount > 0);
    setNodeVisible("img_lab_style", dto.objectType == kStyleObjectType);
}

void CompensationPopup::setupScrollContent(const CompensationDto& dto) {
    auto* label = dynamic_cast<engine::Label*>(getObject("txt_item_explain"));
    auto* view = dynamic_cast<engine::ScrollView*>(getObject("scroll_view"));
    engine::Node* content = getObject("scroll_node");
    if (label) {
        label->setString(applyLineBreaks(dto.presentMessage));
        label->setPositionY(0);
    }
    if (!view || !content) return;
    // Measured only now, because the label's size depends on the text set above.
    const engine::Size labelSize = label ? label->getContentSize() : engine::Size();
    content->setContentSize(engine::Size(labelSize.width, labelSize.height + 10));
    view->setDelegate(this);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    // Leaving its parent could free the content, so it is held until the view has taken it over.
    content->retain();
    content->removeFromParent();
    view->setContainer(content);
    content->release();
    const float height = content->getContentSize().height;
    view->setContentSize(engine::Size(view->getViewSize().width, height));
    const engine::Vec2 lo = view->minContainerOffset();
    const engine::Vec2 hi = view->maxContainerOffset();
    // The wish is for x 0 and a y far below the range, which the clamp turns into the lowest
    // offset, the top of the text. A content height of 500 asks for -600; with a range of -300 to
    // 0 it gets -300. When the text is shorter than the view the lower bound can exceed the upper
    // one, which std::clamp does not allow, hence the max.
    const engine::Vec2 offset(std::clamp(0.0f, lo.x, std::max(lo.x, hi.x)),
                              std::clamp(-height - 100, lo.y, std::max(lo.y, hi.y)));
    view->setContentOffset(offset, false);
    engine::Node* area = getObject("text_area");
    // A negative offset means the text is taller than the view and needs a bar. Otherwise, or
    // without "text_area" to hold the bar, scrolling is locked.
    if (offset.y < 0 && area) {
        if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
            area->addChild(bar, view->getLocalZOrder());
            bar->init(view, 0);
            bar->setPosition(
                engine::Vec2(view->getPositionX() + view->getViewSize().width, view->getPositionY()));
            m_scrollBar = bar;
        }
    } else {
        view->setScrollLock(true);
    }
}

void CompensationPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button && button->getName() == "btn_ok") close();
}

void CompensationPopup::close() {
    // A second tap during the closing timeline neither repeats the sound nor starts hiding again.
    if (m_closing) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    hide(0);
    m_closing = true;
}

void CompensationPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (!sequence || std::strcmp(sequence, "end") != 0) return;
    // Detaching may drop the last reference, and m_onClosed with it. The copy and the retain keep
    // both alive until the function has returned, and it runs with the popup already off its
    // parent.
    std::function<void()> closed = m_onClosed;
    retain();
    removeFromParent();
    if (closed) closed();
    release();
}

void CompensationPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The delegate is set before the bar is made, and short texts get no bar at all.
    if (m_scrollBar) m_scrollBar->scrollViewDidScroll(view);
}
