#pragma once
// Lists the key items received on entering a key-quest area: those not received, those
// partly received and those received in full.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupMembers.h"
#include "engine/base/Value.h"

class KeyquestItemReceivePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/KeyquestItemReceivePopup";
    static KeyquestItemReceivePopup* create();
    static KeyquestItemReceivePopup* createFromFile();
    const char* getTypeName() const override { return "KeyquestItemReceivePopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Elements of itemList: {"o", "i", "c"}; of reservedList: {"itemId", "amount"}.
    void setDispData(const engine::ValueVector& itemList, const engine::ValueVector& reservedList);
    // The tutorial form: the section tutorial's item rewards are added to the player's items,
    // the lowest item id is pictured and named, and there is no info button.
    void setTutorialDispData(const engine::ValueVector& rewards);
    void setInfoButtonVisible(bool visible) { _members.setVisible("_infoButton", visible); }
    void setCallbackOnOk(std::function<void()> f) { _onOk = std::move(f); }
    void setCallbackOnInfo(std::function<void()> f) { _onInfo = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);
    const KeyquestPopupMembers& members() const { return _members; }

private:
    KeyquestPopupMembers _members;
    std::function<void()> _onOk;
    std::function<void()> _onInfo;
};
