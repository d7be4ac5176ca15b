/*
 * Shows the rewards earned by vote counts as two tabbed lists, total and part, each with its
 * received rows and the next one to reach. onEnter gathers the vote counts, builds the rows, picks
 * the tab and creates that tab's table; the other table is created when its tab is first tapped.
 * The table callbacks draw whichever list currentTab selects, so the tab must be set before a
 * table is built or reloaded. Scroll positions live in static state, which lets the list come back
 * where it was after a visit to a prince's detail. Leaving is deferred until the caption has
 * finished hiding.
 */
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/TReceivedVotingRewardDao.h"
#include "Classes/pelmora/data/event/VotingRewardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/TableViewCell.h"

namespace {

// The tag by which a scroll bar is found and removed from "node_scroll" when the shown table
// changes.
constexpr int kScrollBarTag = 201;
constexpr int kResultTerm = 3;

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

std::string countAndUnit(long long count, std::int64_t itemId) {
    return PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item, count, itemId, false);
}

} // namespace

// One slot per tab, with two meanings. Until a tab's table exists, the slot holds the distance to
// scroll down from the top; once the tab has been left, it holds the table's raw content offset,
// which is negative or 0 while a long list is within its range.
std::array<float, 2> AwardEventRewardListLayer::_scrollOffsetY{};
// True from the tap that opens a prince's detail until createTableView has restored the position.
// While it is set, the slots hold a raw offset even before the table exists, and setupRewardList
// leaves them alone.
bool AwardEventRewardListLayer::_keepScrollOffsetY = false;

// The offsets are static, so those of an earlier screen would still be here; they survive only
// when the detail was opened from this list.
AwardEventRewardListLayer::AwardEventRewardListLayer() {
    if (!_keepScrollOffsetY) _scrollOffsetY = {0, 0};
}

// The pointer is kept and not copied. It is read again when the second tab's table is created, so
// the parameter has to live as long as the layer.
void AwardEventRewardListLayer::setSceneParameter(AwardEventRewardListLayerParameter* parameter) {
    sceneParameter = parameter;
    if (parameter) currentTab = parameter->requestedTab == 2 ? REWARD_TAB_PART : REWARD_TAB_TOTAL;
}

bool AwardEventRewardListLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                          engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler AwardEventRewardListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<AwardEventRewardListLayer> kButtons[] = {
        {"onClickedTotalRewardTabButton", &AwardEventRewardListLayer::onClickedTotalRewardTabButton},
        {"onClickedPartRewardTabButton", &AwardEventRewardListLayer::onClickedPartRewardTabButton},
    };
    // Handlers are resolved for controls that target the layer itself; a control with another
    // target gets null.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void AwardEventRewardListLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00022", true);
}

void AwardEventRewardListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // Opened without its parameter, every read of it below would go through a null pointer: an
    // empty one of its own stands in, an empty list.
    if (!sceneParameter) {
        engine::log(engine::LogLevel::Error, "AwardEventRewardListLayer: no scene parameter; an empty list");
        // Static because sceneParameter keeps pointing to it after onEnter has returned.
        static AwardEventRewardListLayerParameter none;
        sceneParameter = &none;
    }
    // Used by both the main menu and the status bar. The scene change is stored, not run: the
    // caption and the list are hidden first, and notifyCaptionEndComplete then makes the change.
    const SceneCallback request = [this](PelmoraSceneType type) {
        pendingSceneChange = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        hideList();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, request);
    showStatusBar(true, 0.5f, 0.2f, request, true);
    // The caption of the event reward lists: back, and their title.
    setCaption(SCENE_EVENT_REWARD_LOOP, true, this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    const std::string background = AwardEventLogic::getBackgroundPathAndName(sceneParameter->eventInfo);
    // Without a path for this event the image of the layout stays.
    if (!background.empty()) setImg("imgBackground", background);
    // This must precede createTableView, which needs the rows, the current tab, the extra height
    // of the first row and the scroll offsets that are set here.
    setDispItems();
    createTableView();
    showList();
    hideLoadingLayer(0, 0);
}

void AwardEventRewardListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // Started after the transition; the caption is enabled in notifyCaptionStartComplete, once it
    // has finished appearing.
    showCaption();
}

