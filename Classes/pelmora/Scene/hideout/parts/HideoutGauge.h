#pragma once
// The two-bar dearness gauge: the bars are cut from the right to a share of their full
// width (permyriad: 0 empty, 10000 full), and a limit mark replaces the normal one at the
// last level.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

namespace engine {
class Sprite;
}

class HideoutGauge : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutGauge";
    static constexpr int kFull = 10000;

    static HideoutGauge* create();
    static HideoutGauge* createFromCcb();
    const char* getTypeName() const override { return "HideoutGauge"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setIsMaximum(bool maximum);
    void setPermyriadBefore(int value);
    void setPermyriadAfter(int value);
    void setNowDearnessPoint();

    // Progress inside a level in permyriad; a level whose next requirement is not above its
    // own reads as full.
    static int progressPermyriad(long long points, long long base, long long next);

    float getFullWidth() const { return _fullWidth; }

    // Cuts a bar from the right to value (clamped to 0..10000) ten-thousandths of fullWidth.
    static void cropBar(engine::Sprite* sprite, float fullWidth, int value);

private:
    void setPermyriad(engine::Sprite* sprite, int value);

    float _fullWidth = 0;
};
