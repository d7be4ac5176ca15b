#pragma once
// The newer popup base: members by name, reactions through the subclass's hooks, its
// own back key and an input gate. It never hides or removes itself.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/events/Event.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Node.h"

namespace engine {
class Touch;
class LayoutAnimationManager;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class AbstractPopupBase : public engine::Node,
                          public PartsBaseObj,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::LayoutAnimationManagerDelegate,
                          public engine::LayoutNodeLoaderListener {
public:
    enum State { kConstructed = 0, kAtRest = 1, kOpening = 2, kClosing = 3, kClosed = 4 };
    static constexpr float kAnimationTime = 0.2f;

    ~AbstractPopupBase() override;
    const char* getTypeName() const override { return "AbstractPopupBase"; }

    void onEnter() override;
    void onExit() override;
    virtual void open();
    virtual void close();
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override = 0;
    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }
    void completedAnimationSequenceNamed(const char*) override {}
    virtual void onNodeLoaded() {}
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void onTouchedOutOfFrame() = 0;
    virtual void openAnimation();
    virtual void onCompletedOpen() = 0;
    virtual void closeAnimation();
    virtual void onCompletedClose() = 0;
    virtual void onKeyBackClicked(engine::Event* event) = 0;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Buttons act only on touch-up-inside while the popup is at rest.
    bool isAllowInput(unsigned int eventType) const;
    bool isTouchedOutOfFrame(engine::Touch* touch);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);

protected:
    friend struct testsupport::TestAccess;
    // Where the popup stands, for the subclasses' own gates.
    int getState() const { return m_state; }

    engine::LayoutAnimationManager* m_animationManager = nullptr; // not owned

private:
    // Stops the open and close animations, on the popup and on its "base".
    void stopAnimations();

    int m_state = kConstructed;
    bool m_touchStartedOutside = false;
};
