/*
 * Loads the tending popups from their layouts and fills their labels when they come on screen. A
 * static create function loads the layout and stores the data in the popup, and onEnter later
 * turns that data into texts, colours and pictures, so the data has to be in place before the
 * popup is added to a running scene. The use question and the result share one routine for the
 * balance labels, which works out the After values from the Before values and the item. Buttons
 * reach their methods through small name tables that the layout loader asks, and closing runs
 * through the common base.
 */
#include "Classes/pelmora/parts/prince/PrinceTendingPopups.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <cstring>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"

namespace {
// For items whose type is neither 1 nor 2; the others take the text colour of their side.
const engine::Color3B kNeutralItemColour(187, 136, 68);
// For an After value that the item leaves as it was.
const engine::Color3B kUnchangedColour(68, 34, 0);

// Callers pass 11001 for ok and yes, 11002 for no and the back key.
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// The cast gives null both when nothing was loaded and when the layout's root is of another class,
// so one check covers the two cases. Callers must test the result before they store data in it.
template <class T> T* loadPopup(const char* layout, const char* name) {
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s: no popup from %s", name, layout);
        return nullptr;
    }
    popup->setName(name);
    return popup;
}
} // namespace

// --- common ---

void PrinceTendingPopupBase::onKeyBackClicked(engine::Event*) {
    // The event may be null, since a touch outside the frame arrives here with nullptr, so it must
    // not be read. In the use popup this path closes without running the yes callback.
    play("11002");
    close();
}

// The input check comes before the sound, so a refused event neither plays the cue nor closes the
// popup.
void PrinceTendingPopupBase::onClickOk(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    play("11001");
    close();
}

// Takes a node's x as its left edge and lays the nodes out in the order given, without gaps.
// Widths 40 and 60 add up to 100, so the first node goes to -50 and the second to -10, and the row
// ends at 50. Call it after the texts are set, because the widths are read here and a later text
// would leave the row off centre.
void PrinceTendingPopupBase::centreRow(const std::vector<const char*>& members) {
    float width = 0;
    for (const char* member : members)
        if (engine::Node* node = getObject(member)) width += node->getContentSize().width;
    float x = -width / 2;
    for (const char* member : members) {
        engine::Node* node = getObject(member);
        // A member the layout lacks added nothing to the width above, so skipping it here keeps
        // the rest centred.
        if (!node) continue;
        node->setPositionX(x);
        x += node->getContentSize().width;
    }
}

// --- balance ---

CharacterType PrinceTendingBalancePopup::convertItemTypeToCharacterType(int itemType) {
    // Only 1 and 2 name a side. Any other type becomes None, which makes setBalanceLabels leave
    // both values unchanged and itemColour fall back to the neutral colour.
    if (itemType == 1) return CharacterType::Sun;
    if (itemType == 2) return CharacterType::Moon;
    return CharacterType::None;
}

engine::Color3B PrinceTendingBalancePopup::itemColour(const MItem& item) {
    const CharacterType side = convertItemTypeToCharacterType(item.itemType);
    return side != CharacterType::None ? CharacterTypeUtil::getTextColor(side) : kNeutralItemColour;
}

// Keeps the values from before the use; the new ones are not stored but computed when the labels
// are filled. Until this has run, both types are None and both values -1.
void PrinceTendingBalancePopup::initialize(const std::string& shownTitle, CharacterType first, int firstNow,
                                           CharacterType second, int secondNow, const MItem& used) {
    title = shownTitle;
    firstType = first;
    firstValue = firstNow;
    secondType = second;
    secondValue = secondNow;
    item = used;
}

// Writes both sides' Before and After values. With an item of type 1 and param 5, Sun at 10 and
// Moon at 8, the After labels read 15 in the item's colour and 8 in the unchanged colour.
void PrinceTendingBalancePopup::setBalanceLabels() {
    const CharacterType side = convertItemTypeToCharacterType(item.itemType);
    setImg("iconBalanceEvolved1", CharacterTypeUtil::getIconPath(firstType));
    setImg("iconBalanceEvolved2", CharacterTypeUtil::getIconPath(secondType));
    setText("labelBalanceEvolved1Before", PelmoraFormat::format("%d", firstValue));
    setText("labelBalanceEvolved2Before", PelmoraFormat::format("%d", secondValue));
    struct After {
        const char* member;
        CharacterType type;
        int value;
    };
    for (const After& after : {After{"labelBalanceEvolved1After", firstType, firstValue},
                               After{"labelBalanceEvolved2After", secondType, secondValue}}) {
        // None is ruled out first, as an item of neither side would otherwise match a popup side
        // that is itself None and add its param there.
        const bool moved = side != CharacterType::None && side == after.type;
        // The item's master value and the balance are any ints: the preview stays at the int's limits.
        setText(after.member,
                PelmoraFormat::format("%d", moved ? saturate::add(after.value, item.param) : after.value));
        setTextColor(after.member, moved ? itemColour(item) : kUnchangedColour);
    }
}

// --- use ---

PrinceTendingUsePopup* PrinceTendingUsePopup::create() {
    return engine::createAutoreleased<PrinceTendingUsePopup>();
}

// The callback runs only on yes. The data is stored after loading and before the popup is
// returned, so the caller can add it to the scene at once.
PrinceTendingUsePopup* PrinceTendingUsePopup::createPopup(const std::string& title, CharacterType firstType,
                                                          int firstValue, CharacterType secondType,
                                                          int secondValue, const MItem& item, int possession,
                                                          std::function<void()> yesCallback) {
    auto* popup = loadPopup<PrinceTendingUsePopup>(kLayout, getPopupName());
    if (!popup) return nullptr;
    popup->initialize(title, firstType, firstValue, secondType, secondValue, item);
    popup->possession = possession;
    popup->yesCallback = std::move(yesCallback);
    return popup;
}

