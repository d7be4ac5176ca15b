/*
 * Runs a modal popup through four states (closed, opening, open, closing) and lays out its body as
 * a column of items. An init method comes first, since it empties the item list and starts updates
 * and touch handling; then items are added, callbacks set and open() called. open() and close()
 * set the state and start an animation, whose end calls completeOpen() or completeClose(); these
 * check the state before finishing the step. Nodes and callbacks are held by manual retain and
 * release, while the item list holds plain pointers to items that their parent nodes keep alive.
 */
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

#include <algorithm>

#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kBodyMargin = 25.f;

} // namespace

namespace {
// Falls back to the window size when there is no GL view yet, so callers get a size either way.
engine::Size designSize() {
    auto* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
}

// The line is a parameter because __LINE__ has to expand at the failing check, not in here.
void assertLine(int line) {
    layoutmembers::reportAssertion("Classes/pelmora/parts/common/PelmoraPopupBase", line);
}
} // namespace

// --- popup ---

PelmoraPopupBase* PelmoraPopupBase::create() {
    return engine::createAutoreleased<PelmoraPopupBase>();
}

// Each pointer released here carries one retain, taken in store(), onAssignCCBMemberVariable() or
// setCallback(). The items get no release, because the list took no reference to them.
PelmoraPopupBase::~PelmoraPopupBase() {
    if (m_background) m_background->release();
    if (m_frame) m_frame->release();
    if (m_base) {
        // The base's animations end in calls on this popup; a base that outlives it must not run them.
        m_base->stopAllActions();
        m_base->release();
    }
    if (m_openDone) m_openDone->release();
    if (m_closeDone) m_closeDone->release();
}

bool PelmoraPopupBase::init() {
    return Node::init();
}

// Swaps a retained node. The new node is retained before the old one is released, so the old one's
// release cannot free the new one along with it. A null node just empties the field.
void PelmoraPopupBase::store(engine::Node*& field, engine::Node* node) {
    if (field == node) return;
    if (node) node->retain();
    if (field) field->release();
    field = node;
}

bool PelmoraPopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "background" || n == "base") {
        // A null node is reported but still stored, which empties the field, and the name still
        // counts as handled. The code below copes with a missing base or background.
        if (!node) assertLine(__LINE__);
        store(n == "base" ? m_base : m_background, node);
        return true;
    }
    if (n == "popupFrame") {
        // The cast gives null for a missing node as well as for one of another type, so both are
        // reported and both leave the popup without a frame.
        auto* frame = dynamic_cast<engine::Scale9Sprite*>(node);
        if (!frame) assertLine(__LINE__);
        if (frame != m_frame) {
            if (frame) frame->retain();
            if (m_frame) m_frame->release();
            m_frame = frame;
        }
        return true;
    }
    return false;
}

// Prepares a popup whose nodes came from its layout. The item list is emptied without taking old
// items off their nodes, so call this before adding content.
void PelmoraPopupBase::initPopup() {
    const engine::Size design = designSize();
    setVisible(false);
    m_state = kClosed;
    m_size = engine::Size::ZERO;
    m_items.clear();
    setPosition(engine::Vec2(design.width / 2, design.height / 2));
    if (m_background) {
        // The popup sits at the centre of the design area, so half that size back is the area's
        // corner. With a 640 x 960 design the popup is at (320, 480) and the background at (-320,
        // -480) inside it.
        m_background->setPosition(engine::Vec2(-design.width / 2, -design.height / 2));
        m_background->setContentSize(design);
    }
    scheduleUpdate();
    installTouchListener();
}

// Like initPopup(), but with a base given by the caller, and the background keeps its own size.
// Items are made on the base that is current when they are added, so the base has to be set before
// them.
void PelmoraPopupBase::initPopupWithBaseAndBg(engine::Node* base, engine::Sprite*) {
    const engine::Size design = designSize();
    store(m_base, base);
    setVisible(false);
    m_state = kClosed;
    m_size = engine::Size::ZERO;
    m_items.clear();
    setPosition(engine::Vec2(design.width / 2, design.height / 2));
    if (m_background) m_background->setPosition(engine::Vec2(-design.width / 2, -design.height / 2));
    scheduleUpdate();
    installTouchListener();
}

