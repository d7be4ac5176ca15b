/*
 * Keeps one array of card ids, with 0 for an empty slot, and derives the slot parts, the list
 * marks and the OK picture from it. Touching a candidate goes through setSelectedPrince, which
 * fills the first empty slot or takes the prince out again, while tapping a filled slot empties
 * it. The OK button compares the array with the registered list and leads to a warning or to the
 * review popup, from which the choice is sent. The slot count must be read from the gacha row
 * before any prince is placed, because the search for a free slot stops at that count.
 */
#include "Classes/pelmora/Scene/gacha/PickupCustom/DreamPrinceSelectLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/pickup/Dream10ConfirmPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;
using gachaparts::lang;
using gachaparts::playSE;

namespace {
// Turns the zero-based slot index into the layout's one-based name: 0 gives "prince_1" and 9 gives
// "prince_10".
std::string slotName(int index) {
    return "prince_" + std::to_string(index + 1);
}
} // namespace

DreamPrinceSelectLayer* DreamPrinceSelectLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<DreamPrinceSelectLayer>(file, kLayout, "DreamPrinceSelectLayer");
}

DreamPrinceSelectLayer::DreamPrinceSelectLayer()
    : PrincePickerLayerBase({SCENE_DREAM_PRINCE_SELECT, "btn_search",
                             reqpath::DreamPrinceSelectLayer::registerDream, false,
                             PelmoraTableView::kCellOriginLeft}) {}

void DreamPrinceSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Further fingers may touch the slots and the list while one is down.
    multiTouchAllowed = true;
    // A layer that already has its root node skips the setup, so entering again keeps the princes
    // chosen so far.
    if (m_rootNode) return;
    enterPicker();
    // All ten parts are hidden and get their tap callback here, before the slot count is known;
    // initSelectedPrinces then shows those the gacha uses.
    for (int i = 0; i < kMaxSlots; ++i) {
        setNodeVisible(slotName(i), false);
        if (PartsBase* slot = slotPart(i)) {
            slot->setNodeVisible("node_lab", false);
            slot->setCallbackOnClickBtn([this, i](PartsBase*, engine::Ref*, unsigned int) { slotTapped(i); });
        }
    }
    setCaption(SCENE_DREAM_PRINCE_SELECT, false, this);
    showCaption();
    // Must come before updateOkButton, which judges the picture from the ids restored here.
    initSelectedPrinces();
    updateOkButton();
    createTableView();
    _candidatesByAttr =
        PickupCustomGachaLogic::getMPickupCustomGachaPrinceMap(_sceneParameter.pickupCustomGachaDto);
    setAttrButton(getObject("btn_attr_passion"));
}

// The list takes its width from node_scroll, and its height is corrected by the difference between
// node_base and node_baseScroll. With heights of 900, 700 and 600 for node_base, node_baseScroll
// and node_scroll, the list is 900 - 700 + 600 = 800 high, keeping the 100 by which node_scroll is
// shorter than node_baseScroll.
engine::Size DreamPrinceSelectLayer::listSize() {
    return engine::Size(getNodeContentSizeWidth("node_scroll"),
                        getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll") +
                            getNodeContentSizeHeight("node_scroll"));
}

// --- the slots ---

PartsBase* DreamPrinceSelectLayer::slotPart(int index) {
    // The cast gives null when the object is not a PartsBase, so callers test the result before
    // use.
    return dynamic_cast<PartsBase*>(getObject((slotName(index)).c_str()));
}

void DreamPrinceSelectLayer::initSelectedPrinces() {
    const MPickupCustomGacha row =
        PickupCustomGachaLogic::getMPickupCustomGacha(_sceneParameter.pickupCustomGachaDto);
    // The clamp keeps later loops inside the ten-element array: a count of 12 becomes 10 and a
    // negative one becomes 0. It has to be set before the loop over the registered princes, as
    // getAvalibleSlotIndex finds no slot while it is 0.
    _slotCount = std::clamp(row.dreamSelectCnt, 0, kMaxSlots);
    for (int i = 0; i < kMaxSlots; ++i)
        setNodeVisible(slotName(i), i < _slotCount);
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    if (!pickup.count("pickupCustomGachaPrinceList")) return;
    // The earlier registration fills the slots from the first; what finds no slot is dropped.
    for (const Value& v : R::getDataVec(pickup, "pickupCustomGachaPrinceList"))
        if (v.getType() == Value::Type::MAP) setSelectedPrince(R::getDataLL(v.asValueMap(), "cardId"));
}

int DreamPrinceSelectLayer::getAvalibleSlotIndex() const {
    for (int i = 0; i < _slotCount; ++i)
        if (_selectedCardIds[static_cast<std::size_t>(i)] == 0) return i;
    return -1;
}

