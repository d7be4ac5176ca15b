#pragma once
// The guild's option choice popups: a list area from the layout, filled with the options
// of one group each time the popup enters; a chosen option hands back its id, a touch
// the popup takes may cancel. The popups never close themselves: the opener's callbacks do.
#include <functional>

#include "Classes/pelmora/logic/GuildOptionLogic.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildPopupFile.h"

// The popups' own members in their order: the list area (retained), the wild-card flag for the
// policy popups only, then the select and cancel callbacks.
template <bool WildCard> struct GuildOptionPopupMembers {
    engine::Node* _listboxArea = nullptr;
    std::function<void(int)> _onSelect;
    std::function<void()> _onCancel;
};
template <> struct GuildOptionPopupMembers<true> {
    engine::Node* _listboxArea = nullptr;
    // Whether the wild-card option is offered.
    bool _allowWildCard = false;
    std::function<void(int)> _onSelect;
    std::function<void()> _onCancel;
};

template <bool WildCard>
class GuildOptionEditPopupBase : public PelmoraPopupBase, protected GuildOptionPopupMembers<WildCard> {
public:
    ~GuildOptionEditPopupBase() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setCallbackOnSelect(const std::function<void(int)>& callback) { this->_onSelect = callback; }
    void setCallbackOnCancel(const std::function<void()>& callback) { this->_onCancel = callback; }
    virtual void setupSelectList() = 0;
    void onEnter() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    // Whether a touch that reaches the popup cancels it.
    virtual bool cancelsOn(engine::Touch* touch) const;
    // The touch began outside the list area: a row touch or a scroll never cancels.
    bool startedOutsideList(engine::Touch* touch) const;
    void select(int optionId) const {
        if (this->_onSelect) this->_onSelect(optionId);
    }
};

// Opens the popup on top of the parent under the name the back key looks for, unless one of
// that name is there already. A choice plays "11001", closes the popup and is handed on; a
// cancel plays "11002" and closes it; each only while the popup is open, so a second tap while
// it closes neither applies again nor reopens anything. False when nothing was opened.
template <bool WildCard>
bool openGuildOptionPopup(engine::Node* parent, GuildOptionEditPopupBase<WildCard>* popup, const char* name,
                          std::function<void(int)> chosen);

// A short column of option buttons of one policy group; the wild-card option ("any") only
// where the opener allows it (the search screens).
class GuildPolicyEditPopupBase : public GuildOptionEditPopupBase<true> {
public:
    // Before the popup enters, to take effect.
    void setAllowWildCard(bool allow) { _allowWildCard = allow; }
    void setupSelectList() override;

protected:
    // The policy group whose options the column shows.
    virtual GuildOptionGroupType optionGroup() const = 0;
};