engine::SEL_CCControlHandler PrinceTendingUsePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<PrinceTendingUsePopup> kButtons[] = {
        {"onClickedYes", &PrinceTendingUsePopup::onClickYes},
        {"onClickedNo", &PrinceTendingUsePopup::onClickNo},
    };
    // Names meant for another target are left unresolved here, with no fallback to the base class.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceTendingUsePopup::onEnter() {
    PrinceTendingBalancePopup::onEnter();
    setImg("iconEvolved1", CharacterTypeUtil::getMarkPath(firstType));
    setImg("iconEvolved2", CharacterTypeUtil::getMarkPath(secondType));
    setText("labelTitle1", title);
    setText("labelTitle2-1", item.itemName);
    setTextColor("labelTitle2-1", itemColour(item));
    // Has to follow the item name above, whose length decides the width of the row.
    centreRow({"labelTitle2-1", "labelTitle2-2"});
    setImg("thumbnail", resourcenames::join("images/ui/", item.itemImageId));
    setText("labelPosessionBefore", PelmoraFormat::format("%d", possession));
    // One use takes one item: a held count of 3 shows 3 before and 2 after.
    setText("labelPosessionAfter", PelmoraFormat::format("%d", possession - 1));
    setBalanceLabels();
}

// The callback runs while the popup is still open, and close follows it. Without a callback, yes
// just closes.
void PrinceTendingUsePopup::onClickYes(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    play("11001");
    if (yesCallback) yesCallback();
    close();
}

void PrinceTendingUsePopup::onClickNo(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    play("11002");
    close();
}

// --- result ---

PrinceTendingResultPopup* PrinceTendingResultPopup::create() {
    return engine::createAutoreleased<PrinceTendingResultPopup>();
}

PrinceTendingResultPopup* PrinceTendingResultPopup::createPopup(const std::string& title,
                                                                CharacterType firstType, int firstValue,
                                                                CharacterType secondType, int secondValue,
                                                                const MItem& item) {
    auto* popup = loadPopup<PrinceTendingResultPopup>(kLayout, getPopupName());
    if (popup) popup->initialize(title, firstType, firstValue, secondType, secondValue, item);
    return popup;
}

engine::SEL_CCControlHandler PrinceTendingResultPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<PrinceTendingResultPopup> kButtons[] = {
        {"onClickedOk", &PrinceTendingResultPopup::onClickOk},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Uses the same balance labels as the question, so the numbers shown after the use agree with the
// preview as long as the caller passes the same values and item.
void PrinceTendingResultPopup::onEnter() {
    PrinceTendingBalancePopup::onEnter();
    setText("labelTitle1", CharacterTypeUtil::getName(convertItemTypeToCharacterType(item.itemType)));
    setTextColor("labelTitle1", itemColour(item));
    // The language text serves as the format pattern and takes the title as its argument.
    setText("labelTitle2", PelmoraFormat::format(lang("01125"), title));
    setText("labelTitle3", title + lang("10527"));
    // The order on screen is 3, 1, 2, not the order of the label names.
    centreRow({"labelTitle3", "labelTitle1", "labelTitle2"});
    setBalanceLabels();
}

// --- info ---

PrinceTendingInfoPopup* PrinceTendingInfoPopup::create() {
    return engine::createAutoreleased<PrinceTendingInfoPopup>();
}

// The number of stored types is what tells the two forms apart: two mean even, one means tilted.
// onEnter reads nothing else to choose.
PrinceTendingInfoPopup* PrinceTendingInfoPopup::createEvenPopup(CharacterType typeA, CharacterType typeB) {
    auto* popup = loadPopup<PrinceTendingInfoPopup>(kLayout, getPopupName());
    if (popup) popup->types = {typeA, typeB};
    return popup;
}

PrinceTendingInfoPopup* PrinceTendingInfoPopup::createTiltPopup(CharacterType type) {
    auto* popup = loadPopup<PrinceTendingInfoPopup>(kLayout, getPopupName());
    if (popup) popup->types = {type};
    return popup;
}

engine::SEL_CCControlHandler PrinceTendingInfoPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<PrinceTendingInfoPopup> kButtons[] = {
        {"onClickedOk", &PrinceTendingInfoPopup::onClickOk},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Shows one of the two layout nodes and hides the other, then fills only the labels of the shown
// one.
void PrinceTendingInfoPopup::onEnter() {
    PrinceTendingPopupBase::onEnter();
    const bool even = types.size() >= 2;
    setNodeVisible("nodeEven", even);
    setNodeVisible("nodeTilt", !even);
    if (!even) {
        // A popup made by create() alone has no types yet; it takes the tilt form with None
        // instead of reading an empty list.
        const CharacterType type = types.empty() ? CharacterType::None : types[0];
        setText("labelTilt2-2", CharacterTypeUtil::getName(type));
        setTextColor("labelTilt2-2", CharacterTypeUtil::getTextColor(type));
        centreRow({"labelTilt2-1", "labelTilt2-2", "labelTilt2-3"});
        return;
    }
    setText("labelEven2-1", CharacterTypeUtil::getName(types[0]));
    setTextColor("labelEven2-1", CharacterTypeUtil::getTextColor(types[0]));
    setText("labelEven2-3", CharacterTypeUtil::getName(types[1]));
    setTextColor("labelEven2-3", CharacterTypeUtil::getTextColor(types[1]));
    centreRow({"labelEven2-1", "labelEven2-2", "labelEven2-3", "labelEven2-4"});
}