void PelmoraPopupBase::installTouchListener() {
    // A second init must not add a second listener, or one tap would be handled twice. The field
    // also stays set after takeTouchesWith(), so a later init does not bring the default listener
    // back.
    if (m_touchListener) return;
    auto* listener = touchforwarding::listen(this, true);
    m_touchListener = listener;
}

// Claiming the touch here is what makes its end arrive in onTouchEnded().
bool PelmoraPopupBase::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void PelmoraPopupBase::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (m_onTouchedOutOfFrame && isTouchedOutOfFrame(touch)) m_onTouchedOutOfFrame(touch, event);
}

// Compares in world coordinates, taking the frame's position as its centre. A 300 x 200 frame
// centred at (320, 480) covers x 170 to 470 and y 380 to 580, so a touch at (100, 480) is outside.
// With no frame or no touch the answer is false, and the callback for outside taps stays silent.
bool PelmoraPopupBase::isTouchedOutOfFrame(engine::Touch* touch) {
    if (!m_frame || !touch) return false;
    engine::Node* parent = m_frame->getParent();
    const engine::Vec2 centre =
        parent ? parent->convertToWorldSpace(m_frame->getPosition()) : m_frame->getPosition();
    const engine::Size size = m_frame->getContentSize();
    const engine::Rect rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return !rect.containsPoint(touch->getLocation());
}

void PelmoraPopupBase::initRemovedOnClose() {
    initPopup();
    // The close callback runs as an action on the popup itself, after completeClose() has hidden
    // it.
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
}

// Replaces both callbacks together; null means nothing to do at that point. The new ones are
// retained before the old ones are released, so passing an action that is already held does not
// free it. Each callback runs once and has to be set again for another opening.
void PelmoraPopupBase::setCallback(engine::CallFunc* openDone, engine::CallFunc* closeDone) {
    if (openDone) openDone->retain();
    if (closeDone) closeDone->retain();
    if (m_openDone) m_openDone->release();
    if (m_closeDone) m_closeDone->release();
    m_openDone = openDone;
    m_closeDone = closeDone;
}

// The items are laid out first, so content added since the last opening gets its place and the
// frame its height before anything is shown. The state must be kOpening before the animation
// starts, since completeOpen() ignores any other state.
void PelmoraPopupBase::open() {
    m_state = kOpening;
    formationUpdate();
    openAnimation();
    setVisible(true);
}

void PelmoraPopupBase::close() {
    // A repeated close would restart the animation, so it is ignored. Closing during the opening
    // is allowed.
    if (m_state == kClosed || m_state == kClosing) return;
    m_state = kClosing;
    // Items are disabled at once rather than at the end, so they are already off while the popup
    // animates out.
    for (PopupItemBase* i : m_items)
        i->setEnable(false);
    closeAnimation();
}

void PelmoraPopupBase::openAnimation() {
    // This stops actions on the popup node only. Actions on a separate base go on, and their
    // completion calls are filtered by the state checks in completeOpen() and completeClose().
    stopAllActions();
    engine::Node* base = getBase();
    // Makes a fresh action at each call, to be placed last in a sequence so that it runs when the
    // movement has ended.
    auto done = [this] { return engine::CallFunc::create([this] { completeOpen(); }); };
    switch (m_animationType) {
    case kDialogAnimationScale:
        base->setScale(0);
        base->runAction(engine::Sequence::create(
            engine::EaseOut::create(engine::ScaleTo::create(kAnimationTime, 1), 0.2f), done()));
        setFadeTo(0, 255, kAnimationTime);
        break;
    case kDialogAnimationFade:
        setScale(1);
        // The fades run on the base and the items, so the popup times the completion itself with a
        // delay of the same length.
        runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationTime), done()));
        setFadeTo(0, 255, kAnimationTime);
        break;
    case kDialogAnimationSlide:
        base->setScale(1);
        // Starts one design width to the right and slides back to the base's origin. A position
        // set earlier with setBasePosition() is therefore lost with this kind.
        base->setPosition(engine::Vec2(designSize().width, 0));
        base->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(kAnimationTime, engine::Vec2::ZERO), 0.2f),
            done()));
        break;
    case kDialogAnimationTimeline:
        base->setScale(1);
        setFadeTo(0, 255, kAnimationTime); // opening completes when "start" ends
        break;
    default:
        break;
    }
}

