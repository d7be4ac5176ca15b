/*
 * Draws the tab bar above the supporter list and keeps track of the selected tab. dispTab sets up
 * every tab from the infos; after that btnEvent runs the touched tab's callback and moves the
 * selection and the frame gap. Selection is shown by a larger icon and a disabled button, so the
 * selected tab takes no further touches. Layout members are found by name, and a missing button or
 * node is skipped where it is looked up here.
 */
#include "Classes/pelmora/parts/quest/SupporterListTab.h"

#include <string>

#include "engine/2d/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kPlainScale = 0.9f;
constexpr const char* kEmptyTabSprite = "images/ui/tab_00219_off_2.png";

// Layout names count from 1 while tabs count from 0: tab 0 with "btn_tab_" gives "btn_tab_1".
std::string member(const char* format, int tab) {
    return std::string(format) + std::to_string(tab + 1);
}

} // namespace

SupporterListTab* SupporterListTab::createNode() {
    return engine::createAutoreleased<SupporterListTab>();
}

void SupporterListTab::dispTab(const std::vector<TabInfo>& infos, bool eventTabAvailable) {
    if (infos.size() != kTabCount) return;
    // Kept before the loop, which overwrites selectedTab; setTabSelected needs the old tab to
    // enable its button again.
    const AttributeSupportTab previous = selectedTab;
    for (int t = 0; t < kTabCount; ++t) {
        const TabInfo& info = infos[static_cast<std::size_t>(t)];
        setNodeVisible(member("node_effective_", t), info.isEffective);
        if (info.isEffective)
            if (auto* effect = getObjectAs<PartsBase>(member("ccb_effective_", t)))
                effect->runAnimationsForSequenceNamedTweenDuration("Default Timeline", 0);
        const float scale = info.isSelected ? kSelectedScale : kPlainScale;
        setNodeScale(member("img_icon_", t), scale, scale);
        if (t == ATTRIBUTE_SUPPORT_TAB_EVENT && (info.isEmpty || !eventTabAvailable))
            setEmptyTab(ATTRIBUTE_SUPPORT_TAB_EVENT);
        if (info.isSelected) {
            selectedTab = static_cast<AttributeSupportTab>(t);
            if (auto* button = getObjectAs<engine::ControlButton>(member("btn_tab_", t)))
                button->setEnabled(false);
        }
    }
    // When no info is marked selected, both arguments are the earlier tab, which is then drawn as
    // selected; on a new bar that is tab 0.
    setTabSelected(selectedTab, previous, true);
    setTabFrameBorder(selectedTab);
}

void SupporterListTab::setCallbackOnTabTouched(std::function<void()> callback, AttributeSupportTab tab) {
    if (tab < 0 || tab >= kTabCount) return;
    tabTouchedCallbacks[static_cast<std::size_t>(tab)] = std::move(callback);
}

// Touches only the two named tabs. With select true, new 2 and old 0, tab 2 is disabled at scale
// 1.1 and tab 0 is enabled at 0.9. If both are the same tab, it ends up selected.
void SupporterListTab::setTabSelected(AttributeSupportTab newTab, AttributeSupportTab oldTab, bool select) {
    for (int t = 0; t < kTabCount; ++t) {
        if (t != newTab && t != oldTab) continue;
        const bool enabled = select ? t != newTab : t == newTab;
        if (auto* button = getObjectAs<engine::ControlButton>(member("btn_tab_", t)))
            button->setEnabled(enabled);
        const float scale = enabled ? kPlainScale : kSelectedScale;
        setNodeScale(member("img_icon_", t), scale, scale);
    }
    selectedTab = newTab;
}

void SupporterListTab::setTabFrameBorder(AttributeSupportTab tab) {
    auto* button = getObjectAs<engine::ControlButton>(member("btn_tab_", tab));
    if (!button || !button->getParent()) return;
    engine::Node* parent = button->getParent();
    // The bars are placed by the parent's own x but sized by the button's world x. With parentX
    // 200, width 80, worldX 200 and a window 640 wide, they sit at 160 and 240 and are 200 and 440
    // wide.
    const float worldX = parent->convertToWorldSpace(button->getPosition()).x;
    const float parentX = parent->getPosition().x;
    const float width = button->getContentSize().width;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Node* left = getObject("img_barLeft")) {
        left->setPositionX(parentX - width * 0.5f);
        left->setContentSize(engine::Size(worldX, left->getContentSize().height));
    }
    if (engine::Node* right = getObject("img_barRight")) {
        right->setPositionX(parentX + width * 0.5f);
        right->setContentSize(engine::Size(win.width - worldX, right->getContentSize().height));
    }
    if (engine::Node* background = getObject("_tabBackground")) background->setContentSize(win);
}

void SupporterListTab::setEmptyTab(AttributeSupportTab tab) {
    auto* button = getObjectAs<engine::ControlButton>(member("btn_tab_", tab));
    if (!button) return;
    if (engine::Node* icon = getObject((member("img_icon_", tab)).c_str())) {
        icon->setScale(kPlainScale);
        icon->setColor(_color3BGray);
    }
    // The grey sprite is set for the disabled state, so it shows only while the button stays
    // disabled.
    button->setEnabled(false);
    if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(kEmptyTabSprite))
        button->setBackgroundSpriteForState(sprite, engine::Control::State::DISABLED);
    button->setColor(_color3BGray);
    if (engine::Node* caption = getObject((member("txt_tab_", tab)).c_str())) caption->setColor(_color3BGray);
}

void SupporterListTab::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !button->isEnabled()) return;
    // A release outside the button counts as a touch too.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    for (int t = 0; t < kTabCount; ++t) {
        if (button->getName() != member("btn_tab_", t)) continue;
        const auto tab = static_cast<AttributeSupportTab>(t);
        // A copy runs, with the bar held: the callback may set the tab's callback again or take
        // the bar down.
        const std::function<void()> callback = tabTouchedCallbacks[static_cast<std::size_t>(t)];
        // A tab without a callback cannot be selected by touch.
        if (!callback || tab == selectedTab) return;
        engine::RefPtr<SupporterListTab> keep(this);
        callback();
        // selectedTab is read after the callback, so if the callback changed the selection, that
        // tab is the one switched back.
        setTabSelected(tab, selectedTab, true);
        setTabFrameBorder(tab);
        return;
    }
}
