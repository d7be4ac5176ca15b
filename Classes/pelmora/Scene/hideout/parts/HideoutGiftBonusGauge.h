#pragma once
// The bar under a bonus counter (gifts, dates): cut from the right to a share of its full
// width in permyriad, with a mark shown once the bonus can be claimed.
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

namespace engine {
class Sprite;
}

class HideoutGiftBonusGauge : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutGiftBonusGauge";
    static constexpr int kFull = 10000;

    static HideoutGiftBonusGauge* create();
    static HideoutGiftBonusGauge* createFromCcb();
    const char* getTypeName() const override { return "HideoutGiftBonusGauge"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setPermyriad(int value);
    void setPermyriad(engine::Sprite* sprite, int value);
    void setIsMaximum(bool maximum);

    // min(numerator × 10000 / denominator, 10000); an unset denominator reads as empty.
    static int bonusPermyriad(int numerator, int denominator);

    float getFullWidth() const { return _fullWidth; }

private:
    float _fullWidth = 0;
};
