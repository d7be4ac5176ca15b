#pragma once
// The button of a composed popup body, read from "ccbi/parts/common/PopupButton": an
// engine button with a caption. A press runs the one-shot action once (or, without
// one, the kept action every time); the application-update notice keeps one-shot
// actions alive through the shared keep flag.
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

class PopupButton : public engine::Node,
                    public engine::LayoutMemberVariableAssigner,
                    public engine::LayoutSelectorResolver {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PopupButton";

    static PopupButton* create();
    // The layout's root, or null when the file cannot be read.
    static engine::Node* readObjFile();
    // A button with its caption built without the layout, for when the layout cannot be read.
    static PopupButton* createWithoutLayout();
    // While true, a pressed button keeps its one-shot action so it can be pressed again.
    static void set_DoNowDeleteCallBack(bool keep);

    ~PopupButton() override;
    const char* getTypeName() const override { return "PopupButton"; }

    void onEnter() override { engine::Node::onEnter(); }
    void onExit() override { engine::Node::onExit(); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }
    void reportMissingMembers() const;

    void setButtonImage(std::string path);
    void setString(std::string text);
    const std::string& getString() const;
    void setStringColor(const engine::Color3B& colour);
    void setFontScale(float) {}
    void setDisenable(bool off);
    void setDisenableColorReverse(bool off);
    void setFadeTo(unsigned char from, unsigned char to, float duration);
    void setCallback(engine::CallFunc* action);
    void setCallback_NotDelete(engine::CallFunc* action);
    void setEnable(bool enabled) { m_enabled = enabled; }
    bool isEnable() const { return m_enabled; }
    engine::ControlButton* getButtonObj() const { return m_button; }
    engine::Label* getCaption() const { return m_caption; }
    bool hasCallback() const { return m_callback != nullptr; }

    void pressedButton(engine::Ref* sender, unsigned int event);
    void execPressedButton();
    void dumpProperties(engine::DumpWriter& out) const override;

private:
    static bool get_DoNowDeleteCallBack();
    static void hold(engine::CallFunc*& field, engine::CallFunc* action);

    engine::ControlButton* m_button = nullptr; // retained
    engine::Label* m_caption = nullptr;        // retained
    engine::CallFunc* m_callback = nullptr;    // retained; dropped once run
    bool m_enabled = false;
    engine::CallFunc* m_keptCallback = nullptr; // retained
    unsigned m_offeredMembers = 0;              // the members the layout named, one bit each
};

class PopupButtonLoader : public engine::NodeLoader {
public:
    static PopupButtonLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
