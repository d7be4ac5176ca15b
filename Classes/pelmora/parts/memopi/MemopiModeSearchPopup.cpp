/*
 * Edits a private copy of the search parameter and redraws its buttons from that copy. setDispData
 * fills the copy, the rarity buttons and the prince list change it, and the search button reports
 * through the OK callback before hiding. Closing happens in two stages: hide is called first, and
 * the end of the "end" timeline then fires the close callback and removes the popup.
 */
#include "Classes/pelmora/parts/memopi/MemopiModeSearchPopup.h"

#include <utility>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {
// Shared by the redraw and the tap lookup, so a rarity listed here gets both its picture and its
// toggle.
const std::pair<const char*, MemoryPieceRarityType> kRarityButtons[] = {
    {"_btnRarity3", MEMORY_PIECE_RARITY_3},
    {"_btnRarity4", MEMORY_PIECE_RARITY_4},
    {"_btnRarity5", MEMORY_PIECE_RARITY_5}};

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The rarity a button toggles; none for another name.
const MemoryPieceRarityType* rarityOfButton(const std::string& name) {
    // The result points into the static table, so it stays valid after the return.
    for (const auto& [button, rarity] : kRarityButtons)
        if (name == button) return &rarity;
    return nullptr;
}
} // namespace

MemopiModeSearchPopup* MemopiModeSearchPopup::create() {
    return engine::createAutoreleased<MemopiModeSearchPopup>();
}

MemopiModeSearchPopup* MemopiModeSearchPopup::createFromFile() {
    return dynamic_cast<MemopiModeSearchPopup*>(PartsBase::loadUI(kLayout));
}

void MemopiModeSearchPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (!sequence || std::string(sequence) != "end") return;
    // The callback or the removal may drop the last other reference; this one keeps the object
    // alive until the method ends.
    engine::RefPtr<engine::Node> keep(this);
    if (_callbackOnClose) _callbackOnClose(this);
    removeFromParent();
}

void MemopiModeSearchPopup::setDispData(const MemopiModeSearchParameter& parameter) {
    _searchParameter = parameter;
    setCondition();
}

// Redraws the prince text and all buttons from the copy, so it has to follow each change of the
// condition. The default caption and a chosen prince get different button pictures, and a rarity
// without an entry in the flags is drawn as off.
void MemopiModeSearchPopup::setCondition() {
    const std::string& label = _searchParameter.condition.label;
    setText("txt_prince", label);
    setBtnimg("btn_prince", label == CardSelectLogic::kPrinceNameCaption ? "images/ui/btn_00255.png"
                                                                         : "images/ui/btn_00254.png");
    for (const auto& [button, rarity] : kRarityButtons) {
        auto it = _searchParameter.rarityFlags.find(rarity);
        const bool chosen = it != _searchParameter.rarityFlags.end() && it->second;
        setBtnimg(button, chosen ? "images/ui/btn_00275.png" : "images/ui/btn_00308.png");
    }
}

void MemopiModeSearchPopup::resetCondition() {
    const int lead = _searchParameter.leadRarity;
    _searchParameter.currentPage = 0;
    _searchParameter.pageCount = 0;
    _searchParameter.isAscending = true;
    _searchParameter.condition = CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption);
    // The entries are switched off, not erased, because updateRarityButton toggles only rarities
    // that have an entry.
    for (auto& entry : _searchParameter.rarityFlags)
        entry.second = false;
    _searchParameter.leadRarity = lead;
    setCondition();
    setBtnimg("btn_prince", "images/ui/btn_00255.png");
}

void MemopiModeSearchPopup::updateRarityButton(const std::string& name) {
    const MemoryPieceRarityType* rarity = rarityOfButton(name);
    if (!rarity) return;
    auto it = _searchParameter.rarityFlags.find(*rarity);
    // A rarity missing from the parameter given to setDispData cannot be switched on: its button
    // stays as drawn.
    if (it == _searchParameter.rarityFlags.end()) return;
    it->second = !it->second;
    setBtnimg(name, it->second ? "images/ui/btn_00275.png" : "images/ui/btn_00308.png");
}

void MemopiModeSearchPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once closing by btn_dummy has begun, further taps are ignored, so the popup is not hidden
    // twice that way.
    if (getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (name == "btn_dummy_flame") return;
    // Closes without the OK callback, so the edits in the copy are not reported.
    if (name == "btn_dummy") {
        play("11002");
        setIsMovePage(true);
        hide(0);
    } else if (name == "_btnReset") {
        play("11001");
        resetCondition();
    } else if (name == "_btnSearch") {
        play("11001");
        if (_callbackOnOK) _callbackOnOK(this);
        hide(0);
    } else if (rarityOfButton(name)) {
        updateRarityButton(name);
    } else if (name == "btn_prince") {
        openPrinceList();
    }
}

// Opens the prince list as a sibling of this popup, which is why a parent is needed; without one
// nothing is shown.
void MemopiModeSearchPopup::openPrinceList() {
    PrinceGallerySelectPopup* list = PrinceGallerySelectPopup::createFromFile();
    if (!list || !getParent()) return;
    const std::vector<CardSelectCondtion> conditions =
        CardSelectLogic::createPrinceNameConditionList(false, nullptr, true);
    list->setDispData(CCINIParserManager::getInstance()->getCNLang("02186"), conditions,
                      _searchParameter.condition.label);
    list->setTextbox();
    // The list's callback holds a reference to this popup, so a choice made in the list never
    // reaches a destroyed object.
    engine::RefPtr<MemopiModeSearchPopup> self(this);
    list->setCallbackOnClick([self, conditions](std::int64_t index, bool selected) {
        // The index refers to the captured copy of the conditions given to the list. With 5
        // conditions, 0 to 4 are valid; 5, a negative index or a deselection returns to the
        // default condition.
        if (selected && index >= 0 && static_cast<std::size_t>(index) < conditions.size())
            self->_searchParameter.condition = conditions[static_cast<std::size_t>(index)];
        else
            self->_searchParameter.condition =
                CardSelectLogic::createDefaultCondition(CardSelectLogic::kPrinceNameCaption);
        self->setCondition();
    });
    list->setName(PrinceGallerySelectPopup::kNodeName);
    // One below the largest 32-bit int, which puts the list above siblings of lower order.
    getParent()->addChild(list, 2147483646);
}
