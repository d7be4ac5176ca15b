/*
 * Copies the flags of a status record onto the parts of a thumbnail layout, mostly one setter per
 * mark. The setters are templates over the record type, so a record needs only the right field
 * names, and a missing field fails at compile time. A concrete item passes itself to drawMarks()
 * and drawListMarks(), which call its setters through its own type. That lets marks that differ
 * between items be supplied by the item without virtual functions.
 */
#pragma once
// What the support editor's prince and memory-piece thumbnails share: the marks both status
// records carry under the same names, each setter taking the whole record (S).
#include "Classes/CN/support/SupportThumbnailView.h"

// The mark fields both status records carry, in the records' order.
struct SupportThumbnailMarks {
    // Every flag starts off and both counts at 0, so a status builder names only the marks it
    // wants.
    bool isEvolutionLight = false;
    bool isSkillUp1 = false;
    bool isSkillUp2 = false;
    bool isLimitBreak = false;
    bool isMask = false;
    bool isBaseSelected = false;
    bool isLock = false;
    bool isBattleMember = false;
    bool isProfile = false;
    bool isFavorite = false;
    bool isSelectedImage = false;
    bool isSelectedIcon = false;
    bool isBadge = false;
    int badgeCount = 0;
    bool isRemove = false;
    bool isReplace = false;
    bool isMessage1 = false;
    bool isMessage2 = false;
    bool isNew = false;
    // Off by default like the marks, so a builder that leaves it out draws a thumbnail with its
    // button disabled.
    bool isButtonEnabled = false;
    bool isDoubleTapEnabled = false;
    bool isLongTapEnabled = false;
    bool isSelectedCount = false;
    int selectedCount = 0;
};

// The using lines are needed because the templates below share these names and would otherwise
// hide the inherited setters taking a plain flag.
class SupportThumbnailItemBase : public SupportThumbnailViewItem {
public:
    using SupportThumbnailViewItem::setButtonEnabled;
    using SupportThumbnailViewItem::setDoubleTapEnabled;
    using SupportThumbnailViewItem::setLongTapEnabled;
    void setMask(bool mask) { SupportThumbnailViewItem::setMask(mask); }

    template <class S> void setEvolutionLight(const S& s) {
        setPartsVisible("ccb_light", s.isEvolutionLight);
    }
    template <class S> void setSkillUpIcon(const S& s) {
        setPartsVisible("ccb_skill1", s.isSkillUp1);
        setPartsVisible("ccb_skill2", s.isSkillUp2);
    }
    template <class S> void setLimitBreakIcon(const S& s) {
        setPartsVisible("ccb_limit_break", s.isLimitBreak);
    }
    // Passing a bool picks the plain overload above, since a non-template wins over a template on
    // an equal match. Without that overload the template would choose itself with S = bool and
    // fail to compile. The three enabling setters below rely on the same rule.
    template <class S> void setMask(const S& s) { setMask(s.isMask); }
    template <class S> void setBaseSelectedIcon(const S& s) { setNodeVisible("img_base", s.isBaseSelected); }
    template <class S> void setLockIcon(const S& s) { setNodeVisible("img_lock", s.isLock); }
    template <class S> void setBattleMemberIcon(const S& s) {
        setPartsVisible("node_member", s.isBattleMember);
    }
    template <class S> void setSelectedImage(const S& s) { setNodeVisible("img_select", s.isSelectedImage); }
    template <class S> void setSelectedIcon(const S& s) { setNodeVisible("node_select", s.isSelectedIcon); }
    template <class S> void setBadgeIcon(const S& s) {
        // Needs both the flag and a positive count: flag on with 0 hides the badge, flag on with 3
        // shows 3. The selected count follows the same rule.
        showBadge(s.isBadge && s.badgeCount > 0, s.badgeCount);
    }
    template <class S> void setNewIcon(const S& s) { showNewIcon(s.isNew); }
    template <class S> void setButtonEnabled(const S& s) { setButtonEnabled(s.isButtonEnabled); }
    template <class S> void setDoubleTapEnabled(const S& s) { setDoubleTapEnabled(s.isDoubleTapEnabled); }
    template <class S> void setLongTapEnabled(const S& s) { setLongTapEnabled(s.isLongTapEnabled); }
    template <class S> void setSelectedCount(const S& s) {
        showSelectedCount(s.isSelectedCount && s.selectedCount > 0, s.selectedCount);
    }

protected:
    // Protected, so this class serves only as a base for concrete items.
    SupportThumbnailItemBase() = default;

    // Evolution light through the selected mark, in drawing order, with Item's own profile and
    // favourite marks.
    template <class Item, class S> static void drawMarks(Item& item, const S& s) {
        // Item has to offer setProfilekIcon() and setFavoriteIcon() under exactly these names, and
        // they must be accessible from here. Renaming one in an item breaks the build at this
        // function.
        item.setEvolutionLight(s);
        item.setSkillUpIcon(s);
        item.setLimitBreakIcon(s);
        item.setMask(s);
        item.setBaseSelectedIcon(s);
        item.setLockIcon(s);
        item.setBattleMemberIcon(s);
        item.setProfilekIcon(s);
        item.setFavoriteIcon(s);
        item.setSelectedImage(s);
        item.setSelectedIcon(s);
    }
    // Badge through the selected count, in drawing order.
    template <class Item, class S> static void drawListMarks(Item& item, const S& s) {
        // Here the item supplies setRemoveReplaceIcon() and setMessage(), because the wording
        // differs between princes and memory pieces.
        item.setBadgeIcon(s);
        item.setRemoveReplaceIcon(s);
        item.setMessage(s);
        item.setNewIcon(s);
        item.setButtonEnabled(s);
        item.setDoubleTapEnabled(s);
        item.setLongTapEnabled(s);
        item.setSelectedCount(s);
    }
    // The item passes in its own texts, so the record carries only the two flags.
    template <class S> void drawNamePlate(const S& s, const MarkTexts& texts) {
        showRemoveReplace(s.isRemove, s.isReplace, texts.remove, texts.replace);
    }
    template <class S> void drawMessage(const S& s, const MarkTexts& texts) {
        // Names the inherited version with three arguments, as distinct from the setMessage() with
        // one argument that an item declares for its record.
        SupportThumbnailViewItem::setMessage(s.isMessage1, s.isMessage2, texts);
    }
};
