// The rows of the exchange list: an open prince or style reward shows its information part,
// a prince-tab reward not open yet its locked row, every other entry an item row. A row
// whose price the holding does not pay explains the shortage instead of exchanging.
#include <algorithm>
#include <vector>

#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/gacha/GachaExchangeLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillCustomDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace {

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// For an open entry this is the price buildEntries copied from the exchange record. A locked
// prince entry gets no price there, so callers test the open flag before relying on this value.
int priceOf(const ValueMap& entry) {
    return R::getDataInt(entry, "objectCount");
}

// The display map of an open prince reward for its information part.
ValueMap princeDisplayOf(const MCard& card, const ValueMap& entry) {
    // The map has two levels: card master values go under "master", while the price, story and
    // skills sit beside it. The price and story come from the exchange entry, since the card
    // master knows nothing of the offer.
    ValueMap master;
    master["name"] = Value(card.name);
    master["shortDetail"] = Value(card.shortDetail);
    master["attr"] = Value(card.attr);
    master["rare"] = Value(card.rare);
    master["maxAttackPoint"] = Value(card.maxAttackPoint);
    master["maxHp"] = Value(card.maxHp);
    master["maxRecoveryPoint"] = Value(card.maxRecoveryPoint);
    master["limitBreakMaxAttackPoint"] = Value(card.limitBreakMaxAttackPoint);
    master["limitBreakMaxHp"] = Value(card.limitBreakMaxHp);
    master["limitBreakMaxRecoveryPoint"] = Value(card.limitBreakMaxRecoveryPoint);
    ValueMap display;
    display["cardId"] = Value(std::to_string(static_cast<long long>(card.cardId)));
    display["master"] = Value(master);
    display["objectCount"] = Value(priceOf(entry));
    display["storyId"] = Value(R::getDataLL(entry, "storyId"));
    display["skillList"] = Value(GachaExchangeLayer::skillListOf(card.cardId));
    return display;
}

} // namespace

// Collects the card's skill rows by scanning the whole table, then joins each with its skill
// master for the name and text. This runs for each prince row built, so its cost grows with the
// table, not with the card. A card without skills gives an empty list.
engine::ValueVector GachaExchangeLayer::skillListOf(std::int64_t cardId) {
    std::vector<MCardHaveSkill> skills;
    for (auto [it, end] = MCardHaveSkillDao::selectAll(); it != end; ++it)
        if (it->second.cardId == cardId) skills.push_back(it->second);
    // The stable sort keeps rows with equal seqNo in table order: seqNo 2, 1, 1 becomes 1, 1, 2
    // with the two 1s in the order they were found.
    std::stable_sort(skills.begin(), skills.end(),
                     [](const MCardHaveSkill& a, const MCardHaveSkill& b) { return a.seqNo < b.seqNo; });
    engine::ValueVector list;
    for (const MCardHaveSkill& skill : skills) {
        const MCardSkill& row = MCardSkillDao::selectById(skill.skillId);
        ValueMap master;
        master["skillName"] = Value(row.skillName);
        master["skillDetail"] = Value(row.skillDetail);
        ValueMap m;
        m["skillDivision"] = Value(skill.skillDivision);
        m["master"] = Value(master);
        list.push_back(Value(m));
    }
    return list;
}

// The branches mirror those of tableCellAtIndex: tab first, then the open flag, then the object
// type. A row kind added or changed in one must be changed in the other, or rows overlap or leave
// gaps. On the prince tab a locked row is 95 high, an open style 209 and any other open reward
// 287; on the other tab every row is 130.
engine::Size GachaExchangeLayer::cellSizeOf(int tab, const Entry& entry) {
    if (tab != 0) return engine::Size(300, 130);
    if (!entry.second) return engine::Size(300, 95);
    return R::getDataInt(entry.first, "objectType") == 15 ? engine::Size(310, 209) : engine::Size(310, 287);
}

engine::Size GachaExchangeLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const std::vector<Entry>& list = _tabIndex != 0 ? _othersItemList : _princeItemList;
    // An index outside the current list gets the locked row's size, so a request that does not fit
    // the list reads no entry.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) return engine::Size(300, 95);
    return cellSizeOf(_tabIndex, list[static_cast<std::size_t>(idx)]);
}

engine::TableViewCell* GachaExchangeLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // Every request builds its row anew, so it follows the holdings of the last list reply.
    if (engine::TableViewCell* reused = table->dequeueCell()) reused->removeFromParent();
    auto* cell = engine::TableViewCell::create();
    const std::vector<Entry>& list = _tabIndex != 0 ? _othersItemList : _princeItemList;
    // An index outside the list yields an empty cell, not null, so the table still gets a cell to
    // place.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) return cell;
    // A copy, so the row is built from a value of its own even though the lists are cleared and
    // refilled on each list reply.
    const Entry entry = list[static_cast<std::size_t>(idx)];
    const float width = table->getViewSize().width;
    // The other tab uses item rows whether open or not; on the prince tab only a locked entry
    // does, and it gets the story layout through the third argument.
    if (_tabIndex != 0 || !entry.second) {
        makeCellItem(cell, entry, _tabIndex == 0, width);
    } else if (R::getDataInt(entry.first, "objectType") == 15) {
        makeStyleCell(cell, entry.first, width);
    } else {
        makePrinceCell(cell, entry.first, width);
    }
    return cell;
}

