/*
 * Lets princes be chosen into slots split by rarity, with _selectPrinceMap, keyed from 1 and
 * holding 0 for empty, as the state shared by the slots, the list and the request. A touched
 * candidate is given a slot by getSpaceSearchSelectPrince, and touching it again or tapping its
 * slot empties that slot. Slot ranges are worked out from the gacha row whenever they are needed.
 * OK is accepted only when every slot is filled and at least one prince is new, after which a
 * confirmation popup leads to the request.
 */
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupPrinceSelectLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;
using gachaparts::lang;
using gachaparts::playSE;

namespace {
constexpr int kSlotParts = 3; // "prince_1" to "prince_3"

// The row's counts of rarity-5 slots and of all slots, bounded by the slot parts: the counts
// come with the reply and drive every loop over the slots and the entries of the request (a
// count of two billion would never end, and two large ones would overflow their sum).
struct Slots {
    // Slots 1 to rareFive take rarity 5, and those from rareFive + 1 to total take rarity 4.
    int rareFive = 0;
    int total = 0;
};
// Rarity 5 is served first and rarity 4 gets what is left of the three parts: counts of 2 and 5
// give rareFive 2 and total 3. Negative counts become 0.
Slots slotsOf(const MPickupCustomGacha& row) {
    Slots s;
    s.rareFive = std::clamp(row.sRareNeedSelectCnt, 0, kSlotParts);
    s.total = s.rareFive + std::clamp(row.highRareNeedSelectCnt, 0, kSlotParts - s.rareFive);
    return s;
}
} // namespace

PickupPrinceSelectLayer* PickupPrinceSelectLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<PickupPrinceSelectLayer>(file, kLayout, "PickupPrinceSelectLayer");
}

PickupPrinceSelectLayer::PickupPrinceSelectLayer()
    : PrincePickerLayerBase({SCENE_PICKUP_PRINCE_SELECT, "btn_serch",
                             reqpath::PickupPrinceSelectLayer::registerCustom, true}) {}

int PickupPrinceSelectLayer::slotCount() const {
    return slotsOf(PickupCustomGachaLogic::getMPickupCustomGacha(_sceneParameter.pickupCustomGachaDto)).total;
}

void PickupPrinceSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    multiTouchAllowed = true;
    // Entering again with the layout already read skips the setup, which would otherwise empty the
    // slots and restore the registered princes.
    if (m_rootNode) return;
    enterPicker();
    // Every slot starts hidden, and initSelectPrince shows those within the slot count.
    for (const char* slot : {"prince_1", "prince_2", "prince_3"})
        setNodeVisible(slot, false);
    setCaption(SCENE_PICKUP_PRINCE_SELECT, false, this);
    showCaption();
    setAttrButton(getObject("btn_attr_passion"));
    initSelectPrince();
    createTableView();
    _candidatesByAttr =
        PickupCustomGachaLogic::getMPickupCustomGachaPrinceMap(_sceneParameter.pickupCustomGachaDto);
    // Repeated because the first call ran before _candidatesByAttr was assigned; this one works
    // with the filled map.
    setAttrButton(getObject("btn_attr_passion"));
    if (_imgBk && DefineFunc::getInstance()->isFullScreen()) _imgBk->setScale(1.2f);
}

bool PickupPrinceSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // The background is the screen's own: a later sprite replaces the earlier one. Every other
    // name goes to the name map.
    if (name && node && std::string(name) == "img_bk") {
        // A node of another type is reported and refused, leaving _imgBk as it was. The RefPtr
        // keeps an accepted sprite alive.
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite) {
            layoutmembers::reportAssertion("Classes/pelmora/Scene/Gacha/PickupCustom/PickupPrinceSelectLayer",
                                           149);
            return false;
        }
        _imgBk = sprite;
        return true;
    }
    return PrincePickerLayerBase::onAssignCCBMemberVariable(target, name, node);
}

// --- the slots ---

void PickupPrinceSelectLayer::initSelectPrince() {
    const int total = slotCount();
    // The spacing is measured before the loop moves any slot. With parts 200 apart and two slots,
    // they go to -100 and 100, centred on 0; three slots keep their layout positions.
    const float d = std::fabs(getNodePositionX("prince_1") - getNodePositionX("prince_2"));
    float x = -d / 2;
    for (int k = 1; k <= total; ++k) {
        auto* slot = dynamic_cast<PartsBase*>(getObject(("prince_" + std::to_string(k)).c_str()));
        if (!slot) continue;
        slot->setVisible(true);
        if (total != 3) {
            slot->setPositionX(x);
            x += d;
        }
        // The slot number is captured by value, so each part empties its own slot. An empty slot
        // ignores the tap.
        slot->setCallbackOnClickBtn([this, k](PartsBase*, engine::Ref*, unsigned int) {
            if (_selectPrinceMap[k] != 0 && removeSelectPrince(k)) {
                playSE("11002");
                tableViewReload();
            }
        });
        // Besides emptying the slot, this creates its map entry and writes its star label, so it
        // is needed on first entry too.
        removeSelectPrince(k);
    }
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    if (!pickup.count("pickupCustomGachaPrinceList")) return;
    for (const Value& v : R::getDataVec(pickup, "pickupCustomGachaPrinceList")) {
        if (v.getType() != Value::Type::MAP) continue;
        const int seq = R::getDataInt(v.asValueMap(), "seqNo");
        // The seqNo only filters entries, such as seqNo 3 when there are two slots. The place
        // itself comes from the card's rarity, so a prince need not return to the slot number it
        // was registered under.
        if (seq >= 1 && seq <= total) setSelectPrince(R::getDataLL(v.asValueMap(), "cardId"));
    }
}

