/*
 * Turns the episodes of one prince card into table rows and sends the player on from them. The
 * selected card and user card come from the ConfigPrinceStory singleton; buildRows makes two
 * parallel vectors from them, the episodes and the cells that draw them, and onEnter stores both
 * before the table that reads them is created. Reading a story changes the scene at once. Going
 * back, the menu and the new-story button instead store a _pendingAction and start hiding the
 * caption, and the action runs once the caption reports that it has gone.
 */
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryListLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Marks the PrinceStoryCell inside a table cell, so that a reused cell can find its part again.
constexpr int kCellPartTag = 100;

} // namespace

namespace {
using cnlang::lang;

// Orders by card id, then episode number, so rows of several forms stay grouped: 12/1, 12/2, 10/1
// becomes 10/1, 12/1, 12/2. buildRows calls it after each merge, since append only adds at the
// end.
void sortEpisodes(std::vector<CardEpisodeInfo>& list) {
    std::stable_sort(list.begin(), list.end(), [](const CardEpisodeInfo& a, const CardEpisodeInfo& b) {
        if (a.cardId != b.cardId) return a.cardId < b.cardId;
        return a.cardStorySeqNo < b.cardStorySeqNo;
    });
}

// The episodes of another form, read through the same user card.
int append(std::vector<CardEpisodeInfo>& list, TUserCard card, std::int64_t cardId) {
    // The card is a by-value copy, so pointing it at another form leaves the caller's card alone.
    card.cardId = cardId;
    const std::list<CardEpisodeInfo> more = CardEpisodeLogic::findUserCardEpisodeList(card, true);
    list.insert(list.end(), more.begin(), more.end());
    return static_cast<int>(more.size());
}

// The result points into holder, so the caller must keep holder alive and unchanged while using
// it. Null means that no evolution leads to this card.
const MCardEvolution* firstLeadingTo(std::int64_t cardId, std::vector<MCardEvolution>& holder) {
    holder = MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId).collectTo();
    return holder.empty() ? nullptr : &holder.front();
}

// The story of an episode: its own story, or the first story told by a quest of its group.
MStory storyOf(CardEpisodeInfo& e) {
    // For type 0 the parameter is a story id; for other types it is a quest group id.
    if (e.cardStoryType == 0) return MStoryDao::selectById(e.cardStoryTypeParam);
    std::vector<MQuest> quests = MQuestCustomDao::selectByGroupId(e.cardStoryTypeParam);
    MStory story;
    for (const MQuest& q : quests) {
        // A quest without any story is passed over. If none in the group has one, the default
        // MStory is returned.
        if (q.questBeforeStoryId == 0 && q.questAfterStoryId == 0) continue;
        story = MStoryDao::selectById(q.questBeforeStoryId != 0 ? q.questBeforeStoryId : q.questAfterStoryId);
        break;
    }
    // Changes the caller's episode: an open quest episode becomes CLOSED when the first quest of
    // its group has an id. buildRows passes its own copy and stores it afterwards, so the new
    // status reaches the episodes vector too.
    if (!quests.empty() && e.status == CardEpisodeInfo::OPEN && quests.front().questId != 0)
        e.status = CardEpisodeInfo::CLOSED;
    return story;
}
} // namespace

