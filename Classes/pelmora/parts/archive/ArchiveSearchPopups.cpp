/*
 * Drives the search popups of the archive: the shared base handles buttons, toggles and condition
 * lists, while each popup supplies its own storage through hooks such as condition and
 * toggleEntry. A press arrives in btnEvent and is told apart by button name; a condition button
 * opens a selection list whose callback writes the chosen row into the popup's condition and
 * redraws. Values are changed through pointers into the popup's parameters, and setCondition only
 * copies them to the screen. Closing starts with hide and finishes when the "end" animation
 * completes.
 */
#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"

#include <array>
#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// defaultLabel does two jobs: it is the label a reset is built from, and the label setCondition
// compares with to tell an unset condition from a chosen one.
struct Slot {
    ArchiveSearchPopupBase::SelectType type;
    const char* button;
    const char* text;
    const char* defaultLabel;
};
// The one table of the condition buttons and their select types, built anew for each use.
std::array<Slot, 3> conditionSlots() {
    return {{
        {ArchiveSearchPopupBase::PRINCE, "btn_prince", "txt_prince", CardSelectLogic::kPrinceNameCaption},
        {ArchiveSearchPopupBase::ACTOR, "btn_act", "txt_act", CardSelectLogic::kCvNameCaption},
        {ArchiveSearchPopupBase::AGE, "btn_age", "txt_age", CardSelectLogic::kAgeCaption},
    }};
}
// An unknown type falls back to the first row, PRINCE. The row is returned by value because the
// table is a local.
Slot slotOf(ArchiveSearchPopupBase::SelectType type) {
    const std::array<Slot, 3> slots = conditionSlots();
    for (const Slot& slot : slots)
        if (slot.type == type) return slot;
    return slots[0];
}
} // namespace

void ArchiveSearchPopupBase::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Both release events count, so a finger that slides off the button before lifting still
    // triggers it.
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_dummy_flame") return;
    if (name == "btn_dummy") {
        playSE("11002");
        setIsMovePage(true);
        hide(0.f);
    } else if (name == "_btnReset") {
        playSE("11001");
        resetCondition();
    } else if (name == "_btnSearch") {
        playSE("11001");
        // A search that reports false leaves the popup open.
        if (search()) hide(0.f);
    } else if (name == "_btnCheck") {
        bool& flag = checkFlag();
        flag = !flag;
        setNodeVisible("_checkPrince", flag);
    } else {
        if (toggles().count(name)) {
            updateToggleButton(name);
            return;
        }
        for (const Slot& slot : conditionSlots()) {
            if (name != slot.button) continue;
            if (condition(slot.type)) {
                playSE("11001");
                dispConditionPopup(slot.type);
            }
            return;
        }
    }
}

void ArchiveSearchPopupBase::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (!sequence || std::string_view(sequence) != "end") return;
    if (!leavesAtEnd()) return;
    // callClose and the removal may drop the last outside reference; this one keeps the object
    // valid to the end of the method.
    engine::RefPtr<engine::Node> keep(this);
    callClose();
    removeFromParent();
}

void ArchiveSearchPopupBase::setCondition() {
    for (const Slot& slot : conditionSlots()) {
        const CardSelectCondtion* c = condition(slot.type);
        if (!c) continue;
        setText(slot.text, c->label);
        // For example, an age label equal to kAgeCaption gives the unset image, any other label
        // the set image.
        setBtnimg(slot.button, c->label != slot.defaultLabel ? kSetImage : kUnsetImage);
    }
    setNodeVisible("_checkPrince", checkFlag());
    for (const auto& [member, value] : toggles()) {
        const bool* on = toggleEntry(value);
        setBtnimg(member, on && *on ? kSelectedImage : kNotSelectedImage);
    }
}

