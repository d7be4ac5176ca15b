/*
 * Builds popup buttons, from the layout file or by hand, and runs their action on a press. The
 * layout reader creates the node through the loader, then offers it the engine button and the
 * caption by name and asks for the press handler; the hand-built path wires the same pieces
 * directly. A press prefers the one-shot action and falls back to the kept one. Presses are
 * ignored until setEnable(true).
 */
#include "Classes/pelmora/parts/common/PopupButton.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"

namespace {
// One flag for all buttons: switching it changes what the next press does on buttons that already
// exist. Of the two ways to run an action only pressedButton consults it; execPressedButton drops
// its action either way.
bool g_keepCallbacks = false;

// The lines are the ones the engine's assertion names for this class's binder.
constexpr layoutmembers::Member kMembers[] = {
    {"button", &layoutmembers::isKind<engine::ControlButton>, 58},
    {"caption", &layoutmembers::isKind<engine::Label>, 59},
};
constexpr layoutmembers::Contract kContract("Classes/pelmora/parts/common/PopupButton", kMembers, false);

constexpr engine::Control::State kStates[] = {
    engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED, engine::Control::State::DISABLED,
    engine::Control::State::SELECTED};

// Swaps a retained pointer. Rebinding the same node leaves its count unchanged, and a new node is
// retained before the old one is released.
template <class T> void keep(T*& field, T* node) {
    if (field == node) return;
    if (node) node->retain();
    if (field) field->release();
    field = node;
}
} // namespace

PopupButton* PopupButton::create() {
    return engine::createAutoreleased<PopupButton>();
}

void PopupButton::set_DoNowDeleteCallBack(bool keep) {
    g_keepCallbacks = keep;
}
bool PopupButton::get_DoNowDeleteCallBack() {
    return g_keepCallbacks;
}

