/*
 * Fades a coloured layer over the visible area by animating its opacity, with the caller's
 * callbacks run as steps of the same sequence. A duration of zero or less makes the whole change
 * and runs the callbacks before the method returns. fadeOut leaves the cover up until a fadeIn
 * removes it, while fadeOutAndIn does both around a middle callback. The cover's visible flag, not
 * its opacity, decides whether touches are stopped.
 */
#include "Classes/pelmora/parts/common/ColorFader.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

ColorFader* ColorFader::create(const engine::Color3B& colour) {
    auto* fader = new ColorFader();
    if (!fader->initWithColor(colour)) {
        // The object has not reached the autorelease pool yet, so it is deleted directly.
        delete fader;
        return nullptr;
    }
    fader->autorelease();
    return fader;
}

bool ColorFader::initWithColor(const engine::Color3B& colour) {
    if (!Node::init()) return false;
    auto* director = engine::Director::getInstance();
    m_cover = engine::LayerColor::create(engine::Color4B(colour.r, colour.g, colour.b, 255));
    if (!m_cover) return false;
    m_cover->setAnchorPoint(engine::Vec2::ZERO);
    m_cover->setPosition(director->getVisibleOrigin());
    m_cover->setContentSize(director->getVisibleSize());
    m_cover->setOpacity(0);
    m_cover->setVisible(false);
    addChild(m_cover);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event* event) {
        // The listener claims no touch, since it returns false; stopping propagation is what keeps
        // the touch from listeners further down.
        if (m_cover->isVisible()) event->stopPropagation();
        return false;
    };
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void ColorFader::setFadeColor(const engine::Color3B& colour) {
    m_cover->setColor(colour);
}

// A fade started over a running one leaves it running: whoever waits on its completion
// still gets it.
void ColorFader::fadeOut(float duration, std::function<void()> completion) {
    // The cover is made visible before the fade begins, so touches are stopped while it is still
    // transparent.
    m_cover->setVisible(true);
    if (duration <= 0) {
        m_cover->setOpacity(255);
        if (completion) completion();
        return;
    }
    m_cover->setOpacity(0);
    m_cover->runAction(engine::Sequence::create(engine::FadeTo::create(duration, 255),
                                                engine::CallFunc::create([completion] {
                                                    if (completion) completion();
                                                })));
}

void ColorFader::fadeIn(float duration, std::function<void()> completion) {
    if (duration <= 0) {
        m_cover->setOpacity(0);
        // Opacity 0 alone would leave an unseen cover that still stops touches, so it is hidden
        // too.
        m_cover->setVisible(false);
        if (completion) completion();
        return;
    }
    m_cover->setVisible(true);
    // The fade starts from a full cover even when no fadeOut came before it.
    m_cover->setOpacity(255);
    m_cover->runAction(engine::Sequence::create(engine::FadeTo::create(duration, 0),
                                                engine::CallFunc::create([this, completion] {
                                                    // Hiding comes before the callback, so a completion
                                                    // that starts another fade does not have its cover
                                                    // hidden again.
                                                    m_cover->setVisible(false);
                                                    if (completion) completion();
                                                })));
}

void ColorFader::fadeOutAndIn(float duration, std::function<void()> middle,
                              std::function<void()> completion) {
    m_cover->setVisible(true);
    if (duration <= 0) {
        m_cover->setOpacity(255);
        // The middle callback runs at full opacity, so a change of screen content made in it is
        // covered.
        if (middle) middle();
        m_cover->setOpacity(0);
        m_cover->setVisible(false);
        if (completion) completion();
        return;
    }
    m_cover->setOpacity(0);
    // The duration applies to each half: 0.5 means half a second to full cover and half a second
    // back, one second in all plus the time the middle callback takes.
    m_cover->runAction(engine::Sequence::create(
        engine::FadeTo::create(duration, 255), engine::CallFunc::create([middle] {
            if (middle) middle();
        }),
        engine::FadeTo::create(duration, 0), engine::CallFunc::create([this, completion] {
            m_cover->setVisible(false);
            if (completion) completion();
        })));
}
