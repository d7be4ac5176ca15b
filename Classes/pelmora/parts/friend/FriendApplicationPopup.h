#pragma once
// The friend request settings: whether requests are taken at all, and a yes or no that
// answers every pending request at once after a confirmation sub-popup. The popup only
// shows and stores the choice; its screen sends the requests.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class FriendApplicationPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(FriendApplicationPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/friend/FriendApplicationPopup";
    static constexpr const char* kNodeName = "pelmora-popup-FriendApplicationPopup";
    static constexpr const char* kYesOrNoKey = "CN_FriendYesOrNo_Key";
    static constexpr int kZOrder = 2147483647;

    static FriendApplicationPopup* create();
    // Null (logged) when the layout cannot be read or its root is another class.
    static FriendApplicationPopup* createPopup();
    const char* getTypeName() const override { return "FriendApplicationPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Fills the switch and the choice from the settings store and adds the popup to `node`.
    void show(engine::Node* node);
    void setYesOrNoValue(bool yes);
    // True shows the receive switch as off.
    void setOpenOrClose(bool closed);
    void setPopupVisible(bool visible);
    bool isPopupVisible() const;
    void setPopupLabel(const char* text);

    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void setCallbackOnNo(Callback f) { _onNo = std::move(f); }
    void setCallbackButton(Callback f) { _onButton = std::move(f); }
    void setCallbackbtnEvent(Callback f) { _onClose = std::move(f); }
    void setCallbackPopupButton(Callback f) { _onPopupOk = std::move(f); }
    void setCallbackPopupCanelButton(Callback f) { _onPopupCancel = std::move(f); }

    void onClickedYes(engine::Ref* sender, unsigned int event);
    void onClickedNo(engine::Ref* sender, unsigned int event);
    void onClickedSwitch(engine::Ref* sender, unsigned int event);
    void onClickedClose(engine::Ref* sender, unsigned int event);
    void onClickedPopupOk(engine::Ref* sender, unsigned int event);

private:
    void onClickedPopupCancel(engine::Ref* sender, unsigned int event);
    void showChoice(bool yes);
    // The popup's own buttons while the sub-popup is hidden, the sub-popup's while it shows.
    void run(const Callback& callback, bool fromSubPopup);
    void setShown(const char* name, bool shown);

    Callback _onOk;
    Callback _onNo;
    Callback _onButton;
    Callback _onClose;
    Callback _onPopupOk;
    Callback _onPopupCancel;
};