void PelmoraPopupBase::closeAnimation() {
    stopAllActions();
    engine::Node* base = getBase();
    auto done = [this] { return engine::CallFunc::create([this] { completeClose(); }); };
    switch (m_animationType) {
    case kDialogAnimationScale:
        base->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::ScaleTo::create(kAnimationTime, 0), 0.2f), done()));
        break;
    case kDialogAnimationFade:
        runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationTime), done()));
        setFadeTo(255, 0, kAnimationTime);
        break;
    case kDialogAnimationSlide:
        setScale(1);
        base->runAction(engine::Sequence::create(
            engine::EaseIn::create(
                engine::MoveTo::create(kAnimationTime, engine::Vec2(designSize().width, 0)), 0.2f),
            done()));
        break;
    default: // the timeline kind never completes its closing by itself
        break;
    }
}

// An opening or closing that was overtaken (closed while still opening, opened again while
// still closing) completes nothing. A popup being removed that took itself for open again would
// run its open callback, take a tap outside or the back key as a press of its button, and, as
// the open popup of its layer, make the layer refuse the next popup (an error popup lost).
void PelmoraPopupBase::completeOpen() {
    if (m_state != kOpening) return;
    m_state = kOpen;
    // Items are enabled only now, when the popup has arrived in full.
    for (PopupItemBase* i : m_items)
        i->setEnable(true);
    if (engine::CallFunc* action = m_openDone) {
        // The field is cleared before the action is handed over, so the callback runs once and one
        // set from inside it is not wiped. runAction() keeps its own reference, which lets the
        // popup drop its own.
        m_openDone = nullptr;
        runAction(action);
        action->release();
    }
}

void PelmoraPopupBase::completeClose() {
    if (m_state != kClosing) return;
    m_state = kClosed;
    // Hidden before the callback starts, because that callback may remove the popup from the
    // scene.
    setVisible(false);
    if (engine::CallFunc* action = m_closeDone) {
        m_closeDone = nullptr;
        runAction(action);
        action->release();
    }
}

void PelmoraPopupBase::completedAnimationSequenceNamed(const char* sequence) {
    // The end of "start" completes the opening whatever the animation kind is. If a timed
    // animation reports its end later, the state is already kOpen and the second call does
    // nothing.
    if (sequence && std::string(sequence) == "start") completeOpen();
}

void PelmoraPopupBase::update(float dt) {
    Node::update(dt);
    for (PopupItemBase* i : m_items)
        i->myUpdate(dt);
}

void PelmoraPopupBase::setFadeTo(unsigned char from, unsigned char to, float duration) {
    engine::Node* base = getBase();
    // The starting opacity is set outright because FadeTo begins from whatever the node has now.
    // Items are faded one by one beside the base.
    base->setOpacity(from);
    base->runAction(engine::FadeTo::create(duration, to));
    for (PopupItemBase* i : m_items)
        i->setFadeTo(from, to, duration);
}

void PelmoraPopupBase::runAnimationsForSequenceNamed(const char* sequence, float tween) {
    if (animationManager && sequence)
        animationManager->runAnimationsForSequenceNamedTweenDuration(sequence, tween);
}

// Turns the popup a quarter and swaps the background's sides to match: a 640 x 960 design gives a
// 960 x 640 background at (-480, -320). Call it after initPopup(), which sets the upright values
// again but leaves the rotation alone.
void PelmoraPopupBase::setLandscape() {
    const engine::Size design = designSize();
    setRotation(90);
    if (m_background) {
        m_background->setPosition(engine::Vec2(-design.height / 2, -design.width / 2));
        m_background->setContentSize(engine::Size(design.height, design.width));
    }
}

// Items stack in one column centred on x = 0, 25 below the frame's top edge and 25
// above its bottom edge, each under its own spacing.
void PelmoraPopupBase::formationUpdate() {
    // Without items the frame keeps the size its layout gave it.
    if (m_items.empty()) return;
    float h = kBodyMargin;
    // Adds up the height the column needs. The first item's own spacing is left out, since the
    // margin takes its place. Heights 20 and 40 with a spacing of 10 for the second give 25 + 20 +
    // 10 + 40 + 25 = 120.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        h += (i ? m_items[i]->getTopSpacing() : 0.f) + m_items[i]->getItemContentSize().height;
    h += kBodyMargin;
    if (m_frame) m_frame->setPreferredSize(engine::Size(kBodyWidth, h));
    // Walks down from the top edge, with y as the lower edge of what is already placed. In the
    // same example y starts at 60, the first item is centred at 25, y becomes 15, the second is
    // centred at -15 and ends at -35, which leaves 25 above the bottom edge at -60.
    float y = h / 2;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const float gap = i ? m_items[i]->getTopSpacing() : kBodyMargin;
        const float height = m_items[i]->getItemContentSize().height;
        m_items[i]->setPosition(engine::Vec2(0, y - gap - height / 2));
        y -= gap + height;
    }
}

