/*
 * Fills one cell of an exchange list with a prize and opens the matching detail popups. setupCell
 * picks one of four display types from the prize, fills that type's node group and then sets up
 * price, counts, limits and buttons. The display type becomes a suffix in the node names, so one
 * method serves the four groups of the layout. Cells are reused for other prizes, which is why the
 * setup methods set visibility both ways and the click handlers read the stored prize. Popups are
 * attached to topLayer rather than to the cell, and the info handlers do nothing without it.
 */
#include "Classes/pelmora/parts/event/EventPuzzleMissionExchangeCell.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <ctime>

#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/event/MedalNecessary.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"

namespace {

// A prize in this status still counts as exchangeable, but its buttons are disabled and the reset
// time is shown.
constexpr int kStatusWaiting = 2;
constexpr int kStyle = 15;
constexpr const char* kMemopiDetail = "popup_memopi_detail";
const std::string& kMemopiSkill = names::PrinceListAllLayer::MEMOPI_SKILL_POPUP;

void se(const char* id) {
    PelmoraSoundManager::getInstance()->playSE(id, false, 0);
}

using cnlang::lang;

// The voice actor of the first link of the card; empty without one.
std::string cvNameOf(std::int64_t cardId) {
    auto [it, end] = MCvInsideDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) return MCvDao::selectById(it->second.cvId).cvName;
    return "";
}

} // namespace

// The result is pasted into node names: "txt_count_" with DISP_FAIRY gives "txt_count_fairy". A
// name added to the layout has to keep to these endings.
const char* EventPuzzleMissionExchangeCell::suffixOf(int type) {
    switch (type) {
    case DISP_MEMOPI:
        return "memopi";
    case DISP_ITEM:
        return "item";
    case DISP_FAIRY:
        return "fairy";
    default:
        return "prince";
    }
}

// The reset time nodes exist in two sets only, so memopi, item and fairy share "other" here while
// their remaining nodes keep their own suffix.
const char* EventPuzzleMissionExchangeCell::resetSuffixOf(int type) {
    return type == DISP_PRINCE ? "prince" : "other";
}

// Decides between the exchange button and the not-achieved display. Status 2 passes as well;
// setupExchangeNode then turns the button off separately.
bool EventPuzzleMissionExchangeCell::isExchangeEnabled(const JewelExchangePrize& p) {
    return p.changeableStatus == 1 || p.changeableStatus == 2;
}

engine::SEL_CCControlHandler
EventPuzzleMissionExchangeCell::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    // Connects the handler names written in the layout to the member functions. A handler renamed
    // on one side only is no longer matched by its name.
    static constexpr handlertable::Button<EventPuzzleMissionExchangeCell> kButtons[] = {
        {"onClickedPrinceInfoButton", &EventPuzzleMissionExchangeCell::onClickedPrinceInfoButton},
        {"onClickedMemopiInfoButton", &EventPuzzleMissionExchangeCell::onClickedMemopiInfoButton},
        {"onClickedSetInfoButton", &EventPuzzleMissionExchangeCell::onClickedSetInfoButton},
        {"onClickedFairyInfoButton", &EventPuzzleMissionExchangeCell::onClickedFairyInfoButton},
        {"onClickedVoiceButton", &EventPuzzleMissionExchangeCell::onClickedVoiceButton},
        {"onClickedExchangeButton", &EventPuzzleMissionExchangeCell::onClickedExchangeButton},
    };
    return handlertable::find(kButtons, name);
}

// Remembers where the layout puts the count nodes before any prize has moved them.
// setupExchangeNode places them from these stored points, so reusing a cell does not add up the
// offset.
void EventPuzzleMissionExchangeCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (const char* suffix : {"prince", "memopi", "item", "fairy"}) {
        engine::Node* count = getObject((std::string("node_count_") + suffix).c_str());
        if (!count) continue;
        const engine::Vec2 at = count->getPosition();
        countPositions[suffix]["normal"] = at;
        // The raised position, used when the count resets daily: a node at y 20 goes to y 26.
        countPositions[suffix]["dailyReset"] = engine::Vec2(at.x, at.y + 6);
    }
}

