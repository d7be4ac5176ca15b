#pragma once
// A menu item made of a stock button image with a centred text.
#include <functional>

#include "engine/ui/MenuItem.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class LabelButton : public engine::MenuItemSprite {
public:
    static LabelButton* create(const char* text, bool isDefault, engine::Ref* target,
                               const std::function<void(engine::Ref*)>& callback);
    bool initWithData(const char* text, bool isDefault, engine::Ref* target,
                      const std::function<void(engine::Ref*)>& callback);
    const char* getTypeName() const override { return "LabelButton"; }
    engine::Label* getLabel() const { return m_label; }

private:
    engine::Sprite* m_background = nullptr;
    engine::Label* m_label = nullptr;
    engine::Ref* m_target = nullptr; // kept, not used
    std::function<void(engine::Ref*)> m_callback;
};
