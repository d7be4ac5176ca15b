#pragma once
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/actions/ActionInstant.h"

// Reads a guild popup's layout and makes it a popup that leaves its parent once closed;
// returned neither open nor added. Null when the file's root is not a T.
template <class T> T* createGuildPopupFromFile(const char* layout) {
    T* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) return nullptr;
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}