void EventPuzzleMissionExchangeCell::setupCell(const JewelExchangePrize& data) {
    // A copy is kept because the click handlers read the prize long after this call.
    prize = data;
    // A parcel name marks a set and takes precedence over the detail list. Otherwise the first
    // detail alone decides how the cell looks.
    if (!prize.parcelName.empty()) {
        dispType = DISP_ITEM;
        // A name that is no plain relative one is logged and the set shows no picture.
        setupSetCell(prize.parcelName,
                     jewelrow::parcelImagePath(prize.parcelImage, "EventPuzzleMissionExchangeCell"),
                     prize.parcelText);
    } else if (prize.prizeDetailDtoList.empty()) {
        // Nothing to show but the exchange side; the screen gives such a prize no height.
        dispType = DISP_ITEM;
    } else {
        const JewelExchangePrizeDetail& first = prize.prizeDetailDtoList.front();
        const int type = static_cast<int>(first.objectType);
        if (type == 1) {
            // Cards and fairies share object type 1 and the same table; a nonzero enhanceType
            // makes the card a fairy.
            if (MCardDao::selectById(first.objectId).enhanceType != 0) {
                dispType = DISP_FAIRY;
                setupFairyCell(first.objectId);
            } else {
                dispType = DISP_PRINCE;
                setupPrinceCell(first.objectId, 1);
            }
        } else if (type == 16) {
            dispType = DISP_MEMOPI;
            setupMemopiCell(first.objectId, 16, isExchangeEnabled(prize));
        } else if (type == kStyle) {
            dispType = DISP_PRINCE;
            setupPrinceCell(first.objectId, kStyle);
        } else {
            dispType = DISP_ITEM;
            setupItemCell(first.objectId, type, first.ammount);
        }
    }
    // Has to come last: it builds its node names from dispType and may hide an info button that
    // the setup above has just shown.
    setupExchangeNode(prize);
}

// Shows the one group whose name matches and hides the other three, so nothing of a reused cell's
// earlier type stays visible. The set info button and the frame are set explicitly each time for
// the same reason.
void EventPuzzleMissionExchangeCell::showGroup(const char* group, bool setInfo, bool frame) {
    for (const char* name : {"node_prince", "node_memopi", "node_fairy", "node_item"})
        setNodeVisible(name, std::string(name) == group);
    setNodeVisible("btn_set_info", setInfo);
    setNodeVisible("img_frame", frame);
}

// Serves both cards (type 1) and styles. For a style the id is a style id, and name and voice
// actor come from its base card.
void EventPuzzleMissionExchangeCell::setupPrinceCell(std::int64_t id, int objectType) {
    showGroup("node_prince", false, false);
    // A style's own picture (the exchange screen fetches it by the style id).
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(id, 0));
    // The mask is taken out of the layout once; a reused cell keeps its clipping node.
    engine::Node* holder = getObject("node_prince_img");
    engine::Node* mask = getObject("img_mask");
    engine::Node* picture = getObject("img_prince");
    // After the first pass the mask has no parent and the picture sits in a clipping node, so a
    // reused cell skips this block and does not nest a second clipping node.
    if (holder && mask && picture && mask->getParent() != nullptr &&
        !dynamic_cast<engine::ClippingNode*>(picture->getParent())) {
        // Taking a node out of its parent drops the parent's reference, which may be the last one.
        // These two keep the mask and the picture alive until the clipping node holds them.
        engine::RefPtr<engine::Node> keepMask(mask);
        engine::RefPtr<engine::Node> keepPicture(picture);
        mask->removeFromParent();
        engine::ClippingNode* clip = engine::ClippingNode::create(mask);
        holder->addChild(clip);
        // A node can have only one parent, so the picture must leave the old one before it is
        // added to the clipping node.
        picture->removeFromParent();
        clip->addChild(picture);
    }
    setNodeVisible("imgLabStyle", objectType == kStyle);
    std::int64_t cardId = 0;
    if (objectType == 1) {
        const MCard card = MCardDao::selectById(id);
        cardId = id;
        // Both branches set the attribute node, the font size and the suffix, because the cell may
        // have shown the other kind before.
        setNodeVisible("node_attr", true);
        setImg("img_attr_prince", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
        if (auto* stars = dynamic_cast<PrinceRarityStars*>(getObject("prince_rarity")))
            stars->setRarity(card.rare);
        setText("txt_short_detail", card.shortDetail);
        setText("txt_prince_name", card.name);
        setTextFontSize("txt_prince_name", 14);
        setNodeVisible("txt_suffix", false);
    } else if (objectType == kStyle) {
        const MPrinceStyle style = MPrinceStyleDao::selectById(id);
        const MCard base = MCardDao::selectById(style.baseCardId);
        cardId = style.baseCardId;
        setNodeVisible("node_attr", false);
        setText("txt_short_detail", style.styleName);
        setText("txt_prince_name", base.name);
        setTextFontSize("txt_prince_name", 12);
        setNodeVisible("txt_suffix", true);
        // Needs the name's final text and font size, since both change its width. With the name at
        // x 40 and 60 wide, the suffix goes to 40 + 60 + 2 = 102.
        if (engine::Node* name = getObject("txt_prince_name"))
            setNodePositionX("txt_suffix", name->getPositionX() + name->getContentSize().width + 2);
    }
    // Without a card the text is cleared, so the voice actor of an earlier prize does not stay in
    // a reused cell.
    setText("txt_cv_name", cardId != 0 ? cvNameOf(cardId) : "");
}

