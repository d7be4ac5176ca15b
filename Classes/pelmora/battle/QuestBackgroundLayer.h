#pragma once
// The parallax layer of the battle background and of the fever background; the battle
// scene fills it through the parallax layer's own operations.
#include "Classes/zelklib/widget/ParallaxLayer.h"

class QuestBackgroundLayer : public ParallaxLayer {
public:
    static QuestBackgroundLayer* create();
    const char* getTypeName() const override { return "QuestBackgroundLayer"; }
    bool init() override { return true; }
    // Fever changes nothing here: the battle hides and shows the normal background itself.
    void setFeverMode(bool) {}
};
