/*
 * Shows how far a bonus counter has come. bonusPermyriad turns a count and its goal into a share,
 * and setPermyriad cuts the bar to it through HideoutGauge::cropBar, against the width measured at
 * loading. The mark is switched only by setIsMaximum, so a full bar does not bring it up by
 * itself.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftBonusGauge.h"

#include <algorithm>

#include "Classes/pelmora/Scene/hideout/parts/HideoutGauge.h"
#include "engine/2d/Sprite.h"

HideoutGiftBonusGauge* HideoutGiftBonusGauge::create() {
    return engine::createAutoreleased<HideoutGiftBonusGauge>();
}

HideoutGiftBonusGauge* HideoutGiftBonusGauge::createFromCcb() {
    return dynamic_cast<HideoutGiftBonusGauge*>(loadUI(kLayout));
}

void HideoutGiftBonusGauge::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    if (auto* bar = getObjectAs<engine::Sprite>("_progressBar")) _fullWidth = bar->getContentSize().width;
    setIsMaximum(false);
}

void HideoutGiftBonusGauge::setIsMaximum(bool maximum) {
    if (engine::Node* n = getObject("_maximumNode")) n->setVisible(maximum);
}

void HideoutGiftBonusGauge::setPermyriad(int value) {
    setPermyriad(getObjectAs<engine::Sprite>("_progressBar"), value);
}

void HideoutGiftBonusGauge::setPermyriad(engine::Sprite* sprite, int value) {
    HideoutGauge::cropBar(sprite, _fullWidth, value);
}

// 3 of 8 gives 30000 / 8 = 3750 and 1 of 3 is rounded down to 3333. A negative count reads as 0,
// and 12 of 10 is held at 10000.
int HideoutGiftBonusGauge::bonusPermyriad(int numerator, int denominator) {
    if (denominator <= 0) return 0;
    // In 64 bits: a large count times 10000 would overflow an int.
    const long long value = static_cast<long long>(std::max(0, numerator)) * kFull / denominator;
    return static_cast<int>(std::min<long long>(value, kFull));
}
