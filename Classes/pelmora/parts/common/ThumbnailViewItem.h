#pragma once
// A touchable thumbnail cell: turns touches on its "btn_select" button into tap,
// double tap and long tap, and passes the same touches on to the list's scroll view
// and a page view behind it, so a drag that starts on a cell still scrolls.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ImprovedPageView;
class ThumbnailViewItem;
namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
class ScrollView;
class Touch;
} // namespace engine

class ThumbnailViewItemDelegate : public engine::Ref {
public:
    using Gesture = std::function<void(ThumbnailViewItem*, int column, int row)>;
    static ThumbnailViewItemDelegate* create();
    Gesture onTap;
    Gesture onDoubleTap;
    Gesture onLongTap;
    std::function<ImprovedPageView*()> getPageView;
    std::function<engine::ScrollView*()> getScrollView;
    std::function<bool()> isDirectionLock;
    std::function<bool()> isPageViewPress;
};

class ThumbnailViewItem : public PartsBase {
public:
    static constexpr float kMoveThreshold = 10.f;
    static constexpr float kDoubleTapWindow = 0.2f;
    static constexpr float kLongTapTime = 0.5f;

    static ThumbnailViewItem* create();
    // Null when the layout gives nothing or its root is not a thumbnail item.
    static ThumbnailViewItem* createFromFile(const char* layoutPath, ThumbnailViewItemDelegate* delegate);
    ~ThumbnailViewItem() override;
    const char* getTypeName() const override { return "ThumbnailViewItem"; }

    void onEnter() override;
    void onExit() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual engine::ControlButton* getTouchButton();
    virtual void btnEvent(engine::ControlButton* button);
    virtual bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);

    void setDelegate(ThumbnailViewItemDelegate* delegate);
    ThumbnailViewItemDelegate* getDelegate() const { return m_delegate; }
    void initTouch();
    void deleteUpdateTapEvent();
    void setColumn(int column) { m_column = column; }
    void setRow(int row) { m_row = row; }
    int getColumn() const { return m_column; }
    int getRow() const { return m_row; }
    void setButtonEnabled(bool enabled) { m_buttonEnabled = enabled; }
    void setDoubleTapEnabled(bool enabled) { m_doubleTapEnabled = enabled; }
    void setLongTapEnabled(bool enabled) { m_longTapEnabled = enabled; }
    bool isButtonEnabled() const { return m_buttonEnabled; }
    bool isDoubleTapEnabled() const { return m_doubleTapEnabled; }
    bool isLongTapEnabled() const { return m_longTapEnabled; }
    // The three gesture switches.
    void dumpProperties(engine::DumpWriter& out) const override;

protected:
    // Marks both the prince and the memory-piece items draw alike.
    void showBadge(bool shown, int num);
    void showRemoveReplace(bool remove, bool replace, const char* removeTextId, const char* replaceTextId);
    void showNewIcon(bool shown);
    void showSelectedCount(bool shown, int count);

private:
    void startTapTimer();
    void updateTap(float dt);
    engine::ScrollView* scrollView() const;
    ImprovedPageView* pageView() const;
    bool pageViewEnabled() const;
    void report(const ThumbnailViewItemDelegate::Gesture& gesture);

    ThumbnailViewItemDelegate* m_delegate = nullptr; // retained
    int m_column = 0;
    int m_row = 0;
    engine::Vec2 m_touchStart;
    bool m_moved = false;
    bool m_longTapFired = false;
    float m_tapTimer = 0;
    int m_tapCount = 0;
    bool m_buttonEnabled = false;
    bool m_doubleTapEnabled = false;
    bool m_released = false;
    bool m_longTapEnabled = false;
    int m_dragAxis = 0;
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
};

class ThumbnailViewItemLoader : public engine::NodeLoader {
public:
    static ThumbnailViewItemLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