void PelmoraPopupBase::addContent(PopupItemBase* item) {
    if (!item) return;
    // An item nobody holds yet would be freed with the autorelease pool and left dangling in
    // the list; the base keeps it. One already on a node stays where it was made.
    if (!item->getParent()) getBase()->addChild(item);
    m_items.push_back(item);
}

// Shared by the title, item and attention variants, which differ only in name. The line is made on
// the base, or on the popup itself if there is none, and appears in the column in the order of the
// calls.
PopupItemString* PelmoraPopupBase::addString(const std::string& text, const engine::Color3B& colour,
                                             const std::string& font, int size) {
    auto* item = PopupItemString::create();
    item->initWithNode(getBase(), font, size);
    item->setString(text);
    item->setFontColor(colour);
    item->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    m_items.push_back(item);
    return item;
}

PopupItemString* PelmoraPopupBase::addTitleString(std::string text, engine::Color3B colour, std::string font,
                                                  int size) {
    return addString(text, colour, font, size);
}

PopupItemString* PelmoraPopupBase::addItemString(std::string text, engine::Color3B colour, std::string font,
                                                 int size) {
    return addString(text, colour, font, size);
}

PopupItemString* PelmoraPopupBase::addAttentionString(std::string text, engine::Color3B colour,
                                                      std::string font, int size) {
    return addString(text, colour, font, size);
}

PopupItemImgGroup* PelmoraPopupBase::addSprites(std::vector<std::string> paths) {
    auto* item = PopupItemImgGroup::create();
    item->initWithNode(getBase());
    for (const std::string& p : paths)
        item->addIconImg(p);
    m_items.push_back(item);
    return item;
}

// Puts all the given buttons into one item, so they share one row of the column and one size. Call
// it again for a further row.
PopupItemButtonGroup*
PelmoraPopupBase::addItemButtonGroupSettings(std::vector<PopupCustomBtnSetting> settings, engine::Size size) {
    auto* item = PopupItemButtonGroup::create();
    item->initWithNode(getBase());
    for (const auto& s : settings)
        item->addButton(s.label, s.action, size, s.image);
    m_items.push_back(item);
    return item;
}

PopupItemButtonGroup* PelmoraPopupBase::addItemButtonGroupSettingsDefault(PopupCustomBtnSetting setting) {
    return addItemButtonGroupSettingsWidth(std::move(setting), kDefaultButtonWidth);
}

PopupItemButtonGroup*
PelmoraPopupBase::addItemButtonGroupSettingsDefault(std::vector<PopupCustomBtnSetting> settings) {
    // Any image the caller put in the settings is replaced by the default one.
    for (auto& s : settings)
        s.image = kDefaultButtonImage;
    return addItemButtonGroupSettings(std::move(settings), engine::Size(kDefaultButtonWidth, kButtonHeight));
}

PopupItemButtonGroup* PelmoraPopupBase::addItemButtonGroupSettingsWidth(PopupCustomBtnSetting setting,
                                                                        float width) {
    setting.image = kDefaultButtonImage;
    return addItemButtonGroupSettings({setting}, engine::Size(width, kButtonHeight));
}

// The index counts every kind of item, not just text: with a title, a message and a button row,
// the message is 1 and the row is 2. An index out of range is ignored.
void PelmoraPopupBase::setItemStringAt(int index, const std::string& text) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) return;
    m_items[static_cast<std::size_t>(index)]->setString(text.c_str());
}

