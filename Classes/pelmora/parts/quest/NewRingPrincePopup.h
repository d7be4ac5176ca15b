#pragma once
// The quest list's notice of a newly opened ring prince: go to the exchange or close.
// It only reports which button was pressed; the quest list decides what follows.
#include <functional>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class NewRingPrincePopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(NewRingPrincePopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/quest/NewRingPrincePopup";

    static NewRingPrincePopup* create();
    // Null when the layout cannot be read or its root is another class. The popup removes
    // itself from its parent once closed.
    static PelmoraPopupBase* createPopup();
    const char* getTypeName() const override { return "NewRingPrincePopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Adds the popup to the topmost ancestor of the node.
    void show(engine::Node* anyNode);
    void setDispData() {}
    void setCallbackOnSelect(const Callback& f) { callbackOnSelect = f; }
    void setCallbackOnClose(const Callback& f) { callbackOnClose = f; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    Callback callbackOnSelect;
    Callback callbackOnClose;
};