void AwardEventRewardListLayer::setDispItems() {
    setNodeVisible("node_single_event_point", true);
    setNodeVisible("node_double_event_point", false);
    setNodeVisible("node_tab", true);
    setNodeVisible("_withGuildRewardNode", true);
    setNodeVisible("_withoutGuildRewardNode", false);
    // createTableView takes the height of its table from this node, so the node shrinks first: a
    // height of 400 becomes 363.
    if (engine::Node* scroll = getObject("node_scroll"))
        scroll->setContentSize(
            engine::Size(scroll->getContentSize().width, scroll->getContentSize().height - 35 - 2));
    const AwardEventInfoDto& event = sceneParameter->eventInfo;
    // Main fills index 0 and Category index 1. The loop has to run before setupRewardList, which
    // writes the item's unit into each condition text, and the counts are used again for the votes
    // still missing in setRewardIsNext.
    for (VotingType type : {VotingType::Main, VotingType::Category}) {
        const int i = typeIndex(type);
        voteItemIds[i] = AwardEventLogic::getVotingItemInfoByVotingType(event, type).itemId;
        totalVoteCounts[i] = saturate::clamp<int>(AwardEventLogic::getTotalVoteCountByVoteType(event, type));
    }
    setText("_totalVotePoint", countAndUnit(totalVoteCounts[0], voteItemIds[0]));
    setText("_partEventPoint", countAndUnit(totalVoteCounts[1], voteItemIds[1]));
    // In the result term an extra header is shown and the point header and tabs make room for it.
    // With a header 40 high they move down by 50; createTableView takes the same 50 off the
    // table's height.
    if (event.term == kResultTerm) {
        setNodeVisible("_endHeader", true);
        const float down = getNodeContentSizeHeight("_endHeader") + 10;
        for (const char* name : {"_pointHeader", "node_tab"})
            setNodePositionY(name, getNodePositionY(name) - down);
    }
    const long account = PlatformUtils::getAccountId<long>();
    const int receivedTotal = setupRewardList(account, VotingType::Main);
    const int receivedPart = setupRewardList(account, VotingType::Category);
    RewardTabType tab = REWARD_TAB_TOTAL;
    // On a fresh opening each slot is the height of the received rows, which would put the first
    // missing row right at the top edge. Taking off 33 leaves a strip of the row before it in
    // view. With no received rows the slot is 0 and stays so.
    if (!_keepScrollOffsetY) {
        for (float& offset : _scrollOffsetY)
            if (offset > 33) offset -= 33;
    } else if (_scrollOffsetY[REWARD_TAB_TOTAL] >= 0 && _scrollOffsetY[REWARD_TAB_PART] < 0) {
        tab = REWARD_TAB_PART;
    }
    setTab(tab);
    // With nothing received before the first gap, the first row is itself the next one and shows
    // "_targetItemNode", so it gets extra height.
    firstRowExtraHeight[REWARD_TAB_TOTAL] = receivedTotal == 0 ? kFirstRowExtra : 0;
    firstRowExtraHeight[REWARD_TAB_PART] = receivedPart == 0 ? kFirstRowExtra : 0;
}

