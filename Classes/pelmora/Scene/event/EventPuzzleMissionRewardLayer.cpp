/*
 * Fetches the puzzle-mission reward lists from the server and shows them on three tabs: mission
 * rewards, still rewards and a grid of stills. Entering the layer sends one request; its reply is
 * flattened into row vectors, from which a single table view draws both reward tabs. The stills'
 * pictures load separately, the selected one first for the jigsaw board, then the others for the
 * grid and the full-screen viewer. The current tab and the scroll offsets are static, so they
 * outlive the layer while the player looks at a card's detail. Leaving by the menu or the back key
 * hides the caption first; the scene changes in notifyCaptionEndComplete, which reads targetScene.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRewardLayer.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/event/JigsawPuzzleNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/TableViewCell.h"

namespace {

using R = PartsBaseReader;
constexpr const char* kViewerLayout = "ccbi/parts/common/FullScreenPopup";
constexpr int kScrollBarTag = 201;
// One below the largest 32-bit int, so the still viewer is drawn over this layer's other children.
constexpr int kPopupZOrder = 2147483646;
constexpr const char* kBoardName = "puzzleNode";

using cnlang::lang;

void se(const char* id) {
    PelmoraSoundManager::getInstance()->playSE(id, false, 0);
}

// Scans the whole master for one puzzleEventStillId and gives back a copy, or nullopt when no row
// has it. The row's stillId is a different number: it names the picture, while puzzleEventStillId
// is what the server's status list uses.
std::optional<MPuzzleEventStill> stillRow(int puzzleEventStillId) {
    auto [it, end] = MPuzzleEventStillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.puzzleEventStillId == puzzleEventStillId) return it->second;
    return std::nullopt;
}

// A missing key reads as false. A boolean is taken as it is; other values count as set only when
// they read as 1, so a 2 is false.
bool flagOf(const engine::ValueMap& map, const char* key) {
    const auto it = map.find(key);
    if (it == map.end()) return false;
    return it->second.getType() == engine::Value::Type::BOOLEAN ? it->second.asBool()
                                                                : it->second.asInt() == 1;
}

} // namespace

// Static, so the tab survives a visit to the prince detail scene. onMenu and pressedBack set it
// back to the mission tab, because those exits end the visit.
EventPuzzleMissionRewardLayer::RewardTabType EventPuzzleMissionRewardLayer::_tabType = MISSION_REWARD;
// Set just before the jump to the prince detail and cleared by the next createTableView, so it
// protects the stored offsets for one rebuild of the lists.
bool EventPuzzleMissionRewardLayer::_keepScrollOffsetY = false;
// One entry per reward tab, with three meanings by sign. A positive value is a distance from the
// top of the list, still to be turned into a table offset; a negative value is a table offset used
// as it stands; zero means there is nothing to restore and the list stays at its top.
std::array<float, 2> EventPuzzleMissionRewardLayer::_scrollOffsetY{};

EventPuzzleMissionRewardLayer::EventPuzzleMissionRewardLayer()
    : stillLoader(std::make_unique<ScenarioStillLoader>()), targetScene(SCENE_PUZZLE_MISSION_TOP) {}

// The still loader's callbacks capture this layer, so they are cancelled before it goes. The
// request's delegate is cleared only if it is still this layer, so that a delegate set by someone
// else stays in place.
EventPuzzleMissionRewardLayer::~EventPuzzleMissionRewardLayer() {
    stillLoader->cancelAll();
    if (request && request->getDelegate() == this) request->setDelegate(nullptr);
}

bool EventPuzzleMissionRewardLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                              engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Answers only for controls whose target is this layer; for another target it gives null, so a
// button name that happens to match is not bound here.
engine::SEL_CCControlHandler EventPuzzleMissionRewardLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                          const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionRewardLayer> kButtons[] = {
        {"onClickedMissionRewardTabButton", &EventPuzzleMissionRewardLayer::onClickedMissionRewardTabButton},
        {"onClickedStillRewardTabButton", &EventPuzzleMissionRewardLayer::onClickedStillRewardTabButton},
        {"onClickedStillTabButton", &EventPuzzleMissionRewardLayer::onClickedStillTabButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Refuses with false while a page change is already under way. Otherwise it only notes the scene
// and starts hiding the caption and the list; the change itself is made in
// notifyCaptionEndComplete.
bool EventPuzzleMissionRewardLayer::onMenu(int sceneType) {
    if (getIsMovePage()) return false;
    targetScene = sceneType;
    _tabType = MISSION_REWARD;
    hideCaption();
    hideList();
    return true;
}

void EventPuzzleMissionRewardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // When the root node already exists, nothing past the base call runs: no second request is
    // sent and targetScene keeps its value.
    if (m_rootNode) return;
    const SceneCallback menu = [this](PelmoraSceneType type) { return onMenu(type); };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    setCaption(SCENE_PUZZLE_MISSION_REWARD, true, this);
    const MPlanEvent& event = MPlanEventDao::selectById(ConfigEvent::getInstance()->getEventId());
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    if (!request) request = engine::createAutoreleased<ConfigPuzzleMissionReward>();
    request->setDelegate(this);
    request->setPlanEventId(event.planEventId);
    // Back to the mission top is the default way out. onMenu overwrites this when the player picks
    // another scene, and notifyCaptionEndComplete compares against it.
    targetScene = SCENE_PUZZLE_MISSION_TOP;
    request->sendTo(reqpath::ConfigPuzzleMissionReward::rewardList);
}

void EventPuzzleMissionRewardLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Turns the reward list's reply into the screen. The parameter hides the member of the same name
// here, while setupScene reads the lists from the member. The loading layer is taken down on
// refusal and success alike.
void EventPuzzleMissionRewardLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A refusal comes with its reply unread: no lists are built from it; the error says why.
    if (auto* config = dynamic_cast<ConfigBase*>(request);
        config && config->getResultCode() != 0 && apiPath == reqpath::ConfigPuzzleMissionReward::rewardList) {
        hideLoadingLayer(0, 0);
        eventConnectionError(apiPath, request);
        return;
    }
    if (apiPath == reqpath::ConfigPuzzleMissionReward::rewardList) {
        // The order matters: setupScene fills the rows and the start offsets, setTab fixes which
        // tab is current, and createTableView uses both. showList comes last because the new table
        // is created hidden.
        setupScene();
        setTab(_tabType);
        createTableView();
        showList();
    }
    hideLoadingLayer(0, 0);
}

void EventPuzzleMissionRewardLayer::eventConnectionError(std::string apiPath, engine::Ref* config) {
    PelmoraCoreLayer::eventConnectionError(apiPath, config);
}

// Flattens groups of rewards into one row per reward, copying the group's flags, text and still
// number to each of its rows. With titles on, a title row goes in wherever the still number
// changes: groups for stills 1, 1 and 2 holding 2, 1 and 1 rewards give title, three rewards,
// title, one reward, six rows in all. Entries that are not maps are skipped.
std::vector<EventPuzzleMissionRewardLayer::PuzzleReward>
EventPuzzleMissionRewardLayer::buildRows(const engine::ValueVector& groups, bool withTitles) {
    std::vector<PuzzleReward> rows;
    // Starts at 0, so a leading group whose stillNo is 0, or is read as 0, gets no title row.
    int lastStill = 0;
    for (const engine::Value& g : groups) {
        if (g.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& group = g.asValueMap();
        // A group without rewards gives no rows, and so no title of its own.
        const engine::ValueVector rewards = R::getDataVec(group, "rewardList");
        for (const engine::Value& e : rewards) {
            if (e.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& entry = e.asValueMap();
            PuzzleReward row;
            row.rewardGetFlg = flagOf(group, "rewardGetFlg");
            row.nextRewardFlg = flagOf(group, "nextRewardFlg");
            row.stillNo = R::getDataInt(group, "stillNo");
            row.objectType = R::getDataInt(entry, "objectType");
            row.objectId = R::getDataLL(entry, "objectId");
            row.rewardCount = R::getDataInt(entry, "rewardCount");
            row.rewardText = R::getDataStr(group, "rewardText");
            if (withTitles && row.stillNo != lastStill) {
                PuzzleReward title;
                title.isTitle = true;
                title.stillNo = row.stillNo;
                rows.push_back(title);
            }
            lastStill = row.stillNo;
            rows.push_back(row);
        }
    }
    return rows;
}

// Searches from the end, so when a flagged group has several rewards the last of them is found.
// The caller chooses the value for no match, which lets it tell "none" from row 0 or treat the two
// alike.
int EventPuzzleMissionRewardLayer::lastNextIndex(const std::vector<PuzzleReward>& rows, int none) {
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
        if (rows[static_cast<std::size_t>(i)].nextRewardFlg) return i;
    return none;
}

void EventPuzzleMissionRewardLayer::setupScene() {
    missionRewards = buildRows(request->missionRewardList, true);
    stillRewards = buildRows(request->rewardList, false);
    // With no flagged mission reward m is -1 and no offset is computed from it. For the still
    // rewards the fallback is 0, so no match is handled like a match on the first row.
    const int m = lastNextIndex(missionRewards, -1);
    const int s = lastNextIndex(stillRewards, 0);
    // After a return from the prince detail the offsets saved by jumpToPrinceDetail must win, so
    // the start positions are not worked out again.
    if (!_keepScrollOffsetY) {
        // Index m counts title rows too, but those are lower than reward rows. The distance is
        // first taken as if each row had full height, then 58 is removed per title, using the
        // still number as the count of titles so far. Row 5 under still 2 gives 5 * kRowHeight -
        // 116. This relies on still numbers running 1, 2, 3 with one title each.
        if (m >= 0)
            _scrollOffsetY[MISSION_REWARD] =
                kRowHeight * m - 58.f * missionRewards[static_cast<std::size_t>(m)].stillNo;
        float w = kRowHeight * s;
        // Leaves 20 points of the preceding row in sight above the target. A target on row 0 gives
        // 0, which means no scrolling.
        if (w > 20) w -= 20;
        _scrollOffsetY[STILL_REWARD] = w;
    }
    // The extra height goes to the first row when it is the row found, or when no row is flagged.
    // tableCellSizeForIndex adds it on the still rewards tab alone.
    firstRowExtraHeight = s == 0 ? kFirstRowExtra : 0;
    setupStillList();
}

// Sorts the stills into those to load and those completed, then loads in two stages: the selected
// still, which the jigsaw needs, and after it the rest. The list is shown as soon as the first
// stage ends, without waiting for the second.
void EventPuzzleMissionRewardLayer::setupStillList() {
    const int selected = request->getSelectedStillId();
    std::list<int> others;
    // Each reply rebuilds the list, so the earlier entries must go or a still would appear twice.
    completedStills.clear();
    for (const engine::Value& v : request->getStillStatusDtoList()) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& status = v.asValueMap();
        if (status.find("puzzleEventStillId") == status.end()) continue;
        const int id = R::getDataInt(status, "puzzleEventStillId");
        if (id != selected) {
            // The selected still is left out because it is loaded on its own below. A still
            // without a master row has no picture id and is not loaded, yet it can still be listed
            // as completed.
            if (const auto row = stillRow(id)) others.push_back(row->stillId);
        }
        if (flagOf(status, "isCompleteStillFlg")) completedStills.push_back(id);
    }
    const std::optional<MPuzzleEventStill> still = stillRow(selected);
    if (!still) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionRewardLayer: no still %d in the master",
                    selected);
    }
    // Holds its own copy of the ids, since it may run from a load callback after this method has
    // returned. When the pictures are there it fills the grid, and it takes down the loading layer
    // only if the still tab is open, where onClickedStillTabButton may have put one up.
    auto loadOthers = [this, others] {
        stillLoader->load(others, [this] {
            setupStillTabContents();
            if (_tabType == STILL_LIST) hideLoadingLayer(0, 0);
            stillListLoading = false;
        });
    };
    if (!still) {
        // No picture to wait for: only the jigsaw is left out.
        hideLoadingLayer(0, 0);
        showList();
        loadOthers();
        return;
    }
    // Copied out of the optional so that the callback below can capture the row by value.
    const MPuzzleEventStill row = *still;
    stillLoader->load(row.stillId, [this, row, loadOthers] {
        onStillLoaded(row.stillId, row.numOfRows, row.numOfCols);
        hideLoadingLayer(0, 0);
        showList();
        loadOthers();
    });
}

// Builds the jigsaw board from the loaded picture and the pieces the player owns. Without the
// texture or the background node it logs and leaves the screen as it was.
void EventPuzzleMissionRewardLayer::onStillLoaded(int stillId, int rows, int columns) {
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(ScenarioStillLoader::getStillImagePath(stillId));
    engine::Node* background = getObject("_puzzleBackgroundNode");
    if (!texture || !background) {
        engine::log(engine::LogLevel::Error, "EventPuzzleMissionRewardLayer: still %d has no picture",
                    stillId);
        return;
    }
    const engine::Vec2 at = getNodePosition("_puzzleAreaNode");
    const engine::Size size = getNodeContentSize("_puzzleAreaNode");
    // The area node's x is counted from the middle of the picture, while the rect starts from its
    // left edge, so half the width is added: x -160 on a picture 640 wide gives 160. The board's
    // anchor of 0.5 keeps the same middle line.
    const engine::Rect rect(0.5f * texture->getContentSize().width + at.x, at.y, size.width, size.height);
    if (JigsawPuzzleNode* board = JigsawPuzzleNode::createWithRenderTexture(
            texture, rows, columns, ConfigEvent::getInstance()->getOwnedPiecesVector(), rect)) {
        board->reload();
        board->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        // Each entry asks again: the board of an earlier reply goes, or two would lie there.
        background->removeChildByName(kBoardName);
        board->setName(kBoardName);
        background->addChild(board);
    }
}

// Fills the grid of stills and sets what a tap does. A completed still opens the viewer, an
// incomplete one with an id opens a one-button notice, and an incomplete entry with id 0 does
// nothing.
void EventPuzzleMissionRewardLayer::setupStillTabContents() {
    auto* grid = dynamic_cast<EventPuzzleMissionStillNode*>(getObject("ccb_still"));
    if (!grid) return;
    grid->setDispData(request->getStillStatusDtoList(), 0, EventPuzzleMissionStill::DispType::Reward);
    grid->setCallbackOnClickThumbnail([this](int id, bool complete) {
        if (complete) {
            showStillViewPopup(id);
        } else if (id != 0) {
            viewSingleButtonPopup(lang("00515"), lang("10001"), engine::CallFunc::create([this] {
                                      se("11001");
                                      hidePopup(false);
                                  }),
                                  "");
        }
    });
}

// Finds the bar in its parent by tag and drops the pointer with it. scrollViewDidScroll and the
// still tab's handler test that pointer, so it must not outlast the node.
void EventPuzzleMissionRewardLayer::removeScrollBar() {
    engine::Node* scroll = getObject("node_scroll");
    if (scrollBar) scrollBar->removeAllChildren();
    if (scroll) scroll->removeChildByTag(kScrollBarTag);
    scrollBar = nullptr;
}

// Gives null and adds nothing when the scroll node, the table or the bar's layout is absent. The
// bar is bound to the current table, so it has to be removed and made again when the table is
// replaced; callers run removeScrollBar first.
SpriteBuilderScrollBar* EventPuzzleMissionRewardLayer::addScrollBar() {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll || !table) return nullptr;
    scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
    if (!scrollBar) return nullptr;
    scrollBar->setTag(kScrollBarTag);
    scroll->addChild(scrollBar);
    scrollBar->init(table, 0);
    scrollBar->setPosition(table->getPositionX() + table->getViewSize().width - 5, table->getPositionY());
    return scrollBar;
}

void EventPuzzleMissionRewardLayer::createTableView() {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) return;
    engine::Size size = scroll->getContentSize();
    // The table is made taller by as much as node_base exceeds node_baseScroll: heights of 1136
    // and 960 add 176.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    // The old bar is bound to the old table, so it goes before the table does.
    removeScrollBar();
    if (table) table->removeFromParent();
    table = PelmoraTableView::create(this, size);
    if (!table) return;
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setDelegate(this);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    scroll->addChild(table);
    // The rows must be laid out before the offset is read below: after the reload it stands at the
    // top of the list, and it is negative only when the rows are taller than the view.
    table->reloadData();
    table->setVisible(false);
    table->setCellOriginType(0);
    if (table->getContentOffset().y < 0) addScrollBar();
    // The offsets have entries for the two reward tabs alone, so the still list must not be used
    // as an index.
    if (table->getContentOffset().y < 0 && _tabType != STILL_LIST) {
        float& s = _scrollOffsetY[_tabType];
        if (s != 0) {
            // Turns a distance from the top into a table offset. With 1000 of rows in a view of
            // 400 the top is at -600, so a distance of 250 becomes -350. A distance of 700 would
            // give 100, past the end of the list, and the next line holds that at 0, the bottom.
            if (s > 0) s += table->getContentOffset().y;
            table->setContentOffset(engine::Vec2(table->getContentOffset().x, s <= 0 ? s : 0), false);
        }
    }
    // The saved offsets have now been used; from here on a new reply may compute fresh ones.
    _keepScrollOffsetY = false;
}

ssize_t EventPuzzleMissionRewardLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(shownRows().size());
}

// These heights must agree with the sums in setupScene, which finds the start offset from
// kRowHeight and the number of titles. A change to one needs the other.
engine::Size EventPuzzleMissionRewardLayer::tableCellSizeForIndex(engine::TableView*, ssize_t index) {
    const std::vector<PuzzleReward>& rows = shownRows();
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size() &&
        rows[static_cast<std::size_t>(index)].isTitle)
        return {320, kTitleHeight};
    if (index == 0 && _tabType == STILL_REWARD) return {320, kRowHeight + firstRowExtraHeight};
    return {320, kRowHeight};
}

engine::TableViewCell* EventPuzzleMissionRewardLayer::tableCellAtIndex(engine::TableView* view,
                                                                       ssize_t index) {
    const std::vector<PuzzleReward>& rows = shownRows();
    engine::TableViewCell* cell = view->dequeueCell();
    const bool reused = cell != nullptr;
    if (!cell) cell = engine::TableViewCell::create();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return cell;
    const PuzzleReward row = rows[static_cast<std::size_t>(index)];
    if (reused) {
        // The row's part is loaded anew below, so a reused cell must lose its old one or two rows
        // would lie on top of each other.
        cell->removeAllChildren();
        cell->setLocalZOrder(row.nextRewardFlg ? 100 : 0);
    }
    if (row.isTitle) {
        auto* title = dynamic_cast<PartsBase*>(PartsBase::loadUI(kTitleLayout));
        if (!title) return cell;
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(view->getViewSize().width * 0.5f, title->getContentSize().height * 0.5f);
        title->setText("_txtStillNo", PelmoraFormat::format(lang("00514"), row.stillNo));
        cell->addChild(title);
        return cell;
    }
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(kRowLayout));
    if (!part) return cell;
    setupRewardRow(part, row);
    part->setAnchorPoint(engine::Vec2(0.5f, 0));
    part->setPosition(part->getContentSize().width * 0.5f, part->getPositionY());
    cell->addChild(part);
    return cell;
}

// Fills one reward row in two steps: first the texts and pictures by object type, then the mark
// for received or next. Nodes are switched off as well as on because the types share one layout,
// and a node left visible would show beside the wrong reward.
void EventPuzzleMissionRewardLayer::setupRewardRow(PartsBase* part, const PuzzleReward& row) {
    const int type = row.objectType;
    part->setNodeVisible("imgLabStyle", false);
    part->setNodeVisible("img_item", true);
    part->setNodeVisible("ccb_prince", type == 1 || type == 15);
    part->setNodeVisible("node_attr", type == 1 || type == 15);
    part->setNodeVisible("node_memopi", type == 16);
    if (type == 14) {
        for (const char* name : {"ccb_prince", "node_memopi", "node_attr"})
            part->setNodeVisible(name, false);
        // For type 14 the name comes from the story master, title and subtitle joined, and the
        // count line is blanked, since rewardCount is not shown for it.
        const MStory& story = MStoryDao::selectById(row.objectId);
        part->setText("txt_content", row.rewardText);
        part->setText("txt_content1", story.storyTitle + story.storySubtitle);
        part->setText("txt_content2", "");
        part->setImg("img_item", "images/ui/ite_140000001.png");
    } else {
        part->setText("txt_content", row.rewardText);
        part->setText(
            "txt_content1",
            type == 15
                ? PelmoraFormat::format(lang("00511"), PelmoraResourceUtil::getObjectName(
                                                           GameObjectType::PrinceStyle, row.objectId, false))
                : PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), row.objectId, false));
        part->setText(
            "txt_content2",
            type == 9 ? PelmoraFormat::format(lang("00512"), longToStringWithComma(row.rewardCount, false))
                      : PelmoraResourceUtil::createItemCountAndUnitString(
                            static_cast<GameObjectType>(type), row.rewardCount, row.objectId, false));
        if (type == 1) {
            part->setNodeVisible("img_item", false);
            part->setNodeVisible("node_memopi", false);
            const MCard& card = MCardDao::selectById(row.objectId);
            part->setImg("_attrSprite", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
            if (auto* stars = dynamic_cast<PrinceRarityStars*>(part->getObject("_rarityStars")))
                stars->setRarity(card.rare);
            if (auto* face = dynamic_cast<PrinceFace*>(part->getObject("ccb_prince"))) {
                face->setDispData(row.objectId, false, false, 0, false);
                // The info button leads to the detail only for cards whose enhanceType is 0; for
                // the others it is hidden and gets no callback.
                if (card.enhanceType != 0) {
                    face->setInfoButtonVisible(false);
                } else {
                    // The callback runs on a later tap, when the row this method refers to is
                    // gone, so the id is copied into it.
                    const std::int64_t cardId = row.objectId;
                    face->setCallbackInfo([this, cardId](PrinceFace*) { jumpToPrinceDetail(cardId); });
                }
            }
            part->setNodePositionY("_contentNode", -9);
        } else if (type == 15) {
            if (auto* face = dynamic_cast<PrinceFace*>(part->getObject("ccb_prince"))) {
                face->setStyleImg(row.objectId);
                for (const char* name :
                     {"node_rare", "node_limit_break_rare", "img_attr", "img_heart", "btn_info"})
                    face->setNodeVisible(name, false);
            }
            part->setNodeVisible("imgLabStyle", true);
            for (const char* name : {"_attrSprite", "_rarityStars", "img_item", "node_memopi"})
                part->setNodeVisible(name, false);
        } else if (type == 16) {
            for (const char* name : {"img_item", "ccb_prince", "node_attr"})
                part->setNodeVisible(name, false);
            part->setNodeVisible("node_memopi", true);
            // The master is asked first whether it knows the id. Without a row the face and the
            // stars are left as the layout has them, and selectById is not called.
            if (MMemoryPieceDao::isById(row.objectId)) {
                if (auto* face = dynamic_cast<MemopiFace*>(part->getObject("ccb_memopi"))) {
                    face->setDispData(row.objectId, false);
                    face->setNodeVisible("btn_info", false);
                }
                if (auto* stars = dynamic_cast<MemopiRarityStars*>(part->getObject("memopiRarityStars")))
                    stars->setDispData(MMemoryPieceDao::selectById(row.objectId).rare, false);
            }
            part->setNodePositionY("_contentNode", -9);
        } else {
            for (const char* name : {"ccb_prince", "node_memopi", "node_attr"})
                part->setNodeVisible(name, false);
            part->setImg("img_item", type == 7 ? std::string("images/ui/ite_94000033.png")
                                               : PelmoraResourceUtil::getObjectImagePath(
                                                     static_cast<GameObjectType>(type), row.objectId));
        }
    }
    // Received wins over next, so a row carrying both flags shows the received mark. The next
    // mark, with the number of pieces still required, belongs to the still rewards tab; as
    // _tabType is read here, setTab must run before the table is reloaded.
    if (row.rewardGetFlg) {
        part->setNodeVisible("_getNode", true);
        part->setNodeVisible("_targetItemNode", false);
    } else if (_tabType == STILL_REWARD && row.nextRewardFlg) {
        part->setNodeVisible("_getNode", false);
        part->setNodeVisible("_targetItemNode", true);
        part->setText("nextAnnounce",
                      PelmoraFormat::format(lang("00513"),
                                            longToStringWithComma(request->getRequirePieceCount(), false)));
    } else {
        part->setNodeVisible("_getNode", false);
        part->setNodeVisible("_targetItemNode", false);
    }
}

// Saves the place in the list, then opens the card's detail. The saved offset, the keep flag and
// the tab are all static, so the list can come back where it was.
void EventPuzzleMissionRewardLayer::jumpToPrinceDetail(std::int64_t cardId) {
    if (getIsMovePage()) return;
    if (table && _tabType != STILL_LIST) {
        const float y = table->getContentOffset().y;
        // An offset of 0 is the bottom of the list, but a stored 0 means nothing to restore.
        // Saving -0.1 instead brings the player back to the bottom, not to the top.
        _scrollOffsetY[_tabType] = y == 0 ? -0.1f : y;
    }
    _keepScrollOffsetY = true;
    setIsMovePage(true);
    PrinceDetailLayerParameter detail;
    detail.openReason = 0;
    detail.dispType = PrinceDetailLayerParameter::kDispRewardPreview;
    detail.targetId = cardId;
    ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_DETAIL, detail);
}

void EventPuzzleMissionRewardLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

// Switches the tab images and stretches the bars on both sides of the chosen tab. It does not
// touch the table, so a caller that changes between reward tabs has to reload it afterwards.
void EventPuzzleMissionRewardLayer::setTab(RewardTabType tab) {
    setNodeVisible("_nodeMssionRewardTab", tab == MISSION_REWARD);
    setNodeVisible("_nodeStillRewardTab", tab == STILL_REWARD);
    setNodeVisible("_nodeStillListTab", tab == STILL_LIST);
    const char* image = tab == MISSION_REWARD ? "_imgMissionRewardTab"
                        : tab == STILL_REWARD ? "_imgStillRewardTab"
                                              : "_imgStillListTab";
    engine::Node* img = getObject(image);
    engine::Node* left = getObject("_barLeft");
    engine::Node* right = getObject("_barRight");
    if (img && left && right) {
        const float half = img->getContentSize().width * 0.5f;
        // The bars are moved to the tab's edges first, because their widths are computed from the
        // resulting world positions. In a window 640 wide, a right bar starting at 400 becomes 240
        // wide.
        left->setPositionX(img->getPositionX() - half);
        right->setPositionX(img->getPositionX() + half);
        const float window = engine::Director::getInstance()->getWinSize().width;
        const float rightX = right->convertToWorldSpace(engine::Vec2::ZERO).x;
        const float leftX = left->convertToWorldSpace(engine::Vec2::ZERO).x;
        right->setContentSize(engine::Size(window - rightX, right->getContentSize().height));
        left->setContentSize(engine::Size(leftX, left->getContentSize().height));
    }
    _tabType = tab;
}

// Does nothing without a table. A still's load callback may therefore call it before
// createTableView has run; eventConnectionEnd shows the list later.
void EventPuzzleMissionRewardLayer::showList() {
    if (!table) return;
    table->showListItem();
    table->setVisible(true);
}

void EventPuzzleMissionRewardLayer::hideList() {
    if (table) table->hideListItem();
}

// A finger lifted outside the button counts as a tap too; other control events are ignored.
void EventPuzzleMissionRewardLayer::onClickedMissionRewardTabButton(engine::Ref*, unsigned int event) {
    if (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside)
        onClickedRewardTabButton(MISSION_REWARD);
}

void EventPuzzleMissionRewardLayer::onClickedStillRewardTabButton(engine::Ref*, unsigned int event) {
    if (event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside)
        onClickedRewardTabButton(STILL_REWARD);
}

// Changes between the reward tabs on one table: it saves the offset of the tab being left, reloads
// with the other tab's rows and restores their offset. Nothing happens during a page change or
// before the table exists.
void EventPuzzleMissionRewardLayer::onClickedRewardTabButton(RewardTabType tab) {
    if (getIsMovePage() || !table) return;
    se("11001");
    // A glide is no action: it must be ended itself, or it goes on over the next tab's rows.
    table->forceStopScrolling(false);
    // The still list shares the still rewards' table: leaving it keeps no offset.
    if (_tabType != STILL_LIST) _scrollOffsetY[_tabType] = table->getContentOffset().y;
    // Comes after the offset was saved under the old tab and before the reload, which reads the
    // new one.
    setTab(tab);
    table->reloadData();
    // The row count differs between tabs, so the bar is made again, and only when the new rows do
    // not fit the view.
    removeScrollBar();
    if (table->getContentOffset().y < 0) {
        addScrollBar();
        float& s = _scrollOffsetY[tab];
        if (s != 0) {
            // The same conversion as in createTableView: a distance from the top becomes an
            // offset, here against the rows just reloaded. The sum is stored back, so a negative
            // result is used unchanged next time.
            if (s > 0) s += table->getContentOffset().y;
            const float applied = s <= 0 ? s : 0;
            // A negative or zero s passes this test as long as the table has any height; it stops
            // just a positive s larger than the content and view heights together.
            if (table->getContentSize().height + table->getViewSize().height - s > 0)
                table->setContentOffset(engine::Vec2(0, applied), false);
        }
    }
    // The still tab hides the table, so coming from there it has to be made visible again.
    showList();
}

// Hides the table and its bar in favour of the grid of stills. If the pictures are still loading,
// a loading layer goes up, and the callback in setupStillList takes it down once the grid is
// filled.
void EventPuzzleMissionRewardLayer::onClickedStillTabButton(engine::Ref*, unsigned int) {
    if (getIsMovePage()) return;
    se("11001");
    if (table) {
        // Ends a glide before hiding, so the table does not go on moving unseen.
        table->forceStopScrolling(false);
        table->setVisible(false);
    }
    if (stillListLoading) showLoadingConnect();
    if (scrollBar) scrollBar->setVisible(false);
    setTab(STILL_LIST);
}

namespace {
// The viewer hides at the end of its "end" timeline; a layout without it would leave the viewer
// over the screen, taking the back key, for good: it hides at once instead.
void closeStillViewer(PartsBase* viewer) {
    if (!DispUtils::PartsRunSequenceNamed(viewer, "end")) viewer->setVisible(false);
}
} // namespace

// The first call builds the viewer with one page per completed still whose picture loads; later
// calls reuse it and only turn to the page. The viewer stays a child of this layer after closing
// and is merely invisible.
void EventPuzzleMissionRewardLayer::showStillViewPopup(int puzzleEventStillId) {
    const auto found = std::find(completedStills.begin(), completedStills.end(), puzzleEventStillId);
    auto* viewer = dynamic_cast<PartsBase*>(stillViewer);
    if (viewer && stillPages) {
        // k counts the pages before the still, as the first opening does: a completed still whose
        // picture did not load has no page, so its place among all completed stills would turn to
        // another still's page or past the last one (the viewer then never shows).
        ssize_t k = -1;
        if (found != completedStills.end()) {
            k = 0;
            // With stills 11, 12 and 13 completed and no picture for 12, the pages are 11 and 13.
            // For 13 the loop counts 11 and passes over 12, giving page 1, where 13 lies.
            for (auto it = completedStills.begin(); it != found; ++it)
                if (std::find(stillPageIds.begin(), stillPageIds.end(), *it) != stillPageIds.end()) ++k;
            if (k >= static_cast<ssize_t>(stillPageIds.size())) k = -1;
        }
        // No turn is needed, or there is no page to turn to, so no page event can be waited for
        // and the viewer is shown at once.
        if (k < 0 || k == stillPages->getCurPageIndex()) {
            viewer->runAnimationsForSequenceNamed("Default Timeline", 0);
            viewer->setVisible(true);
            return;
        }
        // Shown once the pages have turned to the still, not before.
        auto pending = std::make_shared<bool>(true);
        // Registered before the turn starts, so its event is not missed. The flag is shared
        // between copies of the callback and makes it work once; otherwise each later swipe would
        // play the opening animation again.
        stillPages->addEventListener([viewer, pending](engine::Ref*, engine::PageView::EventType) {
            if (!*pending) return;
            *pending = false;
            viewer->runAnimationsForSequenceNamed("Default Timeline", 0);
            viewer->setVisible(true);
        });
        stillPages->scrollToPage(k);
        return;
    }
    viewer = dynamic_cast<PartsBase*>(PartsBase::loadUI(kViewerLayout));
    if (!viewer) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    stillPages = ImprovedPageView::create();
    stillPages->setContentSize(window);
    stillPages->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ssize_t start = 0;
    stillPageIds.clear();
    for (int id : completedStills) {
        // The number of pages added so far is the index the next page will get, which stays right
        // even when earlier stills had no picture.
        if (id == puzzleEventStillId) start = static_cast<ssize_t>(stillPages->getPages().size());
        const auto row = stillRow(id);
        engine::Texture2D* texture = row ? engine::TextureCache::getInstance()->addImage(
                                               ScenarioStillLoader::getStillImagePath(row->stillId))
                                         : nullptr;
        if (!texture) continue; // a picture that does not load has no page
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(window.width * 0.5f, window.height * 0.5f);
        const engine::Size picture = sprite->getContentSize();
        // A picture wider than the window is cut to its middle: 960 in a window of 640 starts at x
        // 160, losing 160 on both sides.
        if (window.width < picture.width)
            sprite->setTextureRect(
                engine::Rect((picture.width - window.width) * 0.5f, 0, window.width, window.height));
        sprite->setContentSize(window);
        if (DefineFunc::getInstance()->isFullScreen()) sprite->setScale(1.3f);
        auto* page = engine::Layout::create();
        page->setContentSize(window);
        page->addChild(sprite);
        stillPages->addPage(page);
        // Kept in step with the pages, so that position i here is the still on page i. Later
        // openings rely on this to find their page.
        stillPageIds.push_back(id);
    }
    // Hides the viewer when its closing timeline has played; closeStillViewer starts that
    // timeline.
    viewer->setAnimCallback([viewer](const char* name) {
        if (name && std::string(name) == "end") viewer->setVisible(false);
    });
    if (engine::Node* base = viewer->getObject("base")) base->addChild(stillPages);
    stillPages->scrollToPage(start);
    // Set after the first turn: that one, to the page it starts on, is no tap on the still.
    stillPages->pageChangeStartCallback = [viewer](std::int64_t newPage, std::int64_t previousPage) {
        // Equal page numbers mean the touch turned no page, which is taken as a tap and closes the
        // viewer. Going from page 2 to 3 is a swipe and leaves it open.
        if (newPage != previousPage) return;
        se("11002");
        closeStillViewer(viewer);
    };
    addChild(viewer, kPopupZOrder);
    stillViewer = viewer;
    viewer->setVisible(true);
    viewer->runAnimationsForSequenceNamed("Default Timeline", 0);
}

// One press closes one thing, from the top down: an open popup, then the still viewer, and only
// then the screen itself.
void EventPuzzleMissionRewardLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        se("11002");
        hidePopup(false);
        return;
    }
    if (stillViewer && stillViewer->isVisible()) {
        se("11002");
        if (auto* viewer = dynamic_cast<PartsBase*>(stillViewer)) closeStillViewer(viewer);
        return;
    }
    pressedBack(nullptr);
}

// Shared by the caption's back button and the back key. It clears the saved tab and offsets so the
// next visit starts afresh, and leaves targetScene alone, which onEnter set to the mission top.
void EventPuzzleMissionRewardLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    _tabType = MISSION_REWARD;
    _scrollOffsetY = {0, 0};
    _keepScrollOffsetY = false;
    se("11002");
    hideCaption();
    hideList();
}

void EventPuzzleMissionRewardLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// The one place that leaves for the mission top or a menu scene, run once the caption has gone.
void EventPuzzleMissionRewardLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (targetScene != SCENE_PUZZLE_MISSION_TOP) {
        // The target differs from the default only when onMenu chose it, so the chosen scene is
        // opened directly.
        app->changeSceneExec(SceneBuildInfo(targetScene, nullptr));
    } else if (app->hasPreviousScene() && app->getPreviousSceneId() == SCENE_PUZZLE_MISSION_TOP) {
        // When the mission top is the scene just before this one, it is returned to instead of
        // being built anew.
        app->changePreviousScene();
    } else {
        auto* parameter = new EventPuzzleMissionTopLayerParameter();
        // A mission top built here has no earlier scene to go back to, so its own back target is
        // set to the top page.
        parameter->backSceneType = SCENE_TOP_PAGE;
        app->backToParentSceneExec(SceneBuildInfo(SCENE_PUZZLE_MISSION_TOP, parameter));
    }
}
