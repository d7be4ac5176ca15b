#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"

#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"

MovieAttentionPopup* MovieAttentionPopup::create() {
    return engine::createAutoreleased<MovieAttentionPopup>();
}

MovieAttentionPopup* MovieAttentionPopup::createPopup() {
    auto* popup = dynamic_cast<MovieAttentionPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the movie notice", kLayout);
        return nullptr;
    }
    popup->initPopup();
    return popup;
}

engine::SEL_CCControlHandler MovieAttentionPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* name) {
    if (name && std::string(name) == "onClickedOk")
        return cccontrol_selector(MovieAttentionPopup::onClickedOk);
    return nullptr;
}

void MovieAttentionPopup::onClickedOk(engine::Ref*, unsigned int) {
    answer(_onOk);
}

bool MovieAttentionPopup::keyBackClicked() {
    answer(_onBack);
    return true;
}

// The movie starts once: a second tap, or the key after the tap, answers nothing more.
void MovieAttentionPopup::answer(const Callback& callback) {
    if (_answered || !callback) return;
    _answered = true;
    engine::RefPtr<MovieAttentionPopup> keep(this);
    if (Callback run = callback) run(this);
}

void MovieAttentionPopup::setOrientation(int orientation) {
    _orientation = orientation == 1 ? 1 : 0;
    getBase()->setRotation(_orientation == 1 ? 90.f : 0.f);
}

void MovieAttentionPopup::changeOrientation(int orientation) {
    setOrientation(orientation);
}
