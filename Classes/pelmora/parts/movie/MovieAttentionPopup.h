#pragma once
// The notice shown before a movie starts. It turns with the device, and takes one answer:
// its OK button or the back key.
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/parts/movie/MovieAnswerPopup.h"

class MovieAttentionPopup : public MovieAnswerPopup<MovieAttentionPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/movie/MovieAttentionPopup";
    static inline const std::string& kNodeName = names::MovieBaseLayer::ATTENTION_POPUP;

    static MovieAttentionPopup* create();
    // Null (logged) when the layout cannot be read; not opened.
    static MovieAttentionPopup* createPopup();
    const char* getTypeName() const override { return "MovieAttentionPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOk(engine::Ref* sender, unsigned int event);
    // True when the popup took the key (it is on screen).
    bool keyBackClicked();
};
