#pragma once
// The notice shown before a movie starts. It turns with the device (orientation 1 is turned a
// quarter), and takes one answer: its OK button or the back key.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class MovieAttentionPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(MovieAttentionPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/movie/MovieAttentionPopup";
    static constexpr const char* kNodeName = "MovieAttentionPopup";

    static MovieAttentionPopup* create();
    // Null (logged) when the layout cannot be read; not opened.
    static MovieAttentionPopup* createPopup();
    const char* getTypeName() const override { return "MovieAttentionPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }
    void setCallbackOnBack(Callback callback) { _onBack = std::move(callback); }
    void onClickedOk(engine::Ref* sender, unsigned int event);
    // True when the popup took the key (it is on screen).
    bool keyBackClicked();

    // 1: turned for a device held on its side; anything else: upright.
    void setOrientation(int orientation);
    void changeOrientation(int orientation);
    int getOrientation() const { return _orientation; }

private:
    void answer(const Callback& callback);
    Callback _onOk;
    Callback _onBack;
    int _orientation = 0;
    bool _answered = false;
};
