/*
 * Declares dialogs that tell the player something or ask for a choice, and leave what follows to
 * their owner. Each class names its layout in kLayout and resolves the layout's button names to
 * its own handlers, and the inline handlers do no more than start a callback the owner has set.
 * The owner therefore sets the callbacks and the shown values after creating a popup and before a
 * button can be pressed. Between the two birth popups it is the owner that carries the data: year
 * and month leave the first through getters and enter the second through setInputData.
 */
#pragma once
// The popups of the birth, age and spending-limit gate: the birth registration and its
// confirmation, the refusal of a purchase over the month's limit, the table of limits and the
// spending alert.
#include <string>

#include "Classes/pelmora/parts/shop/ShopGatePopup.h"
#include "engine/ui/EditBox.h"

// Besides being a popup, this class is the delegate type that edit boxes report to, which is why
// it carries the four editBox methods. An input that fails the check has a callback of its own,
// separate from OK and cancel, so the owner can tell a wrong date from a player who gave up.
class ShopBirthYearMonthRegisterPopup : public ShopGatePopup, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopBirthYearMonthRegisterPopup";
    static ShopBirthYearMonthRegisterPopup* create();
    static ShopBirthYearMonthRegisterPopup* createFromFile();
    const char* getTypeName() const override { return "ShopBirthYearMonthRegisterPopup"; }
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // The delegate interface asks for these four methods, but typing has no effect here: nothing
    // is checked or stored while the player edits. The input counts only once isValidateInputText
    // has been given the texts.
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

    // Year 1900 to this year, month 1 to 12, and in this year only a month already over.
    // Stores the input when it holds; `now` is Unix seconds.
    bool isValidateInputText(const std::string& year, const std::string& month, long long now);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    // Runs the cancel callback without a sender or event, so code that is not a button can cancel
    // as well.
    void invokeCancelCallback() { run(_onCancel); }
    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    void setCallbackInvalidInput(Callback f) { _onInvalid = std::move(f); }
    // Year and month are 0 until an input is stored. Neither 0 can come from an accepted input,
    // since years start at 1900 and months at 1.
    int getYear() const { return _year; }
    int getMonth() const { return _month; }
    const std::string& getInputBirth() const { return _birth; }

private:
    int _year = 0;
    int _month = 0;
    std::string _birth;
    Callback _onOk, _onCancel, _onInvalid;
};

// Shows the year and month for a second look. The class has no getter or field of its own for
// them, so the owner must keep the values it passed in if it wants to use them after OK.
class ShopBirthConfirmationPopup : public ShopGatePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopBirthConfirmationPopup";
    static ShopBirthConfirmationPopup* create();
    static ShopBirthConfirmationPopup* createFromFile();
    const char* getTypeName() const override { return "ShopBirthConfirmationPopup"; }
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setInputData(int year, int month);
    void onClickedOkButton(engine::Ref*, unsigned int) { run(_onOk); }
    void onClickedCancelButton(engine::Ref*, unsigned int) { run(_onCancel); }
    void invokeCancelCallback() { run(_onCancel); }
    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }

private:
    Callback _onOk, _onCancel;
};

// Here the OK button is no consent to a purchase: it runs the detail callback, while cancel has
// its own.
class ShopUnablePaymentPopup : public ShopGatePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopUnablePaymentPopup";
    static ShopUnablePaymentPopup* create();
    static ShopUnablePaymentPopup* createFromFile();
    const char* getTypeName() const override { return "ShopUnablePaymentPopup"; }
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setRemainAmountLabel(int amount);
    void onClickedCancelButton(engine::Ref*, unsigned int) { run(_onCancel); }
    void onClickedOkButton(engine::Ref*, unsigned int) { run(_onDetail); }
    void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    void setCallbackOnDetail(Callback f) { _onDetail = std::move(f); }

private:
    Callback _onCancel, _onDetail;
};

// A popup to read and leave: cancel is its single callback, and no setter takes values to show.
class ShopCreditLimitPopup : public ShopGatePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCreditLimitPopup";
    static ShopCreditLimitPopup* create();
    static ShopCreditLimitPopup* createFromFile();
    const char* getTypeName() const override { return "ShopCreditLimitPopup"; }
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedCancelButton(engine::Ref*, unsigned int) { run(_onCancel); }
    void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }

private:
    Callback _onCancel;
};

// The owner can hook the check mark and OK, but there is no cancel callback, so an owner that
// waits for an answer must not expect one from the back key.
class ShopPaymentAlertPopup : public ShopGatePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopPaymentAlertPopup";
    static ShopPaymentAlertPopup* create();
    static ShopPaymentAlertPopup* createFromFile();
    const char* getTypeName() const override { return "ShopPaymentAlertPopup"; }
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setTotalAmountLabel(int amount);
    // Goes through invokeOkButton so that a press and a direct call from other code take the same
    // path.
    void onClickedOkButton(engine::Ref*, unsigned int) { invokeOkButton(); }
    void invokeOkButton() { run(_onOk); }
    // The back key: the alert on again.
    void invokeCancelButton();
    void setCallbackOnCheck(Callback f) { _onCheck = std::move(f); }
    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }

private:
    // Toggles the mark; the alert stays on while the mark is hidden, saved at once.
    void onClickedCheckButton(engine::Ref* sender, unsigned int event);

    Callback _onCheck, _onOk;
};

// The age confirmation: yes, no, or the help page about it. Only its three buttons are its
// own; its callbacks get the popup.
class ShopAgeLimitConfirmPopup : public ShopGatePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopAgeLimitConfirmPopup";
    using PopupCallback = std::function<void(ShopAgeLimitConfirmPopup*)>;
    static ShopAgeLimitConfirmPopup* create();
    static ShopAgeLimitConfirmPopup* createPopup();
    const char* getTypeName() const override { return "ShopAgeLimitConfirmPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Added to the root of the node's tree.
    void show(engine::Node* node);
    // The three buttons differ only in the callback they start. Each callback receives this popup,
    // so one function can serve several popups and still act on the right one.
    void onClickedOkButton(engine::Ref*, unsigned int) { runWith(_onSelect); }
    void onClickedCancelButton(engine::Ref*, unsigned int) { runWith(_onClose); }
    void onClickedInfoButton(engine::Ref*, unsigned int) { runWith(_onDetail); }
    void setCallbackOnSelect(PopupCallback f) { _onSelect = std::move(f); }
    void setCallbackOnClose(PopupCallback f) { _onClose = std::move(f); }
    void setCallbackOnDetail(PopupCallback f) { _onDetail = std::move(f); }

private:
    // A callback that was not set makes its button do nothing. The popup is not closed here
    // either, so a callback that should end the dialog has to do that itself.
    void runWith(const PopupCallback& f) {
        if (f) f(this);
    }
    PopupCallback _onSelect, _onClose, _onDetail;
};
