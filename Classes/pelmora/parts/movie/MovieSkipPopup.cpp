#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"

#include <string>

MovieSkipPopup* MovieSkipPopup::create() {
    return engine::createAutoreleased<MovieSkipPopup>();
}

MovieSkipPopup* MovieSkipPopup::createPopup() {
    return readPopup(kLayout, "movie skip question");
}

engine::SEL_CCControlHandler MovieSkipPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    const std::string n = name ? name : "";
    if (n == "onClickedOk") return cccontrol_selector(MovieSkipPopup::onClickedOk);
    if (n == "onClickedBack") return cccontrol_selector(MovieSkipPopup::onClickedBack);
    return nullptr;
}

void MovieSkipPopup::onClickedOk(engine::Ref*, unsigned int) {
    answerOk();
}

void MovieSkipPopup::onClickedBack(engine::Ref*, unsigned int) {
    answerBack();
}

bool MovieSkipPopup::keyBackClicked() {
    answerBack();
    return true;
}
