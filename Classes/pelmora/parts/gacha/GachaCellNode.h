#pragma once
// The base of the banner cells of the gacha lists. A bare one is the inert filler cell
// at the end of a list; the banner operations do nothing here.
#include "Classes/pelmora/parts/common/PartsBase.h"

class GachaCellNode : public PartsBase {
public:
    static GachaCellNode* create();
    const char* getTypeName() const override { return "GachaCellNode"; }

    // Runs the banner's timelines from their start; the list calls it on every hand-out.
    virtual void restartAnimation() {}
    virtual void stopAllBannerAnimation() {}
    virtual void pauseAllBannerAnimation() {}
    virtual void resumeAllBannerAnimation() {}
};
