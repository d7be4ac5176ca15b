/*
 * Runs the option choice popups from opening to closing. openGuildOptionPopup installs the select
 * and cancel callbacks before adding the popup to its parent, and entering the scene then lets the
 * subclass fill the list area. A tapped option goes through select to the installed callback,
 * while a touch that began outside the list reaches the cancel callback. Both callbacks close the
 * popup, and only a choice is passed on to the opener.
 */
#include "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase.h"

#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/events/Touch.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase";
}

// The members live in a base that depends on the template argument, so they are reached through
// this-> here and below.
template <bool WildCard> GuildOptionEditPopupBase<WildCard>::~GuildOptionEditPopupBase() {
    if (this->_listboxArea) this->_listboxArea->release();
}

template <bool WildCard>
bool GuildOptionEditPopupBase<WildCard>::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                   engine::Node* node) {
    if (target == this && name && std::string(name) == "_listboxArea")
        return guildcell::bindRetained(this->_listboxArea, node, name, kSource, __LINE__);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

template <bool WildCard> void GuildOptionEditPopupBase<WildCard>::onEnter() {
    PelmoraPopupBase::onEnter();
    setupSelectList();
}

template <bool WildCard>
bool GuildOptionEditPopupBase<WildCard>::startedOutsideList(engine::Touch* touch) const {
    engine::Node* area = this->_listboxArea;
    // Without a touch or a list area nothing counts as outside, so such a touch does not cancel.
    if (!touch || !area) return false;
    engine::Node* parent = area->getParent();
    // The bounding box is in the parent's coordinates, so the point is converted to those. The
    // start location is used, not the end, so a drag from the list to the outside is no cancel.
    const engine::Vec2 start =
        parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
    return !area->getBoundingBox().containsPoint(start);
}

template <bool WildCard> bool GuildOptionEditPopupBase<WildCard>::cancelsOn(engine::Touch* touch) const {
    return startedOutsideList(touch);
}

template <bool WildCard>
void GuildOptionEditPopupBase<WildCard>::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (this->_onCancel && cancelsOn(touch)) this->_onCancel();
}

// The member functions are defined in this source file, so both variants are instantiated here for
// other files to link against.
template class GuildOptionEditPopupBase<false>;
template class GuildOptionEditPopupBase<true>;

void GuildPolicyEditPopupBase::setupSelectList() {
    if (!_listboxArea) return;
    // The column takes the list area's present size as its view, so it is centred within that
    // area.
    GuildOptionSelectLayout* layout = GuildOptionSelectLayout::create(_listboxArea->getContentSize());
    if (!layout) return;
    for (const GuildOption& option : GuildOptionLogic::findGuildOptionList(optionGroup())) {
        if (!_allowWildCard && option.wildCard == 1) continue;
        GuildOptionCellNode* cell = GuildOptionCellNode::createFromFileWithButton();
        if (!cell) continue;
        cell->setDispData(option);
        // select reads the stored callback at the moment of the tap, so the cells need no copy of
        // it.
        cell->setCallbackOnSelected([this](const GuildOption& chosen) { select(chosen.optionId); });
        layout->addCellNode(cell);
    }
    _listboxArea->addChild(layout);
}

template <bool WildCard>
bool openGuildOptionPopup(engine::Node* parent, GuildOptionEditPopupBase<WildCard>* popup, const char* name,
                          std::function<void(int)> chosen) {
    // A popup of this name already under the parent makes the call return false before the new one
    // is changed or added.
    if (!parent || !popup || parent->getChildByName(name)) return false;
    popup->setName(name);
    // The popup stores this function itself, so it captures a plain pointer; a retained one would
    // keep the popup alive through its own member.
    popup->setCallbackOnSelect([popup, chosen = std::move(chosen)](int id) {
        if (!popup->isOpen()) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        // Closed before the choice is handed on, so the opener's code runs with this popup already
        // told to close.
        popup->close();
        if (chosen) chosen(id);
    });
    popup->setCallbackOnCancel([popup] {
        if (!popup->isOpen()) return;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
        popup->close();
    });
    popup->open();
    // Adding to a running parent triggers onEnter and fills the list, so settings such as
    // setAllowWildCard must be made before this call. The order value is the largest 32-bit int,
    // so no sibling can have a higher one.
    parent->addChild(popup, 2147483647);
    return true;
}

template bool openGuildOptionPopup<false>(engine::Node*, GuildOptionEditPopupBase<false>*, const char*,
                                          std::function<void(int)>);
template bool openGuildOptionPopup<true>(engine::Node*, GuildOptionEditPopupBase<true>*, const char*,
                                         std::function<void(int)>);