// Works in two stages: it first collects and sorts the episodes of the card and its related forms,
// then walks them once in order, since whether a row can be read depends on the row before it.
PrincePrinceStoryListLayer::Rows PrincePrinceStoryListLayer::buildRows(std::int64_t s,
                                                                       std::int64_t userCardId) {
    const CharacterType t = CharacterTypeUtil::getType(s);
    const bool owned = TUserCardDao::isById(userCardId);
    TUserCard card = owned ? TUserCardDao::selectById(userCardId) : TUserCard();
    // Without a user card the level counts as 0, which keeps the level check further down from
    // being met by a positive requirement.
    if (!owned) {
        card.userCardId = 0;
        card.cardLevel = 0;
    }
    // The lookups go by cardId, so the user card is made to stand for the selected form while
    // keeping its own level and values.
    card.cardId = s;
    std::vector<CardEpisodeInfo> list;
    {
        const std::list<CardEpisodeInfo> own = CardEpisodeLogic::findUserCardEpisodeList(card, owned);
        list.assign(own.begin(), own.end());
    }
    std::int64_t balanceCard = s;
    int balanceNo = 0;
    std::vector<MCardEvolution> leading;
    const MCardEvolution* from = firstLeadingTo(s, leading);
    if (from && owned) {
        std::int64_t predecessor = from->cardId;
        // A Twinkle card can be reached from more than one form, so the predecessor has to be
        // chosen rather than taken from the first record.
        if (t == CharacterType::Twinkle) {
            std::int64_t sun = s;
            std::int64_t moon = s;
            for (const MCardEvolution& r : leading) {
                std::vector<MCardEvolution> before;
                // Whether a candidate is the Sun or the Moon form is told by the evolution that
                // led to it, one step further back. A candidate with no such record is skipped.
                const MCardEvolution* q = firstLeadingTo(r.cardId, before);
                if (!q) continue;
                if (q->characterType == CharacterType::Sun) sun = r.cardId;
                if (q->characterType == CharacterType::Moon) moon = r.cardId;
            }
            // The larger value decides and a tie goes to the Moon form: 40 against 25 picks sun,
            // 30 against 30 picks moon.
            predecessor = card.characterSun > card.characterMoon ? sun : moon;
        }
        balanceNo = append(list, card, predecessor);
        balanceCard = predecessor;
        sortEpisodes(list);
        if (t == CharacterType::Twinkle) {
            std::vector<MCardEvolution> origin;
            // Goes one evolution further back, so the list of an owned Twinkle card can hold the
            // episodes of three forms.
            if (const MCardEvolution* o = firstLeadingTo(from->cardId, origin)) {
                append(list, card, o->cardId);
                balanceCard = o->cardId;
                sortEpisodes(list);
            }
        }
    } else {
        // Also reached by an evolved card the player doesn't own; that one lists no earlier forms
        // and keeps balanceNo at 0.
        if (!from) {
            auto closed = std::find_if(list.begin(), list.end(), [](const CardEpisodeInfo& e) {
                return e.status == CardEpisodeInfo::CLOSED;
            });
            // The last episode before the first closed one: if episode 4 is the first closed, this
            // gives 3. With none closed it is the episode count, taken here before extra episodes
            // can join the list.
            balanceNo = closed != list.end() ? closed->cardStorySeqNo - 1 : static_cast<int>(list.size());
        }
        if (MCardDao::selectById(s).rare == 7 && !owned &&
            (t == CharacterType::Sun || t == CharacterType::Moon)) {
            std::vector<MCardEvolution> next = MCardEvolutionCustomDao::selectByCardId(s).collectTo();
            if (!next.empty()) {
                TUserCard further = card;
                // The extra episodes belong to the evolved card, so a copy is pointed at it and
                // card itself stays on the selected form.
                further.cardId = next.front().evoAfterCardId;
                const std::list<CardEpisodeInfo> sweet =
                    CardEpisodeLogic::findUserCardExtraSweetEpisodeList(further, t);
                list.insert(list.end(), sweet.begin(), sweet.end());
                sortEpisodes(list);
            }
            // Runs over the whole list, the card's own episodes included. A parameter of 40
            // becomes 50, and a locked row then shows 50 as its required level.
            for (CardEpisodeInfo& e : list)
                if (MCardStoryDao::isById(e.cardId, e.cardStorySeqNo) &&
                    MCardStoryDao::selectById(e.cardId, e.cardStorySeqNo).cardStorySubType == 3)
                    e.param += 10;
        }
    }

    Rows rows;
    const long long account = PlatformUtils::getAccountId<long long>();
    const bool nonDouble = t != CharacterType::Twinkle;
    bool previousRead = true;
    bool clearRequirement = true;
    // Each episode is copied because its status and parameter may be changed for display; the
    // changed copy is what goes into rows.episodes.
    for (CardEpisodeInfo e : list) {
        // An odd Twinkle episode shares a row with the one before it. If episode 2 is read,
        // episode 3 is left out; if not, the row of episode 2 is removed and episode 3 takes its
        // place.
        if (CharacterTypeUtil::getType(e.cardId) == CharacterType::Twinkle && e.cardStorySeqNo % 2 == 1) {
            if (previousRead || rows.cells.empty()) continue;
            // Both vectors must shrink together, as a row index is used on either of them.
            rows.cells.pop_back();
            rows.episodes.pop_back();
            // The row that blocked the chain is gone, so the replacement is judged as if its
            // predecessor had been read.
            previousRead = true;
            // With the parameter at 0 an owned card of any level from 0 up meets the requirement.
            if (clearRequirement) e.param = 0;
        }
        CellQuestStory cell;
        const MStory story = storyOf(e);
        cell.title = e.cardStoryType == 0 ? story.storyTitle : e.title;
        cell.dispType = CellQuestStory::DISP_INVALID;
        cell.cardId = e.cardId;
        cell.cardStorySeqNo = e.cardStorySeqNo;
        cell.storySubtitle = story.storySubtitle;
        cell.thumbnailLit = TUserCardBookDao::isById(account, e.cardId);
        cell.isNewStoryAllowed = previousRead;
        // Stands for episodes without a status row; a row with playStatus 0 turns it off.
        cell.isRead = true;
        if (TUserCardStoryStatusDao::isById(userCardId, e.cardId, e.cardStorySeqNo)) {
            const int status =
                TUserCardStoryStatusDao::selectById(userCardId, e.cardId, e.cardStorySeqNo).playStatus;
            cell.isRead = status != 0;
            // Remembered for the next odd Twinkle episode. An episode without a status row leaves
            // the earlier value in place.
            clearRequirement = status == 0;
        }
        cell.hasBalance = e.cardId == balanceCard && e.cardStorySeqNo == balanceNo;
        // An owned card at level 30 meets a requirement of 30. Without one the level is 0, so
        // neither a zero nor a positive requirement is met.
        const bool levelMet = owned ? card.cardLevel >= e.param : (e.param != 0 && card.cardLevel >= e.param);
        if (e.status == CardEpisodeInfo::READ) {
            cell.isReadable = true;
            cell.outlineText = story.correlationStoryText;
            previousRead = true;
        } else if (previousRead && levelMet) {
            cell.isReadable = true;
            cell.outlineText = story.correlationStoryText;
            // Unlocks one unread episode at a time: the next unread one stays locked until this
            // one is read.
            previousRead = false;
        } else {
            cell.requiredLevel = e.param;
            cell.levelValue = card.cardLevel;
            // A locked row blocks the unread ones after it, but a later episode already read sets
            // the chain going again.
            previousRead = false;
        }
        cell.userCardId = card.userCardId;
        cell.storyFlagC = nonDouble;
        const ConfigPrinceStoryList* flags = ConfigPrinceStoryList::getInstance();
        cell.isReadBack = flags->getIsReadBackFlgByCardIdAndCardStorySeqNo(e.cardId, e.cardStorySeqNo);
        cell.hasAdditionalReward =
            flags->getHasAdditionalRewardByCardIdAndCardStorySeqNo(e.cardId, e.cardStorySeqNo);
        rows.cells.push_back(cell);
        rows.episodes.push_back(e);
    }
    return rows;
}

