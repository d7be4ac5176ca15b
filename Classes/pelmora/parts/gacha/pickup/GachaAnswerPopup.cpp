/*
 * Routes the layout's two buttons to click handlers that, once the input check passes, play their
 * sound, run the matching callback and close the popup.
 */
#include "Classes/pelmora/parts/gacha/pickup/GachaAnswerPopup.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"

engine::SEL_CCControlHandler GachaAnswerPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<GachaAnswerPopup> kButtons[] = {
        {"onClickYes", &GachaAnswerPopup::onClickYes},
        {"onClickNo", &GachaAnswerPopup::onClickNo},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GachaAnswerPopup::answer(const char* cue, Callback& cb) {
    gachaparts::playSE(cue);
    // A moved-from std::function has an unspecified value, so the member is set to null; emptying
    // it before the call also keeps a nested answer from running it twice.
    Callback once = std::move(cb);
    cb = nullptr;
    if (once) once();
    close();
}

void GachaAnswerPopup::onClickYes(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    answer("11001", _callbackYes);
}

void GachaAnswerPopup::onClickNo(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    answer("11002", _callbackNo);
}
