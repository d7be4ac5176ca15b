#pragma once
// The support screens' arguments. The scene history owns them, so what a screen writes into
// its parameter before leaving for a detail screen is there again when it is rebuilt.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

// The support top: nothing to carry.
class SupportTopLayerParameter : public SceneParameter {};

// The slot support editor (248).
class SupportSelectAtOnceLayerParameter : public SceneParameter {
public:
    int attribute = 0;
    int slotNo = 0;
    float scrollDistance = 0;
    bool isTabSpecified = false;
    bool isPrinceTab = false;
    bool isScrollSaved = false;
    float princeScrollOffset = 0;
    float memopiScrollOffset = 0;
};

// The single support member selection (247).
class SupportMemberSelectLayerParameter : public SceneParameter {
public:
    int attribute = 0;
    int slotNo = 0;
    float scrollDistance = 0; // 0: nothing remembered
};
