/*
 * Turns the current character's dearness into the width of two bar sprites. The full width is
 * measured once at loading and every cut is taken from it, so repeated cuts do not add up.
 * setNowDearnessPoint reads level, points and limit from HideoutWork and gives both bars the same
 * share, while the two setters allow them to differ. The cutting itself is static, so another
 * gauge can use it with a width of its own.
 */
#include "Classes/pelmora/Scene/hideout/parts/HideoutGauge.h"

#include <algorithm>

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"

HideoutGauge* HideoutGauge::create() {
    return engine::createAutoreleased<HideoutGauge>();
}

HideoutGauge* HideoutGauge::createFromCcb() {
    return dynamic_cast<HideoutGauge*>(loadUI(kLayout));
}

void HideoutGauge::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    // This has to come before the first cut: setTextureRect also changes the content size, and a
    // later reading would take the cut width for the full one. The after bar is cut against this
    // same width.
    if (auto* before = getObjectAs<engine::Sprite>("_beforeProgressBar"))
        _fullWidth = before->getContentSize().width;
    setIsMaximum(false);
    // Grouped particles stay in place relative to their emitter, so those already out travel along
    // when the gauge moves.
    NodeUtility::recursiveFunction(this, [](engine::Node* n) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(n))
            particles->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
    });
}

void HideoutGauge::setIsMaximum(bool maximum) {
    if (engine::Node* n = getObject("_maximumNode")) n->setVisible(maximum);
    if (engine::Node* n = getObject("_normalNode")) n->setVisible(!maximum);
}

void HideoutGauge::setPermyriadBefore(int value) {
    setPermyriad(getObjectAs<engine::Sprite>("_beforeProgressBar"), value);
}

void HideoutGauge::setPermyriadAfter(int value) {
    setPermyriad(getObjectAs<engine::Sprite>("_afterProgressBar"), value);
}

void HideoutGauge::setPermyriad(engine::Sprite* sprite, int value) {
    cropBar(sprite, _fullWidth, value);
}

void HideoutGauge::cropBar(engine::Sprite* sprite, float fullWidth, int value) {
    if (!sprite) return;
    // A full width of 200 and a value of 2500 leave a bar 50 wide; 12000 is held at 10000 and
    // leaves all 200.
    value = std::clamp(value, 0, kFull);
    const float width = fullWidth * (static_cast<float>(value) / static_cast<float>(kFull));
    sprite->setTextureRect(engine::Rect(0, 0, width, sprite->getContentSize().height));
}

int HideoutGauge::progressPermyriad(long long points, long long base, long long next) {
    // Two levels needing the same total would divide by zero.
    if (next == base) return kFull;
    // Reply points anywhere in 64 bits: the differences are taken in doubles, so nothing wraps;
    // the share itself is single precision.
    const float done = static_cast<float>(static_cast<double>(points) - static_cast<double>(base));
    // With 150 points between totals of 100 and 300, done is 50 and span 200, which gives 2500.
    // Points below base would give a negative share and are clamped to 0. The cast drops the
    // fraction, so a third reads as 3333.
    const float span = static_cast<float>(static_cast<double>(next) - static_cast<double>(base));
    const float value = std::clamp(done / span * static_cast<float>(kFull), 0.0f, static_cast<float>(kFull));
    return static_cast<int>(value);
}

void HideoutGauge::setNowDearnessPoint() {
    const int level = HideoutWork::getCurrentCharacterDearnessLevel();
    const long long points = HideoutWork::getCurrentCharacterDearnessPoint();
    const int limit = HideoutWork::getCurrentCharacterLimitDearnessLevel();
    int value = kFull;
    // At the limit there is no next level to measure against, so the value stays full and the
    // totals are not looked up.
    const bool maximum = level == limit;
    if (!maximum) {
        const long long base = HideoutWork::getDearnessLevelRequiredPoint(level);
        const long long next =
            HideoutWork::getDearnessLevelRequiredPoint(std::min(saturate::add(level, 1), limit));
        value = progressPermyriad(points, base, next);
    }
    setPermyriadBefore(value);
    setPermyriadAfter(value);
    setIsMaximum(maximum);
}
