#pragma once
// The touch machinery of a thumbnail cell, shared by every grid family: turns touches on its
// "btn_select" button into tap, double tap and long tap, and passes the same touches on to the
// list's scroll view and a page view behind it, so a drag that starts on a cell still scrolls.
// Self is the family's item class; Names tells the family's gesture record (Names::ItemDelegate)
// and the names of its functions.
#include "Classes/pelmora/parts/common/PartsBase.h"

class ImprovedPageView;
namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
class ScrollView;
class Touch;
} // namespace engine

// The texts of the name plate and the message line of one kind of item.
struct ThumbnailMarkTexts {
    const char* remove;
    const char* replace;
    const char* sameMessage;
    const char* overCostMessage;
};

template <class Self, class Names> class ThumbnailGridItem : public PartsBase {
public:
    using Delegate = typename Names::ItemDelegate;
    static constexpr float kMoveThreshold = 10.f;
    static constexpr float kDoubleTapWindow = 0.2f;
    static constexpr float kLongTapTime = 0.5f;
    using MarkTexts = ThumbnailMarkTexts;

    // Null when the layout gives nothing or its root is not an item of this family.
    static Self* createFromFile(const char* layoutPath, Delegate* delegate);
    ~ThumbnailGridItem() override;

    void onEnter() override;
    void onExit() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual engine::ControlButton* getTouchButton();
    virtual void btnEvent(engine::ControlButton* button);
    virtual bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);

    // Retained.
    void setDelegate(Delegate* delegate);
    Delegate* getDelegate() const { return m_delegate; }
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
    void setMask(bool mask);
    // The three gesture switches.
    void dumpProperties(engine::DumpWriter& out) const override;

protected:
    ThumbnailGridItem() = default;

    void setMessage(bool firstMessage, bool secondMessage, const MarkTexts& texts);
    // Shows or hides a part and restarts its default timeline when shown.
    void setPartsVisible(const char* member, bool visible);
    // Marks every kind of item draws alike.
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
    bool directionLock() const;
    template <class G> void report(const G& gesture);

    Delegate* m_delegate = nullptr; // retained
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
