#pragma once
// A framework for lists laid out in the layout editor: a content layer inside a
// scroll view with hooks for making data and cells, a button that reports presses
// only while it shows inside its scroll view, and a scroll view with a touch lock.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class LayoutAnimationManager;
}

class SpriteBuilderListContainer : public engine::Layer, public engine::LayoutMemberVariableAssigner {
public:
    static SpriteBuilderListContainer* create();
    const char* getTypeName() const override { return "SpriteBuilderListContainer"; }

    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }
    virtual void menuSceneIdleAnimetion(engine::Node*, int) {}
    virtual void menuSceneInAnimetion(engine::Node*, int) {}
    virtual void menuSceneOutAnimetion(engine::Node*, int) {}
    virtual void reloadContainer();
    virtual int getButtonNum() const { return m_buttonNum; }
    virtual void callMenuSceneIdle();
    virtual void callMenuSceneIn(int skip);
    virtual void callMenuSceneOut(int skip);
    virtual void contentMakeData() {}
    virtual void reloadContentSize() {}
    virtual int getContentCount() const { return static_cast<int>(m_contentData.size()); }
    virtual void setInitOffset();
    virtual void createAllCell() {}
    virtual void menuControleEnable(bool) {}
    void playSeSchejule(float) { m_seBlocked = false; }

    // Neither takes nor passes on colour or opacity: its colour reads black and its opacity 0.
    SpriteBuilderListContainer() {
        _displayedColor = engine::Color3B(0, 0, 0);
        _displayedOpacity = 0;
    }
    const engine::Color3B& getColor() const override { return _displayedColor; }
    unsigned char getOpacity() const override { return 0; }
    bool isOpacityModifyRGB() const override { return false; }
    void setColor(const engine::Color3B&) override {}
    void setOpacity(unsigned char) override {}
    void updateDisplayedColor(const engine::Color3B&) override {}
    void updateDisplayedOpacity(unsigned char) override {}
    void setOpacityModifyRGB(bool) override {}
    void setCascadeColorEnabled(bool) override {}
    void setCascadeOpacityEnabled(bool) override {}

    std::vector<engine::Value>& contentData() { return m_contentData; }

protected:
    std::vector<engine::Value> m_contentData;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Vec2 m_savedOffset;
    int m_buttonNum = 0;
    bool m_seBlocked = false;
};

class SpriteBuilderListButton;

class SpriteBuilderListButtonDelegate {
public:
    virtual void onListButtonPressed(SpriteBuilderListButton* button) = 0;
    virtual void pressedListButton(std::unordered_map<std::string, engine::Value>) {}
    // Four more slots a delegate fills; the list never calls them.
    virtual void onListButtonHighlighted(SpriteBuilderListButton* button) = 0;
    virtual void onListButtonUnhighlighted(SpriteBuilderListButton* button) = 0;
    virtual void onListButtonLongPressed(SpriteBuilderListButton* button) = 0;
    virtual void onListButtonReleased(SpriteBuilderListButton* button) = 0;
    virtual ~SpriteBuilderListButtonDelegate() = default;
};

class SpriteBuilderListButton : public engine::Node,
                                public engine::LayoutMemberVariableAssigner,
                                public engine::LayoutSelectorResolver,
                                public engine::LayoutAnimationManagerDelegate {
public:
    static SpriteBuilderListButton* create();
    const char* getTypeName() const override { return "SpriteBuilderListButton"; }

    SpriteBuilderListButtonDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(SpriteBuilderListButtonDelegate* delegate) { m_delegate = delegate; }
    void setUserTag(int tag) { m_userTag = tag; }
    int getUserTag() const { return m_userTag; }
    std::unordered_map<std::string, engine::Value> getUserInfo() const { return m_userInfo; }
    void runAnimationsForSequenceNamed(const char* name, float tweenDuration);
    void pressedButton(engine::Ref* sender, unsigned int eventType);

    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;
    void onExit() override;

private:
    SpriteBuilderListButtonDelegate* m_delegate = nullptr;
    std::unordered_map<std::string, engine::Value> m_userInfo{10};
    int m_userTag = -1;
    engine::LayoutAnimationManager* m_animationManager = nullptr;
};

class SpriteBuilderListScrollView : public engine::ScrollView {
public:
    static SpriteBuilderListScrollView* create(const engine::Size& viewSize);
    const char* getTypeName() const override { return "SpriteBuilderListScrollView"; }

    bool getMoveFlag() const { return m_moveFlag; }
    bool getTouchLockFlag() const { return m_touchLockFlag; }
    void setTouchLockFlag(bool locked) { m_touchLockFlag = locked; }
    void stopScroll() {}
    engine::Size getViewContentSize() const { return getContentSize(); }

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool m_moveFlag = false;
    bool m_touchLockFlag = false;
    engine::Vec2 m_touchStart;
};