std::pair<std::int64_t, int> PrincePrinceStoryListLayer::readerOf(const CardEpisodeInfo& e,
                                                                  std::int64_t selected) {
    std::int64_t u = 0;
    int replay = 1;
    // Quest episodes and those not open, such as read ones, count as a replay with no reader.
    if (e.cardStoryType != 0 || e.status != CardEpisodeInfo::OPEN) return {u, replay};
    // A status row opened but not read yet (1, as the server leaves an episode the player began)
    // is taken as unread too: read as a replay, the reading would never be reported as the
    // episode's first and the episode would stay unfinished for good.
    auto unread = [](int playStatus) { return playStatus == 0 || playStatus == 1; };
    if (selected > 0) {
        // Without a row the table's empty record stands in (playStatus 0, user card 0).
        const TUserCardStoryStatus& row =
            TUserCardStoryStatusDao::selectById(selected, e.cardId, e.cardStorySeqNo);
        if (unread(row.playStatus)) return {row.userCardId, 0};
        return {u, replay};
    }
    auto [begin, end] = TUserCardStoryStatusDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const auto& row = it->second;
        if (row.cardId != e.cardId || row.cardStorySeqNo != e.cardStorySeqNo) continue;
        if (!unread(row.playStatus) || !TUserCardDao::isById(row.userCardId)) continue;
        u = row.userCardId;
        replay = 0;
    }
    return {u, replay};
}