void DreamPrinceSelectLayer::setSelectedCardId(int index, std::int64_t cardId) {
    if (index < 0 || index >= kMaxSlots) return;
    // Refuses an id that is already held, so no prince can fill two slots. Emptying therefore has
    // its own method: storing 0 through this one would be refused as soon as another slot is
    // empty.
    if (std::find(_selectedCardIds.begin(), _selectedCardIds.end(), cardId) != _selectedCardIds.end()) return;
    _selectedCardIds[static_cast<std::size_t>(index)] = cardId;
}

void DreamPrinceSelectLayer::removeSelectedCardId(int index) {
    if (index < 0 || index >= kMaxSlots) return;
    _selectedCardIds[static_cast<std::size_t>(index)] = 0;
}

std::int64_t DreamPrinceSelectLayer::getSelectedCardIdByIndex(int index) const {
    // Bounded by the slots in use and not by the array, so an index from _slotCount on reads as
    // empty.
    if (index < 0 || index >= _slotCount) return 0;
    return _selectedCardIds[static_cast<std::size_t>(index)];
}

bool DreamPrinceSelectLayer::setSelectedPrince(std::int64_t cardId) {
    // With ids 7, 0 and 9 in three slots, choosing 9 empties index 2 and returns false, whereas
    // choosing 5 finds no match and goes on to fill index 1. Indexes past the slot count read as 0
    // and match no real card id.
    for (int i = 0; i < kMaxSlots; ++i) {
        if (getSelectedCardIdByIndex(i) != cardId) continue;
        playSE("11002");
        removeSelectedPrince(i);
        tableViewReload();
        return false;
    }
    const int slot = getAvalibleSlotIndex();
    if (slot < 0) return false;
    PartsBase* part = slotPart(slot);
    // The part is checked before the id is stored, so a slot that cannot be drawn stays empty.
    if (!part) return false;
    part->setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    part->setNodeVisible("img_prince", true);
    part->setNodeVisible("node_lab", true);
    part->setText("txt_rare", PelmoraFormat::format("\u2605 %d", MCardDao::selectById(cardId).rare));
    part->runAnimationsForSequenceNamed("chose", 0);
    setSelectedCardId(slot, cardId);
    return true;
}

// Clears both the id and the picture, but leaves the list as it is; callers reload it so that the
// candidate loses its chosen mark.
bool DreamPrinceSelectLayer::removeSelectedPrince(int index) {
    PartsBase* part = slotPart(index);
    if (!part) return false;
    removeSelectedCardId(index);
    part->setNodeVisible("img_prince", false);
    part->setNodeVisible("node_lab", false);
    // One slot is now empty, so the plain picture is right without asking updateOkButton.
    setBtnimg("btn_ok", kOkImage);
    return true;
}

void DreamPrinceSelectLayer::slotTapped(int index) {
    // Taps are ignored once _leaveAction is set, so the choice does not change from here while the
    // screen is leaving.
    if (_leaveAction || index < 0 || index >= kMaxSlots) return;
    if (_selectedCardIds[static_cast<std::size_t>(index)] != 0 && removeSelectedPrince(index)) {
        playSE("11002");
        tableViewReload();
    }
}

bool DreamPrinceSelectLayer::allPrincesSelected() const {
    return std::none_of(_selectedCardIds.begin(), _selectedCardIds.end(),
                        [](std::int64_t id) { return id == 0; });
}

// Looks for a registered id that is missing from the choice, so order does not count. With 1, 2
// and 3 registered, a choice of 3, 2, 1 returns false, and 1, 2, 4 returns true because 3 is gone.
bool DreamPrinceSelectLayer::princesReselectedInReselectMode() const {
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    if (!pickup.count("pickupCustomGachaPrinceList")) return true;
    for (const Value& v : R::getDataVec(pickup, "pickupCustomGachaPrinceList")) {
        if (v.getType() != Value::Type::MAP) continue;
        const std::int64_t id = R::getDataLL(v.asValueMap(), "cardId");
        if (std::find(_selectedCardIds.begin(), _selectedCardIds.end(), id) == _selectedCardIds.end())
            return true;
    }
    return false;
}

void DreamPrinceSelectLayer::updateOkButton() {
    setBtnimg("btn_ok",
              allPrincesSelected() && princesReselectedInReselectMode() ? kOkChangedImage : kOkImage);
}

// --- the candidates ---

void DreamPrinceSelectLayer::showCandidate(PickupPrinceCell* cell, std::int64_t cardId) {
    if (!cell) return;
    bool chosen = false;
    for (int i = 0; i < _slotCount; ++i)
        if (getSelectedCardIdByIndex(i) == cardId) chosen = true;
    // The second argument stays false, so candidates are not greyed when the slots are full;
    // touching one then changes nothing, as setSelectedPrince finds no free slot.
    cell->setDispData(cardId, false, chosen);
}