// Builds the rows of one voting type, one row per reward and not per step, and returns how many
// rows come before the first one not received. That count gives the starting scroll distance and
// decides on the taller first row.
int AwardEventRewardListLayer::setupRewardList(long accountId, VotingType votingType) {
    std::vector<VotingRewardDto> steps = VotingRewardDao::select(
        [votingType](const VotingRewardDto& s) { return s.votingType == votingType; });
    // Stable, so steps that need the same number of votes keep the order in which the DAO returned
    // them.
    std::stable_sort(steps.begin(), steps.end(), [](const VotingRewardDto& a, const VotingRewardDto& b) {
        return a.requiredVoteCount < b.requiredVoteCount;
    });
    const std::int64_t itemId = voteItemIds[typeIndex(votingType)];
    std::vector<EventReward> rows;
    int count = 0;
    bool missingFound = false;
    for (const VotingRewardDto& step : steps) {
        // Receipt is recorded per step, so all rewards of a step share this flag.
        const bool received =
            TReceivedVotingRewardDao::isById(accountId, step.awardEventId, step.votingType, step.seqNo);
        for (const RewardCommonDto& reward : step.rewardObjectList) {
            EventReward row;
            row.objectType = reward.objectType;
            row.objectId = reward.objectId;
            row.rewardCount = reward.rewardCount;
            row.votingType = static_cast<int>(votingType);
            row.requiredVoteCount = step.requiredVoteCount;
            row.conditionText = countAndUnit(step.requiredVoteCount, itemId);
            row.isReceived = received;
            // Counting stops at the first gap, and just that one row is marked as next. For
            // example, a received step with two rewards, then a missing step and then a received
            // one, with one reward each, give a count of 2: the third row is next, and the fourth
            // is received but not counted.
            if (!missingFound) {
                if (received) {
                    ++count;
                } else {
                    row.isNext = true;
                    missingFound = true;
                }
            }
            rows.push_back(row);
        }
    }
    // emplace does not replace an existing entry, so the rows of a type are those of the first
    // call for it.
    rewardLists.emplace(votingType, std::move(rows));
    if (!_keepScrollOffsetY) _scrollOffsetY[typeIndex(votingType)] = static_cast<float>(count) * kRowHeight;
    return count;
}

const std::vector<AwardEventRewardListLayer::EventReward>&
AwardEventRewardListLayer::rowsOf(VotingType type) const {
    // Static, so that the returned reference stays valid when the type has no list.
    static const std::vector<EventReward> none;
    const auto it = rewardLists.find(type);
    return it == rewardLists.end() ? none : it->second;
}

ssize_t AwardEventRewardListLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(rowsOf(shownType()).size());
}

engine::Size AwardEventRewardListLayer::tableCellSizeForIndex(engine::TableView*, ssize_t index) {
    // Only the first row can be taller, by the amount setDispItems chose for the shown tab.
    if (index == 0) return {320, kRowHeight + firstRowExtraHeight[currentTab]};
    return {320, index < static_cast<ssize_t>(rowsOf(shownType()).size()) ? kRowHeight : 75.f};
}

engine::TableViewCell* AwardEventRewardListLayer::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    const std::vector<EventReward>& rows = rowsOf(shownType());
    engine::TableViewCell* cell = table->dequeueCell();
    const bool reused = cell != nullptr;
    if (!cell) cell = engine::TableViewCell::create();
    // An index outside the rows still yields a cell instead of null.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return cell;
    const EventReward row = rows[static_cast<std::size_t>(index)];
    if (reused) {
        // A dequeued cell still holds the part of the row it showed before; without this the new
        // part would be stacked on the old one.
        cell->removeAllChildren();
        cell->setLocalZOrder(row.isNext ? 100 : 0);
    }
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kRowLayout));
    if (!part) return cell;
    part->setNodeVisible("imgLabStyle", false);
    part->setNodeVisible("img_item", true);
    const bool prince = row.objectType == 1 || row.objectType == 15;
    part->setNodeVisible("ccb_prince", prince);
    part->setNodeVisible("node_attr", prince);
    part->setNodeVisible("node_memopi", row.objectType == 16);
    // Types 14 and 10 fill all their texts themselves. The other types share the condition, name
    // and count texts below, and then differ in the picture.
    if (row.objectType == 14) {
        setRewardStory(part, row);
    } else if (row.objectType == 10) {
        setRewardEventPoint(part, row);
    } else {
        part->setText("txt_content", row.conditionText);
        part->setText("txt_content1", PelmoraResourceUtil::getObjectName(
                                          static_cast<GameObjectType>(row.objectType), row.objectId, false));
        part->setText(
            "txt_content2",
            row.objectType == 9
                ? PelmoraFormat::format(text("00369"), longToStringWithComma(row.rewardCount, false))
                : PelmoraResourceUtil::createItemCountAndUnitString(
                      static_cast<GameObjectType>(row.objectType), row.rewardCount, row.objectId, false));
        if (row.objectType == 1)
            setRewardCard(part, row);
        else if (row.objectType == 15)
            setRewardStyle(part, row);
        else if (row.objectType == 16)
            setRewardMemoryPiece(part, row);
        else
            part->setImg("img_item", PelmoraResourceUtil::getObjectImagePath(
                                         static_cast<GameObjectType>(row.objectType), row.objectId));
    }
    // setupRewardList never marks a received row as next, so the three cases exclude one another.
    // Each one sets both nodes, whatever the layout's defaults are.
    if (row.isReceived) {
        part->setNodeVisible("_getNode", true);
        part->setNodeVisible("_targetItemNode", false);
    } else if (row.isNext) {
        setRewardIsNext(part, row);
    } else {
        part->setNodeVisible("_getNode", false);
        part->setNodeVisible("_targetItemNode", false);
    }
    part->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The anchor is at the bottom centre, so half the width puts the left edge of the part at the
    // left edge of the cell: a part 320 wide stands at x 160.
    part->setPosition(part->getContentSize().width / 2, part->getPositionY());
    cell->addChild(part);
    return cell;
}

