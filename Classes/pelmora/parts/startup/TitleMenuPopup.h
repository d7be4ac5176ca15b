/*
 * Declares a popup that holds one callback per menu entry and a retained node for each entry but
 * close. The owner creates it with createPopup, sets the callbacks and shows it. The layout
 * supplies the nodes and the button handlers by name, and the handlers do no more than run the
 * stored callbacks, so what an entry does is decided by the owner.
 */
#pragma once
// The title's six-entry menu: device change, clear cache, contact, delete account,
// policy on sending data to outside parties, close. Every press runs its callback.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class TitleMenuPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/startup/TitleMenuPopup.ccbi";
    // Names the source in the report of a layout member that could not be bound.
    static constexpr const char* kSource = "Classes/pelmora/parts/startup/TitleMenuPopup";

    // May return null, so check the result before setting callbacks on it.
    static TitleMenuPopup* createPopup();
    ~TitleMenuPopup() override;
    const char* getTypeName() const override { return "TitleMenuPopup"; }

    void onEnter() override;
    // Takes the same path as a press on close and so runs the close callback.
    void execBackKey() override;
    // Hands out a copy: changing it does not change what the popup will run.
    virtual Callback getCallbackOnChangeDevice() const { return _onChangeDevice; }
    virtual void setCallbackOnChangeDevice(Callback callback) { _onChangeDevice = std::move(callback); }
    virtual Callback getCallbackOnClearCache() const { return _onClearCache; }
    virtual void setCallbackOnClearCache(Callback callback) { _onClearCache = std::move(callback); }
    virtual Callback getCallbackOnContact() const { return _onContact; }
    virtual void setCallbackOnContact(Callback callback) { _onContact = std::move(callback); }
    virtual Callback getCallbackOnDeleteUserAccount() const { return _onDeleteUserAccount; }
    virtual void setCallbackOnDeleteUserAccount(Callback callback) {
        _onDeleteUserAccount = std::move(callback);
    }
    virtual Callback getCallbackOnPolicyOfExternalSend() const { return _onPolicyOfExternalSend; }
    virtual void setCallbackOnPolicyOfExternalSend(Callback callback) {
        _onPolicyOfExternalSend = std::move(callback);
    }
    virtual Callback getCallbackOnClose() const { return _onClose; }
    virtual void setCallbackOnClose(Callback callback) { _onClose = std::move(callback); }

    // Answers true for one of the entry nodes even if the binding failed; other names go to the
    // two base classes in turn.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedChangeDevice(engine::Ref* sender, unsigned int event);
    void onClickedClearCache(engine::Ref* sender, unsigned int event);
    void onClickedContact(engine::Ref* sender, unsigned int event);
    void onClickedDeleteUserAccount(engine::Ref* sender, unsigned int event);
    void onClickedPolicyOfExternalSend(engine::Ref* sender, unsigned int event);
    void onClickedClose(engine::Ref* sender, unsigned int event);

private:
    // Empty until set, and kept after a press, so a further press runs it again.
    Callback _onChangeDevice;
    Callback _onClearCache;
    Callback _onContact;
    Callback _onDeleteUserAccount;
    Callback _onPolicyOfExternalSend;
    Callback _onClose;
    // Null when the layout has no such node or gives it another type, hence the checks before each
    // use.
    engine::Node* _changeDeviceNode = nullptr; // retained
    engine::Node* _clearCacheNode = nullptr;
    engine::Node* _contactNode = nullptr;
    engine::Node* _deleteUserAccountNode = nullptr;
    engine::Node* _policyOfExternalSendNode = nullptr;
};
