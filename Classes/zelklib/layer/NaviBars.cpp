/*
 * Builds a strip of status images and a row of menu buttons from data files, and slides each on
 * and off the screen. Creation loads a config object, and buildViews turns its entries into child
 * sprites or menu items. Showing and hiding follow one pattern: the shown flag flips first, an
 * optional delay and move run as an action sequence, and a completed step settles visibility. A
 * button press travels back through its tag to its config entry, whose command id goes to the
 * application manager.
 */
#include "Classes/zelklib/layer/NaviBars.h"

#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/network/ConfigWidget.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {
engine::Size visibleSize() {
    return engine::Director::getInstance()->getVisibleSize();
}

// Creates in two steps. If init fails, the object is deleted directly because it has not entered
// the autorelease pool yet. On success it is autoreleased, so the caller must retain it or add it
// to a parent to keep it.
template <class T> T* make(const std::string& fileName) {
    auto* bar = new T();
    if (!bar->initWithNaviData(fileName)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}
} // namespace

// --- status bar ---

StatusBar* StatusBar::createWithNaviData(const std::string& fileName) {
    return make<StatusBar>(fileName);
}

StatusBar::~StatusBar() {
    if (m_viewLayout) m_viewLayout->release();
}

// An empty file name is not a failure: the bar is created without a layout, and buildViews then
// adds nothing.
bool StatusBar::initWithNaviData(const std::string& fileName) {
    if (!CoreCCBLayer::init()) return false;
    if (!fileName.empty()) {
        m_viewLayout = new ConfigViewLayout();
        m_viewLayout->init();
        m_viewLayout->loadFrom(fileName);
    }
    buildViews();
    return true;
}

// Puts the bar's top edge on the top of the visible area: a height of 960 and a bar height of 146
// give y 814. It reads m_barSize, so the size must be settled before the call.
void StatusBar::placeHome() {
    m_homePosition = engine::Vec2(0, visibleSize().height - m_barSize.height);
}

void StatusBar::buildViews() {
    if (!m_viewLayout) return;
    const auto& items = m_viewLayout->getItems();
    if (!items.empty()) {
        m_barSize = engine::Size(items.front()->w, items.front()->h);
        m_homePosition = engine::Vec2(items.front()->x, items.front()->y);
    }
    // The full-width default applies when both sides are zero; a size with one zero side is kept
    // as it is.
    if (m_barSize.width == 0 && m_barSize.height == 0) m_barSize = engine::Size(visibleSize().width, 146);
    placeHome();
    setPosition(m_homePosition);
    // The first item gives the bar its size and is also drawn like the rest. An item without a
    // sprite is skipped.
    for (const auto& item : items) {
        engine::Sprite* image = ImageManager::createSprite(item->img);
        if (!image) continue;
        image->setAnchorPoint(engine::Vec2(0, 0));
        image->setPosition(engine::Vec2(item->x, item->y));
        addChild(image);
    }
}

void StatusBar::showStatus(float delay, float duration) {
    if (m_shown) return;
    placeHome();
    // The flag flips before the slide ends, so a second show during the delay or the move does
    // nothing.
    m_shown = true;
    if (delay != 0 || duration != 0) {
        // Starts one bar height above home, just past the top edge (814 + 146 = 960), so the bar
        // can be made visible before the delay runs out.
        setPosition(m_homePosition + engine::Vec2(0, m_barSize.height));
        setVisible(true);
        runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::MoveTo::create(duration, m_homePosition),
                                           engine::CallFunc::create([this] { completedShowStatus(); })));
    } else {
        setPosition(m_homePosition);
        completedShowStatus();
    }
}

void StatusBar::hideStatus(float delay, float duration) {
    if (!m_shown) return;
    placeHome();
    m_shown = false;
    if (delay != 0 || duration != 0) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::MoveTo::create(duration, m_homePosition + engine::Vec2(0, m_barSize.height)),
            engine::CallFunc::create([this] { completedHideStatus(); })));
    } else {
        setPosition(m_homePosition);
        completedHideStatus();
    }
}

void StatusBar::toggleStatus() {
    if (m_shown)
        hideStatus(0.2f, 0.2f);
    else
        showStatus(0.2f, 0.2f);
}

void StatusBar::completedShowStatus() {
    setVisible(true);
    m_shown = true;
}

void StatusBar::completedHideStatus() {
    setVisible(false);
    setPosition(m_homePosition);
    m_shown = false;
}