void EventPuzzleMissionExchangeCell::setupMemopiCell(std::int64_t id, int, bool enabled) {
    if (!MMemoryPieceDao::isById(id)) return;
    showGroup("node_memopi", false, false);
    const MMemoryPiece piece = MMemoryPieceDao::selectById(id);
    if (auto* image = dynamic_cast<MemopiImageParts*>(getObject("img_memopi"))) {
        // The picture is limited to the frame node's size only if that size is positive in both
        // directions; otherwise its own limit stays.
        const engine::Size frame = getNodeContentSize("memopi_frame_node");
        if (frame.width > 0 && frame.height > 0) image->setMemopiImageMaxSize(frame);
        image->setDispData(id, !enabled, true, nullptr);
    }
    if (auto* stars = dynamic_cast<MemopiRarityStars*>(getObject("memopi_rarity")))
        stars->setDispData(piece.rare, false);
    setText("txt_memopi_name", piece.name);
    setNodeVisible("btn_memopi_info", !MemopiLogic::isMaterial(piece));
}

void EventPuzzleMissionExchangeCell::setupItemCell(std::int64_t id, int objectType, int amount) {
    showGroup("node_item", false, true);
    // Type 26 is drawn by a separate clothes view with its own name and text source, so it returns
    // before the item lookup. Exactly one of the clothes view and the plain picture is visible.
    const bool clothes = objectType == 26;
    setNodeVisible("hideout_cloth_item", clothes);
    setNodeVisible("img_item", !clothes);
    if (clothes) {
        if (auto* item = dynamic_cast<HideoutClothesTableViewItem*>(getObject("hideout_cloth_item")))
            item->setData(id, false);
        setText("txt_item_name",
                PelmoraResourceUtil::getObjectName(GameObjectType::HideoutClothesGroup, id, false));
        setText("txt_item_description", MHideoutClothesGroupDao::selectById(id).clothesText.str());
        return;
    }
    const MItem item = jewelrow::currentItem(id);
    // Type 7 uses one fixed picture whatever the id is; other types derive the path from type and
    // id.
    setImg("img_item", objectType == 7 ? std::string("images/ui/ite_94000033.png")
                                       : PelmoraResourceUtil::getObjectImagePath(
                                             static_cast<GameObjectType>(objectType), id));
    setText("txt_item_name", PelmoraResourceUtil::createItemNameAndCountString(
                                 static_cast<GameObjectType>(objectType), amount, id, "", false));
    setText("txt_item_description", item.itemText);
}

void EventPuzzleMissionExchangeCell::setupSetCell(const std::string& name, const std::string& imagePath,
                                                  const std::string& text) {
    // Uses the item group, but with the set info button visible. That visibility is how
    // setupExchangeNode later tells a set from a single item.
    showGroup("node_item", true, true);
    setNodeVisible("hideout_cloth_item", false);
    setNodeVisible("img_item", true);
    setImg("img_item", imagePath);
    setText("txt_item_name", PelmoraFormat::format(lang("01866"), name));
    setText("txt_item_description", text);
}

