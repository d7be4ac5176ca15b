/*
 * Drives a caption strip from layout loading through its two timelines. The layout reader binds
 * the nodes and the button handler by name, and onEnter takes the animation manager from the
 * node's user object and registers the caption as its delegate. show and hide start the timelines,
 * whose ends come back through completedAnimationSequenceNamed and go on to the caption's own
 * delegate. Setters check their node first, so a layout without a given member turns them into
 * no-ops.
 */
#include "Classes/pelmora/parts/common/Caption.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr float kTitleFitWidth = 154.f;

} // namespace

namespace {

// Keeps the member when it is of the expected kind; any other node is logged as the
// layout's fault and leaves the field empty. The binding counts as handled either way.
template <class T> void bindMember(T*& field, engine::Node* node, int line) {
    // A null node and a node of the wrong type both give null here, so after the report a node
    // bound earlier is released as well.
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion("Classes/pelmora/parts/common/Caption", line);
    if (typed == field) return;
    // Retaining comes before releasing, in case the old node was all that kept the new one alive.
    if (typed) typed->retain();
    if (field) field->release();
    field = typed;
}

template <class T> void releaseMember(T*& field) {
    if (field) field->release();
    field = nullptr;
}

} // namespace

Caption* Caption::create() {
    return engine::createAutoreleased<Caption>();
}

Caption::~Caption() {
    // The registration is cleared only while it still points at this caption, so another object
    // that has taken over as delegate keeps its place.
    if (m_animationManager && m_animationManager->getDelegate() == this)
        m_animationManager->setDelegate(nullptr);
    releaseMember(m_backButton);
    releaseMember(m_backButtonTxt);
    releaseMember(m_captionName);
    releaseMember(m_captionSubName);
    releaseMember(m_captionTitleImg);
}

void Caption::onEnter() {
    CoreLayer::onEnter();
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        m_animationManager->setDelegate(this);
    }
}

void Caption::onEnterTransitionDidFinish() {
    CoreLayer::onEnterTransitionDidFinish();
}

void Caption::onExit() {
    CoreLayer::onExit();
    // Off stage the caption gets no timeline reports; the next onEnter registers it again. The
    // manager pointer is kept, so runTimeline can still use it.
    if (m_animationManager && m_animationManager->getDelegate() == this)
        m_animationManager->setDelegate(nullptr);
}

void Caption::onExitTransitionDidStart() {
    CoreLayer::onExitTransitionDidStart();
}

bool Caption::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return touch && getBoundingBox().containsPoint(touch->getLocation());
}

void Caption::onTouchMoved(engine::Touch*, engine::Event*) {}
void Caption::onTouchEnded(engine::Touch*, engine::Event*) {}

void Caption::completedAnimationSequenceNamed(const char* name) {
    // Without a delegate there is nobody to tell, and the name must be checked before strcmp reads
    // it. Timelines other than the two below pass silently.
    if (!m_delegate || !name) return;
    if (std::strcmp(name, "start") == 0)
        m_delegate->notifyCaptionStartComplete(this);
    else if (std::strcmp(name, "end") == 0)
        m_delegate->notifyCaptionEndComplete(this);
}

engine::SEL_MenuHandler Caption::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CallFuncN Caption::onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler Caption::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<Caption> kButtons[] = {
        {"pressedBack:", &Caption::pressedBack},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool Caption::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The null check has to come before the string is built, because std::string cannot be
    // constructed from a null pointer.
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "backButton") {
        bindMember(m_backButton, node, __LINE__);
        return true;
    }
    if (member == "captionName") {
        bindMember(m_captionName, node, __LINE__);
        return true;
    }
    if (member == "captionSubName") {
        bindMember(m_captionSubName, node, __LINE__);
        return true;
    }
    if (member == "backButtonTxt") {
        bindMember(m_backButtonTxt, node, __LINE__);
        return true;
    }
    if (member == "captionTitleImg") {
        bindMember(m_captionTitleImg, node, __LINE__);
        return true;
    }
    return false;
}

void Caption::pressedBack(engine::Ref*, unsigned int event) {
    // Only a release inside the button counts as a press; other control events are dropped here,
    // as is a press without a delegate.
    if (event == static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) && m_delegate)
        m_delegate->pressedBack(this);
}

void Caption::setCaptionName(const std::string& name) {
    if (!m_captionName) return;
    // The text is set before measuring, so the width belongs to the new title. Content size does
    // not include the node's scale, so a title shrunk earlier does not distort the test. A width
    // of exactly 154 keeps full size, while 180 is drawn about 141 wide and 196 about 154.
    m_captionName->setString(name);
    // A long title is drawn smaller so that it stays inside the strip.
    if (m_captionName->getContentSize().width > kTitleFitWidth) {
        m_captionName->setPositionY(-9);
        m_captionName->setScale(0.78571427f);
    } else {
        // Both values are restored here because an earlier long title may have changed them.
        m_captionName->setPositionY(-7);
        m_captionName->setScale(1.0f);
    }
}

// Unlike setCaptionName, this does not measure the text: position and scale stay as the last call
// left them.
void Caption::setCustomCaptionName(const std::string& name, const std::string& subName) {
    if (m_captionName) m_captionName->setString(name);
    if (m_captionSubName) m_captionSubName->setString(subName);
}

void Caption::setBackVisible(bool visible) {
    if (m_backButton) m_backButton->setVisible(visible);
    if (m_backButtonTxt) m_backButtonTxt->setVisible(visible);
}

void Caption::setCaptionTileImgVisible(bool visible) {
    if (m_captionTitleImg) m_captionTitleImg->setVisible(visible);
}

void Caption::setButtonEnable(bool enable) {
    if (m_backButton) m_backButton->setEnabled(enable);
}

bool Caption::getButtonEnable() const {
    return m_backButton && m_backButton->isEnabled();
}

void Caption::runTimeline(const char* name) {
    engine::LayoutAnimationManager* manager = m_animationManager;
    // Before the first onEnter the member is still null, so the user object is asked directly;
    // this lets show and hide start a timeline on a caption that has not entered yet.
    if (!manager) manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (!manager) return;
    const char* running = manager->getRunningSequenceName();
    // Asking for the timeline that is already running changes nothing, so repeated show calls do
    // not restart the slide.
    if (running && std::strcmp(running, name) == 0) return;
    manager->runAnimationsForSequenceNamed(name);
}

void Caption::show() {
    // The flag changes at once, not when the timeline ends, and also when no manager is found to
    // play it.
    m_hidden = false;
    runTimeline("start");
}

void Caption::hide() {
    m_hidden = true;
    runTimeline("end");
}

engine::Vec2 Caption::getBackBtnPosition() const {
    if (!m_backButton) return engine::Vec2::ZERO;
    engine::Node* parent = m_backButton->getParent();
    // A node's position is relative to its parent, so the parent converts it to world coordinates.
    // A button without a parent gives its raw position, and a missing button gives ZERO.
    return parent ? parent->convertToWorldSpace(m_backButton->getPosition()) : m_backButton->getPosition();
}

engine::Size Caption::getBackBtnSize() const {
    return m_backButton ? m_backButton->getContentSize() : engine::Size::ZERO;
}

CaptionLoader* CaptionLoader::loader() {
    auto* l = new CaptionLoader();
    // The reference from new goes to the autorelease pool, so a caller that keeps the loader must
    // retain it.
    l->autorelease();
    return l;
}

engine::Node* CaptionLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return Caption::create();
}
