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
    enum ExtraMode { EXTRA_MODE_NONE = 0, EXTRA_MODE_ALL_RESET = 1, EXTRA_MODE_RESET = 2 };
    static constexpr float kMoveThreshold = 10.f;
    static constexpr float kDoubleTapWindow = 0.2f;
    static constexpr float kLongTapTime = 0.5f;
    // The texts of the name plate and the message line of one kind of item.
    struct MarkTexts {
        const char* remove;
        const char* replace;
        const char* sameMessage;
        const char* overCostMessage;
    };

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
    // The marks both status records carry under the same names; S is the record.
    template <class S> void setEvolutionLight(const S& s) { setPartsVisible("ccb_light", s.evolutionLight); }
    template <class S> void setSkillUpIcon(const S& s) {
        setPartsVisible("ccb_skill1", s.skillUpIcon1);
        setPartsVisible("ccb_skill2", s.skillUpIcon2);
    }
    template <class S> void setLimitBreakIcon(const S& s) {
        setPartsVisible("ccb_limit_break", s.limitBreakIcon);
    }
    template <class S> void setMask(const S& s) { setMask(s.mask); }
    void setMask(bool mask);
    template <class S> void setBaseSelectedIcon(const S& s) {
        setNodeVisible("img_base", s.baseSelectedIcon);
    }
    template <class S> void setLockIcon(const S& s) { setNodeVisible("img_lock", s.lockIcon); }
    template <class S> void setBattleMemberIcon(const S& s) {
        setPartsVisible("node_member", s.battleMemberIcon);
    }
    template <class S> void setProfilekIcon(const S& s) { setPartsVisible("node_profile", s.profileIcon); }
    template <class S> void setFavoriteIcon(const S& s) { setPartsVisible("node_favorite", s.favoriteIcon); }
    template <class S> void setSupportIcon(const S& s) { setPartsVisible("node_support", s.supportIcon); }
    template <class S> void setSelectedImage(const S& s) { setNodeVisible("img_select", s.selectedImage); }
    template <class S> void setSelectedIcon(const S& s) { setNodeVisible("node_select", s.selectedIcon); }
    template <class S> void setBadgeIcon(const S& s) { showBadge(s.badgeIcon && s.badgeNum > 0, s.badgeNum); }
    template <class S> void setNewIcon(const S& s) { showNewIcon(s.newIcon); }
    template <class S> void setButtonEnabled(const S& s) { setButtonEnabled(s.buttonEnabled); }
    template <class S> void setDoubleTapEnabled(const S& s) { setDoubleTapEnabled(s.doubleTapEnabled); }
    template <class S> void setLongTapEnabled(const S& s) { setLongTapEnabled(s.longTapEnabled); }
    template <class S> void setSelectedCount(const S& s) {
        showSelectedCount(s.selectedCountIcon && s.selectedCount > 0, s.selectedCount);
    }

protected:
    // Set by the support decks' thumbnails: with direction lock, the first move past the
    // threshold only fixes the drag's axis and is not passed on.
    bool m_firstMoveOnlyDecidesAxis = false;

    // Evolution light through the selected mark, in drawing order; the support mark only where
    // the item's list has one.
    template <class S> void setIconMarks(const S& s, bool supportMark = true) {
        setEvolutionLight(s);
        setSkillUpIcon(s);
        setLimitBreakIcon(s);
        setMask(s);
        setBaseSelectedIcon(s);
        setLockIcon(s);
        setBattleMemberIcon(s);
        setProfilekIcon(s);
        setFavoriteIcon(s);
        if (supportMark) setSupportIcon(s);
        setSelectedImage(s);
        setSelectedIcon(s);
    }
    // Badge, name plate, message, new mark, the touch switches and the selected count.
    template <class S> void setListMarks(const S& s, bool sameMessage, const MarkTexts& texts) {
        setBadgeIcon(s);
        setRemoveReplaceIcon(s, texts);
        setMessage(sameMessage, s.overCostMessage, texts);
        setNewIcon(s);
        setButtonEnabled(s);
        setDoubleTapEnabled(s);
        setLongTapEnabled(s);
        setSelectedCount(s);
    }
    template <class S> void setRemoveReplaceIcon(const S& s, const MarkTexts& texts) {
        showRemoveReplace(s.removeIcon, s.replaceIcon, texts.remove, texts.replace);
    }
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
