#pragma once
// The generic message popup of the gacha and many other screens: a title, a message, up to
// three buttons and a content node with stacked parts, laid out from a display map. It
// reports the pressed button through function objects and closes itself after any button.
#include <functional>

#include "engine/renderer/FontDefinition.h"

#include "Classes/pelmora/parts/common/PartsBase.h"

// Keys of the display map, in this order: "dispType", "title", "message", "TxtRightBtn",
// "TxtLeftBtn", "TxtCenterBtn", "stampGachaFlag".
extern const char* const paramGachaPopupBase[7];

class GachaPopupBase : public PartsBase {
public:
    using ButtonCallback = std::function<void(GachaPopupBase*)>;
    using CloseCallback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaPopupBase";
    enum ParamKey {
        kDispType = 0,
        kTitle,
        kMessage,
        kTxtRightBtn,
        kTxtLeftBtn,
        kTxtCenterBtn,
        kStampGachaFlag
    };

    static GachaPopupBase* create();
    // Loads the layout; null when it cannot be read or its root is another class.
    static GachaPopupBase* createFromFile();
    ~GachaPopupBase() override;
    const char* getTypeName() const override { return "GachaPopupBase"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual void setCloseCallback(CloseCallback cb) { _closeCallback = std::move(cb); }
    virtual ButtonCallback getCallbackOnRight() const { return _onRight; }
    virtual void setCallbackOnRight(ButtonCallback cb) { _onRight = std::move(cb); }
    virtual ButtonCallback getCallbackOnCenter() const { return _onCenter; }
    virtual void setCallbackOnCenter(ButtonCallback cb) { _onCenter = std::move(cb); }
    virtual ButtonCallback getCallbackOnLeft() const { return _onLeft; }
    virtual void setCallbackOnLeft(ButtonCallback cb) { _onLeft = std::move(cb); }
    virtual ButtonCallback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(ButtonCallback cb) { _onCancel = std::move(cb); }

    // `content` goes under "node_content"; `attached` (a stamp card or pickup gauge) and
    // `second` stack under a confirmation or warning content.
    void setDispData(const engine::ValueMap& disp, engine::Node* content, PartsBase* attached = nullptr,
                     PartsBase* second = nullptr);
    void setDispData(const engine::ValueMap& disp, engine::Node* content, engine::TextHAlignment alignment);

private:
    ButtonCallback _onRight;
    ButtonCallback _onCenter;
    ButtonCallback _onLeft;
    ButtonCallback _onCancel;
    CloseCallback _closeCallback;
};
