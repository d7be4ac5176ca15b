/*
 * Offers two answers, with the back button and the device key sharing one callback; the base class
 * lets the first answer through and ignores the rest.
 */
#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"

#include <string>

MovieSkipPopup* MovieSkipPopup::create() {
    return engine::createAutoreleased<MovieSkipPopup>();
}

MovieSkipPopup* MovieSkipPopup::createPopup() {
    return readPopup(kLayout, "movie skip question");
}

engine::SEL_CCControlHandler MovieSkipPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<MovieSkipPopup> kButtons[] = {
        {"onClickedOk", &MovieSkipPopup::onClickedOk},
        {"onClickedBack", &MovieSkipPopup::onClickedBack},
    };
    return handlertable::find(kButtons, name);
}

void MovieSkipPopup::onClickedOk(engine::Ref*, unsigned int) {
    answerOk();
}

void MovieSkipPopup::onClickedBack(engine::Ref*, unsigned int) {
    answerBack();
}

// If no back callback is set, the base does not use up the answer, so OK still works afterwards.
bool MovieSkipPopup::keyBackClicked() {
    answerBack();
    return true;
}
