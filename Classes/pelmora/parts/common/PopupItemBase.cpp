/*
 * Implements the pieces a popup body is built from and the arithmetic that centres them. A text
 * line needs its label from initWithNode before its setters have any effect. Adding an icon or a
 * button lays out its whole row again, so earlier elements move. Rows are placed around x = 0 of
 * the group node, and the size found by that layout is stored for the size and rectangle getters.
 * setButtonSize is a second layout for button rows, based on the screen width instead of the body
 * width.
 */
#include "Classes/pelmora/parts/common/PopupItemBase.h"

#include <algorithm>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr float kBodyWidth = PelmoraPopupBase::kBodyWidth;

// A centred row: gap 10 for two elements, 2 for three, 0 otherwise; the stored width
// stops at the body width, while the elements of a wider row run past its right edge.
template <class T, class SizeOf> engine::Size layoutRow(const std::vector<T*>& elements, SizeOf sizeOf) {
    if (elements.empty()) return engine::Size::ZERO;
    const std::size_t n = elements.size();
    // The width counts each gap once: two elements have one gap of 10, three have two gaps of 2,
    // hence 4. Two buttons 100 wide give width 210, start -105 and centres at -55 and 55.
    const float gap = n == 2 ? 10.f : n == 3 ? 2.f : 0.f;
    float width = n == 2 ? 10.f : n == 3 ? 4.f : 0.f;
    float height = 0;
    for (T* e : elements) {
        const engine::Size s = sizeOf(e);
        width += s.width;
        height = std::max(height, s.height);
    }
    float start = -width / 2;
    if (width >= kBodyWidth) {
        width = kBodyWidth;
        start = -kBodyWidth / 2;
    }
    for (T* e : elements) {
        const float w = sizeOf(e).width;
        // Half the width is added because x is taken as the element's centre, which assumes a
        // middle anchor.
        e->setPosition(engine::Vec2(start + w / 2, 0));
        start += w + gap;
    }
    return engine::Size(width, height);
}

float screenWidth() {
    auto* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize().width : engine::Director::getInstance()->getWinSize().width;
}

engine::Rect centredRect(const engine::Vec2& centre, const engine::Size& size) {
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}
} // namespace

// --- base ---

PopupItemBase* PopupItemBase::initWithNode(engine::Node* parent) {
    m_contentCentre = engine::Vec2::ZERO;
    setInsetSpade(0, 0, 0, 0);
    if (parent) parent->addChild(this);
    return this;
}

void PopupItemBase::setInsetSpade(int a, int b, int c, int d) {
    m_insets[0] = a;
    m_insets[1] = b;
    m_insets[2] = c;
    m_insets[3] = d;
}

// --- text line ---

PopupItemString* PopupItemString::create() {
    return engine::createAutoreleased<PopupItemString>();
}