// resetValues comes first, so the defaults written afterwards win over whatever it leaves. The
// closing loop forces the unset image without relying on the label comparison in setCondition.
void ArchiveSearchPopupBase::resetCondition() {
    resetValues();
    for (const Slot& slot : conditionSlots())
        if (CardSelectCondtion* c = condition(slot.type))
            *c = CardSelectLogic::createDefaultCondition(slot.defaultLabel);
    for (const auto& [member, value] : toggles())
        if (bool* on = toggleEntry(value)) *on = false;
    checkFlag() = false;
    setCondition();
    for (const Slot& slot : conditionSlots())
        if (condition(slot.type)) setBtnimg(slot.button, kUnsetImage);
}

void ArchiveSearchPopupBase::updateToggleButton(const std::string& member) {
    auto it = toggles().find(member);
    if (it == toggles().end()) return;
    bool* on = toggleEntry(it->second);
    if (!on) return;
    *on = !*on;
    setBtnimg(member, *on ? kSelectedImage : kNotSelectedImage);
}

// The static string gives callers a valid reference when the type is not offered. Otherwise the
// reference points into the live condition and changes with it.
const std::string& ArchiveSearchPopupBase::currentLabel(SelectType type) {
    static const std::string kNone;
    const CardSelectCondtion* current = condition(type);
    return current ? current->label : kNone;
}

ArchiveSearchPopupBase::ConditionCallback
ArchiveSearchPopupBase::conditionSelection(SelectType type, std::vector<CardSelectCondtion> rows) {
    // The index counts in the whole list, whatever keyword narrowed it on screen.
    // The list sits beside this popup, so the opener may close this one (its back key) while
    // the list is still open: the answer keeps this popup alive and lands in its own copy.
    engine::RefPtr<ArchiveSearchPopupBase> self(this);
    return [self, type, rows = std::move(rows)](long index, bool selected) {
        CardSelectCondtion* slot = self->condition(type);
        if (!slot) return;
        // With 3 rows, a selected index 2 picks rows[2]; index 3, index -1 or a deselection puts
        // back the default.
        if (selected && index >= 0 && static_cast<std::size_t>(index) < rows.size())
            *slot = rows[static_cast<std::size_t>(index)];
        else
            *slot = CardSelectLogic::createDefaultCondition(slotOf(type).defaultLabel);
        self->setCondition();
    };
}

ArchiveSearchPopupBase::ConditionCallback
ArchiveSearchPopupBase::offerConditions(PrinceGallerySelectPopup* list, SelectType type, const char* title,
                                        std::vector<CardSelectCondtion> rows) {
    const std::string text = CCINIParserManager::getInstance()->getCNLang(title);
    if (type == PRINCE) {
        // The prince list shows the rows themselves and a keyword box over them.
        list->setDispData(text, rows, currentLabel(type));
        list->setTextbox();
    } else {
        list->setDispData(text, CardSelectLogic::convertToLabelList(rows), currentLabel(type));
    }
    // The rows are moved only now, after the list has been filled from them; the callback's index
    // relies on both having the same order.
    return conditionSelection(type, std::move(rows));
}

ArchiveSearchPopupBase::ConditionCallback
ArchiveSearchPopupBase::selectTypeAge(PrinceGallerySelectPopup* list, ConditionCallback) {
    return offerConditions(list, AGE, ageListTitle(), CardSelectLogic::createAgeConditionList(false));
}

ArchiveSearchPopupBase::ConditionCallback
ArchiveSearchPopupBase::selectTypeAct(PrinceGallerySelectPopup* list, ConditionCallback) {
    return offerConditions(list, ACTOR, actorListTitle(),
                           CardSelectLogic::createCvNameConditionList(false, listFilter()));
}

ArchiveSearchPopupBase::ConditionCallback
ArchiveSearchPopupBase::selectTypePrince(PrinceGallerySelectPopup* list, ConditionCallback) {
    return offerConditions(list, PRINCE, princeListTitle(),
                           CardSelectLogic::createPrinceNameConditionList(false, listFilter(), true));
}

