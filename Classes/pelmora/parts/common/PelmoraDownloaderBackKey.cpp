// The downloader's back key closes its error popup; it reads the popup, so it is built with
// the popups.
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

bool PelmoraDownloader::keyBackClicked(engine::Event*) {
    if (popup && popup->isOpen()) {
        popup->execSingleButtonPressed();
        popup = nullptr;
        return false;
    }
    return true;
}

void PelmoraDownloader::onKeyReleased(int keyCode, engine::Event* event) {
    constexpr int kBackKey = 6;
    if (keyCode == kBackKey) keyBackClicked(event);
}
