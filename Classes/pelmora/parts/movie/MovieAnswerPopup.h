#pragma once
// What the movie screens' popups share: read from their layout, turned with the device
// (orientation 1 is a quarter turn), and one answer each -- after the first, their buttons
// and the back key call nothing.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/base/Log.h"

template <class Self> class MovieAnswerPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(Self*)>;

    void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }
    void setCallbackOnBack(Callback callback) { _onBack = std::move(callback); }
    // 1: turned for a device held on its side; anything else: upright.
    void setOrientation(int orientation) {
        _orientation = orientation == 1 ? 1 : 0;
        getBase()->setRotation(_orientation == 1 ? 90.f : 0.f);
    }
    void changeOrientation(int orientation) { setOrientation(orientation); }
    int getOrientation() const { return _orientation; }
    bool isAnswered() const { return _answered; }

protected:
    // Null (logged) when the layout cannot be read; not opened.
    static Self* readPopup(const char* layout, const char* what) {
        auto* popup = dynamic_cast<Self*>(PartsBase::loadUI(layout));
        if (!popup) {
            engine::log(engine::LogLevel::Error, "%s cannot be read as the %s", layout, what);
            return nullptr;
        }
        popup->initPopup();
        return popup;
    }
    void answerOk() { answer(_onOk); }
    void answerBack() { answer(_onBack); }

private:
    void answer(const Callback& callback) {
        if (_answered || !callback) return;
        _answered = true;
        engine::RefPtr<Self> keep(static_cast<Self*>(this));
        if (Callback run = callback) run(static_cast<Self*>(this));
    }
    Callback _onOk;
    Callback _onBack;
    int _orientation = 0;
    bool _answered = false;
};
