#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"

#include <string>

MovieAttentionPopup* MovieAttentionPopup::create() {
    return engine::createAutoreleased<MovieAttentionPopup>();
}

MovieAttentionPopup* MovieAttentionPopup::createPopup() {
    return readPopup(kLayout, "movie notice");
}

engine::SEL_CCControlHandler MovieAttentionPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* name) {
    if (name && std::string(name) == "onClickedOk")
        return cccontrol_selector(MovieAttentionPopup::onClickedOk);
    return nullptr;
}

// The movie starts once: a second tap, or the key after the tap, answers nothing more.
void MovieAttentionPopup::onClickedOk(engine::Ref*, unsigned int) {
    answerOk();
}

bool MovieAttentionPopup::keyBackClicked() {
    answerBack();
    return true;
}
