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

// The marks and switches both the prince and the memory-piece status records carry.
struct ThumbnailMarks {
    int sortType = 0;
    bool dispStatus = false;
    int statusCount = 0;
    int level = 0;
    int maxLevel = 0;
    bool isMaxLimitBreak = false;
    bool evolutionLight = false;
    bool skillUpIcon1 = false;
    bool skillUpIcon2 = false;
    bool limitBreakIcon = false;
    bool mask = false;
    bool baseSelectedIcon = false;
    bool lockIcon = false;
    bool battleMemberIcon = false;
    bool profileIcon = false;
    bool favoriteIcon = false;
    bool supportIcon = false;
    bool selectedImage = false;
    bool selectedIcon = false;
    bool badgeIcon = false;
    int badgeNum = 0;
    bool removeIcon = false;
    bool replaceIcon = false;
    bool overCostMessage = false;
    bool newIcon = false;
    bool buttonEnabled = false;
    bool doubleTapEnabled = false;
    bool longTapEnabled = false;
    bool selectedCountIcon = false;
    int selectedCount = 0;
    int slotNo = 0;
    bool slotFlashing = false;
};

class ThumbnailViewItem : public PartsBase {
public:
    enum ExtraMode { EXTRA_MODE_NONE = 0, EXTRA_MODE_ALL_RESET = 1, EXTRA_MODE_RESET = 2 };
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

    // A reset cell in place of the thumbnail, or the thumbnail again.
    void setExtraMode(ExtraMode mode);
    void setEvolutionLight(const ThumbnailMarks& s);
    void setSkillUpIcon(const ThumbnailMarks& s);
    void setLimitBreakIcon(const ThumbnailMarks& s);
    void setMask(const ThumbnailMarks& s);
    void setMask(bool mask);
    void setBaseSelectedIcon(const ThumbnailMarks& s);
    void setLockIcon(const ThumbnailMarks& s);
    void setBattleMemberIcon(const ThumbnailMarks& s);
    void setProfilekIcon(const ThumbnailMarks& s);
    void setFavoriteIcon(const ThumbnailMarks& s);
    void setSupportIcon(const ThumbnailMarks& s);
    void setSelectedImage(const ThumbnailMarks& s);
    void setSelectedIcon(const ThumbnailMarks& s);
    void setBadgeIcon(const ThumbnailMarks& s);
    void setNewIcon(const ThumbnailMarks& s);
    void setButtonEnabled(const ThumbnailMarks& s);
    void setDoubleTapEnabled(const ThumbnailMarks& s);
    void setLongTapEnabled(const ThumbnailMarks& s);
    void setSelectedCount(const ThumbnailMarks& s);

protected:
    // Set by the support decks' thumbnails: with direction lock, the first move past the
    // threshold only fixes the drag's axis and is not passed on.
    bool m_firstMoveOnlyDecidesAxis = false;

    // The texts of the name plate and the message line of one kind of item.
    struct MarkTexts {
        const char* remove;
        const char* replace;
        const char* sameMessage;
        const char* overCostMessage;
    };
    // Evolution light through the selected mark, in drawing order.
    void setIconMarks(const ThumbnailMarks& s);
    // Badge, name plate, message, new mark, the touch switches and the selected count.
    void setListMarks(const ThumbnailMarks& s, bool sameMessage, const MarkTexts& texts);
    void setRemoveReplaceIcon(const ThumbnailMarks& s, const MarkTexts& texts);
    void setMessage(bool sameMessage, bool overCostMessage, const MarkTexts& texts);
    // Shows or hides a part and restarts its default timeline when shown.
    void setPartsVisible(const char* member, bool visible);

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

// The factories of one kind of item: Self is the item class, Self::kLayout its layout.
template <class Self> class TypedThumbnailViewItem : public ThumbnailViewItem {
public:
    static Self* create() { return engine::createAutoreleased<Self>(); }
    // Null unless the layout's root is an item of this kind.
    static ThumbnailViewItem* createFromFile(ThumbnailViewItemDelegate* delegate) {
        return dynamic_cast<Self*>(ThumbnailViewItem::createFromFile(Self::kLayout, delegate));
    }
};

class ThumbnailViewItemLoader : public engine::NodeLoader {
public:
    static ThumbnailViewItemLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
