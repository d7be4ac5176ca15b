/*
 * Draws the result of a combined receive from the totals and texts held by
 * ConfigPresentReceiveTogether. On entry drawItem() counts the lines to show, picks the plain
 * columns of the layout or builds a scroll view with columns of its own, and then fills whichever
 * three columns it picked in one shared loop. The popup is the scroll view's delegate and passes
 * scroll events on to the scroll bar. The totals must be in place before the popup enters, because
 * they are read at that moment.
 */
#include "Classes/pelmora/parts/present/PresentReceiveTogetherPopup.h"

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"
#include "Classes/pelmora/data/LogInBonusInfo.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/present/PresentParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kListIconLayout = "ccbi/parts/present/ReceiveListIcon";

} // namespace

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/present/PresentReceiveTogetherPopup";
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
// Distance between two lines; it also sets how much the scroll container grows for each extra
// line, so the two stay in step.
constexpr float kLineStep = 21;
// The number of lines the plain columns take without a notice; with one, ten lines already scroll
// and nine is the limit.
constexpr int kPlainLines = 10;

engine::Label* lineLabel(const std::string& text) {
    engine::Label* label = engine::Label::createWithTTF(
        text, kFont, 12, engine::Size::ZERO, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setColor(engine::Color3B(64, 38, 0));
    // Left edge, vertical middle: the name, colon and amount of a line share one y and so line up
    // whatever their text.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    return label;
}

} // namespace

namespace {

// The name and unit text ids of one summary entry; an entry without a line has none.
struct LineText {
    // Null for an entry that gets no line even when its total is above zero.
    const char* name;
    // A text id, or the literal "pt", which is drawn as it stands.
    const char* unit;
};
// The position is the key: entry i describes totals[i] and texts[i] of
// ConfigPresentReceiveTogether. Entries 12 and 21 are empty and hold their places, since removing
// them would shift every later name onto another total. The length of 40 is repeated as the bound
// in both loops of drawItem().
const LineText kLineTexts[40] = {
    {"02252", "02253"}, {"02254", "02253"}, {"02256", "02257"}, {"02258", "02259"}, {"02260", "02261"},
    {"02262", "02261"}, {"02264", "02261"}, {"02266", "02261"}, {"02268", "02261"}, {"02270", "02259"},
    {"02272", "02261"}, {"02274", "02261"}, {nullptr, nullptr}, {"02278", "02261"}, {"02280", "02261"},
    {"02282", "02283"}, {"02284", "pt"},    {"02285", "02259"}, {"02287", "02261"}, {"02289", "02261"},
    {"02291", "02261"}, {nullptr, nullptr}, {"02295", "02259"}, {"02297", "02261"}, {"02299", "02259"},
    {"02301", "02261"}, {"02303", "02259"}, {"02305", "02261"}, {"02307", "02259"}, {"02309", "pt"},
    {"02989", "02627"}, {"02990", "02627"}, {"02991", "pt"},    {"02992", "02627"}, {"03073", "02261"},
    {"10410", "02261"}, {"10371", "10372"}, {"10373", "10374"}, {"10393", "02261"}, {"10406", "02261"},
};

} // namespace

PresentReceiveTogetherPopup* PresentReceiveTogetherPopup::createPopup() {
    auto* popup = dynamic_cast<PresentReceiveTogetherPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the receive summary", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

PresentReceiveTogetherPopup::~PresentReceiveTogetherPopup() {
    // The delegate is this object, so it is cleared before the object goes. The RefPtr members are
    // released after this body, so _scrollNode still holds its child here.
    if (_scrollView) _scrollView->setDelegate(nullptr);
}

bool PresentReceiveTogetherPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        engine::RefPtr<engine::Node>* slot = n == "_itemNode"      ? &_itemNode
                                             : n == "_numbersNode" ? &_numbersNode
                                             : n == "_colonNode"   ? &_colonNode
                                             : n == "_listNode"    ? &_listNode
                                             : n == "_scrollNode"  ? &_scrollNode
                                             : n == "_messageNode" ? &_messageNode
                                                                   : nullptr;
        if (slot) {
            // A null node is reported but still stored, and the name counts as handled; drawItem()
            // therefore tests each node before using it.
            if (!node) layoutmembers::reportAssertion(kSource, __LINE__);
            *slot = node;
            return true;
        }
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PresentReceiveTogetherPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<PresentReceiveTogetherPopup> kButtons[] = {
        {"onClickedOkButton", &PresentReceiveTogetherPopup::onClickedOkButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PresentReceiveTogetherPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_onOk) _onOk(this);
}

void PresentReceiveTogetherPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The delegate is set before the bar is loaded, so an event can arrive while there is no bar
    // yet.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void PresentReceiveTogetherPopup::onEnter() {
    PelmoraBaseNode::onEnter();
    drawItem();
}