PrincePrinceStoryListLayer* PrincePrinceStoryListLayer::create() {
    return engine::createAutoreleased<PrincePrinceStoryListLayer>();
}

PrincePrinceStoryListLayer::PrincePrinceStoryListLayer() {
    MissionClearNotification::installOn(this);
}

PrincePrinceStoryListLayer::~PrincePrinceStoryListLayer() {
    // The config singleton outlives this layer, so a delegate left pointing here would dangle.
    ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
}

void PrincePrinceStoryListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Entering again with the layout already built must not build the caption, rows and notices a
    // second time.
    if (m_rootNode) return;
    // The menu doesn't change scene itself: its choice is stored and waits for the caption to
    // finish hiding.
    princestory::showMenusHidingList(
        this, [this](int type) { _pendingAction = princestory::sceneChange(type); }, [this] { hideList(); });
    setupCaption();
    createCellData();
    createTableView();
    dispPopup();
}

void PrincePrinceStoryListLayer::setupCaption() {
    setCaption(SCENE_PRINCE_PRINCE_STORY_LIST, true, this);
    // The caption may be absent after the call, and the list works without its name.
    if (!caption) return;
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    if (config->getSelectUserCardId() > 0) {
        caption->setCaptionName(lang("02817"));
        return;
    }
    const std::string name = CharacterLogic::removeEvolutionTypeNameFromPrinceName(
        MCardDao::selectById(config->getSelectCardId()).name);
    caption->setCaptionName(PelmoraFormat::format(lang("10520"), name));
}

void PrincePrinceStoryListLayer::createCellData() {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    Rows rows = buildRows(config->getSelectCardId(), config->getSelectUserCardId());
    _episodes = std::move(rows.episodes);
    _cellData = std::move(rows.cells);
}

void PrincePrinceStoryListLayer::createTableView() {
    // No part tabs over this list: it stands at "node_scroll"'s own y.
    if (!_tableView)
        _tableView = princestory::createListTable(*this, this, this, "story_table", _scrollBar,
                                                  princestory::ListY::OfScroll);
}

engine::TableViewCell* PrincePrinceStoryListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    PrinceStoryCell* part = nullptr;
    if (cell) {
        part = dynamic_cast<PrinceStoryCell*>(cell->getChildByTag(kCellPartTag));
        // A cell whose part could not be made earlier is returned empty rather than filled.
        if (!part) return cell;
    } else {
        cell = engine::TableViewCell::create();
        part = PrinceStoryCell::createNode(this);
        if (!part) return cell;
        part->setTag(kCellPartTag);
        cell->addChild(part);
    }
    // Centres the part: a part 320 wide in a table 400 wide starts at 40.
    part->setPositionX(table->getContentSize().width * 0.5f - part->getContentSize().width * 0.5f);
    // The row count comes from _episodes but the data from _cellData, hence the bounds check.
    if (idx >= 0 && idx < static_cast<ssize_t>(_cellData.size())) part->applyData(_cellData[idx]);
    return cell;
}

void PrincePrinceStoryListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
    princestory::checkSectionTutorial(this, SCENE_PRINCE_PRINCE_STORY_LIST);
}

void PrincePrinceStoryListLayer::showList() {
    princestory::showTableRows(_tableView);
}

void PrincePrinceStoryListLayer::hideList() {
    princestory::hideTableRows(_tableView);
}

// ---- reading and new stories