engine::Node* PopupButton::readObjFile() {
    auto* library = engine::NodeLoaderLibrary::getInstance();
    // The class must be known to the reader even before the layout class table is in.
    if (!library->hasNodeLoader("PopupButton"))
        library->registerNodeLoader("PopupButton", PopupButtonLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    return root;
}

PopupButton* PopupButton::createWithoutLayout() {
    PopupButton* out = create();
    auto* button = engine::ControlButton::create(engine::Scale9Sprite::create());
    auto* caption = engine::Label::createWithSystemFont("", "", 14);
    // The early return leaks nothing, since all three objects are autoreleased.
    if (!button || !caption) return nullptr;
    button->addTargetWithActionForControlEvents(out, cccontrol_selector(PopupButton::pressedButton),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    out->addChild(button);
    out->addChild(caption, 1);
    keep(out->m_button, button);
    keep(out->m_caption, caption);
    return out;
}

PopupButton::~PopupButton() {
    if (m_button) m_button->release();
    if (m_caption) m_caption->release();
    if (m_callback) m_callback->release();
    if (m_keptCallback) m_keptCallback->release();
}

engine::SEL_CCControlHandler PopupButton::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const char* name) {
    static constexpr handlertable::Button<PopupButton> kButtons[] = {
        {"pressedButton:", &PopupButton::pressedButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool PopupButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const layoutmembers::Member* member = kContract.find(name);
    if (!member) return false;
    // The bit is the member's index in kMembers: button sets 1, caption sets 2, so 3 means both
    // were offered. It is set even for a rejected node, which keeps reportMissingMembers from
    // reporting it again.
    m_offeredMembers |= 1u << (member - kMembers);
    const bool accepted = kContract.accepts(*member, node);
    if (!accepted) kContract.report(*member);
    // Relies on the button being first in kMembers. A rejected node clears the field, so the casts
    // run only on a node of the checked kind.
    if (member == &kMembers[0])
        keep(m_button, accepted ? static_cast<engine::ControlButton*>(node) : nullptr);
    else
        keep(m_caption, accepted ? static_cast<engine::Label*>(node) : nullptr);
    return true;
}

void PopupButton::reportMissingMembers() const {
    // A member offered as none or of another kind was reported when it was bound.
    kContract.reportMissing([this](const char* name) {
        const layoutmembers::Member* member = kContract.find(name);
        return member && (m_offeredMembers & (1u << (member - kMembers))) != 0;
    });
}
[[maybe_unused]] const bool kPopupButtonCheckRegistered = layoutmembers::registerOwnCheck<PopupButton>();

void PopupButton::setButtonImage(std::string path) {
    if (!m_button) return;
    // Each state gets its own sprite, since a node can have only one parent; a path that gives no
    // sprite leaves that state's background as it was.
    for (auto state : kStates)
        if (auto* sprite = engine::Scale9Sprite::create(path))
            m_button->setBackgroundSpriteForState(sprite, state);
}

void PopupButton::setString(std::string text) {
    if (m_caption) m_caption->setString(text);
}

const std::string& PopupButton::getString() const {
    static const std::string empty;
    return m_caption ? m_caption->getString() : empty;
}

void PopupButton::setStringColor(const engine::Color3B& colour) {
    if (!m_button) return;
    for (auto state : kStates)
        m_button->setTitleColorForState(colour, state);
}

void PopupButton::setDisenable(bool off) {
    if (!m_button) return;
    m_button->setColor(off ? engine::Color3B(200, 200, 200) : engine::Color3B(255, 255, 255));
    // This switches the engine button; m_enabled is a separate switch, and a touch needs both on
    // to run an action.
    m_button->setEnabled(!off);
}

void PopupButton::setDisenableColorReverse(bool off) {
    if (!m_button) return;
    m_button->setEnabled(!off);
    m_button->setColor(off ? engine::Color3B(255, 255, 0) : engine::Color3B(255, 255, 255));
}

void PopupButton::setFadeTo(unsigned char from, unsigned char to, float duration) {
    if (!m_button) return;
    m_button->setOpacity(from);
    m_button->runAction(engine::FadeTo::create(duration, to));
}

void PopupButton::hold(engine::CallFunc*& field, engine::CallFunc* action) {
    // Retain comes first so that passing the action already held does not free it midway.
    if (action) action->retain();
    if (field) field->release();
    field = action;
}

void PopupButton::setCallback(engine::CallFunc* action) {
    hold(m_callback, action);
}

void PopupButton::setCallback_NotDelete(engine::CallFunc* action) {
    hold(m_keptCallback, action);
}

void PopupButton::pressedButton(engine::Ref*, unsigned int) {
    if (!m_enabled) return;
    if (m_callback) {
        // A copy runs, so a kept action pressed twice in one frame runs twice.
        runAction(m_callback->clone());
        // The running clone is a separate object, so dropping the original does not stop it.
        if (!g_keepCallbacks) hold(m_callback, nullptr);
        return;
    }
    if (m_keptCallback) runAction(m_keptCallback->clone());
}

// Runs the one-shot action at once, ignoring m_enabled, the keep flag and the kept action. The
// field is cleared before the call so that a callback set by the action itself survives, and the
// field's reference passes to the local pointer, which is released after the run.
void PopupButton::execPressedButton() {
    engine::CallFunc* action = m_callback;
    if (!action) return;
    m_callback = nullptr;
    // The action may remove this button from its parent; the extra reference keeps it alive until
    // the call returns.
    retain();
    action->execute();
    action->release();
    release();
}

void PopupButton::dumpProperties(engine::DumpWriter& out) const {
    Node::dumpProperties(out);
    out.add("caption", getString());
    out.add("enabled", m_enabled);
}

PopupButtonLoader* PopupButtonLoader::loader() {
    auto* l = new PopupButtonLoader();
    l->autorelease();
    return l;
}

engine::Node* PopupButtonLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return PopupButton::create();
}
