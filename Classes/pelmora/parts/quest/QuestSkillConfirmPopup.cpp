/*
 * Fills a skill confirmation, draws a live enlarged picture of a figure that stays in its own
 * scene, and reports the choice to the caller. The layout reader hands the views to
 * onAssignCCBMemberVariable, so the setters come after createPopup. setCharaNode must precede
 * show, because show sizes the texture from the rectangle and schedules updateCharaView only when
 * it has a node. Both buttons store a result, run the close callback and end in close, which
 * passes the result on only for a confirmation.
 */
#include "Classes/pelmora/parts/quest/QuestSkillConfirmPopup.h"

#include <cstdio>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// A figure's child with this tag stays out of the picture.
constexpr int kHiddenChildTag = 5;
constexpr const char* kSource = "Classes/pelmora/parts/quest/QuestSkillConfirmPopup";

// Stores a layout node in a retained member. A null node or one of the wrong type is logged and
// clears the slot, yet the answer is still true, so the name counts as handled and the base class
// is not asked. The new node is retained before the old one is released, and binding the same node
// again changes no count, so a filled slot owns one reference.
template <class T> bool bind(T*& slot, engine::Node* node, const char* name, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) engine::log(engine::LogLevel::Error, "%s:%d: %s is missing", kSource, line, name);
    if (typed == slot) return true;
    if (typed) typed->retain();
    if (slot) slot->release();
    slot = typed;
    return true;
}
} // namespace

QuestSkillConfirmPopup* QuestSkillConfirmPopup::create() {
    return engine::createAutoreleased<QuestSkillConfirmPopup>();
}

QuestSkillConfirmPopup* QuestSkillConfirmPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    // A null root fails the cast too, so an unreadable layout and a root of another class take the
    // same logged path.
    auto* popup = dynamic_cast<QuestSkillConfirmPopup*>(root);
    if (!popup) engine::log(engine::LogLevel::Error, "QuestSkillConfirmPopup: no popup from %s", kLayout);
    return popup;
}

// Gives back the reference bind took for each view. Slots the layout never filled are still null
// and are skipped.
QuestSkillConfirmPopup::~QuestSkillConfirmPopup() {
    for (engine::Ref* ref :
         {static_cast<engine::Ref*>(_confirmButton), static_cast<engine::Ref*>(_charaView),
          static_cast<engine::Ref*>(_skillName), static_cast<engine::Ref*>(_skillDescription),
          static_cast<engine::Ref*>(_skillStatus)})
        if (ref) ref->release();
}

bool QuestSkillConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    // Building a string from a null pointer is undefined, so a null name becomes an empty one,
    // matches nothing and goes to the base class.
    const std::string n = name ? name : "";
    if (n == "_confirmButton") return bind(_confirmButton, node, name, __LINE__);
    if (n == "_charaView") return bind(_charaView, node, name, __LINE__);
    if (n == "_skillName") return bind(_skillName, node, name, __LINE__);
    if (n == "_skillDescription") return bind(_skillDescription, node, name, __LINE__);
    if (n == "_skillStatus") return bind(_skillStatus, node, name, __LINE__);
    return PelmoraCoreLayer::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler QuestSkillConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<QuestSkillConfirmPopup> kButtons[] = {
        {"pressedCloseBox:", &QuestSkillConfirmPopup::onClickedCloseBox},
        {"pressedConfirm:", &QuestSkillConfirmPopup::onClickedConfirmButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraCoreLayer::onResolveCCBCCControlSelector(target, name);
}

void QuestSkillConfirmPopup::setSkillName(const std::string& name, int level) {
    if (!_skillName) return;
    char text[256];
    std::snprintf(text, sizeof text, "%s Lv%d", name.c_str(), level);
    _skillName->setString(text);
}

void QuestSkillConfirmPopup::setSkillDescription(const std::string& text) {
    if (_skillDescription) _skillDescription->setString(text);
}

void QuestSkillConfirmPopup::setSkillStatus(int have, int need) {
    if (_skillStatus) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", have, need);
        _skillStatus->setString(text);
    }
    // Equal counts are enough: 5/5 enables Confirm, 4/5 disables it. The button is set even when
    // the layout has no status label.
    if (_confirmButton) _confirmButton->setEnabled(have >= need);
}