void AwardEventRewardListLayer::setRewardStory(PartsBase* part, const EventReward& row) {
    if (!part) return;
    const MStory& story = MStoryDao::selectById(row.objectId);
    part->setText("txt_content", row.conditionText);
    part->setText("txt_content1", story.storyTitle + story.storySubtitle);
    // Blanked because a story shows no count; the text of the layout would stay otherwise.
    part->setText("txt_content2", "");
    part->setImg("img_item", "images/ui/ite_140000001.png");
}

void AwardEventRewardListLayer::setRewardEventPoint(PartsBase* part, const EventReward& row) {
    if (!part) return;
    part->setText("txt_content", row.conditionText);
    std::string name;
    // Searched by value, since the match is on planEventId. If no event matches, the name stays
    // empty and just the fixed text is shown.
    auto [it, end] = MPlanEventDao::selectAll();
    for (; it != end; ++it)
        if (it->second.planEventId == row.objectId) {
            name = it->second.halfName;
            break;
        }
    part->setText("txt_content1", name + text("00370"));
    part->setText("txt_content2", PelmoraFormat::format("%dpt", row.rewardCount));
    part->setNodeVisible("img_item", true);
    part->setImg("img_item", "images/ui/ite_94000024.png");
}

void AwardEventRewardListLayer::setRewardCard(PartsBase* part, const EventReward& row) {
    if (!part) return;
    part->setNodeVisible("img_item", false);
    const MCard& card = MCardDao::selectById(row.objectId);
    auto* face = dynamic_cast<PrinceFace*>(part->getObject("ccb_prince"));
    if (!face) return;
    face->setDispData(row.objectId, false, false, 0, false);
    part->setImg("_attrSprite", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    auto* stars = dynamic_cast<PrinceRarityStars*>(part->getObject("_rarityStars"));
    if (!stars) return;
    stars->setRarity(card.rare);
    // Cards with a non-zero enhanceType have no info button, so they offer no way to the detail
    // from here.
    if (card.enhanceType != 0) {
        face->setInfoButtonVisible(false);
    } else {
        // Copied for the callback: row refers to a local of tableCellAtIndex, which is gone by the
        // time the button is tapped.
        const std::int64_t cardId = row.objectId;
        face->setCallbackInfo([this, cardId](PrinceFace*) {
            PelmoraTableView* table = tableViews[currentTab];
            float y = table ? table->getContentOffset().y : 0;
            // An offset of 0 is the end of a long list, but in the saved slots 0 means nothing to
            // restore. The small negative value keeps both the position and the mark of which tab
            // was open.
            if (y == 0) y = -0.1f;
            // Both slots are cleared first so that just the open tab is negative, which is what
            // setDispItems looks for on return. The flag then keeps the next layer's constructor
            // from wiping them.
            _scrollOffsetY = {0, 0};
            _scrollOffsetY[currentTab] = y;
            _keepScrollOffsetY = true;
            PrinceDetailLayerParameter detail;
            detail.dispType = PrinceDetailLayerParameter::kDispRewardPreview;
            detail.targetId = cardId;
            ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_DETAIL, detail);
        });
    }
    part->setNodePositionY("_contentNode", -9);
}

