#pragma once
// Asks the player to confirm the prince picked as a beginner-lesson reward. Each button
// answers once (it disables itself); once the popup is open a touch outside its window
// counts as cancel. The opening and closing actions are the owner's to replace.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class BeginnerLessonSelectPrincePopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/beginnerLesson/BeginnerLessonSelectPrincePopup";

    static BeginnerLessonSelectPrincePopup* create();
    // Null when the layout cannot be read or its root is another class.
    static BeginnerLessonSelectPrincePopup* createFromFile();
    const char* getTypeName() const override { return "BeginnerLessonSelectPrincePopup"; }

    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The card's picture, and its name in the question.
    void setupDispData(std::int64_t cardId);
    void setOpenFlg(bool open) { _openFlg = open; }
    bool getOpenFlg() const { return _openFlg; }
    void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }
    void setCallbackOnCancel(Callback callback) { _onCancel = std::move(callback); }

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

private:
    void answer(engine::Ref* sender, const char* cue, const Callback& callback);

    Callback _onOk;
    Callback _onCancel;
    bool _openFlg = false;
    bool _answered = false;
};
