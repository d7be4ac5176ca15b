/*
 * Passes a touch-up-inside on the button to the owner's callback, if one is set.
 */
#include "Classes/pelmora/parts/common/ArchiveButton.h"

ArchiveButton* ArchiveButton::create() {
    return engine::createAutoreleased<ArchiveButton>();
}

void ArchiveButton::btnEvent(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside && _onClick) _onClick();
}