void PrincePrinceStoryListLayer::readStory(int index) {
    // The move flag stops a second tap from starting another scene change. It is set only after
    // the checks, so a tap on a locked row leaves the list usable.
    if (getIsMovePage() || index < 0 || index >= static_cast<int>(_cellData.size())) return;
    if (!_cellData[index].isReadable) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    hideList();
    // ConfigQuest is shared, so ids left from an earlier quest would otherwise still be set when
    // the scenario opens.
    ConfigQuest::getInstance()->questId = 0;
    ConfigQuest::getInstance()->questGroupId = 0;
    const CardEpisodeInfo& e = _episodes[index];
    const std::int64_t selected = ConfigPrinceStory::getInstance()->getSelectUserCardId();
    const auto [u, replay] = readerOf(e, selected);
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = u;
    parameter->storyId = e.cardStoryTypeParam;
    parameter->nextSceneType = SCENE_PRINCE_PRINCE_STORY_LIST;
    parameter->cardStoryKind = replay;
    parameter->cardId = e.cardId;
    parameter->cardStorySeqNo = e.cardStorySeqNo;
    // No selected user card may be a negative id; it is passed on as 0.
    parameter->cardStoryUserCardId = selected < 0 ? 0 : selected;
    parameter->isReadBack = ConfigPrinceStoryList::getInstance()->getIsReadBackFlgByCardIdAndCardStorySeqNo(
        e.cardId, e.cardStorySeqNo);
    if (u == 0) parameter->storyIds.push_back(e.cardStoryTypeParam);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
}

void PrincePrinceStoryListLayer::gotoNewStoryScene(long userCardId, long cardId, int cardStorySeqNo) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Set before hideCaption, whose completion runs it. The ids are captured by value because this
    // call has returned by then.
    _pendingAction = [userCardId, cardId, cardStorySeqNo] {
        NewStoryListLayerParameter parameter;
        parameter.beforeSceneId = SCENE_PRINCE_PRINCE_STORY_LIST;
        parameter.isReturnToPrince = true;
        parameter.userCardId = userCardId;
        parameter.cardId = cardId;
        parameter.cardStorySeqNo = cardStorySeqNo;
        parameter.hasStartTab = false;
        parameter.startTab = 5;
        ApplicationManager::getInstance()->changeScene(SCENE_NEW_STORY_LIST, parameter);
    };
    hideCaption();
    hideList();
}

// ---- notices

void PrincePrinceStoryListLayer::dispPopup() {
    // Shows at most one notice per call. Each notice gets dispPopup as its callback, so the chain
    // starts again from the top until nothing is left to show.
    if (showStoryCompPopup()) return;
    if (CardStyleLogic::showStyleReleasePopup(this, [this] { dispPopup(); })) return;
    showRewardPopup();
}

bool PrincePrinceStoryListLayer::showStoryCompPopup() {
    return PrinceStoryRewardPopup::showNextStoryCompleteReward(this, [this] { dispPopup(); });
}

bool PrincePrinceStoryListLayer::showRewardPopup() {
    return MissionClearNotification::showAnyOn(this, [this] { dispPopup(); });
}

// ---- tutorial, requests and leaving

void PrincePrinceStoryListLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    princestory::onSectionTutorialReply(this, SCENE_PRINCE_PRINCE_STORY_LIST, apiPath);
}

void PrincePrinceStoryListLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A failed finish request must not leave the tutorial parts over the list; the base class then
    // handles the error as usual.
    if (apiPath == ConfigSectionTutorial::kFinishPath) princestory::removeSectionTutorialParts(this);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PrincePrinceStoryListLayer::keyBackClicked(engine::Event* event) {
    // The back key goes to the topmost thing first: an open popup, then a mission notice, and only
    // then does it leave the scene.
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    pressedBack(nullptr);
}

// The caption argument is unused, which lets keyBackClicked pass null.
void PrincePrinceStoryListLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    _pendingAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
    hideList();
}

void PrincePrinceStoryListLayer::notifyCaptionEndComplete(Caption*) {
    // The caption can finish hiding with no action stored, and calling an empty std::function
    // would throw.
    if (_pendingAction) _pendingAction();
}