// Rewires the first button row only, and returns there even if that row has fewer than two
// buttons. Unlike getFirstButtonGroup(), it does not pass over an empty row.
void PelmoraPopupBase::setButtonCallback(engine::CallFunc* first, engine::CallFunc* second) {
    for (PopupItemBase* i : m_items)
        if (auto* group = dynamic_cast<PopupItemButtonGroup*>(i)) {
            const auto& buttons = group->getButtonList();
            if (buttons.size() >= 1) buttons[0]->setCallback(first);
            if (buttons.size() >= 2) buttons[1]->setCallback(second);
            return;
        }
}

PopupItemButtonGroup* PelmoraPopupBase::getFirstButtonGroup() const {
    for (PopupItemBase* i : m_items)
        if (auto* group = dynamic_cast<PopupItemButtonGroup*>(i))
            if (!group->getButtonList().empty()) return group;
    return nullptr;
}

// Replaces the popup's listeners with one that calls the given handler. Touches then no longer
// reach onTouchEnded(), so the callback for taps outside the frame is not called from there any
// more.
void PelmoraPopupBase::takeTouchesWith(std::function<bool(engine::Touch*, engine::Event*)> onTouchBegan) {
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    dispatcher->removeEventListenersForTarget(this);
    // The popup stays modal: its new listener still claims and swallows every touch. Let through,
    // a tap on the window's body pressed the list cell behind it, and a tap outside that closed
    // the window also pressed what lay below, which opened it again at once.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [decide = std::move(onTouchBegan)](engine::Touch* touch, engine::Event* event) {
        // The handler's own answer is dropped; the touch is claimed whatever it returns.
        if (decide) decide(touch, event);
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

// Presses the first button without looking at the popup's state, unlike pressButton().
void PelmoraPopupBase::execSingleButtonPressed() {
    if (PopupItemButtonGroup* group = getFirstButtonGroup())
        group->getButtonList().front()->execPressedButton();
}

void PelmoraPopupBase::pressButton(std::size_t index) {
    // kOpening is refused too, so a press counts only after completeOpen() has enabled the items.
    if (m_state != kOpen) return;
    PopupItemButtonGroup* group = getFirstButtonGroup();
    if (!group || index >= group->getButtonList().size()) return;
    PopupButton* button = group->getButtonList()[index];
    engine::ControlButton* control = button->getButtonObj();
    // A disabled control refuses the press, as it would a real touch. A button without a control
    // is still pressed, with null passed on.
    if (control && !control->isEnabled()) return;
    button->pressedButton(control, 32);
}

void PelmoraPopupBase::setItemButtonEnabled(bool enabled) {
    for (PopupItemBase* i : m_items)
        if (auto* group = dynamic_cast<PopupItemButtonGroup*>(i)) group->setTouchEnabled(enabled);
}

void PelmoraPopupBase::off() {
    for (PopupItemBase* i : m_items)
        i->off();
}

void PelmoraPopupBase::setBasePosition(const engine::Vec2& position) {
    // Uses the field rather than getBase(), so a popup without a base is not moved itself.
    if (m_base) m_base->setPosition(position);
}

engine::Vec2 PelmoraPopupBase::getBasePosition() const {
    return m_base ? m_base->getPosition() : engine::Vec2::ZERO;
}

unsigned char PelmoraPopupBase::getDialogOpacity() const {
    return getBase()->getOpacity();
}

// Collects text lines in the order they were added, which is also their order from top to bottom.
// Images and button rows are passed over.
std::vector<std::string> PelmoraPopupBase::getTexts() const {
    std::vector<std::string> texts;
    for (PopupItemBase* i : m_items)
        if (auto* s = dynamic_cast<PopupItemString*>(i)) texts.push_back(s->getString());
    return texts;
}

std::vector<std::string> PelmoraPopupBase::getButtonLabels() const {
    std::vector<std::string> labels;
    for (PopupItemBase* i : m_items)
        if (auto* g = dynamic_cast<PopupItemButtonGroup*>(i))
            for (PopupButton* b : g->getButtonList())
                labels.push_back(b->getString());
    return labels;
}

void PelmoraPopupBase::dumpProperties(engine::DumpWriter& out) const {
    Node::dumpProperties(out);
    out.add("state", m_state);
}

// The loader is autoreleased, so whoever wants to keep it has to retain it.
PelmoraPopupBaseLoader* PelmoraPopupBaseLoader::loader() {
    auto* l = new PelmoraPopupBaseLoader();
    l->autorelease();
    return l;
}

engine::Node* PelmoraPopupBaseLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return PelmoraPopupBase::create();
}
