/*
 * Declares the general grid's cell, its gesture delegate and the Names record that ties the two to
 * the shared touch code. Typed items derive from the cell and pass their status record to its
 * setters, which turn the record's flags into visible marks and touch switches. The setters are
 * templates, so different record types work as long as their field names agree.
 */
#pragma once
// The general grid's touchable thumbnail cell (the shared cell machinery of ThumbnailGridItem)
// with the marks its typed items draw.
#include <functional>

#include "Classes/pelmora/parts/common/ThumbnailGridItem.h"

class ImprovedPageView;
class ThumbnailViewItem;
namespace engine {
class ScrollView;
} // namespace engine

// The gesture functions receive the cell and its grid position. The others tell the cell which
// views to forward touches to and how; any of them may stay unset.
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

// What the general grid's items call the functions of their gesture record.
struct ThumbnailViewItemNames {
    using ItemDelegate = ThumbnailViewItemDelegate;
    // Under a direction lock, the move that fixes the drag's axis is also forwarded to the view of
    // that axis.
    static constexpr bool kFirstMoveOnlyDecidesAxis = false;
    template <class D> static auto& onTap(D& d) { return d.onTap; }
    template <class D> static auto& onDoubleTap(D& d) { return d.onDoubleTap; }
    template <class D> static auto& onLongTap(D& d) { return d.onLongTap; }
    template <class D> static auto& getPageView(D& d) { return d.getPageView; }
    template <class D> static auto& getScrollView(D& d) { return d.getScrollView; }
    template <class D> static auto& isDirectionLock(D& d) { return d.isDirectionLock; }
    template <class D> static auto& isPageViewPress(D& d) { return d.isPageViewPress; }
};

class ThumbnailViewItem : public ThumbnailGridItem<ThumbnailViewItem, ThumbnailViewItemNames> {
public:
    // Any value but EXTRA_MODE_NONE replaces the thumbnail with a reset cell.
    enum ExtraMode { EXTRA_MODE_NONE = 0, EXTRA_MODE_ALL_RESET = 1, EXTRA_MODE_RESET = 2 };

    static ThumbnailViewItem* create();
    const char* getTypeName() const override { return "ThumbnailViewItem"; }

    using ThumbnailGridItem::setButtonEnabled;
    using ThumbnailGridItem::setDoubleTapEnabled;
    using ThumbnailGridItem::setLongTapEnabled;
    using ThumbnailGridItem::setMask;

    // A reset cell in place of the thumbnail, or the thumbnail again.
    void setExtraMode(ExtraMode mode);
    // The marks both status records carry under the same names; S is the record.
    template <class S> void setEvolutionLight(const S& s) { setPartsVisible("ccb_light", s.evolutionLight); }
    // A record needs only the fields read by the setters that are called on it, since each
    // template is compiled on use.
    template <class S> void setSkillUpIcon(const S& s) {
        setPartsVisible("ccb_skill1", s.skillUpIcon1);
        setPartsVisible("ccb_skill2", s.skillUpIcon2);
    }
    template <class S> void setLimitBreakIcon(const S& s) {
        setPartsVisible("ccb_limit_break", s.limitBreakIcon);
    }
    // Overloads the base's bool version, which the using declaration keeps visible. The inner call
    // reaches that version because a non-template wins on an exact match, so the record's field
    // must be a bool. The three touch switches below work the same way.
    template <class S> void setMask(const S& s) { setMask(s.mask); }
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
    // A count of zero or less hides the badge even when its flag is set.
    template <class S> void setBadgeIcon(const S& s) { showBadge(s.badgeIcon && s.badgeNum > 0, s.badgeNum); }
    template <class S> void setNewIcon(const S& s) { showNewIcon(s.newIcon); }
    template <class S> void setButtonEnabled(const S& s) { setButtonEnabled(s.buttonEnabled); }
    template <class S> void setDoubleTapEnabled(const S& s) { setDoubleTapEnabled(s.doubleTapEnabled); }
    template <class S> void setLongTapEnabled(const S& s) { setLongTapEnabled(s.longTapEnabled); }
    // Shown only with the flag set and a positive count: a flag with count 0 draws nothing, not
    // "×0".
    template <class S> void setSelectedCount(const S& s) {
        showSelectedCount(s.selectedCountIcon && s.selectedCount > 0, s.selectedCount);
    }

protected:
    // Evolution light through the selected mark, in drawing order.
    template <class S> void setIconMarks(const S& s) {
        setEvolutionLight(s);
        setSkillUpIcon(s);
        setLimitBreakIcon(s);
        setMask(s);
        setBaseSelectedIcon(s);
        setLockIcon(s);
        setBattleMemberIcon(s);
        setProfilekIcon(s);
        setFavoriteIcon(s);
        setSupportIcon(s);
        setSelectedImage(s);
        setSelectedIcon(s);
    }
    // Badge, name plate, message, new mark, the touch switches and the selected count.
    template <class S> void setListMarks(const S& s, bool sameMessage, const MarkTexts& texts) {
        setBadgeIcon(s);
        setRemoveReplaceIcon(s, texts);
        // sameMessage comes from the caller, not the record, and hides the over-cost message when
        // both apply.
        setMessage(sameMessage, s.overCostMessage, texts);
        setNewIcon(s);
        setButtonEnabled(s);
        setDoubleTapEnabled(s);
        setLongTapEnabled(s);
        setSelectedCount(s);
    }
    // With both flags set the plate shows the remove text.
    template <class S> void setRemoveReplaceIcon(const S& s, const MarkTexts& texts) {
        showRemoveReplace(s.removeIcon, s.replaceIcon, texts.remove, texts.replace);
    }
};

// The factories of one kind of item: Self is the item class, Self::kLayout its layout.
template <class Self> class TypedThumbnailViewItem : public ThumbnailViewItem {
public:
    static Self* create() { return engine::createAutoreleased<Self>(); }
    // Null unless the layout's root is an item of this kind.
    static ThumbnailViewItem* createFromFile(ThumbnailViewItemDelegate* delegate) {
        // The inner call loads the layout and sets the delegate on any ThumbnailViewItem; the cast
        // then turns an item of another kind into null. This one-argument version hides the
        // inherited one, hence the qualified call.
        return dynamic_cast<Self*>(ThumbnailViewItem::createFromFile(Self::kLayout, delegate));
    }
};

class ThumbnailViewItemLoader : public engine::NodeLoader {
public:
    static ThumbnailViewItemLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