void QuestSkillConfirmPopup::setCharaNode(engine::Node* node, const engine::Rect& rect) {
    _charaNode = node;
    _charaRect = rect;
}

void QuestSkillConfirmPopup::show(engine::Node* node) {
    if (!node) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    // Climbs to the topmost ancestor, so a caller may pass a node from anywhere in the scene and
    // the popup still becomes a child of its root.
    while (node->getParent())
        node = node->getParent();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    setPosition(engine::Vec2(origin.x + 0.5f * visible.width - 0.5f * getContentSize().width,
                             origin.y + 0.5f * visible.height));
    node->addChild(this);
    if (!_charaNode) return;
    const float rw = _charaRect.size.width;
    const float rh = _charaRect.size.height;
    const engine::Vec2 centre(_charaRect.origin.x + rw / 2, _charaRect.origin.y + rh / 2);
    // The picture covers 1.5 times the rectangle around its centre. A 200 by 100 rectangle at
    // (300, 400) has its centre at (400, 450) and gives a 300 by 150 texture. An empty rectangle
    // gives size 0, so no texture is made and the popup shows without a picture.
    const int w = static_cast<int>(1.5f * rw);
    const int h = static_cast<int>(1.5f * rh);
    _charaTexture = w > 0 && h > 0 ? engine::RenderTexture::create(w, h) : nullptr;
    if (!_charaTexture || !_charaView || !_charaView->getParent()) {
        _charaTexture = nullptr;
        return;
    }
    _charaTexture->setKeepMatrix(true);
    _charaTexture->setPosition(_charaView->getPosition() + engine::Vec2(0, 10));
    const engine::Size points = director->getWinSize();
    const engine::Size pixels = director->getWinSizeInPixels();
    // The corner lies 0.75 of the rectangle's size from its centre, half of the 1.5 above, so the
    // figure lands in the middle of the texture. In the same example the corner is (400 - 150, 450
    // - 75), that is (250, 375).
    _charaTexture->setVirtualViewport(engine::Vec2(centre.x - 0.75f * rw, centre.y - 0.75f * rh),
                                      engine::Rect(0, 0, points.width, points.height),
                                      engine::Rect(0, 0, pixels.width, pixels.height));
    _charaView->getParent()->addChild(_charaTexture);
    schedule(static_cast<engine::SEL_SCHEDULE>(&QuestSkillConfirmPopup::updateCharaView));
    // Draws once now, so the picture is filled without waiting for the first scheduled tick.
    updateCharaView(0);
}

// Redraws the figure on each tick. The tagged child is hidden only during the visit and then gets
// its former visibility back, because the same node is still part of its own scene.
void QuestSkillConfirmPopup::updateCharaView(float) {
    if (!_charaTexture || !_charaNode) return;
    engine::Node* hidden = _charaNode->getChildByTag(kHiddenChildTag);
    const bool wasVisible = hidden && hidden->isVisible();
    if (hidden) hidden->setVisible(false);
    _charaTexture->beginWithClear(0, 0, 0, 0);
    _charaNode->visit();
    _charaTexture->end();
    if (hidden) hidden->setVisible(wasVisible);
}

void QuestSkillConfirmPopup::onClickedCloseBox(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    _result = RESULT_CLOSED;
    if (_onCloseCallback) _onCloseCallback();
    close(false);
}

void QuestSkillConfirmPopup::onClickedConfirmButton(engine::Ref*, unsigned int) {
    // Repeats the gauge check made by setSkillStatus, so a call that reaches the handler while the
    // button is disabled confirms nothing.
    if (_confirmButton && !_confirmButton->isEnabled()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    _result = RESULT_CONFIRMED;
    if (_onCloseCallback) _onCloseCallback();
    close(true);
}

void QuestSkillConfirmPopup::close(bool notify) {
    // Holds a reference until the end of the call, since the callback or removeFromParent may drop
    // the last one while members are still in use.
    engine::RefPtr<QuestSkillConfirmPopup> keep(this);
    if (notify && _callback) _callback(_result);
    unschedule(static_cast<engine::SEL_SCHEDULE>(&QuestSkillConfirmPopup::updateCharaView));
    removeFromParent();
}
