#pragma once
// The jewel exchange's small popups: one jewel in detail (name, picture, the number held,
// its description), and the prizes newly added (one with its picture, or a list of names).
// Each takes its first answer only; the callers close them.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

class JewelDetailPopup : public PelmoraPopupBase, private PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelDetailPopup";
    using Callback = std::function<void(JewelDetailPopup*)>;
    static JewelDetailPopup* create() { return engine::createAutoreleased<JewelDetailPopup>(); }
    // Closed; null (logged) when the layout does not load as this popup.
    static JewelDetailPopup* createPopup();
    const char* getTypeName() const override { return "JewelDetailPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackOnBack() const { return callbackOnBack; }
    virtual void setCallbackOnBack(Callback f) { callbackOnBack = std::move(f); }

    void setDispData(long itemId);
    void onClickedBack(engine::Ref* sender, unsigned int event);
    void keyBackClicked();
    using PartsBaseObj::getObject;

private:
    Callback callbackOnBack;
};

class JewelExchangeNewPrizePopup : public PelmoraPopupBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeNewPrizePopup";
    static constexpr float kRowHeight = 25;
    using Callback = std::function<void(JewelExchangeNewPrizePopup*)>;
    static JewelExchangeNewPrizePopup* create() {
        return engine::createAutoreleased<JewelExchangeNewPrizePopup>();
    }
    // Closed; null (logged) when the layout does not load as this popup.
    static JewelExchangeNewPrizePopup* createPopup();
    const char* getTypeName() const override { return "JewelExchangeNewPrizePopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void setCallBackOnOk(Callback f) { callbackOnOk = std::move(f); }
    // One prize: its name and picture (a picture that does not load keeps the layout's).
    void setDispData(const std::string& name, const std::string& imagePath);
    // Several prizes: their names from the top down, scrolling when they do not fit.
    void setDispData(const std::vector<std::string>& names);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked();

    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }
    engine::ScrollView* getScrollView() const { return scrollView; }

private:
    engine::RefPtr<engine::Node> node_single_item;
    engine::RefPtr<engine::Sprite> img_single_item;
    engine::RefPtr<engine::Label> txt_single_name;
    engine::RefPtr<engine::Node> node_multi_item;
    engine::RefPtr<engine::Node> node_scroll;
    engine::RefPtr<engine::ControlButton> btn_ok;
    Callback callbackOnOk;
    bool answered = false; // else a back key after OK would run the screen's next step again
    SpriteBuilderScrollBar* scrollBar = nullptr; // child of node_scroll
    engine::ScrollView* scrollView = nullptr;    // child of node_scroll
};