void AwardEventRewardListLayer::setRewardStyle(PartsBase* part, const EventReward& row) {
    if (!part) return;
    part->setNodeVisible("img_item", false);
    if (auto* face = dynamic_cast<PrinceFace*>(part->getObject("ccb_prince"))) {
        face->setStyleImg(row.objectId);
        // A style reward borrows the prince face for its picture, so the parts that describe a
        // card are hidden.
        for (const char* name : {"node_rare", "node_limit_break_rare", "img_attr", "img_heart", "btn_info"})
            face->setNodeVisible(name, false);
    }
    part->setNodeVisible("imgLabStyle", true);
    part->setNodeVisible("_attrSprite", false);
    part->setNodeVisible("_rarityStars", false);
}

void AwardEventRewardListLayer::setRewardMemoryPiece(PartsBase* part, const EventReward& row) {
    if (!part) return;
    part->setNodeVisible("img_item", false);
    part->setNodePositionY("_contentNode", -9);
    // An unknown id keeps its texts but gets no face and no stars.
    if (!MMemoryPieceDao::isById(row.objectId)) return;
    if (auto* face = dynamic_cast<MemopiFace*>(part->getObject("ccb_memopi"))) {
        face->setDispData(row.objectId, false);
        face->setNodeVisible("btn_info", false);
    }
    if (auto* stars = dynamic_cast<MemopiRarityStars*>(part->getObject("memopiRarityStars")))
        stars->setDispData(MMemoryPieceDao::selectById(row.objectId).rare, false);
}

void AwardEventRewardListLayer::setRewardIsNext(PartsBase* part, const EventReward& row) {
    if (!part) return;
    part->setNodeVisible("_getNode", false);
    part->setNodeVisible("_targetItemNode", true);
    const int i = row.votingType == static_cast<int>(VotingType::Category) ? 1 : 0;
    // Widened before the subtraction, so the difference cannot overflow an int. With 500 votes
    // required and 320 cast, 180 are announced as missing.
    const long long missing = static_cast<long long>(row.requiredVoteCount) - totalVoteCounts[i];
    part->setText("nextAnnounce",
                  PelmoraFormat::format(text("00371"), countAndUnit(missing, voteItemIds[i])));
}

// Builds the table of the current tab and puts it at its starting position, still hidden; showList
// reveals it. It runs once for the opening tab and once more when the other tab is first chosen.
void AwardEventRewardListLayer::createTableView() {
    engine::Node* base = getObject("node_base");
    engine::Node* baseScroll = getObject("node_baseScroll");
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* header = getObject("_endHeader");
    if (!base || !baseScroll || !scroll || !header) return;
    // The table is taller than "node_scroll" by the difference between the two base nodes, less
    // the space that the result header takes up.
    float extra = base->getContentSize().height - baseScroll->getContentSize().height;
    const bool result = sceneParameter->eventInfo.term == kResultTerm;
    header->setVisible(result);
    if (result) extra -= header->getContentSize().height + 10;
    // The bar belongs to the table of the tab just left. The pointer is cleared along with it
    // because scrollViewDidScroll uses it whenever it is not null.
    if (scrollBar) {
        scrollBar->removeAllChildren();
        scroll->removeChildByTag(kScrollBarTag);
        scrollBar = nullptr;
    }
    auto* table = PelmoraTableView::create(
        this, engine::Size(scroll->getContentSize().width, scroll->getContentSize().height + extra));
    if (!table) return;
    tableViews[currentTab] = table;
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setBounceable(true);
    scroll->addChild(table);
    table->reloadData();
    table->setVisible(false);
    table->setCellOriginType(0);
    const float y0 = table->getContentOffset().y;
    // With rows filled from the top, the offset at the top is the view height minus the content
    // height. A negative value means that some rows do not fit; a list that fits gets no bar and
    // is not moved.
    if (y0 < 0) {
        scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
        if (scrollBar) {
            scrollBar->setTag(kScrollBarTag);
            scroll->addChild(scrollBar);
            scrollBar->init(table, 0);
            scrollBar->setPosition(table->getPositionX() + table->getViewSize().width - 5,
                                   table->getPositionY());
            const float kept = _scrollOffsetY[currentTab];
            if (kept != 0) {
                const float x = table->getContentOffset().x;
                // A kept value is already a raw offset and is used as it is. Otherwise it is a
                // distance down from the top, limited to 0, the end of the list: with y0 at -500,
                // a distance of 167 gives -333, while with y0 at -100 it gives 0.
                table->setContentOffset(
                    engine::Vec2(x, _keepScrollOffsetY ? kept : std::min(0.f, y0 + kept)));
            }
        }
    }
    // The kept position serves one table only. The other tab, created later, counts its slot from
    // the top again; after a return from the detail that slot is 0, so it starts at the top.
    _keepScrollOffsetY = false;
}

