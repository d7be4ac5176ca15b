/*
 * Turns the server's reward entries into flat row data, then dresses one layout row from one such
 * record. The reader repeats an entry's text and received state on each of its objects, so a row
 * can be filled without its neighbours. Filling first sets which parts are visible, then branches
 * on the object type for name, amount and picture, and last sets the received or next-target mark.
 * The style record lets differing lists share this code by switching texts, font size and the card
 * rule.
 */
#include "Classes/pelmora/Scene/event/EventRewardRows.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"

namespace {

using R = PartsBaseReader;

using cnlang::lang;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx). Eleven
// kanji of three bytes each count as 11, not 33.
std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Fills the prince parts from the card's master record. The attribute picture and the stars are
// set even when the row has no face part.
void showCard(PartsBase* row, const EventRewardRowData& reward,
              const std::function<void(std::int64_t)>& info) {
    const MCard& card = MCardDao::selectById(reward.objectId);
    if (auto* face = dynamic_cast<PrinceFace*>(row->getObject("ccb_prince"))) {
        face->setDispData(reward.objectId, false, false, 0, false);
        // The info button stays only for a card with enhanceType 0 and a caller that supplied a
        // handler.
        if (card.enhanceType != 0 || !info) {
            face->setNodeVisible("btn_info", false);
        } else {
            const std::int64_t id = reward.objectId;
            // Handler and id are captured by value, since the button is pressed long after the row
            // data passed in here may be gone.
            face->setCallbackInfo([info, id](PrinceFace*) { info(id); });
        }
    }
    row->setImg("_attrSprite", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    if (auto* stars = dynamic_cast<PrinceRarityStars*>(row->getObject("_rarityStars")))
        stars->setRarity(card.rare);
}

// Borrows the prince face for a style picture and hides the parts of it that describe a card, then
// turns on the style label that fillEventRewardRow switched off.
void showStyle(PartsBase* row, const EventRewardRowData& reward) {
    if (auto* face = dynamic_cast<PrinceFace*>(row->getObject("ccb_prince"))) {
        face->setStyleImg(reward.objectId);
        for (const char* m : {"node_rare", "node_limit_break_rare", "img_attr", "img_heart", "btn_info"})
            face->setNodeVisible(m, false);
    }
    row->setNodeVisible("imgLabStyle", true);
}

} // namespace

// An entry with three objects becomes three rows in the same order, sharing one rewardText; an
// entry with an empty "rewardList" yields none. Values that are not maps are skipped.
std::vector<EventRewardRowData> readEventRewardRows(const engine::ValueVector& entries, bool received) {
    std::vector<EventRewardRowData> out;
    for (const engine::Value& value : entries) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = value.asValueMap();
        for (const engine::Value& object : R::getDataVec(entry, "rewardList")) {
            if (object.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& o = object.asValueMap();
            EventRewardRowData row;
            row.objectType = R::getDataInt(o, "objectType");
            row.objectId = R::getDataLL(o, "objectId");
            row.rewardText = R::getDataStr(entry, "rewardText");
            row.rewardCount = R::getDataInt(o, "rewardCount");
            // The server's flag counts only when the caller passes received; otherwise no row is
            // marked as obtained. nextRewardFlg is not filled here.
            row.rewardGetFlg = received && R::getDataInt(entry, "rewardGetFlg") != 0;
            out.push_back(row);
        }
    }
    return out;
}

