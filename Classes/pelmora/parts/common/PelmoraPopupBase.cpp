#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace {
bool g_keepButtonActions = false;
}

void PopupButton::set_DoNowDeleteCallBack(bool keep) {
    g_keepButtonActions = keep;
}
bool PopupButton::get_DoNowDeleteCallBack() {
    return g_keepButtonActions;
}

// --- items ---

PopupItemString* PopupItemString::create(const std::string& text, const engine::Color3B& colour,
                                         const std::string& font, int size) {
    auto* item = engine::createAutoreleased<PopupItemString>();
    if (!item) return nullptr;
    item->m_colour = colour;
    item->m_size = size;
    item->m_label = engine::Label::createWithSystemFont(text, font, static_cast<float>(size));
    if (item->m_label) {
        item->m_label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        item->m_label->setColor(colour);
        item->addChild(item->m_label);
        item->setContentSize(item->m_label->getContentSize());
    }
    return item;
}

void PopupItemString::setHorizontalAlignment(engine::TextHAlignment alignment) {
    if (m_label) m_label->setHorizontalAlignment(alignment);
}

void PopupItemString::setDimensions(const engine::Size& size) {
    if (m_label) m_label->setDimensions(size.width, size.height);
}

const std::string& PopupItemString::getString() const {
    static const std::string empty;
    return m_label ? m_label->getString() : empty;
}

PopupItemSprites* PopupItemSprites::create(const std::vector<std::string>& paths) {
    auto* item = engine::createAutoreleased<PopupItemSprites>();
    if (!item) return nullptr;
    item->m_paths = paths;
    for (const std::string& p : paths)
        if (engine::Sprite* s = engine::Sprite::create(p)) item->addChild(s);
    return item;
}

PopupItemButtonGroup* PopupItemButtonGroup::create(const std::vector<PopupCustomBtnSetting>& settings,
                                                   const engine::Size& size) {
    auto* item = engine::createAutoreleased<PopupItemButtonGroup>();
    if (!item) return nullptr;
    for (const auto& s : settings) {
        if (s.action) s.action->retain();
        item->m_buttons.push_back({s.label, s.image, size, s.action});
    }
    item->setContentSize(engine::Size(size.width * static_cast<float>(settings.size()), size.height));
    return item;
}

PopupItemButtonGroup::~PopupItemButtonGroup() {
    for (auto& b : m_buttons)
        if (b.action) b.action->release();
}

void PopupItemButtonGroup::press(std::size_t index) {
    if (index >= m_buttons.size()) return;
    engine::CallFunc* action = m_buttons[index].action;
    if (!action || action == m_running) return;
    const bool keep = g_keepButtonActions;
    if (!keep) m_buttons[index].action = nullptr;
    retain();
    engine::CallFunc* outer = m_running;
    m_running = action;
    action->execute();
    m_running = outer;
    if (!keep) action->release();
    release();
}

void PopupItemButtonGroup::dumpProperties(engine::DumpWriter& out) const {
    PopupItem::dumpProperties(out);
    for (const auto& b : m_buttons)
        out.add("button", b.label);
}

// --- popup ---

PelmoraPopupBase* PelmoraPopupBase::create() {
    return engine::createAutoreleased<PelmoraPopupBase>();
}

PelmoraPopupBase::~PelmoraPopupBase() {
    if (m_openDone) m_openDone->release();
    if (m_closeDone) m_closeDone->release();
}

bool PelmoraPopupBase::init() {
    return Node::init();
}

void PelmoraPopupBase::initPopup() {
    setVisible(false);
    setContentSize(engine::Director::getInstance()->getWinSize());
    m_state = kClosed;
}

void PelmoraPopupBase::setCallback(engine::CallFunc* openDone, engine::CallFunc* closeDone) {
    if (openDone) openDone->retain();
    if (closeDone) closeDone->retain();
    if (m_openDone) m_openDone->release();
    if (m_closeDone) m_closeDone->release();
    m_openDone = openDone;
    m_closeDone = closeDone;
}

void PelmoraPopupBase::open() {
    m_state = kOpening;
    layoutItems();
    setVisible(true);
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationTime),
                                       engine::CallFunc::create([this] { finishOpening(); })));
}

void PelmoraPopupBase::finishOpening() {
    m_state = kOpen;
    for (PopupItem* i : getItems())
        i->setItemEnabled(true);
    if (m_openDone) m_openDone->execute();
}

