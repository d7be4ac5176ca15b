#pragma once
// The plain message popup: one text, one button. The button runs the caller's callback and
// nothing else; the popup never closes itself, so every callback closes it. Screens press
// the button from their back key so that the key and the button behave alike.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace testsupport {
struct TestAccess;
}

class CommonSingleButtonPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(CommonSingleButtonPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/playerInfo/CommonSingleButtonPopup";
    static constexpr const char* kNodeName = "CommonSingleButtonPopup";
    static constexpr int kTopZOrder = 2147483647;

    static CommonSingleButtonPopup* create();
    // Built without the layout (logged) when it cannot be read or its root is another class;
    // always a CommonSingleButtonPopup.
    static PelmoraPopupBase* createPopup();
    const char* getTypeName() const override { return "CommonSingleButtonPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setTextString(const char* text);
    void setButtonCaption(const char* caption);
    void setCallbackOnOk(const Callback& callback) { _onOk = callback; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void invokeClickOkButton();
    void setBackGroundVisible(bool visible);
    void setTitleLabelVisible(bool visible);
    // Extra content that moves with the frame's open and close animations.
    void setContainer(engine::Node* node);

    // The screens' shared pattern: a popup named `name` with the text and the callback, opened
    // and added to `parent` at `zOrder`; null only without a parent.
    static CommonSingleButtonPopup* showOn(engine::Node* parent, const char* text, Callback onOk,
                                           const char* name = kNodeName, int zOrder = kTopZOrder);
    // The back key over such a popup: presses the button of the child `name` of `parent`;
    // false when there is none.
    static bool pressOkOf(engine::Node* parent, const char* name = kNodeName);

    engine::Label* getTitleLabel() const { return _titleLabel.get(); }

private:
    friend struct testsupport::TestAccess;

    engine::RefPtr<engine::Label> _titleLabel; // the message, though the layout calls it a title
    engine::RefPtr<engine::Label> _buttonLabel;
    Callback _onOk;
};
