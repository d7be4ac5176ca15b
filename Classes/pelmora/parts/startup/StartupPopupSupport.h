#pragma once
// Shared steps of the start-up popups read from their own layout files.
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace startuppopup {
// The root of the layout file, or null when it cannot be read.
engine::Node* readLayout(const char* layout);
// initPopup, then a closing callback that takes the popup off its parent; with
// openCallback an opening callback that does nothing as well.
void finishPopup(PelmoraPopupBase* popup, bool openCallback);

template <class T> T* createFromLayout(const char* layout, bool openCallback = true) {
    auto* popup = dynamic_cast<T*>(readLayout(layout));
    if (!popup) return nullptr;
    finishPopup(popup, openCallback);
    return popup;
}

// Runs a stored callback when it is set.
template <class F, class... A> void call(const F& callback, A&&... arguments) {
    if (callback) callback(static_cast<A&&>(arguments)...);
}
} // namespace startuppopup
