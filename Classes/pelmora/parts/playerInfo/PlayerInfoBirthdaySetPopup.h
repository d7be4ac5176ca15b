#pragma once
// The birthday popup, in one of two forms its caller chooses: an entry form with month and
// day boxes and a check of the date, or a confirmation form that shows the date. No year.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/EditBox.h"

class PlayerInfoBirthdaySetPopup : public PelmoraPopupBase, public engine::EditBoxDelegate {
public:
    using Callback = std::function<void(PlayerInfoBirthdaySetPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/playerInfo/PlayerInfoBirthdaySetPopup";
    static constexpr const char* kErrorPopupName = "PlayerInfoBirthdaySetPopup-ErrorPopup";
    static constexpr int kTopZOrder = 2147483647;

    static PlayerInfoBirthdaySetPopup* create();
    // Null (logged) when the layout cannot be read or its root is another class.
    static PlayerInfoBirthdaySetPopup* createPopup();
    const char* getTypeName() const override { return "PlayerInfoBirthdaySetPopup"; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

    void setBirthdayString();
    void setCallbackOnOk(const Callback& callback) { _onOk = callback; }
    void setCallbackOnCancel(const Callback& callback) { _onCancel = callback; }
    void setEdittingTag(int tag) { _edittingTag = tag; }
    int getEdittingTag() const { return _edittingTag; }

    static bool checkInputMonth(int month);
    // 0 valid; -1 outside 1 to 31; -2 a day the month does not have (29 February passes).
    static int checkInputDay(int day, int month);
    // 0 valid, -1 bad month, -2 bad day.
    int checkInputBirthday() const;
    std::string getBirthdayString() const;
    std::string getBirthdayFormatString() const;

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

    int month = 0;
    int day = 0;
    bool editable = false;

private:
    static int leadingInt(const std::string& text);

    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Node> _birthdayEditNode;
    engine::RefPtr<engine::EditBox> _monthEdit;
    engine::RefPtr<engine::EditBox> _dayEdit;
    engine::RefPtr<engine::Label> _titleSettingMessage;
    engine::RefPtr<engine::Label> _changeBirthdayLabel;
    Callback _onCancel;
    Callback _onOk;
    int _edittingTag = -1;
};