// Expects a row whose layout has the named parts. The type decides the picture and texts, the
// style how they are worded and placed.
void fillEventRewardRow(PartsBase* row, const EventRewardRowData& reward, const EventRewardRowStyle& style,
                        const std::string& nextText, const std::function<void(std::int64_t)>& onPrinceInfo) {
    // These visibilities must come before the switch: its cases hide "img_item" again for princes
    // and memopi, and showStyle turns the style label on.
    row->setNodeVisible("imgLabStyle", false);
    row->setNodeVisible("img_item", true);
    const bool prince = reward.objectType == 1 || reward.objectType == 15;
    row->setNodeVisible("ccb_prince", prince);
    row->setNodeVisible("node_attr", prince);
    row->setNodeVisible("node_memopi", reward.objectType == 16);
    if (style.superRow) {
        row->setNodeVisible("txt_content", false);
        row->setText("_txt_super_content", reward.rewardText);
    } else {
        row->setNodeVisible("_node_super_content", false);
        row->setText("txt_content", reward.rewardText);
    }
    const std::string name = PelmoraResourceUtil::getObjectName(
        static_cast<GameObjectType>(reward.objectType), reward.objectId, false);
    const std::string amount = PelmoraResourceUtil::createItemCountAndUnitString(
        static_cast<GameObjectType>(reward.objectType), reward.rewardCount, reward.objectId, false);
    // A name of 11 characters keeps its font size; from 12 on the style's smaller-row size is
    // applied before the text is set.
    auto setName = [row, &style](const std::string& text) {
        if (utf8Length(text) > 11) row->setTextFontSize("txt_content1", style.longNameFontSize);
        row->setText("txt_content1", text);
    };
    switch (reward.objectType) {
    case 14: {
        const MStory& story = MStoryDao::selectById(reward.objectId);
        if (style.storyAsName) {
            row->setText("txt_content", reward.rewardText);
            setName(story.storyTitle + story.storySubtitle);
        } else {
            // Goes round setName, so a long title keeps its font size here, unlike in the branch
            // above.
            row->setText("txt_content1", story.storyTitle + story.storySubtitle);
        }
        row->setText("txt_content2", "");
        row->setImg("img_item", "images/ui/ite_140000001.png");
        break;
    }
    case 9:
        setName(name);
        // The count goes into the style's own text in place of the common amount string.
        row->setText("txt_content2",
                     PelmoraFormat::format(lang(style.countTextId),
                                           R::longToStringWithComma(reward.rewardCount, false)));
        row->setImg("img_item", PelmoraResourceUtil::getObjectImagePath(
                                    static_cast<GameObjectType>(reward.objectType), reward.objectId));
        break;
    case 1:
    case 15: {
        // With cardOrStyle the card table decides, not the type: a type 15 reward whose id is a
        // known card is shown as a card. Without it, type 1 is the card and type 15 the style.
        const bool card = style.cardOrStyle ? MCardDao::isById(reward.objectId) : reward.objectType == 1;
        setName(reward.objectType == 15 && style.styleNamePrefix ? lang("00499") + name : name);
        row->setText("txt_content2", amount);
        row->setNodeVisible("img_item", false);
        if (card) {
            showCard(row, reward, onPrinceInfo);
        } else {
            showStyle(row, reward);
            // showStyle sets neither attribute nor stars, so under this style both are hidden.
            if (!style.cardOrStyle) {
                row->setNodeVisible("_attrSprite", false);
                row->setNodeVisible("_rarityStars", false);
            }
        }
        if (card || style.cardOrStyle) row->setNodePositionY("_contentNode", -9);
        if (style.superRow) {
            row->setNodePositionY("txt_content1", 21);
            row->setNodePositionY("txt_content2", 21);
            row->setNodePositionY("_node_super_content", -14);
        }
        break;
    }
    case 16:
        setName(name);
        row->setText("txt_content2", amount);
        row->setNodeVisible("img_item", false);
        // The id is checked before its record is read; for an unknown piece the name and amount
        // set above still appear.
        if (MMemoryPieceDao::isById(reward.objectId)) {
            if (auto* face = dynamic_cast<MemopiFace*>(row->getObject("ccb_memopi"))) {
                face->setDispData(reward.objectId, false);
                face->setNodeVisible("btn_info", false);
            }
            if (auto* stars = dynamic_cast<MemopiRarityStars*>(row->getObject("memopiRarityStars")))
                stars->setDispData(MMemoryPieceDao::selectById(reward.objectId).rare, false);
        }
        row->setNodePositionY("_contentNode", -9);
        break;
    case 10:
        if (style.timedEventPoints) {
            std::string half;
            // Looks for the event by its planEventId field and stops at the first match. With no
            // match half stays empty and only the language text is shown as the name.
            for (auto [it, end] = MPlanEventDao::selectAll(); it != end; ++it)
                if (it->second.planEventId == reward.objectId) {
                    half = it->second.halfName;
                    break;
                }
            row->setText("txt_content1", half + lang("00505"));
            row->setText("txt_content2", std::to_string(reward.rewardCount) + "pt");
            row->setNodeVisible("img_item", true);
            row->setImg("img_item", "images/ui/ite_94000024.png");
            break;
        }
        // Without timedEventPoints this type is treated like an ordinary item, with its usual
        // name, amount and picture.
        [[fallthrough]];
    default:
        setName(name);
        row->setText("txt_content2", amount);
        row->setImg("img_item", PelmoraResourceUtil::getObjectImagePath(
                                    static_cast<GameObjectType>(reward.objectType), reward.objectId));
        break;
    }
    // Received wins over next: a row with both flags shows only the received mark. Each branch
    // sets both nodes, so a mark from an earlier filling cannot linger.
    if (reward.rewardGetFlg) {
        row->setNodeVisible("_getNode", true);
        row->setNodeVisible("_targetItemNode", false);
    } else if (reward.nextRewardFlg) {
        row->setNodeVisible("_getNode", false);
        row->setNodeVisible("_targetItemNode", true);
        row->setText("nextAnnounce", nextText);
    } else {
        row->setNodeVisible("_getNode", false);
        row->setNodeVisible("_targetItemNode", false);
    }
}
