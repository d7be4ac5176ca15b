#pragma once
// A scroll-aware button that plays the confirm cue "11001" when a press ends without a drag.
#include "Classes/pelmora/parts/common/ScrollButton.h"

class ScrollSoundButton : public ScrollButton {
public:
    static ScrollSoundButton* create();
    ~ScrollSoundButton() override;
    const char* getTypeName() const override { return "ScrollSoundButton"; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