int PickupPrinceSelectLayer::getSpaceSearchSelectPrince(std::int64_t cardId) {
    const Slots slots =
        slotsOf(PickupCustomGachaLogic::getMPickupCustomGacha(_sceneParameter.pickupCustomGachaDto));
    const int rare = MCardDao::selectById(cardId).rare;
    // With rareFive 1 and total 3, rarity 5 searches slot 1, rarity 4 searches slots 2 to 3, and
    // another rarity searches 1 to 3.
    const int first = rare == 4 ? slots.rareFive + 1 : 1;
    const int last = rare == 5 ? slots.rareFive : slots.total;
    for (int slot = first; slot <= last; ++slot)
        if (_selectPrinceMap[slot] == 0) return slot;
    // A full range also ends here, so the result is not proof of a free slot; callers look at what
    // the slot holds.
    return first;
}

bool PickupPrinceSelectLayer::setSelectPrince(std::int64_t cardId) {
    const int total = slotCount();
    for (int slot = 1; slot <= total; ++slot) {
        // A prince already in a slot is taken out, and the false result tells candidateTouched
        // that sound and reload are done.
        if (_selectPrinceMap[slot] != cardId) continue;
        playSE("11002");
        removeSelectPrince(slot);
        tableViewReload();
        return false;
    }
    const int slot = getSpaceSearchSelectPrince(cardId);
    // A rarity without slots of its own gives the slot after the last: taken, it would be
    // registered as a stray entry.
    if (slot < 1 || slot > total) return false;
    // The search returned an occupied slot, so the range is full. The earlier prince stays and has
    // to be removed before another can take its place.
    if (_selectPrinceMap[slot] != 0) return false;
    auto* part = dynamic_cast<PartsBase*>(getObject(("prince_" + std::to_string(slot)).c_str()));
    if (!part) return false;
    part->setImg("img_prince", PelmoraResourceUtil::getCardImagePath(cardId, 1));
    part->setNodeVisible("img_prince", true);
    part->runAnimationsForSequenceNamed("chose", 0);
    _selectPrinceMap[slot] = cardId;
    // The OK button shows its active picture once every slot is filled with a new choice.
    int matched = 0;
    // Counts how many chosen princes were registered before. With 11, 12 and 13 registered,
    // choosing 11, 12 and 14 gives 2 of 3, so the changed picture is shown.
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    for (int i = 1; i <= total; ++i) {
        const std::int64_t id = _selectPrinceMap[i];
        if (id == 0) {
            // An empty slot forces the count to the total, which selects the plain picture below.
            matched = total;
            break;
        }
        for (const Value& v : R::getDataVec(pickup, "pickupCustomGachaPrinceList"))
            if (v.getType() == Value::Type::MAP && R::getDataLL(v.asValueMap(), "cardId") == id) {
                ++matched;
                break;
            }
    }
    // The button stays usable while slots are empty, because pressedOk makes its own checks and
    // explains what is missing.
    setBtnEnable("btn_ok", true);
    setBtnimg("btn_ok", matched == total ? kOkImage : kOkChangedImage);
    return true;
}

bool PickupPrinceSelectLayer::removeSelectPrince(int slot) {
    auto* part = dynamic_cast<PartsBase*>(getObject(("prince_" + std::to_string(slot)).c_str()));
    if (!part) return false;
    // Cleared only once the part is found, so the map and the picture change together. Reloading
    // the list is left to the callers that need it.
    _selectPrinceMap[slot] = 0;
    const Slots slots =
        slotsOf(PickupCustomGachaLogic::getMPickupCustomGacha(_sceneParameter.pickupCustomGachaDto));
    // With rareFive 1, slot 1 is labelled with 5 stars and slots 2 and 3 with 4.
    part->setText("txt_rare", slot > slots.rareFive ? "\u2605 4" : "\u2605 5");
    part->setNodeVisible("img_prince", false);
    setBtnimg("btn_ok", kOkImage);
    return true;
}

// --- the candidates ---

