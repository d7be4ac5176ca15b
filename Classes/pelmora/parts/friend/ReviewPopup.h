/*
 * Declares a popup that is loaded with createPopup, given its callbacks by the opener and then put
 * on screen with show or show2. The choice is not passed in: it is read from the settings store at
 * each refresh, so it carries over from one popup to the next. The opener can read it with
 * getChosenOption, for instance inside the selection callback.
 */
#pragma once
// The request to review the game: OK, later and cancel answered by the opener, and a
// three-way choice that marks the chosen option and keeps it in "CN_GGMenuPopup_Key".
// Every member is optional.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/base/Ref.h"

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

class ReviewPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(ReviewPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/friend/ReviewPopup";

    static ReviewPopup* create();
    // Null (logged) when the layout cannot be read or its root is another class.
    static ReviewPopup* createPopup();
    ~ReviewPopup() override;
    const char* getTypeName() const override { return "ReviewPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // The setters copy the function, so the opener need not keep its own. An empty function leaves
    // the button without effect.
    void setCallbackOnOk(const Callback& f) { _onOk = f; }
    void setCallbackOnLater(const Callback& f) { _onLater = f; }
    void setCallbackOnCancel(const Callback& f) { _onCancel = f; }
    void setCallbackOnClose(const Callback& f) { _onClose = f; }
    void setCallbackOnSelFinish(const Callback& f) { _onSelFinish = f; }
    void setCallbackOnDelFinish(const Callback& f) { _onDelFinish = f; }

    void setDispData();
    void show(engine::Node* parent);
    void show2(engine::Node* parent);
    engine::Size getSize() const;
    // Holds the value read at the last setDispData and is 1 before that. It is the stored number
    // as it stands, not limited to 1 to 3.
    int getChosenOption() const { return _chosen; }

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedLaterButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void onClickedBtn3(engine::Ref* sender, unsigned int event);

private:
    void onClickedBtn1(engine::Ref* sender, unsigned int event);
    void onClickedBtn2(engine::Ref* sender, unsigned int event);
    void onClickedBtn4(engine::Ref* sender, unsigned int event);
    void onClickedBtn5(engine::Ref* sender, unsigned int event);
    void run(const Callback& callback);
    void choose(int option);

    Callback _onOk;
    Callback _onLater;
    Callback _onCancel;
    int _chosen = 1;
    // Index 0 to 2 stands for option 1 to 3. An entry stays null when the layout lacks that node.
    engine::RefPtr<engine::ControlButton> _btn[3];
    engine::RefPtr<engine::ControlButton> _btnRed[3];
    engine::RefPtr<engine::Label> _txtBtn[3];
    // Used only for getSize, which falls back to 100 by 100 when it is null.
    engine::RefPtr<engine::Sprite> _imgWindow;
    // Run by the fifth button, while _onDelFinish belongs to the fourth; neither changes the
    // stored choice.
    Callback _onClose;
    Callback _onSelFinish;
    Callback _onDelFinish;
};
