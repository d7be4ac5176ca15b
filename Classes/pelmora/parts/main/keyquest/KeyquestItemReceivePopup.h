#pragma once
// Lists the key items received on entering a key-quest area: those not received, those
// partly received and those received in full.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class MItem;

class KeyquestItemReceivePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/KeyquestItemReceivePopup";
    static KeyquestItemReceivePopup* create();
    static KeyquestItemReceivePopup* createFromFile();
    ~KeyquestItemReceivePopup() override;
    const char* getTypeName() const override { return "KeyquestItemReceivePopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Elements of itemList: {"o", "i", "c"}; of reservedList: {"itemId", "amount"}.
    void setDispData(const engine::ValueVector& itemList, const engine::ValueVector& reservedList);
    // The tutorial form: the section tutorial's item rewards are added to the player's items,
    // the lowest item id is pictured and named, and there is no info button.
    void setTutorialDispData(const engine::ValueVector& rewards);
    void setInfoButtonVisible(bool visible);
    void setCallbackOnOk(std::function<void()> f) { _onOk = std::move(f); }
    void setCallbackOnInfo(std::function<void()> f) { _onInfo = std::move(f); }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

private:
    // The item's picture, a path without a file when it has none, and the sprite shown.
    void showPicture(const MItem& item);

    // Each node member keeps a reference while bound.
    engine::RefPtr<engine::Label> _receivedItemLabel;
    engine::RefPtr<engine::Sprite> _itemImageSprite;
    engine::RefPtr<engine::Node> _infoButton;
    std::function<void()> _onOk;
    std::function<void()> _onInfo;
};