PopupItemString* PopupItemString::initWithNode(engine::Node* parent, std::string font, int size) {
    PopupItemBase::initWithNode(parent);
    const float fontSize = static_cast<float>(size);
    m_label = engine::Label::createWithSystemFont("", font, fontSize, engine::Size::ZERO,
                                                  engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    // Without a label the item stays attached but empty, and the text methods below all check for
    // that.
    if (!m_label) return this;
    m_label->setTTFConfig(engine::TTFConfig(font, fontSize, engine::GlyphCollection::DYNAMIC));
    // The box is 280 wide, and its height comes from the label before it has text, cut to a whole
    // number: 18.6 would become 18.
    m_label->setDimensions(280, static_cast<float>(static_cast<int>(m_label->getContentSize().height)));
    addChild(m_label);
    return this;
}

void PopupItemString::setString(const char* text) {
    if (!m_label || !text) return;
    m_label->setString(text);
}

const std::string& PopupItemString::getString() const {
    static const std::string empty;
    return m_label ? m_label->getString() : empty;
}

void PopupItemString::setFontColor(const engine::Color3B& colour) {
    if (m_label) m_label->setColor(colour);
}

void PopupItemString::setDimensions(const engine::Size& size) {
    if (!m_label) return;
    m_label->setDimensions(size.width, size.height);
}

void PopupItemString::setHorizontalAlignment(engine::TextHAlignment alignment) {
    if (!m_label) return;
    // Fixes the current content width, cut to a whole number, as the width of the box to align
    // within; the box height and the vertical alignment are carried over.
    const float width = static_cast<float>(static_cast<int>(m_label->getContentSize().width));
    m_label->setDimensions(width, m_label->getDimensions().height);
    m_label->setAlignment(alignment, m_label->getVerticalAlignment());
}

void PopupItemString::setFadeTo(unsigned char from, unsigned char to, float duration) {
    if (!m_label) return;
    m_label->setOpacity(from);
    m_label->runAction(engine::FadeTo::create(duration, to));
}

engine::Size PopupItemString::getItemContentSize() const {
    return m_label ? m_label->getContentSize() : engine::Size::ZERO;
}

engine::Rect PopupItemString::getItemContentRect() const {
    if (!m_label) return engine::Rect(m_contentCentre.x, m_contentCentre.y, 0, 0);
    const engine::Size size = m_label->getContentSize();
    const engine::Vec2 anchor = m_label->getAnchorPoint();
    // Steps back from the centre by the label's anchor: a 280 by 20 label anchored at 0.5, 0.5
    // around 0, 0 gives -140, -10, 280, 20.
    return engine::Rect(m_contentCentre.x - size.width * anchor.x, m_contentCentre.y - size.height * anchor.y,
                        size.width, size.height);
}

engine::Vec2 PopupItemString::getItemContentAnchor() const {
    return m_label ? m_label->getAnchorPoint() : engine::Vec2::ZERO;
}

// --- icon row ---

PopupItemImgGroup* PopupItemImgGroup::create() {
    return engine::createAutoreleased<PopupItemImgGroup>();
}

void PopupItemImgGroup::addIconImg(std::string path) {
    engine::Sprite* icon = engine::Sprite::create(path);
    if (!icon) return;
    addChild(icon);
    m_icons.push_back(icon);
    formationUpdate();
}

void PopupItemImgGroup::formationUpdate() {
    m_rowSize = layoutRow(m_icons, [](engine::Sprite* s) { return s->getContentSize(); });
}

void PopupItemImgGroup::setFadeTo(unsigned char from, unsigned char to, float duration) {
    for (engine::Sprite* icon : m_icons) {
        icon->setOpacity(from);
        icon->runAction(engine::FadeTo::create(duration, to));
    }
}

engine::Rect PopupItemImgGroup::getItemContentRect() const {
    return centredRect(m_contentCentre, m_rowSize);
}

// --- button row ---

PopupItemButtonGroup* PopupItemButtonGroup::create() {
    return engine::createAutoreleased<PopupItemButtonGroup>();
}

PopupButton* PopupItemButtonGroup::addButton(std::string caption, engine::CallFunc* callback,
                                             engine::Size size, std::string image) {
    // The cast gives null both for a null root and for a root of another class, and either leads
    // to the plain button.
    auto* button = dynamic_cast<PopupButton*>(PopupButton::readObjFile());
    if (!button) {
        // Mends a stranding: a popup whose only button returns null leaves the player on a popup
        // with no way off, so a plain button stands in when the button layout is damaged.
        engine::log(engine::LogLevel::Error, "PopupItemButtonGroup: %s unreadable; a plain button instead",
                    PopupButton::kLayout);
        button = PopupButton::createWithoutLayout();
    }
    if (!button) return nullptr;
    button->setButtonImage(image);
    button->setString(caption);
    // Fills the one-shot slot, so by default the first accepted press uses it up. The button still
    // ignores presses until setEnable(true) reaches it.
    button->setCallback(callback);
    // Must come before formationUpdate, which measures buttons by their preferred size.
    if (engine::ControlButton* b = button->getButtonObj()) b->setPreferredSize(size);
    addChild(button);
    m_buttons.push_back(button);
    formationUpdate();
    return button;
}

// Rows are measured by the engine button's preferred size, not by the wrapping node's content
// size; a wrapper without an engine button counts as zero wide.
static engine::Size buttonSize(PopupButton* b) {
    return b->getButtonObj() ? b->getButtonObj()->getPreferredSize() : engine::Size::ZERO;
}

void PopupItemButtonGroup::formationUpdate() {
    m_rowSize = layoutRow(m_buttons, buttonSize);
}

// Spreads the buttons by dividing the space left on the screen by n + 1. With a 320 wide screen,
// zero insets and two buttons of 100, used is 215, the gap is 105 / 3 = 35, and the centres land
// at -67.5 and 67.5.
void PopupItemButtonGroup::setButtonSize(engine::Size size) {
    const int n = static_cast<int>(m_buttons.size());
    const float used = size.width * static_cast<float>(n) + 15.f * static_cast<float>(n - 1) +
                       static_cast<float>(m_insets[2] + m_insets[3]);
    const int gap = static_cast<int>((screenWidth() - used) / static_cast<float>(n + 1));
    // The gap also becomes both side insets, overwriting what setInsetSpade stored there.
    m_insets[2] = m_insets[3] = gap;
    for (PopupButton* b : m_buttons)
        if (b->getButtonObj()) b->getButtonObj()->setPreferredSize(size);
    if (n == 3)
        for (PopupButton* b : m_buttons)
            b->setScale(1.0f);
    // Zero or one button is not repositioned; only the size and the insets change.
    if (n <= 1) return;
    const float row =
        size.width * static_cast<float>(n) + static_cast<float>(gap * (n - 1) + m_insets[2] + m_insets[3]);
    // The row width includes both side insets, so the first button begins one inset in from the
    // left end: 35 - 305 / 2 = -117.5 in the example above.
    float start = static_cast<float>(m_insets[2]) - row / 2;
    for (PopupButton* b : m_buttons) {
        const float w = buttonSize(b).width;
        b->setPosition(engine::Vec2(start + w / 2, 0));
        start += static_cast<float>(gap) + w;
    }
}

void PopupItemButtonGroup::setEnable(bool enabled) {
    // Two levels are set: the group's own flag and the flag each button checks on a press. The
    // engine buttons' own touch state is left to setTouchEnabled.
    PopupItemBase::setEnable(enabled);
    for (PopupButton* b : m_buttons)
        b->setEnable(enabled);
}

void PopupItemButtonGroup::setTouchEnabled(bool enabled) {
    for (PopupButton* b : m_buttons)
        if (engine::ControlButton* c = b->getButtonObj()) {
            c->setTouchEnabled(enabled);
            c->setEnabled(enabled);
        }
}

// With duplicate tags the button added first is returned.
PopupButton* PopupItemButtonGroup::searchBtnByTag(int tag) const {
    for (PopupButton* b : m_buttons)
        if (b->getTag() == tag) return b;
    return nullptr;
}

void PopupItemButtonGroup::setFadeTo(unsigned char from, unsigned char to, float duration) {
    for (PopupButton* b : m_buttons)
        b->setFadeTo(from, to, duration);
}

engine::Rect PopupItemButtonGroup::getItemContentRect() const {
    return centredRect(m_contentCentre, m_rowSize);
}
