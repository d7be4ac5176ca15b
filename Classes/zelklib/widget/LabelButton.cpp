/*
 * Builds a menu button from one of two stock images and lays a text of the same size over it. The
 * create function wraps the init and gives back null if the init fails.
 */
#include "Classes/zelklib/widget/LabelButton.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

LabelButton* LabelButton::create(const char* text, bool isDefault, engine::Ref* target,
                                 const std::function<void(engine::Ref*)>& callback) {
    auto* button = new LabelButton();
    if (!button->initWithData(text, isDefault, target, callback)) {
        delete button;
        return nullptr;
    }
    // The new button belongs to the autorelease pool, so the caller must add it to a parent or
    // retain it to keep it.
    button->autorelease();
    return button;
}

// A null text gives an empty label. The callback goes to the base class, which runs it on a press.
bool LabelButton::initWithData(const char* text, bool isDefault, engine::Ref* target,
                               const std::function<void(engine::Ref*)>& callback) {
    const char* image = isDefault ? "pop_default_btn.png" : "pop_regular_btn.png";
    m_background = engine::Sprite::create(image);
    if (!m_background) return false;
    // The same picture for every state: one sprite each, as a node has one parent.
    if (!initWithNormalSprite(m_background, engine::Sprite::create(image), engine::Sprite::create(image),
                              callback))
        return false;
    const engine::Size size = m_background->getContentSize();
    // No font file is named: the system font draws the text.
    m_label = engine::Label::createWithSystemFont(
        text ? text : "", "", 28, size, engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (m_label) {
        // Child positions count from the button's lower left corner, so half the size is its
        // centre.
        m_label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(m_label);
    }
    m_target = target;
    m_callback = callback;
    return true;
}
