/*
 * Leads the OK button and the back key to the single answer that the base class accepts, so
 * whichever comes first decides.
 */
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"

#include <string>

MovieAttentionPopup* MovieAttentionPopup::create() {
    return engine::createAutoreleased<MovieAttentionPopup>();
}

MovieAttentionPopup* MovieAttentionPopup::createPopup() {
    return readPopup(kLayout, "movie notice");
}

// The layout's button is matched by its handler name, so renaming it there means changing this
// table too.
engine::SEL_CCControlHandler MovieAttentionPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* name) {
    static constexpr handlertable::Button<MovieAttentionPopup> kButtons[] = {
        {"onClickedOk", &MovieAttentionPopup::onClickedOk},
    };
    return handlertable::find(kButtons, name);
}

// The movie starts once: a second tap, or the key after the tap, answers nothing more.
void MovieAttentionPopup::onClickedOk(engine::Ref*, unsigned int) {
    answerOk();
}

bool MovieAttentionPopup::keyBackClicked() {
    // The key counts as taken even when an answer was already given or no back callback is set.
    answerBack();
    return true;
}
