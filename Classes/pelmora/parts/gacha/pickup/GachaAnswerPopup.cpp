#include "Classes/pelmora/parts/gacha/pickup/GachaAnswerPopup.h"

#include <string>

#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"

engine::SEL_CCControlHandler GachaAnswerPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    if (target != this || !name) return nullptr;
    const std::string n = name;
    if (n == "onClickYes") return cccontrol_selector(GachaAnswerPopup::onClickYes);
    if (n == "onClickNo") return cccontrol_selector(GachaAnswerPopup::onClickNo);
    return nullptr;
}

void GachaAnswerPopup::answer(const char* cue, Callback& cb) {
    gachaparts::playSE(cue);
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
