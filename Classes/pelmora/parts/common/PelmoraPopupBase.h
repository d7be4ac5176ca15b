#pragma once
// The modal popup base; a body composed in code is a column of popup items (text
// lines, an image row, button rows). A button runs its action; it does not close the popup.
#include <string>
#include <vector>

#include <functional>

#include "Classes/pelmora/core/PelmoraBaseNode.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListener;
class Scale9Sprite;
class Sprite;
class Touch;
} // namespace engine

// One popup button as data. The action is retained by the button made from it.
struct PopupCustomBtnSetting {
    std::string label;
    std::string image;
    engine::CallFunc* action = nullptr;
};

enum DialogAnimationType {
    kDialogAnimationScale = 0,
    kDialogAnimationFade = 1,
    kDialogAnimationSlide = 2,
    kDialogAnimationTimeline = 3
};

// The modal popup: a dimming background, a frame and a base node from its layout; it
// swallows every touch while on stage and opens and closes in 0.2 s.
class PelmoraPopupBase : public PelmoraBaseNode,
                         public engine::LayoutMemberVariableAssigner,
                         public engine::LayoutSelectorResolver {
public:
    enum State { kClosed = 0, kOpening = 1, kOpen = 2, kClosing = 3 };
    static constexpr float kAnimationTime = 0.2f;
    static constexpr const char* kDefaultButtonImage = "images/ui/btn_00004.png";
    static constexpr float kDefaultButtonWidth = 140.f;
    static constexpr float kButtonHeight = 43.f;
    static constexpr float kBodyWidth = 300.f;

    static PelmoraPopupBase* create();
    ~PelmoraPopupBase() override;
    const char* getTypeName() const override { return "PelmoraPopupBase"; }
    bool init() override;

    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    virtual void execBackKey() {}
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void initPopup();
    // initPopup, with nothing to do once open and the popup leaving its parent once closed.
    void initRemovedOnClose();
    void initPopupWithBaseAndBg(engine::Node* base, engine::Sprite* background);
    void setCallback(engine::CallFunc* openDone, engine::CallFunc* closeDone);
    bool isOpen() const { return m_state == kOpening || m_state == kOpen; }
    int getState() const { return m_state; }
    void open();
    void close();
    void setAnimationType(DialogAnimationType type) { m_animationType = type; }
    void setFadeTo(unsigned char from, unsigned char to, float duration);
    void runAnimationsForSequenceNamed(const char* sequence, float tween);
    void setLandscape();

    PopupItemString* addTitleString(std::string text, engine::Color3B colour, std::string font, int size);
    PopupItemString* addItemString(std::string text, engine::Color3B colour, std::string font, int size);
    PopupItemString* addAttentionString(std::string text, engine::Color3B colour, std::string font, int size);
    PopupItemImgGroup* addSprites(std::vector<std::string> paths);
    PopupItemButtonGroup* addItemButtonGroupSettings(std::vector<PopupCustomBtnSetting> settings,
                                                     engine::Size size);
    PopupItemButtonGroup* addItemButtonGroupSettingsDefault(PopupCustomBtnSetting setting);
    PopupItemButtonGroup* addItemButtonGroupSettingsDefault(std::vector<PopupCustomBtnSetting> settings);
    PopupItemButtonGroup* addItemButtonGroupSettingsWidth(PopupCustomBtnSetting setting, float width);
    void addContent(PopupItemBase* item);
    void setItemStringAt(int index, const std::string& text);
    void setButtonCallback(engine::CallFunc* first, engine::CallFunc* second);
    void execSingleButtonPressed();
    void setItemButtonEnabled(bool enabled);
    void off();
    void formationUpdate();
    // A touch on a button of the first button row that has buttons; only while open.
    void pressButton(std::size_t index);

    bool isTouchedOutOfFrame(engine::Touch* touch);
    // The popup's own touch listeners give way to one whose touch-began runs the screen's
    // handler as the touch goes down; the popup still swallows every touch.
    void takeTouchesWith(std::function<bool(engine::Touch*, engine::Event*)> onTouchBegan);
    void setCallbackOnTouchedOutOfFrame(std::function<void(engine::Touch*, engine::Event*)> callback) {
        m_onTouchedOutOfFrame = std::move(callback);
    }
    void setBasePosition(const engine::Vec2& position);
    engine::Vec2 getBasePosition() const;
    float getDialogScale() const { return getScale(); }
    unsigned char getDialogOpacity() const;
    void setModal(bool modal) { m_modal = modal; }
    bool isModal() const { return m_modal; }

    engine::Node* getBackground() const { return m_background; }
    engine::Scale9Sprite* getFrame() const { return m_frame; }
    engine::Node* getBase() const { return m_base ? m_base : const_cast<PelmoraPopupBase*>(this); }
    const std::vector<PopupItemBase*>& getItems() const { return m_items; }
    std::vector<std::string> getTexts() const; // every text line, top to bottom
    PopupItemButtonGroup* getFirstButtonGroup() const;
    std::vector<std::string> getButtonLabels() const;
    void dumpProperties(engine::DumpWriter& out) const override;

protected:
    void openAnimation();
    void closeAnimation();
    void completeOpen();
    void completeClose();

private:
    void store(engine::Node*& field, engine::Node* node);
    void installTouchListener();
    PopupItemString* addString(const std::string& text, const engine::Color3B& colour,
                               const std::string& font, int size);

    engine::Node* m_background = nullptr;    // retained
    engine::Scale9Sprite* m_frame = nullptr; // retained
    engine::Node* m_base = nullptr;          // retained
    int m_state = kClosed;
    engine::Size m_size;
    std::vector<PopupItemBase*> m_items; // children of the base, or of the node they were made on
    bool m_modal = false;
    engine::CallFunc* m_openDone = nullptr;  // retained
    engine::CallFunc* m_closeDone = nullptr; // retained
    int m_animationType = kDialogAnimationScale;
    std::function<void(engine::Touch*, engine::Event*)> m_onTouchedOutOfFrame;
    engine::EventListener* m_touchListener = nullptr;
};

class PelmoraPopupBaseLoader : public engine::NodeLoader {
public:
    static PelmoraPopupBaseLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
