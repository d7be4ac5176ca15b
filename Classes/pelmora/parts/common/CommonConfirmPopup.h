#pragma once
// Asks the player to confirm an exchange (pay so many of one object, get so many of
// another) or spending one object. The message is composed in code from the game data;
// the popup takes one answer and leaves closing to its owner's callbacks.
#include <functional>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class PelmoraCustomLabelParts;

class CommonConfirmPopup : public PelmoraPopupBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/CommonConfirmPopup";

    static CommonConfirmPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static CommonConfirmPopup* createFromFile();
    ~CommonConfirmPopup() override;
    const char* getTypeName() const override { return "CommonConfirmPopup"; }

    void onEnter() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void setCallbackOnOkButton(const std::function<void()>& callback) { m_onOk = callback; }
    void setCallbackOnCancelButton(const std::function<void()>& callback) { m_onCancel = callback; }
    void setDispData(GameObjectType payType, long payId, int payCount, GameObjectType getType, long getId,
                     int getCount);
    void setDispDataForOneItem(GameObjectType type, long id, int count, const std::string& secondLine,
                               const std::string& afterUnit);

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    PelmoraCustomLabelParts* newMessage();
    void showMessage(PelmoraCustomLabelParts* label);

    engine::Node* m_labelBase = nullptr; // retained
    std::function<void()> m_onOk;
    std::function<void()> m_onCancel;
    bool m_answered = true; // the buttons wait until the popup is on stage
};
