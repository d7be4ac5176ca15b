/*
 * Fills one result cell for different kinds of content: items, fixed currencies, exchange results,
 * cards, styles and memory pieces. There is one setter per kind, and each switches the three main
 * nodes for card, item and memory so that exactly one of them is visible. The item kinds write
 * their texts and picture and then share showItemLike for the visibility. The card, style and
 * memory setters also keep their data in _valueMap. Buttons and face callbacks look up the cell's
 * callbacks at the time of the tap, so these may be set before or after the data.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/ui/ControlButton.h"

using gachaparts::lang;

namespace {

std::string commas(long value) {
    return PartsBaseObj::longToStringWithComma(value, false);
}

// Does nothing if the member is not in the layout or is not a PartsBase, so callers need no check
// of their own.
void runIdle(PartsBase* cell, const char* member) {
    if (auto* part = dynamic_cast<PartsBase*>(cell->getObject(member)))
        part->runAnimationsForSequenceNamed("idle", 0);
}

} // namespace

GachaCellItem* GachaCellItem::create() {
    return engine::createAutoreleased<GachaCellItem>();
}

GachaCellItem::~GachaCellItem() = default;

void GachaCellItem::onEnter() {
    PartsBase::onEnter();
    setNodeVisible("node_balance", false);
}

// Handles the voice and skill buttons. The info button belongs to the nested face and reaches the
// cell through the callback set on that face.
void GachaCellItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "btn_voice" && _callbackOnVoice) _callbackOnVoice();
    if (name == "btn_skill_detail" && _callbackOnSkillDetail) _callbackOnSkillDetail();
}

// The visibility shared by the item kinds. It switches the other groups off as well as its own on,
// so what a card, style or memory setter showed before does not remain.
void GachaCellItem::showItemLike() {
    setNodeVisible("node_card", false);
    setNodeVisible("node_item", true);
    setNodeVisible("node_memory", false);
    setNodeVisible("ccb_newItem", false);
    setNodeVisible("node_style", false);
    setNodeVisible("imgStyleTab", false);
    setNodeVisible("txt_content", true);
    setNodeVisible("txt_cv", false);
    setNodeVisible("node_voice", false);
    setNodeVisible("txt_nickname", false);
}

void GachaCellItem::setDispDataItem(const engine::ValueMap& data) {
    const MItem& item = gachaparts::itemInPeriod(getDataLL(data, "itemId"));
    setText("txt_name", item.itemName);
    setText("txt_content",
            PelmoraFormat::format(lang("01980"),
                                  PelmoraResourceUtil::createItemCountAndUnitString(
                                      GameObjectType::Item, getDataInt(data, "num"), item.itemId, false)));
    setImg(std::string("img_item"), resourcenames::join("images/ui/", item.itemImageId));
    showItemLike();
}

// For contents whose name and picture are fixed and need no item row. name and format are text ids
// that go through lang(), not finished texts, and the text behind format receives the amount from
// "num"; image is used as it is.
void GachaCellItem::setFixedItem(const engine::ValueMap& data, const char* name, const char* format,
                                 const char* image) {
    setText("txt_name", lang(name));
    setText("txt_content", PelmoraFormat::format(lang(format), getDataInt(data, "num")));
    setImg("img_item", image);
    showItemLike();
}

void GachaCellItem::setDispDataGold(const engine::ValueMap& data) {
    setFixedItem(data, "01983", "01984", "images/ui/ite_90000002.png");
}

void GachaCellItem::setDispDataGachaPoint(const engine::ValueMap& data) {
    setFixedItem(data, "01985", "01986", "images/ui/ite_90000003.png");
}

void GachaCellItem::setDispDataFreeCoin(const engine::ValueMap& data) {
    setFixedItem(data, "01987", "01988", "images/ui/ite_90000001.png");
}

// Each object type finds its name in a different table, while the picture lookup at the end is
// shared. A type outside the four cases leaves name and content as they were but still gets its
// picture.
void GachaCellItem::setDispDataRingMultiple(const RingExchangeMultiDto& dto) {
    const int type = static_cast<int>(dto.objectType);
    switch (type) {
    case 1: {
        const MCard& card = MCardDao::selectById(dto.objectId);
        setText("txt_name", card.name);
        // The unit word behind the number of results depends on the card's enhanceType.
        setText("txt_content", PelmoraFormat::format(lang("01992"), dto.resultCount,
                                                     lang(card.enhanceType == 0 ? "01990" : "01991")));
        break;
    }
    case 2:
        setText("txt_name", PelmoraResourceUtil::getObjectName(GameObjectType::Item, dto.objectId, false));
        // The total is units per result times results, reckoned in 64 bits: 100000 times 30000 is
        // 3000000000, which is more than an int can hold.
        setText("txt_content",
                PelmoraResourceUtil::createItemCountAndUnitString(
                    GameObjectType::Item, static_cast<std::int64_t>(dto.countPerResult) * dto.resultCount,
                    dto.objectId, false));
        break;
    case 15:
        // A style has no card name of its own here, so the name comes from the card that its row
        // names as the base.
        setText("txt_name",
                PelmoraFormat::format(
                    lang("01993"),
                    MCardDao::selectById(MPrinceStyleDao::selectById(dto.objectId).baseCardId).name));
        setText("txt_content", lang("01991"));
        break;
    case 26:
        setText("txt_name", MHideoutClothesGroupDao::selectById(dto.objectId).displayClothesName);
        // The count here is the number of results alone; countPerResult plays no part, unlike for
        // items.
        setText("txt_content",
                PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::HideoutClothesGroup,
                                                                  dto.resultCount, dto.objectId, false));
        break;
    default:
        break;
    }
    setImg(std::string("img_item"),
           PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), dto.objectId));
    // showItemLike does not touch this node, so it is set here for both outcomes.
    setNodeVisible("imgLabStyle", type == 15);
    showItemLike();
}

// Shows the actor's name if there is one and hides the text if not. The voice node follows the
// actor unless showNode forces it on.
void GachaCellItem::showVoiceActor(std::int64_t cardId, bool showNode) {
    // A link to an actor row that is missing or has no name still shows "CV:".
    const std::optional<std::string> actor = gachaparts::voiceActorName(cardId);
    if (actor) setText("txt_cv", "CV:" + *actor);
    setNodeVisible("txt_cv", actor.has_value());
    setNodeVisible("node_voice", showNode || actor.has_value());
}

void GachaCellItem::setDispDataCard(const engine::ValueMap& data) {
    // The info callback further down reads the card id at the time of a tap, when the caller's map
    // may be gone, so the cell keeps its own copy.
    _valueMap = data;
    // The user row and the master row are looked up by separate ids. The first decides whether the
    // card is the player's and supplies the current values; the second supplies name, type and
    // maximum values.
    const TUserCard& own = TUserCardDao::selectById(getDataLL(data, "userCardId"));
    const MCard& card = MCardDao::selectById(getDataLL(data, "cardId"));
    // The table's empty row (no such card) is no one's: with no account id yet it would match
    // the player's, show zero values and wire the info button to the owner's callback.
    const bool mine = own.accountId == PlatformUtils::getAccountId<long long>() && own.userCardId != 0;
    setText("txt_name", card.name);
    // This test comes before the ownership test, so such a card shows dashes even if the player
    // owns it.
    if (card.enhanceType != 0) {
        for (const char* member : {"txt_attackValue", "txt_hpValue", "txt_cureValue"})
            setText(member, "--");
    } else if (mine) {
        // The player's own card shows its present values, and the labels stay as the layout has
        // them.
        setText("txt_attackValue", PelmoraFormat::format("%d", own.attackPoint));
        setText("txt_hpValue", PelmoraFormat::format("%d", own.hp));
        setText("txt_cureValue", PelmoraFormat::format("%d", own.recoveryPoint));
    } else {
        // Not the player's (or not stored yet): the values after full limit break.
        setText("txt_attack", lang("01981"));
        setText("txt_attackValue", commas(card.limitBreakMaxAttackPoint));
        setText("txt_hp", "MAX HP:");
        setText("txt_hpValue", commas(card.limitBreakMaxHp));
        setText("txt_cure", lang("01982"));
        setText("txt_cureValue", commas(card.limitBreakMaxRecoveryPoint));
    }
    if (card.deckAssignType == 1) {
        if (const std::optional<std::string> actor = gachaparts::voiceActorName(card.cardId)) {
            setText("txt_cv", "CV:" + *actor);
            setNodeVisible("txt_cv", true);
        }
        // The voice node is shown for each card of this kind, whether or not an actor's name was
        // found.
        setNodeVisible("node_voice", true);
        setText("txt_nickname", card.shortDetail);
        setNodeVisible("txt_nickname", true);
    } else {
        setNodeVisible("txt_nickname", false);
        setNodeVisible("txt_cv", false);
        setNodeVisible("node_voice", false);
    }
    if (auto* face = getObjectAs<PrinceFace>("ccb_prince")) {
        face->setDispData(card.cardId, false, false, 0, true);
        // Ownership decides where the info button leads: the player's own card calls the screen's
        // callback and shows the button just for deckAssignType 1, while another card opens the
        // detail scene as a preview.
        if (mine) {
            face->setInfoButtonVisible(card.deckAssignType == 1);
            if (card.deckAssignType == 1)
                face->setCallbackInfo([this](PrinceFace*) {
                    // Checked at the tap and not when it is wired, so a callback set later still
                    // works.
                    if (_callbackOnInfo) _callbackOnInfo();
                });
        } else {
            face->setCallbackInfo([this](PrinceFace*) {
                // One detail per tap: a second scene change would stack a second detail to come back through.
                if (getIsMovePage()) return;
                // Set before the scene change is requested, so that a further tap during the
                // request is already turned away.
                setIsMovePage(true);
                auto* parameter = new PrinceDetailLayerParameter();
                parameter->dispType = PrinceDetailLayerParameter::kDispCardPreview;
                parameter->targetId = getDataLL(_valueMap, "cardId");
                // A refused change leaves the cell on screen: its info button must work again.
                if (!ApplicationManager::getInstance()->changeSceneExec(
                        SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter)))
                    setIsMovePage(false);
            });
        }
        face->setNodePositionX("img_attr", 66);
        face->setNodePositionX("node_rare", 117);
        face->setNodePositionX("node_limit_break_rare", 117);
    }
    setNodeVisible("node_card", true);
    setNodeVisible("node_item", false);
    setNodeVisible("node_memory", false);
    const bool isNew = getDataBool(data, "newFlg");
    // The animation is started just for a new card, but the visibility is set either way, so a
    // mark from earlier content is cleared.
    if (isNew) runIdle(this, "ccb_new");
    setNodeVisible("ccb_new", isNew);
    setNodeVisible("node_style", false);
    setNodeVisible("imgStyleTab", false);
    setNodeVisible("txt_content", true);
}

// Combines two rows: the style gives its own name and picture, and its base card gives the main
// name and the voice actor. It uses the item node, with the style node shown in addition.
void GachaCellItem::setDispDataStyle(const engine::ValueMap& data) {
    _valueMap = data;
    setNodeVisible("node_style", true);
    setNodeVisible("txt_content", false);
    setNodeVisible("node_memory", false);
    setNodeVisible("txt_nickname", false);
    const MPrinceStyle& style = MPrinceStyleDao::selectById(getDataLL(data, "princeStyleId"));
    const MCard& card = MCardDao::selectById(style.baseCardId);
    setText("txt_name", card.name);
    setText("txt_styleName", style.styleName);
    setImg(std::string("img_item"),
           PelmoraResourceUtil::getCardImagePath(style.princeStyleId, PelmoraResourceUtil::CARD_IMAGE_SMALL));
    // A style the player already has turns into rings. The ring count is then shown, and the voice
    // and new marks are hidden.
    const bool duplicate = getDataBool(data, "duplicateFlg");
    setNodeVisible("node_ring", duplicate);
    setNodeVisible("node_card", false);
    setNodeVisible("node_item", true);
    if (duplicate) {
        // The number of rings comes from the app configuration, with 0 as the fallback, and not
        // from the draw's data.
        setText("txt_ringCnt",
                PelmoraFormat::format(lang("01989"), PelmoraAppConfig::getAsInt(
                                                         APP_CONFIG_STYLE_CHANGE_DUPLICATE_GIFT_COUNT, 0)));
        setNodeVisible("txt_cv", false);
        setNodeVisible("node_voice", false);
        setNodeVisible("ccb_newItem", false);
    } else {
        // With false, the voice node is visible just when the base card has an actor.
        showVoiceActor(card.cardId, false);
        runIdle(this, "ccb_new");
    }
    setNodeVisible("imgStyleTab", true);
}

// Serves two uses. With drawn false it is a preview showing the values after full limit break;
// with drawn true it is a draw result, which is either a granted item or the piece with its limit
// break state and actual values.
void GachaCellItem::setDispDataMemory(const engine::ValueMap& data, bool drawn) {
    _valueMap = data;
    // All optional parts start hidden, so the branches below need to switch on just what applies
    // to them.
    for (const char* member :
         {"node_card", "node_item", "node_voice", "txt_cv", "txt_nickname", "ccb_new_memory",
          "node_grant_item_text", "node_sublime_limit_break", "node_sublime_max"})
        setNodeVisible(member, false);
    setNodeVisible("node_memory", true);
    setNodeVisible("node_memory_param", true);
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(getDataLL(data, "memoryPieceId"));
    setText("txt_name", piece.name);
    if (auto* face = getObjectAs<MemopiFace>("ccb_memory")) {
        face->setDispData(piece.memoryPieceId, false);
        face->setGradationVisible(false);
        // The info button is left out for entries that MemopiLogic does not count as a piece.
        face->setInfoButtonVisible(MemopiLogic::isPiece(piece));
        face->setCallbackInfo([this](MemopiFace*) {
            if (_callbackOnInfo) _callbackOnInfo();
        });
    }
    // The player's row is used for the level test that follows. With a base maximum of 40 and 4
    // limit breaks of 5 levels each, the top is 60, and atMax holds at exactly that level.
    const TUserMemoryPiece& own = TUserMemoryPieceDao::selectById(getDataLL(data, "userMemoryPieceId"));
    // Master numbers: the top level is reckoned in 64 bits.
    const bool atMax = own.memoryPieceLevel ==
                       static_cast<std::int64_t>(piece.maxMemoryPieceLevel) +
                           static_cast<std::int64_t>(piece.maxLimitBreakCount) * piece.limitBreakLevelUpCount;
    // Becomes true in two ways: the draw gave an item instead of the piece, or the limit break
    // count equals the piece's maximum. It feeds the choice of stars at the end.
    bool limitMark = false;
    if (!drawn) {
        setText("txt_memopi_attackValue", commas(piece.limitBreakMaxAttackPoint));
        setText("txt_memopi_cureValue", commas(piece.limitBreakMaxRecoveryPoint));
        setText("txt_memopi_hpValue", commas(piece.limitBreakMaxHp));
    } else {
        // These maximum values remain in the granted item case, where the parameter node is
        // hidden. The other branch overwrites all three.
        setText("txt_memopi_attackValue", commas(piece.maxAttackPoint));
        setText("txt_memopi_cureValue", commas(piece.maxRecoveryPoint));
        setText("txt_memopi_hpValue", commas(piece.maxHp));
        const bool isNew = getDataBool(data, "isNew");
        setNodeVisible("ccb_new_memory", isNew);
        if (isNew) runIdle(this, "ccb_new_memory");
        // Here the draw yields an item. The parameters give way to its name and count, and the
        // name comes from a second memory piece row with an id of its own.
        if (getDataBool(data, "isGrantItem")) {
            setNodeVisible("node_grant_item_text", true);
            setNodeVisible("node_sublime_max", true);
            setNodeVisible("node_memory_param", false);
            const MMemoryPiece& granted =
                MMemoryPieceDao::selectById(getDataLL(data, "grantItemMemoryPieceId"));
            setText("txt_grant_item", granted.name);
            setText("txt_grant_item_count",
                    PelmoraFormat::format(lang("01989"), getDataInt(data, "grantItemCount")));
            // The picture follows the rarity of that second piece. A rarity outside 3 to 5 keeps
            // the picture already there.
            if (granted.rare == 3) setImg("img_grant_item", "images/ui/ite_70003_01.png");
            if (granted.rare == 4) setImg("img_grant_item", "images/ui/ite_70002_01.png");
            if (granted.rare == 5) setImg("img_grant_item", "images/ui/ite_70001_01.png");
            limitMark = true;
        } else {
            const int n = getDataInt(data, "limitBreakCount");
            // A count of 0 means the draw caused no limit break, so the block stays hidden and the
            // animation below is not started.
            setNodeVisible("node_sublime_limit_break", n > 0);
            auto* block = getObjectAs<PartsBase>("node_sublime_limit_break");
            if (block && n > 0) {
                block->runAnimationsForSequenceNamed("Default Timeline", 0);
                // The reply's count times the master's step can pass the int range: 64 bits, kept at its
                // limits.
                const std::int64_t step = piece.limitBreakLevelUpCount;
                // The highest level after n limit breaks. With a base of 40, a step of 5 and n =
                // 2, top is 50, and the block shows 45 as the previous and 50 as the current
                // maximum.
                const std::int64_t top = static_cast<std::int64_t>(piece.maxMemoryPieceLevel) + step * n;
                block->setText("previous_max_piece_lv",
                               PelmoraFormat::format("%d", saturate::clamp<int>(top - step)));
                block->setText("current_max_piece_lv",
                               PelmoraFormat::format("%d", saturate::clamp<int>(top)));
                static const char* const kCounts[] = {"images/ui/ico_00188.png", "images/ui/ico_00189.png",
                                                      "images/ui/ico_00190.png", "images/ui/ico_00191.png"};
                // The table has four pictures, for counts 1 to 4. The range test keeps n - 1
                // inside it, and a higher count leaves the picture unchanged.
                if (n >= 1 && n <= 4) block->setImg("img_sublime_count", kCounts[n - 1]);
                limitMark = n == piece.maxLimitBreakCount;
                // The last possible limit break shows its own node in place of the ordinary one,
                // so exactly one of the two is visible.
                block->setNodeVisible("node_sublime", !limitMark);
                block->setNodeVisible("node_LimitMax", limitMark);
            }
            setText("txt_memopi_attack", lang("01996"));
            setText("txt_memopi_cure", lang("01997"));
            setText("txt_memopi_hp", "HP:");
            // A material has no values worth showing and no skill, so it gets dashes and loses the
            // skill detail node.
            if (MemopiLogic::isMaterial(piece)) {
                for (const char* member :
                     {"txt_memopi_attackValue", "txt_memopi_cureValue", "txt_memopi_hpValue"})
                    setText(member, "--");
                setNodeVisible("node_skill_detail", false);
            } else {
                // The values come from the draw's data and not from the player's row, which is
                // used here just for its level.
                setText("txt_memopi_attackValue", commas(getDataInt(data, "attackPoint")));
                setText("txt_memopi_cureValue", commas(getDataInt(data, "recoveryPoint")));
                setText("txt_memopi_hpValue", commas(getDataInt(data, "hp")));
                setNodeVisible("node_skill_detail", true);
            }
        }
    }
    // All three conditions are needed: a piece with every limit break done but still at level 1
    // gets the ordinary stars, and so does a preview.
    const bool broken = drawn && atMax && limitMark;
    setNodeVisible("node_memory_limit_break_rare", broken);
    setNodeVisible("node_memory_rare", !broken);
    // Just the row of stars made visible above is updated. With a rarity of 4, stars 1 to 4 are
    // shown and 5 and 6 are hidden.
    const char* format = broken ? "img_limit_break_rare%d" : "img_rare%d";
    for (int i = 1; i <= 6; ++i)
        setNodeVisible(PelmoraFormat::format(format, i), piece.rare >= i);
}