void DreamPrinceSelectLayer::candidateTouched(std::int64_t cardId) {
    if (setSelectedPrince(cardId)) {
        playSE("11001");
        tableViewReload();
    }
    // Runs for a removal too, where setSelectedPrince returned false after doing its own sound and
    // reload.
    updateOkButton();
}

// --- confirming ---

void DreamPrinceSelectLayer::onClickedOk(engine::ControlButton* button) {
    if (!button) return;
    // The empty-slot test comes first, because the comparison with the registered list says
    // nothing about slots still open.
    if (!allPrincesSelected())
        showNotAllPrincesSelectedPopup(button);
    else if (princesReselectedInReselectMode())
        showSelectedPrinceListPopup(button);
    else
        showReselectPrincesPopup(button);
}

void DreamPrinceSelectLayer::showNotAllPrincesSelectedPopup(engine::ControlButton*) {
    warn(lang("10442"), lang("10443"));
}

void DreamPrinceSelectLayer::showReselectPrincesPopup(engine::ControlButton* button) {
    if (!button) return;
    warn(lang("10445"), lang("10444"));
}

void DreamPrinceSelectLayer::showSelectedPrinceListPopup(engine::ControlButton* button) {
    if (!button) return;
    Dream10ConfirmPopup* popup = Dream10ConfirmPopup::createPopup();
    if (!popup) {
        button->setEnabled(true);
        return;
    }
    addChild(popup, kPopupZOrder);
    // The callbacks outlive this call, so they hold a counted reference that keeps the button
    // alive. Each way that ends without sending enables it again.
    engine::RefPtr<engine::ControlButton> held(button);
    popup->setCallbackCancel([held] { held->setEnabled(true); });
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    const bool hadList = pickup.count("pickupCustomGachaPrinceList") != 0;
    const MPickupCustomGacha row = PickupCustomGachaLogic::getMPickupCustomGacha(pickup);
    // The last 1 is the change being confirmed: 3 allowed and 1 used leaves 3 - 1 - 1 = 1. A first
    // registration passes 0. The subtraction saturates, so extreme counts cannot overflow.
    const int resetsLeft =
        hadList ? saturate::sub(saturate::sub(row.resetableCnt, R::getDataInt(pickup, "resetCnt")), 1) : 0;
    popup->setDispCardDataDetail(std::vector<std::int64_t>(_selectedCardIds.begin(), _selectedCardIds.end()),
                                 resetsLeft, kMaxSlots);
    const bool stamp = _sceneParameter.hasStampCard;
    popup->setCallbackOk([this, held, hadList, stamp] {
        // A first registration, or one with a stamp card, is sent at once; replacing a registered
        // list otherwise asks once more.
        if (!hadList || stamp) {
            sendToRegisterDream();
            return;
        }
        showResetConfirmPopup();
        held->setEnabled(true);
    });
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    popup->open();
}

void DreamPrinceSelectLayer::sendToRegisterDream() {
    ValueVector princes;
    for (int n = 0; n < std::min(_slotCount, kMaxSlots); ++n) {
        ValueMap m;
        // The server's numbering starts at 1, so index 0 is sent as seqNo 1. Empty slots are not
        // skipped here; onClickedOk has ruled them out before the review popup opens.
        m["seqNo"] = Value(n + 1);
        m["cardId"] = Value(decimal(_selectedCardIds[static_cast<std::size_t>(n)]));
        princes.push_back(Value(m));
    }
    sendRegister(std::move(princes));
}

// --- leaving ---

void DreamPrinceSelectLayer::pressedBack(Caption*) {
    playSE("11002");
    // Unlike the pickup picker, nothing is left yet: the scene changes only from the popup's
    // second answer.
    showPressedBackConfirmPopup();
}

void DreamPrinceSelectLayer::showPressedBackConfirmPopup() {
    viewDoubleButtonPopupAddAttention(lang("10446"), lang("10447"), lang("10448"), lang("10449"),
                                      engine::CallFunc::create([this] {
                                          playSE("11002");
                                          hidePopup(false);
                                      }),
                                      lang("10450"), engine::CallFunc::create([this] {
                                          playSE("11001");
                                          hidePopup(false);
                                          // A leave already under way (a registration sent) changes the scene
                                          // once.
                                          if (!canLeaveBack()) return;
                                          leaveBack();
                                      }),
                                      "", PartsBaseObj::_color3BMain, PartsBaseObj::_color3BPopupBeige);
}