// Builds both the locked prince-tab row and the rows of the other tab. The locked row is finished
// once its data is shown; the rest of the method sets up the exchange button of the other tab's
// rows in one of three states: payable, open but too expensive, or not open.
void GachaExchangeLayer::makeCellItem(engine::TableViewCell* cell, const Entry& entry, bool storyLayout,
                                      float viewWidth) {
    const char* layout =
        storyLayout ? GachaCellExchangeStory::kStoryLayout : GachaCellExchangeStory::kItemLayout;
    // The cast gives null when the layout does not load or its root is another type; the cell then
    // stays empty.
    auto* item = dynamic_cast<GachaCellExchangeStory*>(PartsBase::loadUI(layout));
    if (!item) return;
    item->setTag(kCellTag);
    // Centres the row: in a view 320 wide a row 300 wide starts at x 10.
    item->setPositionX((viewWidth - item->getContentSize().width) * 0.5f);
    item->setDispData(entry.first, entry.second);
    cell->addChild(item);
    if (storyLayout) return;
    item->setPositionY(item->getPositionY() + 20);
    // The callbacks below run long after this method has returned, so they capture this copy and
    // not the reference to the caller's entry.
    const ValueMap map = entry.first;
    // The open flag is tested first, so the price of a closed entry is not looked at. A holding
    // equal to the price is enough: with a price of 30, holding 30 pays and 29 does not.
    const bool payable = entry.second && priceOf(map) <= ConfigGachaExchange::getInstance()->getItemCount(
                                                             R::getDataLL(map, "exchangeObjectId"));
    if (!payable) {
        item->setNodeColor("btn_exchange", PartsBaseObj::_color3BGray);
        item->setNodeColor("txt_exchange", PartsBaseObj::_color3BGray);
        // The remaining count is greyed only for an entry that has an exchange limit; 0 means
        // there is none to grey.
        if (R::getDataInt(map, "maxExchangeCount") > 0)
            item->setNodeColor("txt_remain", PartsBaseObj::_color3BGray);
        item->setNodeVisible("effectLimit", false);
        // An open but too expensive row looks grey yet keeps its button live, because the tap must
        // reach showShortage. A row that is not open has its button disabled and its callback
        // removed.
        if (entry.second) {
            const std::int64_t objectId = R::getDataLL(map, "exchangeObjectId");
            item->setCallbackOnExchange(
                [this, objectId](GachaCellExchangeStory*) { showShortage(objectId); });
        } else {
            item->setBtnEnable("btn_exchange", false);
            item->setCallbackOnExchange(nullptr);
        }
        return;
    }
    item->setNodeColor("btn_exchange", PartsBaseObj::_color3BWhite);
    item->setNodeColor("txt_exchange", PartsBaseObj::_color3BWhite);
    item->setCallbackOnExchange([this, map](GachaCellExchangeStory*) {
        playSE("11001");
        dispConformPopup(map);
    });
    item->setBtnEnable("btn_exchange", true);
}

// Looks the exchange object up through itemInPeriod and counts the holding by the id found there,
// whereas makeCellItem counts by the entry's own id. A change to one test does not reach the
// other.
bool GachaExchangeLayer::infoPayable(const ValueMap& entry) {
    // The prince and style rows count only an exchange object within its dates.
    const MItem& object = gachaparts::itemInPeriod(R::getDataLL(entry, "exchangeObjectId"));
    return priceOf(entry) <= ConfigGachaExchange::getInstance()->getItemCount(object.itemId);
}

// Shared by the style and prince parts, which have no need of a common base: each must offer these
// setters and a release callback that takes its own type. Both callers run it after setDispData
// and before the part is added to the cell.
template <class Info> void GachaExchangeLayer::setupInfoCell(Info* info, const ValueMap& entry) {
    if (R::getDataInt(entry, "exchangeDateDispFlg") == 1) {
        info->setVisibleEndDate(true);
        info->setEndDate(R::getDataStr(entry, "exchangeEndDate"));
    } else {
        info->setVisibleEndDate(false);
    }
    // As in the item rows, a shortage greys the button without disabling it, so that the tap can
    // explain what is lacking.
    if (!infoPayable(entry)) {
        info->setNodeColor("btn_release", PartsBaseObj::_color3BGray);
        info->setNodeColor("txt_release", PartsBaseObj::_color3BGray);
        const std::int64_t objectId = R::getDataLL(entry, "exchangeObjectId");
        info->setCallbackOnRelease([this, objectId](Info*) { showShortage(objectId); });
        return;
    }
    info->setBtnEnable("btn_release", true);
    // The entry is captured by value, as the lists may have been rebuilt by the time the button is
    // tapped.
    info->setCallbackOnRelease([this, entry](Info*) {
        playSE("11001");
        dispConformPopup(entry);
    });
}

