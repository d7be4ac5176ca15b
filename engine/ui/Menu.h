#pragma once
// A layer of menu items. A touch that begins on an enabled item is claimed (and
// swallowed); the item under the finger shows as selected while it moves; the item
// under the finger at the release is activated. A release off every item does nothing.
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class EventListenerTouchOneByOne;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };
    static constexpr float DEFAULT_PADDING = 5.f;

    Menu();
    ~Menu() override;
    static Menu* create();
    // Items up to the first null.
    template <class... Rest> static Menu* create(MenuItem* item, Rest... rest) {
        std::vector<MenuItem*> items;
        collect(items, item, rest...);
        return createWithArray(items);
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override { return initWithArray({}); }
    bool initWithArray(const std::vector<MenuItem*>& items);

    void alignItemsVertically() { alignItemsVerticallyWithPadding(DEFAULT_PADDING); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(DEFAULT_PADDING); }
    void alignItemsHorizontallyWithPadding(float padding);

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem; }
    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener.get(); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

    const char* getTypeName() const override { return "Menu"; }
    void dumpProperties(DumpWriter& out) const override;

protected:
    // The topmost visible, enabled item under the touch.
    MenuItem* getItemForTouch(Touch* touch);

    bool _enabled = true;
    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr;
    RefPtr<EventListenerTouchOneByOne> _touchListener;

private:
    static void collect(std::vector<MenuItem*>&) {}
    template <class... Rest>
    static void collect(std::vector<MenuItem*>& items, MenuItem* item, Rest... rest) {
        if (!item) return;
        items.push_back(item);
        collect(items, rest...);
    }
    static void collect(std::vector<MenuItem*>&, std::nullptr_t) {}
};

} // namespace engine
