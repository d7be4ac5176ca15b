#pragma once
// The older stone-only stamina offer: the stone balance with OK and Cancel. The quest
// list's back key still looks for it by name.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
}

namespace testsupport {
struct TestAccess;
}

class QuestListRecoverStaminaPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(QuestListRecoverStaminaPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestListRecoverStaminaPopup";
    static constexpr const char* kPopupName = "pelmora-popup-QuestListRecoverStaminaPopup";
    static constexpr int kZOrder = 2147483647;

    static QuestListRecoverStaminaPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static QuestListRecoverStaminaPopup* createPopup();
    ~QuestListRecoverStaminaPopup() override;
    const char* getTypeName() const override { return "QuestListRecoverStaminaPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData();
    void show(engine::Node* parent);
    void setCallbackOnSelect(const Callback& f) { selectCallback = f; }
    void setCallbackOnClose(const Callback& f) { closeCallback = f; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;

    engine::Label* stoneLabel = nullptr; // "txt_title2_2", retained
    int stoneBalance = 0;
    Callback selectCallback;
    Callback closeCallback;
};