// --- main menu ---

GlobalMainMenu* GlobalMainMenu::createWithNaviData(const std::string& fileName) {
    return make<GlobalMainMenu>(fileName);
}

GlobalMainMenu::~GlobalMainMenu() {
    if (m_menuConfig) m_menuConfig->release();
}

bool GlobalMainMenu::initWithNaviData(const std::string& fileName) {
    if (!CoreCCBLayer::init()) return false;
    if (!fileName.empty()) {
        m_menuConfig = new ConfigGlobalMenu();
        m_menuConfig->init();
        m_menuConfig->loadFrom(fileName);
    }
    buildViews();
    return true;
}

void GlobalMainMenu::buildViews() {
    if (!m_menuConfig || m_menuConfig->getEntries().empty()) return;
    const engine::Size visible = visibleSize();
    if (!m_menuConfig->getBackground().empty()) {
        if (engine::Sprite* background = ImageManager::createSprite(m_menuConfig->getBackground())) {
            background->setAnchorPoint(engine::Vec2(0.5f, 0));
            background->setPosition(engine::Vec2(visible.width / 2, 0));
            addChild(background);
        }
    }
    std::vector<engine::MenuItem*> items;
    int index = 0;
    for (const auto& entry : m_menuConfig->getEntries()) {
        // Null entries are counted too, so that tag - 1 stays the index into the entries: with a
        // null second entry, the third button has tag 3 and finds entries[2].
        ++index;
        if (!entry) continue;
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            entry->img, entry->hImg, [this](engine::Ref* sender) { menuCallback(sender); });
        if (!item) continue;
        item->setTag(index);
        item->setAnchorPoint(engine::Vec2(0.5f, 0));
        item->setPosition(engine::Vec2(0, 0));
        items.push_back(item);
    }
    m_menu = engine::Menu::createWithArray(items);
    m_menu->setPosition(engine::Vec2(visible.width / 2, 0));
    m_menu->alignItemsHorizontallyWithPadding(0);
    setAnchorPoint(engine::Vec2(0.5f, 0));
    setPosition(engine::Vec2(0, 0));
    // Starts hidden, in step with m_shown being false, until showMenu is called.
    setVisible(false);
    addChild(m_menu, 1);
}

void GlobalMainMenu::menuCallback(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !m_menuConfig) return;
    const int tag = node->getTag();
    const auto& entries = m_menuConfig->getEntries();
    // Tags start at 1, so 0 and values past the last entry are turned away before indexing.
    if (tag < 1 || tag > static_cast<int>(entries.size())) return;
    const auto& entry = entries[static_cast<std::size_t>(tag - 1)];
    if (!entry) return;
    ApplicationManager::getInstance()->executeCommand(entry->cmdID, nullptr);
}

void GlobalMainMenu::showMenu(float delay, float duration) {
    if (m_shown) return;
    // Home is wherever the node stands now, so the menu can be moved while hidden and will slide
    // in to its new place.
    m_homePosition = getPosition();
    m_shown = true;
    if (delay != 0 || duration != 0) {
        setPosition(m_homePosition - engine::Vec2(0, m_slideDistance));
        setVisible(true);
        runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::MoveTo::create(duration, m_homePosition),
                                           engine::CallFunc::create([this] { completedShowMenu(); })));
    } else {
        setPosition(m_homePosition);
        completedShowMenu();
    }
}

void GlobalMainMenu::hideMenu(float delay, float duration) {
    if (!m_shown) return;
    m_shown = false;
    if (delay != 0 || duration != 0) {
        m_homePosition = getPosition();
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::MoveTo::create(duration, m_homePosition - engine::Vec2(0, m_slideDistance)),
            engine::CallFunc::create([this] { completedHideMenu(); })));
    } else {
        setPosition(m_homePosition);
        completedHideMenu();
    }
}

void GlobalMainMenu::toggleMenu() {
    if (m_shown)
        hideMenu(0.2f, 0.2f);
    else
        showMenu(0.2f, 0.2f);
}

void GlobalMainMenu::completedShowMenu() {
    setVisible(true);
    m_shown = true;
}

void GlobalMainMenu::completedHideMenu() {
    setVisible(false);
    // Brings the node back from the slid-out position. Without this the next showMenu would take
    // that position, 120 lower, as home.
    setPosition(m_homePosition);
    m_shown = false;
}