void PresentReceiveTogetherPopup::drawItem() {
    ConfigPresentReceiveTogether* together = ConfigPresentReceiveTogether::getInstance();
    const std::vector<std::int64_t> totals = together->getReceiveInfo();
    const std::vector<std::string> texts = together->getReceiveInfoStr();
    const bool notice = together->getDidNotReceiveCount() > 0;
    int lines = 0;
    // The condition must match the one in the drawing loop below, or the layout would be chosen
    // and sized for a different number of lines. Totals of 5, 0 and 3 in the first three entries
    // count as two lines.
    for (std::size_t i = 0; i < totals.size() && i < 40; ++i)
        if (totals[i] > 0 && kLineTexts[i].name) ++lines;

    std::string message;
    // Without a template of this id the message stays empty and the notice label shows no text.
    if (MMessageTemplateDao::isById(together->messageTemplateId))
        message = LogInBonusInfo::convertLineBreaks(
            MMessageTemplateDao::selectById(together->messageTemplateId).message);
    engine::Label* noticeLabel = engine::Label::createWithTTF(message, kFont, 10);
    noticeLabel->setColor(engine::Color3B(224, 71, 62));
    // Zero because the parent sets the place: _messageNode in the plain form, the holder node in
    // the scrolling one. Without a notice the label gets no parent and is not drawn.
    noticeLabel->setPosition(engine::Vec2(0, 0));
    noticeLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    noticeLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    noticeLabel->setVisible(notice);

    engine::Node* names = nullptr;
    engine::Node* colons = nullptr;
    engine::Node* amounts = nullptr;
    // Ten lines stay plain without a notice and scroll with one; eleven scroll in either case.
    const bool scroll = lines > kPlainLines || (lines == kPlainLines && notice);
    if (!scroll) {
        names = _itemNode.get();
        colons = _colonNode.get();
        amounts = _numbersNode.get();
        // With a notice the columns start 22 lower, about one line step, to leave room above them.
        const float y = notice ? 60 : 82;
        for (auto [node, x] : {std::pair{names, -110.f}, {colons, 14.f}, {amounts, 30.f}})
            if (node) {
                node->setVisible(true);
                node->setPosition(engine::Vec2(x, y));
            }
        if (notice) {
            if (_messageNode) {
                _messageNode->setVisible(true);
                _messageNode->addChild(noticeLabel);
            }
            if (_listNode) _listNode->setPositionY(80);
        }
    } else if (_scrollNode) {
        // When scrolling is needed but the layout gave no _scrollNode, this branch is skipped, the
        // three columns stay null and the loop at the end draws nothing.
        const float w = _scrollNode->getContentSize().width;
        const float h = _scrollNode->getContentSize().height;
        _scrollView = engine::ScrollView::create(engine::Size(w, h));
        _scrollNode->addChild(_scrollView);
        _scrollView->setDelegate(this);
        _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        // The plain nodes are hidden because the lines go into new columns inside the container,
        // which move with the scrolling.
        for (engine::Node* node : {_itemNode.get(), _colonNode.get(), _numbersNode.get(), _listNode.get()})
            if (node) node->setVisible(false);
        engine::Node* icon = PartsBase::loadUI(kListIconLayout);
        names = engine::Node::create();
        colons = engine::Node::create();
        amounts = engine::Node::create();
        engine::Node* container = engine::Node::create();
        container->addChild(names);
        container->addChild(colons);
        container->addChild(amounts);
        if (icon) container->addChild(icon);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        _scrollView->setContainer(container);
        const float hc = h + (notice ? 23 : 0) + kLineStep * static_cast<float>(lines - kPlainLines);
        container->setContentSize(engine::Size(w, hc));
        const float top = notice ? 25 : 0;
        if (notice) {
            engine::Node* holder = engine::Node::create();
            holder->setPosition(engine::Vec2(w / 2, hc - 23));
            holder->addChild(noticeLabel);
            container->addChild(holder);
        }
        // Positions are measured down from the container's top edge, as y grows upwards. In the
        // example with hc = 325 and a notice, the notice sits at 302, the icon at 277 and the
        // columns at 255, which puts the twelfth line at 255 - 231 = 24.
        if (icon) icon->setPosition(engine::Vec2(134.5f, hc - 23 - top));
        names->setPosition(engine::Vec2(24, hc - 45 - top));
        colons->setPosition(engine::Vec2(148, hc - 45 - top));
        amounts->setPosition(engine::Vec2(160, hc - 45 - top));
        // Starts the list at its top: the container is taller than the view, so it is shifted down
        // by the difference, 260 - 325 = -65 in the example.
        _scrollView->setContentOffset(engine::Vec2(0, h - hc), false);
        _scrollView->setViewSize(engine::Size(w, h));
        if (auto* bar =
                dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"))) {
            _scrollBar = bar;
            // Added beside the scroll view and not to its container, so the bar stays at the right
            // edge while the lines move. If its layout cannot be loaded, the list still scrolls
            // without it.
            _scrollNode->addChild(bar);
            bar->init(_scrollView, 0);
            bar->setPosition(engine::Vec2(w - 3, 0));
        }
    }

    int n = 0;
    for (std::size_t i = 0; i < totals.size() && i < 40; ++i) {
        if (totals[i] <= 0 || !kLineTexts[i].name) continue;
        // n counts drawn lines, not entries, so skipped entries leave no gap: totals of 5, 0 and 3
        // are drawn at y 0 and -21.
        const float y = -kLineStep * static_cast<float>(n++);
        const std::string unit =
            std::string(kLineTexts[i].unit) == "pt" ? "pt" : presentparts::lang(kLineTexts[i].unit);
        // The total decides whether a line appears, while the amount shown is the prepared text of
        // the same index. If there are fewer texts than totals, the unit stands alone.
        for (auto [column, text] : {std::pair{names, presentparts::lang(kLineTexts[i].name)},
                                    {colons, std::string("\xEF\xBC\x9A")},
                                    {amounts, (i < texts.size() ? texts[i] : std::string()) + unit}}) {
            if (!column) continue;
            engine::Label* label = lineLabel(text);
            label->setPosition(engine::Vec2(0, y));
            column->addChild(label);
        }
    }
}
