#pragma once
// The caption strip at the top of a screen: title, back button with its label and an
// optional title image, with its "start" and "end" timelines.
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

class Caption;
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class CaptionDelegate {
public:
    virtual void pressedBack(Caption* caption) = 0;
    virtual void notifyCaptionStartComplete(Caption* caption) = 0;
    virtual void notifyCaptionEndComplete(Caption* caption) = 0;

protected:
    ~CaptionDelegate() = default;
};

class Caption : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/Caption";
    static Caption* create();
    const char* getTypeName() const override { return "Caption"; }

    void setBackVisible(bool visible);
    void setCaptionName(const std::string& name);
    void setButtonEnable(bool enable);
    void setDelegate(CaptionDelegate* delegate) { m_delegate = delegate; }
    CaptionDelegate* getDelegate() const { return m_delegate; }
    void show();
    void hide();
    void setCaptionTileImgVisible(bool visible);

    engine::ControlButton* getBackButton() const { return m_backButton; }
    engine::Label* getCaptionNameLabel() const { return m_captionName; }
    engine::Node* getBackButtonTxt() const { return m_backButtonTxt; }
    engine::Node* getTitleImg() const { return m_captionTitleImg; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

private:
    void runTimeline(const char* name);
    void onBack(engine::Ref*, unsigned int);

    engine::ControlButton* m_backButton = nullptr;
    engine::Node* m_backButtonTxt = nullptr;
    engine::Label* m_captionName = nullptr;
    engine::Node* m_captionSubName = nullptr;
    engine::Node* m_captionTitleImg = nullptr;
    CaptionDelegate* m_delegate = nullptr;
};

class CaptionLoader : public engine::NodeLoader {
public:
    static CaptionLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