// A candidate's look: greyed when its range is full, selected when it holds a slot.
void PickupPrinceSelectLayer::showCandidate(PickupPrinceCell* cell, std::int64_t cardId) {
    const int slot = getSpaceSearchSelectPrince(cardId);
    const auto at = _selectPrinceMap.find(slot);
    // The search falls back to the range's first slot only when no slot is free, so a filled slot
    // here means the whole range is full.
    bool greyed = at != _selectPrinceMap.end() && at->second != 0;
    bool selected = false;
    for (const auto& [s, id] : _selectPrinceMap)
        if (id == cardId) selected = true;
    // A chosen prince must not look greyed, since touching it is how it is taken out.
    if (selected) greyed = false;
    cell->setDispData(cardId, greyed, selected);
}

void PickupPrinceSelectLayer::candidateTouched(std::int64_t cardId) {
    // Only a filled slot needs the sound and reload here; a refused touch leaves the list
    // unchanged.
    if (setSelectPrince(cardId)) {
        playSE("11001");
        tableViewReload();
    }
}

// --- registering ---

void PickupPrinceSelectLayer::pressedOk() {
    const int total = slotCount();
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    // Counts chosen princes that are already registered, whatever slot they hold, so swapping two
    // of them is no change. Reaching the total means there is nothing new to send.
    int matched = 0;
    for (int slot = 1; slot <= total; ++slot) {
        const std::int64_t id = _selectPrinceMap[slot];
        if (id == 0) {
            // The first empty slot ends the check, and the message is given the number of slots to
            // fill.
            warn(PelmoraFormat::format(lang("00286"), total), lang("00287"));
            return;
        }
        for (const Value& v : R::getDataVec(pickup, "pickupCustomGachaPrinceList"))
            if (v.getType() == Value::Type::MAP && R::getDataLL(v.asValueMap(), "cardId") == id) {
                ++matched;
                break;
            }
    }
    if (matched != total) {
        openConfirmation();
        return;
    }
    warn(lang("00288"), lang("00287"));
}

void PickupPrinceSelectLayer::openConfirmation() {
    const ValueMap& pickup = _sceneParameter.pickupCustomGachaDto;
    const bool hasList = pickup.count("pickupCustomGachaPrinceList") != 0;
    PickupPrinceConfirmPopup* popup = PickupPrinceConfirmPopup::createPopup();
    if (!popup) {
        // Without a popup neither answer can enable the button again, so it is done here.
        setBtnEnable("btn_ok", true);
        return;
    }
    addChild(popup, kPopupZOrder);
    // The remaining count shown takes off this change only if a list is registered: 3 allowed and
    // 1 used shows 1 then, while a first registration with none used shows 3.
    const MPickupCustomGacha row = PickupCustomGachaLogic::getMPickupCustomGacha(pickup);
    // Saturating: both counts come with the reply.
    popup->setDispData(
        chosenSlots(),
        saturate::sub(saturate::sub(row.resetableCnt, PickupCustomGachaLogic::getResetCnt(pickup)),
                      hasList ? 1 : 0));
    popup->setCallbackNo([this] { setBtnEnable("btn_ok", true); });
    popup->setCallbackYes([this, hasList] {
        // A first choice, or one with a stamp card, goes straight to the server. Otherwise a
        // second popup asks about the reset, and the button is enabled again because nothing was
        // sent.
        if (!hasList || _sceneParameter.hasStampCard) {
            sendToRegisterCustom();
            return;
        }
        showResetConfirmPopup();
        setBtnEnable("btn_ok", true);
    });
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    popup->open();
}

std::map<int, std::int64_t> PickupPrinceSelectLayer::chosenSlots() const {
    std::map<int, std::int64_t> slots;
    const int total = slotCount();
    for (int slot = 1; slot <= total; ++slot) {
        // Looked up with find, since this const method cannot use the map's inserting operator. A
        // slot without an entry is still listed, with 0.
        const auto at = _selectPrinceMap.find(slot);
        slots[slot] = at == _selectPrinceMap.end() ? 0 : at->second;
    }
    return slots;
}

void PickupPrinceSelectLayer::sendToRegisterCustom() {
    ValueVector princes;
    // The map runs in ascending key order, so the entries go out as seqNo 1, 2, 3, and the slot
    // number is used unchanged because it already starts at 1.
    for (const auto& [slot, cardId] : chosenSlots()) {
        ValueMap m;
        m["seqNo"] = Value(slot);
        m["cardId"] = Value(decimal(cardId));
        princes.push_back(Value(m));
    }
    sendRegister(std::move(princes));
}

// --- leaving ---

void PickupPrinceSelectLayer::pressedBack(Caption*) {
    // Tested before the sound, so a refused back press is silent. No question is asked here,
    // unlike in the dream picker.
    if (!canLeaveBack()) return;
    playSE("11002");
    leaveBack();
}
