/*
 * Animates the fill by moving a sprite's texture rectangle: the start ratio is read from the
 * target when the action starts, and each update crops the column between that ratio and the end
 * one.
 */
#include "Classes/pelmora/parts/quest/QuestFeverMeterTo.h"

#include "engine/2d/Sprite.h"

QuestFeverMeterTo* QuestFeverMeterTo::createWithHeight(float duration, float height, float ratio) {
    auto* action = new QuestFeverMeterTo();
    if (!action->initWithDuration(duration, height, ratio)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool QuestFeverMeterTo::initWithDuration(float duration, float height, float ratio) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    maxHeight = height;
    endRatio = ratio;
    return true;
}

void QuestFeverMeterTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // A meter without a height has nothing to fill.
    startRatio = target && maxHeight > 0 ? target->getContentSize().height / maxHeight : 0;
}

void QuestFeverMeterTo::update(float t) {
    auto* sprite = dynamic_cast<engine::Sprite*>(getTarget());
    if (!sprite) return;
    const float ratio = startRatio + (endRatio - startRatio) * t;
    engine::Rect rect = sprite->getTextureRect();
    // Top and height move together so that their sum stays maxHeight: with maxHeight 200 and ratio
    // 0.25 the rectangle starts at 150 and is 50 high.
    rect.origin.y = maxHeight * (1 - ratio);
    rect.size.height = maxHeight * ratio;
    sprite->setTextureRect(rect);
}

QuestFeverMeterTo* QuestFeverMeterTo::clone() const {
    return createWithHeight(getDuration(), maxHeight, endRatio);
}

// Runs back to the ratio read at the start, which is 0 until startWithTarget has run.
QuestFeverMeterTo* QuestFeverMeterTo::reverse() const {
    return createWithHeight(getDuration(), maxHeight, startRatio);
}