void ArchiveSearchPopupBase::dispConditionPopup(SelectType type) {
    PrinceGallerySelectPopup* list = PrinceGallerySelectPopup::createFromFile();
    if (!list) return;
    // A slot the popup does not offer fills nothing and chooses nothing.
    ConditionCallback callback;
    if (condition(type)) {
        if (type == AGE)
            callback = selectTypeAge(list, callback);
        else if (type == ACTOR)
            callback = selectTypeAct(list, callback);
        else if (type == PRINCE)
            callback = selectTypePrince(list, callback);
    }
    // The list is filled and given its callback before it joins the tree. Its z order is one below
    // the largest 32-bit int, so it lies over siblings with a lower order.
    list->setCallbackOnClick(callback);
    list->setName(PrinceGallerySelectPopup::kNodeName);
    (getParent() ? getParent() : this)->addChild(list, 2147483646);
}

// The numbers become CardAttr keys in attributeEntry: _btnCute gives 4, which looks up the entry
// for CardAttr 4.
const ArchiveSearchPopupBase::ToggleTable& ArchiveSearchPopupBase::attributeToggles() {
    static const ToggleTable kToggles = {
        {"_btnPassion", 1}, {"_btnCool", 2}, {"_btnGentle", 3}, {"_btnCute", 4}, {"_btnSexy", 5}};
    return kToggles;
}

bool* ArchiveSearchPopupBase::attributeEntry(std::map<CardAttr, bool>& selection, int value) {
    // find, unlike operator[], adds no entry for a missing key, so a toggle cannot widen the
    // selection. The returned pointer stays valid while the entry exists, as std::map does not
    // move its elements.
    auto it = selection.find(static_cast<CardAttr>(value));
    return it == selection.end() ? nullptr : &it->second;
}

PrinceArchiveSearchPopup* PrinceArchiveSearchPopup::create() {
    return engine::createAutoreleased<PrinceArchiveSearchPopup>();
}

const ArchiveSearchPopupBase::ToggleTable& PrinceArchiveSearchPopup::toggles() const {
    return attributeToggles();
}

bool* PrinceArchiveSearchPopup::toggleEntry(int value) {
    return attributeEntry(_parameter.common->attributeSelection, value);
}

// The pointers lead into the common parameter block, so a choice or reset written through them
// changes the search values directly. `common` must be set before this or toggleEntry is called.
CardSelectCondtion* PrinceArchiveSearchPopup::condition(SelectType type) {
    CommonSearchParameter& common = *_parameter.common;
    switch (type) {
    case PRINCE:
        return &common.princeNameCondition;
    case ACTOR:
        return &common.actorNameCondition;
    case AGE:
        return &common.ageCondition;
    }
    return nullptr;
}

StillArchiveSearchPopup* StillArchiveSearchPopup::create() {
    return engine::createAutoreleased<StillArchiveSearchPopup>();
}

const ArchiveSearchPopupBase::ToggleTable& StillArchiveSearchPopup::toggles() const {
    // An empty table makes the toggle loops in the base do nothing; it is static because a
    // reference is returned.
    static const ToggleTable kNone;
    return kNone;
}

MemopiArchiveSearchPopup* MemopiArchiveSearchPopup::create() {
    return engine::createAutoreleased<MemopiArchiveSearchPopup>();
}

const ArchiveSearchPopupBase::ToggleTable& MemopiArchiveSearchPopup::toggles() const {
    // Each value is the key toggleEntry looks up: _btnRarity4 flips entry 4 of raritySelection if
    // there is one.
    static const ToggleTable kToggles = {{"_btnRarity5", 5}, {"_btnRarity4", 4}, {"_btnRarity3", 3}};
    return kToggles;
}

bool* MemopiArchiveSearchPopup::toggleEntry(int value) {
    auto& map = _parameter.raritySelection;
    auto it = map.find(static_cast<MemoryPieceRarityType>(value));
    return it == map.end() ? nullptr : &it->second;
}
