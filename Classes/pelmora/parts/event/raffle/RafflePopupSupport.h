#pragma once
// What the raffle's popups share: made from their own layout, prepared, opened with nothing
// and removed from their parent once closed; and a button that turns itself off when pressed.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace rafflepopup {

// Neither opened nor added; null (logged) when the layout does not give a T.
template <class T> T* create(const char* layout) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "raffle popup: %s gives no popup of its class", layout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

// The pressed button goes off first, so a second tap cannot run the action again.
void press(engine::Ref* sender, std::function<void()> action);

// The message's length as the counter counts it: UTF-16 code units.
int utf16Length(const std::string& text);

} // namespace rafflepopup
