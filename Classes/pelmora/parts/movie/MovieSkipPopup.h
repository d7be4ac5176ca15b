#pragma once
// The question whether to skip the movie that plays: OK skips it, back (the button or the
// device key) goes on watching. One answer.
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/parts/movie/MovieAnswerPopup.h"

class MovieSkipPopup : public MovieAnswerPopup<MovieSkipPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/movie/MovieSkipPopup";
    static inline const std::string& kNodeName = names::MovieBaseLayer::SKIP_POPUP;

    static MovieSkipPopup* create();
    // Null (logged) when the layout cannot be read; not opened.
    static MovieSkipPopup* createPopup();
    const char* getTypeName() const override { return "MovieSkipPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOk(engine::Ref* sender, unsigned int event);
    void onClickedBack(engine::Ref* sender, unsigned int event);
    // True when the popup took the key.
    bool keyBackClicked();
};