// Moves the scroll bar to a table that already exists and restores its offset. The slot must hold
// the raw offset that onClickedRewardTabButton saved when this tab was left.
void AwardEventRewardListLayer::updateScrollBar() {
    engine::Node* scroll = getObject("node_scroll");
    PelmoraTableView* table = tableViews[currentTab];
    if (!scroll || !table) return;
    if (scrollBar) {
        scrollBar->removeAllChildren();
        scroll->removeChildByTag(kScrollBarTag);
        scrollBar = nullptr;
    }
    // A positive offset means the rows are shorter than the view, so there is nothing to scroll
    // and no position to restore.
    if (table->getContentOffset().y > 0) return;
    scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
    if (!scrollBar) return;
    scrollBar->init(table, 0);
    scrollBar->setPosition(table->getPositionX() + table->getViewSize().width, table->getPositionY());
    scrollBar->setTag(kScrollBarTag);
    scroll->addChild(scrollBar);
    table->setContentOffset(engine::Vec2(table->getContentOffset().x, _scrollOffsetY[currentTab]));
}

void AwardEventRewardListLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // Null while a list that fits is shown, or while the bar is being exchanged.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void AwardEventRewardListLayer::setTab(RewardTabType tab) {
    setNodeVisible("_nodeTotalRewardTab", tab == REWARD_TAB_TOTAL);
    setNodeVisible("_nodePartRewardTab", tab == REWARD_TAB_PART);
    // shownType, the cell heights and the table lookup follow currentTab, so this decides which
    // list the callbacks serve.
    currentTab = tab;
}

void AwardEventRewardListLayer::showList() {
    if (PelmoraTableView* table = tableViews[currentTab]) {
        table->showListItem();
        table->setVisible(true);
    }
}

void AwardEventRewardListLayer::hideList() {
    if (PelmoraTableView* table = tableViews[currentTab]) table->hideListItem();
}

void AwardEventRewardListLayer::onClickedTotalRewardTabButton(engine::Ref*, unsigned int event) {
    // A release outside the button counts as a tap as well.
    if (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside)
        onClickedRewardTabButton(REWARD_TAB_TOTAL);
}

void AwardEventRewardListLayer::onClickedPartRewardTabButton(engine::Ref*, unsigned int event) {
    if (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside)
        onClickedRewardTabButton(REWARD_TAB_PART);
}

void AwardEventRewardListLayer::onClickedRewardTabButton(RewardTabType tab) {
    // Taps are ignored once the screen is being left.
    if (getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (PelmoraTableView* shown = tableViews[currentTab]) {
        // A glide or an offset animation is no action: it must be ended itself.
        shown->forceStopScrolling(false);
        // Read after the scrolling has stopped, so it is the final position, and before setTab,
        // which changes the tab that currentTab refers to.
        _scrollOffsetY[currentTab] = shown->getContentOffset().y;
        shown->setVisible(false);
    }
    setTab(tab);
    // A tab shown before keeps its table, which is reloaded and put back to its saved offset; a
    // tab shown for the first time gets a new one below.
    if (PelmoraTableView* next = tableViews[tab]) {
        next->reloadData();
        updateScrollBar();
        next->setVisible(true);
        return;
    }
    createTableView();
    showList();
}

void AwardEventRewardListLayer::keyBackClicked(engine::Event*) {
    // The back key closes an open popup first, and leaves the screen only when there is none.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void AwardEventRewardListLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    // Blocks a second back and further tab taps while the caption is hiding.
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
    // Going back is no visit to the detail, so the next opening starts with fresh offsets.
    _keepScrollOffsetY = false;
    hideList();
    // Stored before hideCaption, so that it is in place when the caption reports its end.
    pendingSceneChange = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

void AwardEventRewardListLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void AwardEventRewardListLayer::notifyCaptionEndComplete(Caption*) {
    // The caption can also end with no scene change waiting, and then nothing happens.
    if (pendingSceneChange) pendingSceneChange();
}
