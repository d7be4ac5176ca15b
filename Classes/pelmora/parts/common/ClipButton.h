#pragma once
// A button inside a scroll view or page view: it finds the nearest such container
// when it enters, so that drags can go to the container instead of pressing it.
#include "engine/ui/ControlButton.h"

class ImprovedPageView;
namespace engine {
class NodeLoader;
class ScrollView;
} // namespace engine

class ClipButton : public engine::ControlButton {
public:
    static ClipButton* create();
    ~ClipButton() override = default;
    const char* getTypeName() const override { return "ClipButton"; }
    void onEnter() override;
    virtual void onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    ImprovedPageView* getPageView() const { return m_pageView; }

protected:
    engine::ScrollView* m_scrollView = nullptr; // not owned
    ImprovedPageView* m_pageView = nullptr;     // not owned
};