void GachaExchangeLayer::makeStyleCell(engine::TableViewCell* cell, const ValueMap& entry, float viewWidth) {
    auto* info = dynamic_cast<GachaStyleInfo*>(PartsBase::loadUI(GachaStyleInfo::kRingLayout));
    if (!info) return;
    info->setTag(kCellTag);
    info->setPosition((viewWidth - info->getContentSize().width) * 0.5f, info->getPositionY() + 10);
    // The style part is given just the style id, as a string, and the price; the remaining details
    // of the offer are set by setupInfoCell.
    ValueMap display;
    display["princeStyleId"] = Value(std::to_string(R::getDataLL(entry, "objectId")));
    display["objectCount"] = Value(priceOf(entry));
    info->setDispData(display, true);
    setupInfoCell(info, entry);
    const long styleId = static_cast<long>(R::getDataLL(entry, "objectId"));
    info->setCallbackOnVoice([this, styleId](GachaStyleInfo*) {
        gachascreen::playCardVoice(this, styleId, gachascreen::kPrinceVoiceType);
    });
    cell->addChild(info);
}

// Like makeStyleCell, but the card master is read first, since its values fill the display map,
// and the prologue, skill and profile buttons are connected as well.
void GachaExchangeLayer::makePrinceCell(engine::TableViewCell* cell, const ValueMap& entry, float viewWidth) {
    const MCard card = MCardDao::selectById(R::getDataLL(entry, "objectId"));
    auto* info = dynamic_cast<GachaPrinceInfo*>(PartsBase::loadUI(GachaPrinceInfo::kRingLayout));
    if (!info) return;
    info->setTag(kCellTag);
    info->setPosition((viewWidth - info->getContentSize().width) * 0.5f, info->getPositionY() + 10);
    info->setDispData(princeDisplayOf(card, entry), true);
    setupInfoCell(info, entry);
    // Plain ids are captured, not the card or the entry, so the callbacks depend on nothing local
    // to this method.
    const long cardId = static_cast<long>(card.cardId);
    info->setCallbackOnVoice([this, cardId](GachaPrinceInfo*) {
        gachascreen::playCardVoice(this, cardId, gachascreen::kPrinceVoiceType);
    });
    const std::int64_t storyId = R::getDataLL(entry, "storyId");
    info->setCallbackOnPrologue([this, storyId](GachaPrinceInfo*) { openPrologue(storyId); });
    info->setCallbackOnSkillDetail([this, cardId](GachaPrinceInfo*) { openSkillPopup(cardId); });
    info->setCallbackOnInfo([this, cardId](GachaPrinceInfo*) {
        playSE("11001");
        ProfilePopup* popup = ProfilePopup::createFromFile();
        if (!popup) return;
        // The name lets keyBackClicked find and close the popup among the screen's children.
        popup->setName(kProfilePopupName);
        popup->setupDispData(cardId, kSkillPopupName);
        addChild(popup, kPopupZOrder);
        popup->open();
    });
    cell->addChild(info);
}

// Composes the message from the item's name followed by a fixed text. Its button just hides the
// popup; nothing is sent to the server.
void GachaExchangeLayer::showShortage(std::int64_t exchangeObjectId) {
    playSE("11001");
    const MItem& object = gachaparts::itemInPeriod(exchangeObjectId);
    viewSingleButtonPopup(object.itemName + lang("00250"), lang("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

void GachaExchangeLayer::openPrologue(std::int64_t storyId) {
    // The flag is set below before the scene change starts, so a second tap while the change is
    // under way ends here and cannot start another.
    if (getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    playSE("11001");
    ConfigQuest* quest = ConfigQuest::getInstance();
    // ConfigQuest is shared by the whole program, so ids chosen for an earlier quest would still
    // be in place while the story plays.
    quest->selectAreaId = 0;
    quest->questId = 0;
    quest->questGroupId = 0;
    auto* parameter = new ScenarioLayerParameter();
    parameter->storyId = storyId;
    // Names this screen as the one to open when the story ends.
    parameter->nextSceneType = SCENE_GACHA_EXCHANGE;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, parameter));
}

void GachaExchangeLayer::openSkillPopup(long cardId) {
    PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
    if (!popup) return;
    playSE("11001");
    // The card on offer need not be owned, so the null user card is passed in place of one and the
    // skills are looked up by card id.
    popup->setupSkillInfo(cardId, TUserCardDao::NullObject, false);
    // The popup arrives as the callback's argument, so nothing has to be captured.
    popup->setCallbackOnClose([](PrinceSkillPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->setName(kSkillPopupName);
    popup->open();
    addChild(popup, kPopupZOrder);
}