void EventPuzzleMissionExchangeCell::setupFairyCell(std::int64_t id) {
    showGroup("node_fairy", false, true);
    const MCard card = MCardDao::selectById(id);
    setImg("img_fairy", PelmoraResourceUtil::getCardImagePath(id, 1));
    engine::Node* holder = getObject("node_fairy_img");
    engine::Node* mask = getObject("img_mask_fairy");
    engine::Node* picture = getObject("img_fairy");
    // The same one-time clipping as for the prince picture, with the fairy's own mask. Here the
    // picture's parent alone shows whether it has already been done.
    if (holder && mask && picture && !dynamic_cast<engine::ClippingNode*>(picture->getParent())) {
        engine::RefPtr<engine::Node> keepMask(mask);
        engine::RefPtr<engine::Node> keepPicture(picture);
        mask->removeFromParent();
        engine::ClippingNode* clip = engine::ClippingNode::create(mask);
        holder->addChild(clip);
        picture->removeFromParent();
        clip->addChild(picture);
    }
    setImg("img_attr_fairy", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    if (auto* stars = dynamic_cast<PrinceRarityStars*>(getObject("fairy_rarity")))
        stars->setRarity(card.rare);
    setText("txt_attr", card.shortDetail);
    setText("txt_fairy_name", card.name);
}

// Status 1 gives a working exchange button; status 2 gives the button disabled, with the reset
// time; any other status gives a grey picture and the not-achieved node in place of the button.
void EventPuzzleMissionExchangeCell::setupExchangeNode(const JewelExchangePrize& p) {
    const std::string s = suffixOf(dispType);
    const std::string t = resetSuffixOf(dispType);
    const bool enabled = isExchangeEnabled(p);
    const bool waiting = p.changeableStatus == kStatusWaiting;
    // Only a memopi cell resizes the mask here, to 304 by 140.
    if (dispType == DISP_MEMOPI)
        if (engine::Node* mask = getObject("reset_time_mask")) mask->setContentSize(engine::Size(304, 140));
    setNodeColor("img_" + s, enabled ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
    setNodeVisible("node_" + s + "_exchange_active", true);
    setNodeVisible("exchange_button_node_" + s, enabled);
    setNodeVisible("not_achieved_node_" + s, !enabled);
    if (!p.conditionText.empty()) {
        if (auto* label = dynamic_cast<engine::Label*>(getObject(("txt_still_count_" + s).c_str())))
            label->setLineHeight(18);
        setText("txt_still_count_" + s, p.conditionText);
    }
    if (auto* price = dynamic_cast<MedalNecessary*>(getObject(("medal_necessary_" + s).c_str()))) {
        // Only the first required item is shown as the price, and only its first amount; an empty
        // amount list shows 0.
        if (!p.needItemList.empty()) {
            const JewelExchangeNeed& need = p.needItemList.front();
            setText("_needItem",
                    PelmoraFormat::format(lang("02854"), jewelrow::currentItem(need.itemId).itemName));
            price->setupItem(need.itemId, need.needNums.empty() ? 0 : need.needNums.front());
        }
        price->setBtnEnable("medal_icon", !waiting);
    }
    // A maximum of 0 means no limit, so the counter gives way to the no-limit text and its numbers
    // are left alone.
    const bool limited = p.maxExchangeCount != 0;
    setNodeVisible("node_remain_" + s, limited);
    setNodeVisible("txt_no_limit_" + s, !limited);
    if (limited) {
        setText("txt_count_" + s, PelmoraFormat::format("%d", p.exchangeCount));
        setText("txt_max_" + s, PelmoraFormat::format("%d", p.maxExchangeCount));
    }
    setNodeVisible("txt_reset_" + s, p.dayCountClearFlg);
    const auto at = countPositions.find(s);
    // Both points must have been stored. If the layout has no count node for this type there is no
    // entry, and nothing is moved.
    if (at != countPositions.end() && at->second.size() == 2) {
        const engine::Vec2 to = at->second[p.dayCountClearFlg ? "dailyReset" : "normal"];
        setNodePosition("node_count_" + s, to.x, to.y);
    }
    if (waiting) {
        // The boundary is a count of seconds and is shown in the device's local time zone.
        const std::time_t when =
            static_cast<std::time_t>(ConfigJewelExchangeTop::getInstance()->nextDateBoundaryTime);
        std::tm local{};
        localtime_r(&when, &local);
        // tm_mon counts from 0, so January needs the + 1, while tm_mday already starts at 1.
        setText("txt_reset_time_" + t, PelmoraFormat::format(lang("01867"), local.tm_mon + 1, local.tm_mday,
                                                             local.tm_hour, local.tm_min));
    }
    setNodeVisible("node_reset_time_" + t, waiting);
    setBtnEnable("btn_change_" + s, !waiting);
    // The three other types name their info button after the suffix. The item group has one only
    // for sets, so its button is touched only while showGroup has left it visible.
    if (s != "item") {
        setBtnEnable("btn_" + s + "_info", !waiting);
        // The prize can hide its details altogether. This only ever hides the button, so a button
        // hidden earlier in the setup stays hidden.
        if (p.forceHideInformationFlg) setNodeVisible("btn_" + s + "_info", false);
    } else if (getNodeVisible("btn_set_info")) {
        setBtnEnable("btn_set_info", !waiting);
        if (p.forceHideInformationFlg) setNodeVisible("btn_set_info", false);
    }
}

// Call this after setupCell, because the price view is chosen by dispType. If the cell is later
// given a prize of another type, it has to be called again to reach that type's view.
void EventPuzzleMissionExchangeCell::setupCallbackMedalIcon(Callback callback) {
    callbackMedalIcon = std::move(callback);
    const char* member = dispType == DISP_PRINCE   ? "medal_necessary_prince"
                         : dispType == DISP_MEMOPI ? "medal_necessary_memopi"
                         : dispType == DISP_FAIRY  ? "medal_necessary_fairy"
                                                   : "medal_necessary_item";
    if (auto* price = dynamic_cast<MedalNecessary*>(getObject(member)))
        price->setCallbackOnMedalIconButton([this](PartsBase*, engine::Ref*, unsigned int) {
            // The member is read at the time of the tap, so a callback replaced later takes effect
            // without wiring the view again.
            if (callbackMedalIcon) callbackMedalIcon(this);
        });
}

// Uses topLayer unchecked, so a caller must have tested it first. The name allows the popup to be
// found and removed from the layer later.
void EventPuzzleMissionExchangeCell::addPopup(engine::Node* popup, const char* name) {
    popup->setName(name);
    topLayer->addChild(popup, kPopupZOrder);
}

void EventPuzzleMissionExchangeCell::onClickedExchangeButton(engine::Ref*, unsigned int) {
    if (callbackExchange) callbackExchange(this);
}

// A card opens the full profile, while a style opens a plain text popup with its base card's
// description. Other types reach neither branch.
void EventPuzzleMissionExchangeCell::onClickedPrinceInfoButton(engine::Ref*, unsigned int) {
    if (!topLayer) return;
    se("11001");
    if (prize.prizeDetailDtoList.empty()) return;
    const JewelExchangePrizeDetail& first = prize.prizeDetailDtoList.front();
    const int type = static_cast<int>(first.objectType);
    if (type == 1) {
        ProfilePopup* popup = ProfilePopup::createFromFile();
        if (!popup) return;
        popup->setupDispData(first.objectId, "popup_prince_skill");
        addPopup(popup, "popup_prince_profile_detail");
        popup->open();
    } else if (type == kStyle) {
        PrinceProfilePopup* popup = PrinceProfilePopup::createPopup();
        if (!popup) return;
        popup->setProfileText(
            MCardDao::selectById(MPrinceStyleDao::selectById(first.objectId).baseCardId).detail);
        popup->setCallbackOnClose([](PrinceProfilePopup* p) {
            se("11002");
            p->close();
        });
        addPopup(popup, "popup_prince_detail");
        popup->open();
    }
}

void EventPuzzleMissionExchangeCell::onClickedFairyInfoButton(engine::Ref*, unsigned int) {
    if (!topLayer || prize.prizeDetailDtoList.empty()) return;
    se("11001");
    PrinceProfilePopup* popup = PrinceProfilePopup::createPopup();
    if (!popup) return;
    // A fairy's object id is a card id, so the description comes straight from the card table.
    popup->setProfileText(MCardDao::selectById(prize.prizeDetailDtoList.front().objectId).detail);
    popup->setCallbackOnClose([](PrinceProfilePopup* p) {
        se("11002");
        p->close();
    });
    addPopup(popup, "popup_prince_profile");
    popup->open();
}

void EventPuzzleMissionExchangeCell::onClickedSetInfoButton(engine::Ref*, unsigned int) {
    if (!topLayer) return;
    se("11001");
    JewelExchangeSetInfoPopup* popup = JewelExchangeSetInfoPopup::createPopup();
    if (!popup) return;
    // A set passes the whole prize, not just its first detail, and therefore works without looking
    // at the detail list itself.
    popup->setDispInfo(prize);
    popup->setCallbackOnClose([](JewelExchangeSetListPopup* p) {
        se("11002");
        p->close();
    });
    addPopup(popup, "popup_exchange_set_info");
    popup->open();
}

void EventPuzzleMissionExchangeCell::onClickedMemopiInfoButton(engine::Ref*, unsigned int) {
    if (!topLayer || prize.prizeDetailDtoList.empty()) return;
    // The id is taken by value for the callbacks below: the cell may hold another prize by the
    // time one of them runs.
    const std::int64_t id = prize.prizeDetailDtoList.front().objectId;
    se("11001");
    const MMemoryPiece piece = MMemoryPieceDao::selectById(id);
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup();
    if (!popup) return;
    popup->setDispData(piece, MemopiLogic::getExchangeViewTUserMemoryPiece(piece));
    // A local copy of the layer pointer lets the closing callback work without going through the
    // cell.
    PelmoraCoreLayer* top = topLayer;
    popup->callbackOnDetail = [this, id](MemopiSimpleDetailPopup*) {
        se("11001");
        if (callbackOnMemopiDetail) callbackOnMemopiDetail(id);
    };
    popup->callbackOnSkillDetail = [this, top, id](MemopiSimpleDetailPopup*) {
        se("11001");
        showMemopiSkillPopup(id);
        // The removal comes last because this callback belongs to the popup being removed. The
        // skill popup is already on the layer by then, under its own name.
        top->removeChildByName(kMemopiDetail);
    };
    popup->callbackOnClosed = [top](MemopiSimpleDetailPopup*) { top->removeChildByName(kMemopiDetail); };
    addPopup(popup, kMemopiDetail);
}

// Checks topLayer itself, since it takes an id and does not depend on the tap handler having
// tested the layer.
void EventPuzzleMissionExchangeCell::showMemopiSkillPopup(std::int64_t id) {
    if (!topLayer) return;
    MemopiSkillPopup* popup = MemopiSkillPopup::createPopup(MMemoryPieceDao::selectById(id));
    if (!popup) return;
    PelmoraCoreLayer* top = topLayer;
    popup->setCallbackOnClosed([top](MemopiSkillPopup*) { top->removeChildByName(kMemopiSkill); });
    addPopup(popup, kMemopiSkill.c_str());
}

void EventPuzzleMissionExchangeCell::onClickedVoiceButton(engine::Ref*, unsigned int) {
    if (dispType != DISP_PRINCE || prize.prizeDetailDtoList.empty()) return;
    const JewelExchangePrizeDetail& first = prize.prizeDetailDtoList.front();
    // Voices are listed by card, so a style is first traced to its base card.
    const std::int64_t cardId = static_cast<int>(first.objectType) == kStyle
                                    ? MPrinceStyleDao::selectById(first.objectId).baseCardId
                                    : first.objectId;
    auto [it, end] = MCardVoiceDao::selectAll();
    for (; it != end; ++it) {
        const MCardVoice& row = it->second;
        // The 16 here is a voice type and has nothing to do with object type 16 in setupCell. The
        // first row that matches both card and type decides.
        if (row.cardId != cardId || static_cast<int>(row.voiceType) != 16) continue;
        // A row whose voice is not in the voice table ends the search without a sound, and a voice
        // already playing is not stopped.
        if (!MVoiceDao::isById(row.voiceId)) return;
        PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
        // The running voice is stopped first, so repeated taps restart the line instead of
        // layering it.
        sound->stopVOICENoWait(true);
        sound->playVOICE(MVoiceDao::selectById(row.voiceId).voiceFileId.c_str());
        return;
    }
}