void PelmoraPopupBase::close() {
    if (m_state == kClosed || m_state == kClosing) return;
    m_state = kClosing;
    for (PopupItem* i : getItems())
        i->setItemEnabled(false);
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationTime),
                                       engine::CallFunc::create([this] { finishClosing(); })));
}

void PelmoraPopupBase::finishClosing() {
    m_state = kClosed;
    setVisible(false);
    // The close action usually removes this popup: keep it alive until the call returns.
    retain();
    if (m_closeDone) m_closeDone->execute();
    release();
}

void PelmoraPopupBase::addItem(PopupItem* item) {
    if (item) addChild(item);
}

void PelmoraPopupBase::layoutItems() {
    // Centred column from the top of the window down.
    const engine::Size win = getContentSize();
    float y = win.height * 0.75f;
    for (PopupItem* i : getItems()) {
        y -= i->getTopSpacing();
        i->setPosition(engine::Vec2(win.width / 2, y));
        y -= i->getContentSize().height;
    }
}

PopupItemString* PelmoraPopupBase::addTitleString(std::string text, engine::Color3B colour, std::string font,
                                                  int size) {
    PopupItemString* item = PopupItemString::create(text, colour, font, size);
    addItem(item);
    return item;
}

PopupItemString* PelmoraPopupBase::addItemString(std::string text, engine::Color3B colour, std::string font,
                                                 int size) {
    return addTitleString(std::move(text), colour, std::move(font), size);
}

PopupItemString* PelmoraPopupBase::addAttentionString(std::string text, engine::Color3B colour,
                                                      std::string font, int size) {
    return addTitleString(std::move(text), colour, std::move(font), size);
}

PopupItemSprites* PelmoraPopupBase::addSprites(std::vector<std::string> paths) {
    PopupItemSprites* item = PopupItemSprites::create(paths);
    addItem(item);
    return item;
}

PopupItemButtonGroup*
PelmoraPopupBase::addItemButtonGroupSettings(std::vector<PopupCustomBtnSetting> settings, engine::Size size) {
    PopupItemButtonGroup* item = PopupItemButtonGroup::create(settings, size);
    addItem(item);
    return item;
}

PopupItemButtonGroup* PelmoraPopupBase::addItemButtonGroupSettingsDefault(PopupCustomBtnSetting setting) {
    return addItemButtonGroupSettingsWidth(std::move(setting), kDefaultButtonWidth);
}

PopupItemButtonGroup* PelmoraPopupBase::addItemButtonGroupSettingsWidth(PopupCustomBtnSetting setting,
                                                                        float width) {
    setting.image = kDefaultButtonImage;
    return addItemButtonGroupSettings({setting}, engine::Size(width, kButtonHeight));
}

PopupItemButtonGroup* PelmoraPopupBase::getFirstButtonGroup() const {
    for (engine::Node* child : getChildren())
        if (auto* group = dynamic_cast<PopupItemButtonGroup*>(child))
            if (!group->getButtons().empty()) return group;
    return nullptr;
}

void PelmoraPopupBase::execSingleButtonPressed() {
    if (PopupItemButtonGroup* group = getFirstButtonGroup()) group->press(0);
}

void PelmoraPopupBase::pressButton(std::size_t index) {
    if (m_state != kOpen) return;
    if (PopupItemButtonGroup* group = getFirstButtonGroup()) group->press(index);
}

std::vector<PopupItem*> PelmoraPopupBase::getItems() const {
    std::vector<PopupItem*> items;
    for (engine::Node* child : getChildren())
        if (auto* item = dynamic_cast<PopupItem*>(child)) items.push_back(item);
    return items;
}

std::vector<std::string> PelmoraPopupBase::getTexts() const {
    std::vector<std::string> texts;
    for (PopupItem* i : getItems())
        if (auto* s = dynamic_cast<PopupItemString*>(i)) texts.push_back(s->getString());
    return texts;
}

std::vector<std::string> PelmoraPopupBase::getButtonLabels() const {
    std::vector<std::string> labels;
    for (PopupItem* i : getItems())
        if (auto* g = dynamic_cast<PopupItemButtonGroup*>(i))
            for (const auto& b : g->getButtons())
                labels.push_back(b.label);
    return labels;
}

void PelmoraPopupBase::dumpProperties(engine::DumpWriter& out) const {
    Node::dumpProperties(out);
    out.add("state", m_state);
}

PelmoraPopupBaseLoader* PelmoraPopupBaseLoader::loader() {
    auto* l = new PelmoraPopupBaseLoader();
    l->autorelease();
    return l;
}

engine::Node* PelmoraPopupBaseLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return PelmoraPopupBase::create();
}
