#pragma once
// The layout class of a web animation's blended layer. Its layouts bind through the part
// base; the class adds nothing of its own.
#include "Classes/pelmora/parts/common/PartsBase.h"

class BlendModeBase : public PartsBase {
public:
    const char* getTypeName() const override { return "BlendModeBase"; }
};
