/*
 * Opens the chests of a finished quest one after another and stops to present certain new cards
 * and memory pieces. The constructor turns the reply's drops into treasureData, one list per play;
 * onEnter then fills fixed slots for a single play or a scrolling table for several. From there
 * treasureStep drives everything: update acts on the step each frame, while touches, animation
 * ends and popups mostly just change it. playIndex and treasureIndex name the chest in turn. Once
 * they have passed the last one, the jewel and hideout piece popups follow, and the sequence
 * manager is resumed.
 */
#include "Classes/pelmora/Scene/quest/QuestResultTreasureLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultHideoutChest.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasureChest.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasurePrince.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/jewelExchange/JewelRewardPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLConstants.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// The single-play layout gets at most this many chests, in rows of three; the table uses rows of
// kChestsPerRow instead.
constexpr int kOnceMax = 15;
constexpr int kChestsPerRow = 4;
constexpr const char* kCellTitle = "ccbi/parts/quest/resultTreasure/QuestResultTreasureCellTitle";
constexpr const char* kCellChest = "ccbi/parts/quest/resultTreasure/QuestResultTreasureCellChest";

} // namespace

namespace {

constexpr int kTypeCard = 1;
constexpr int kTypeMemoryPiece = 16;
// Seconds between two plain chests, so six of them take about one second.
constexpr float kPlainChestWait = 1.0f / 6.0f;
constexpr int kDetailVoiceType = 16; // a new prince introducing itself
constexpr const char* kScrollEndKey = "checkTableViewScrollEnd";

// Rounds up: 5 treasures take (5 + 3) / 4 = 2 rows. An empty play takes none, which the cell sums
// below rely on.
int rowsOf(std::size_t n) {
    return static_cast<int>((n + kChestsPerRow - 1) / kChestsPerRow);
}

// Rows of three in the single-play layout: 7 treasures give (7 - 1) / 3 + 1 = 3, and 13 or more
// give 5. An empty play still counts as one row, so the result stays within 1 to 5.
int onceRows(std::size_t count) {
    const int n = static_cast<int>(std::min<std::size_t>(count, kOnceMax));
    return n == 0 ? 1 : (n - 1) / 3 + 1;
}

// A language text with one number in it. The text is not handed to printf: its "%d"
// (or "{0}") is replaced, so a stray conversion in the file cannot read the stack.
std::string textWithNumber(const char* id, long long number) {
    std::string text = CCINIParserManager::getInstance()->getCNLang(id);
    const std::string value = std::to_string(number);
    // Only one mark is replaced, with "%d" looked for first; a text with neither comes back
    // unchanged.
    for (const char* mark : {"%d", "{0}"})
        if (auto at = text.find(mark); at != std::string::npos)
            return text.replace(at, std::strlen(mark), value);
    return text;
}

// The node names hold the row count as well as the place: the last of 7 treasures sits in
// node_once3_7. Positions start at 1, while treasure indexes start at 0.
std::string onceSlot(int rows, int position) {
    return "node_once" + std::to_string(rows) + "_" + std::to_string(position);
}

// Null is possible, since createFromCcb can fail; both callers then leave the slot empty. The data
// is set before the chest is returned, so a caller may start its animations at once.
AbstractQuestResultChest* makeChest(const QuestResultTreasureLayer::Treasure& t) {
    AbstractQuestResultChest* chest = nullptr;
    if (t.isHideoutPiece)
        chest = QuestResultHideoutChest::createFromCcb();
    else
        chest = QuestResultTreasureChest::createFromCcb();
    if (chest) chest->setDispData(t.objectType, static_cast<long>(t.objectId), t.count, t.isNew);
    return chest;
}

} // namespace

// Decides which treasures get the full-screen presentation; the others open as plain chests. isNew
// alone is not enough, the master record must also have deckAssignType 1.
bool QuestResultTreasureLayer::Treasure::isNewObject() const {
    if (!isNew) return false;
    if (objectType == kTypeCard) return MCardDao::selectById(objectId).deckAssignType == 1;
    if (objectType == kTypeMemoryPiece) return MMemoryPieceDao::selectById(objectId).deckAssignType == 1;
    return false;
}

QuestResultTreasureLayer* QuestResultTreasureLayer::create() {
    auto* layer = new QuestResultTreasureLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Both calls come before init and onEnter, so isMultipleTimes, which picks the timeline, the chest
// layout and the prince's display, is settled before anything is set up. They read ConfigQuest and
// the user's deck, which must be filled before create is called.
QuestResultTreasureLayer::QuestResultTreasureLayer() {
    chooseVoiceCardId();
    createTreasureData();
}

QuestResultTreasureLayer::~QuestResultTreasureLayer() {
    // The manager holds its listener as a plain pointer, so it has to let go of this layer here.
    // peekInstance is used because getInstance could create a manager just for the teardown.
    if (auto* chain = QuestResultSequenceManager::peekInstance()) chain->forgetListener(this);
    delete tableDataSource;
    delete tableDelegate;
}

bool QuestResultTreasureLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler QuestResultTreasureLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* name) {
    // The row's type picks the button overload of btnEvent.
    static constexpr handlertable::Button<QuestResultTreasureLayer> kButtons[] = {
        {"btnEvent:", &QuestResultTreasureLayer::btnEvent},
    };
    return handlertable::find(kButtons, name);
}

void QuestResultTreasureLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::Node* area = getObject("node_scroll_area");
    engine::Node* header = getObject("node_header_area");
    if (!area || !header) return;
    // Stretches the area up to the header: an area at y 80 under a header at y 500 becomes 420
    // high. node_scroll gets the same size, and setupTreasureMultipleTimes later takes the table's
    // size from it.
    const engine::Size size(area->getContentSize().width, header->getPositionY() - area->getPositionY());
    area->setContentSize(size);
    for (const char* n : {"img_scroll_mask", "color_scroll_area", "node_scroll"})
        setNodeContentSize(n, size);
    for (const char* n : {"touch_guard", "scroll_guard", "scroll_touch"})
        if (auto* button = getObjectAs<engine::ControlButton>(n)) {
            button->setPreferredSize(size);
            // Grown with the area, they cover the area itself, not a box below it.
            const engine::Vec2 anchor = button->getAnchorPoint();
            // Puts the button's lower left corner on the area's origin: at width 310 and anchor
            // 0.5 the x is 155.
            button->setPosition(engine::Vec2(size.width * anchor.x, size.height * anchor.y));
        }
}

// ---- treasures

void QuestResultTreasureLayer::chooseVoiceCardId() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const TUserDeck& deck = TUserDeckDao::selectById(PlatformUtils::getAccountId<long long>(), quest->deckNo);
    if (deck.deckCardList.empty()) return;
    // During the forced tutorial the first member's cardId is used directly, without asking
    // CardStyleLogic which card is displayed.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        voiceCardId = TUserCardDao::selectById(deck.deckCardList.front().userCardId).cardId;
        return;
    }
    auto displayId = [](std::int64_t userCardId) {
        return CardStyleLogic::getDispCardId(TUserCardDao::selectById(userCardId));
    };
    // A lone member speaks even after speaking the victory line, as there is nobody else to
    // choose.
    if (deck.deckCardList.size() == 1) {
        voiceCardId = displayId(deck.deckCardList.front().userCardId);
        return;
    }
    std::vector<std::int64_t> others;
    for (const TUserDeckCard& slot : deck.deckCardList)
        if (displayId(slot.userCardId) != quest->victoryVoiceCardId) others.push_back(slot.userCardId);
    // Every member spoke the victory line: the leader speaks again.
    if (others.empty()) others.push_back(deck.deckCardList.front().userCardId);
    // Shuffles by swapping each place with one from 0 up to itself, then takes the first, which
    // gives the candidates about equal chances. With one candidate the loop does not run.
    for (std::size_t i = 1; i < others.size(); ++i)
        std::swap(others[i], others[static_cast<std::size_t>(engine::random::rand()) % (i + 1)]);
    voiceCardId = displayId(others.front());
}

// Builds one list per play from indexes into quest->dropList: play lists {0, 2} and {1} give the
// first play drops 0 and 2 and the second play drop 1. A play without usable drops stays as an
// empty list, so its position still yields the number in its title. Two or more plays select the
// table, even if nothing dropped.
bool QuestResultTreasureLayer::createTreasureData() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    treasureData.clear();
    // Drops and first pieces both come from the reply unbounded: a set keeps the marking linear.
    const auto& firstList = quest->memoryPieceInfo.firstGetMemoryPieceIdList;
    const std::unordered_set<std::int64_t> firsts(firstList.begin(), firstList.end());
    for (const std::vector<int>& play : quest->dropIndexListByPlayIndex) {
        TreasureQuest treasures;
        for (int index : play) {
            // The reply's indexes are not trusted: one outside the drop list would read past it.
            if (index < 0 || static_cast<std::size_t>(index) >= quest->dropList.size()) {
                engine::log(engine::LogLevel::Warn,
                            "QuestResultTreasureLayer: drop index %d outside %zu drops", index,
                            quest->dropList.size());
                continue;
            }
            const engine::Value& v = quest->dropList[static_cast<std::size_t>(index)];
            if (v.getType() != engine::Value::Type::MAP) {
                engine::log(engine::LogLevel::Warn, "QuestResultTreasureLayer: drop %d is not a record",
                            index);
                continue;
            }
            const engine::ValueMap& d = v.asValueMap();
            Treasure t;
            t.objectType = getDataInt(d, "o");
            t.objectId = getDataLL(d, "i");
            t.count = getDataInt(d, "c");
            t.isHideoutPiece = getDataBool(d, "hideoutPiece");
            // Newness comes from the drop's own card record for cards and from the first-get list
            // for memory pieces. For other types isNew is not set here, and isNewObject refuses
            // them anyway.
            if (t.objectType == kTypeCard) t.isNew = getDataInt(getDataMap(d, "card"), "newCard") != 0;
            if (t.objectType == kTypeMemoryPiece) t.isNew = firsts.contains(t.objectId);
            treasures.push_back(t);
        }
        treasureData.push_back(std::move(treasures));
    }
    isMultipleTimes = treasureData.size() >= 2;
    return isMultipleTimes;
}

void QuestResultTreasureLayer::setupTreasure(const TreasureData& data) {
    if (isMultipleTimes)
        setupTreasureMultipleTimes(data);
    else
        setupTreasureOnce(data);
    // The area's buttons lie over the full-screen button and would swallow its middle. With no
    // list the area goes below the full-screen button (still below the skip buttons): where
    // that button is shown it takes the touch (the area's own touch has the same effect in
    // the steps that take it), and where it is hidden the guards block as before. Under a
    // list the guard lies below the rows, whose touch goes on.
    if (!isMultipleTimes) {
        engine::Node* touch = getObject("btn_touch");
        engine::Node* area = getObject("node_scroll_area");
        if (touch && area && touch->getParent() == area->getParent())
            area->setLocalZOrder(touch->getLocalZOrder() - 1);
    } else if (engine::Node* guard = getObject("touch_guard")) {
        engine::Node* scroll = getObject("node_scroll");
        if (scroll && guard->getParent() == scroll->getParent())
            guard->setLocalZOrder(scroll->getLocalZOrder() - 1);
    }
    const char* timeline = isMultipleTimes ? "multiple times" : "once";
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed(timeline))
        manager->runAnimationsForSequenceNamed(timeline);
    else
        completedAnimationSequenceNamed(timeline); // no entry animation to wait for
}

void QuestResultTreasureLayer::completedAnimationSequenceNamed(const char* name) {
    // The entry timeline starts the opening only once. A later completion finds the step past 0
    // and is ignored; otherwise it would send the indexes back to the first chest.
    if (treasureStep != 0 || !name) return;
    if (std::strcmp(name, "once") != 0 && std::strcmp(name, "multiple times") != 0) return;
    playIndex = 0;
    treasureIndex = 0;
    waitTime = 0;
    treasureStep = 1;
}

void QuestResultTreasureLayer::setupTreasureOnce(const TreasureData& data) {
    if (data.empty()) return;
    const TreasureQuest& play = data.front();
    const int rows = onceRows(play.size());
    const std::size_t n = std::min<std::size_t>(play.size(), kOnceMax);
    for (std::size_t i = 0; i < n; ++i) {
        engine::Node* slot = getObject((onceSlot(rows, static_cast<int>(i) + 1)).c_str());
        AbstractQuestResultChest* chest = makeChest(play[i]);
        if (!slot || !chest) continue;
        // getTreasureChest finds the chest in its slot by this tag, the treasure index counted
        // from 0.
        chest->setTag(static_cast<int>(i));
        slot->addChild(chest);
    }
}

// Each play takes a title cell plus its rows: plays of 5, 0 and 2 treasures make (1 + 2) + (1 + 0)
// + (1 + 1) = 6 cells. getCellSize, getCellIndex, getLastTreasureCellIndex and cellAt rely on the
// same order, so they must change together.
int QuestResultTreasureLayer::getCellCount() const {
    int count = 0;
    for (const TreasureQuest& play : treasureData)
        count += 1 + rowsOf(play.size());
    return count;
}

engine::Size QuestResultTreasureLayer::getCellSize(int index) const {
    int at = 0;
    for (const TreasureQuest& play : treasureData) {
        // The title of an empty play is higher because node_no_drop stays shown in it. With plays
        // of 5, 0 and 2, index 3 lies past the first play's cells 0 to 2 and meets the empty
        // play's title, 75 high.
        if (index == at) return play.empty() ? engine::Size(310, 75) : engine::Size(310, 35);
        const int rows = rowsOf(play.size());
        if (index <= at + rows) return engine::Size(310, 110);
        at += 1 + rows;
    }
    return engine::Size(0, 0);
}

// With plays of 5, 0 and 2, play 2 and treasure 1 give title cell 3 + 1 = 4 and row cell 4 + 1 + 1
// / 4 = 5, the division dropping its remainder.
void QuestResultTreasureLayer::getCellIndex(int& titleIndex, int& rowIndex, int play, int treasure) const {
    titleIndex = 0;
    for (int p = 0; p < play && p < static_cast<int>(treasureData.size()); ++p)
        titleIndex += 1 + rowsOf(treasureData[static_cast<std::size_t>(p)].size());
    rowIndex = titleIndex + 1 + treasure / kChestsPerRow;
}

// Starts from play, which counts the titles before this play's last cell, and adds the rows: for
// plays of 5, 0 and 2, play 2 gives 2 + 2 + 0 + 1 = 5. A play without treasures gives its own
// title cell. A negative play comes back unchanged, so a height sum up to it is empty.
int QuestResultTreasureLayer::getLastTreasureCellIndex(int play) const {
    if (play < 0) return play;
    int index = play;
    for (int p = 0; p <= play && p < static_cast<int>(treasureData.size()); ++p)
        index += rowsOf(treasureData[static_cast<std::size_t>(p)].size());
    return index;
}

engine::Node* QuestResultTreasureLayer::createCellTitle(int play) const {
    engine::Node* node = PartsBase::loadUI(kCellTitle);
    auto* part = dynamic_cast<PartsBase*>(node);
    if (!part) return node;
    part->setText("txt_title", textWithNumber("01271", play + 1));
    // The cell of an empty play is 75 - 35 = 40 higher than a normal title cell, and the part is
    // moved up by that amount.
    if (treasureData[static_cast<std::size_t>(play)].empty())
        part->setPositionY(40);
    else
        part->setNodeVisible("node_no_drop", false);
    return part;
}

engine::Node* QuestResultTreasureLayer::createCellChest(int play, int first, int count) const {
    engine::Node* node = PartsBase::loadUI(kCellChest);
    auto* part = dynamic_cast<PartsBase*>(node);
    if (!part) return node;
    const TreasureQuest& treasures = treasureData[static_cast<std::size_t>(play)];
    for (int k = 1; k <= count; ++k) {
        const int t = first + k - 1;
        AbstractQuestResultChest* chest = makeChest(treasures[static_cast<std::size_t>(t)]);
        engine::Node* slot = part->getObject(("node_chest_" + std::to_string(k)).c_str());
        if (!chest || !slot) continue;
        // Cells are rebuilt as the table scrolls, so the open state is worked out from the indexes
        // and not remembered by the chest. With playIndex 1 and treasureIndex 2, all of play 0 and
        // chests 0 and 1 of play 1 are built open. The chest in turn is built closed, since
        // stepNextChest still has to open it.
        const bool opened = isSkipAll || playIndex >= static_cast<int>(treasureData.size()) ||
                            play < playIndex || (play == playIndex && t < treasureIndex);
        if (opened) chest->startFinishAnimation();
        slot->addChild(chest);
    }
    return part;
}

engine::TableViewCell* QuestResultTreasureLayer::cellAt(int index) {
    PelmoraTableView* table = getTableView();
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    // A reused cell still holds the part of its former row. It must go, also because
    // getTreasureChest takes the cell's first child as the current part.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    int at = 0;
    for (int p = 0; p < static_cast<int>(treasureData.size()); ++p) {
        const TreasureQuest& play = treasureData[static_cast<std::size_t>(p)];
        const int rows = rowsOf(play.size());
        if (index == at) {
            if (engine::Node* title = createCellTitle(p)) cell->addChild(title);
            break;
        }
        if (index <= at + rows) {
            const int row = index - at - 1;
            // In a play of 6 treasures the second row starts at treasure 4 and holds min(4, 6 - 4)
            // = 2 chests.
            const int first = row * kChestsPerRow;
            const int count = std::min<int>(kChestsPerRow, static_cast<int>(play.size()) - first);
            if (engine::Node* chests = createCellChest(p, first, count)) cell->addChild(chests);
            break;
        }
        at += 1 + rows;
    }
    return cell;
}

void QuestResultTreasureLayer::setupTreasureMultipleTimes(const TreasureData&) {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) return;
    // The table keeps no treasures itself but asks back through these callbacks, so treasureData
    // must be complete before reloadData.
    tableDataSource = new PelmoraTableViewDataSource();
    tableDataSource->cellSizeCallback = [this](engine::TableView*, ssize_t i) {
        return getCellSize(static_cast<int>(i));
    };
    tableDataSource->cellAtIndexCallback = [this](engine::TableView*, ssize_t i) {
        return cellAt(static_cast<int>(i));
    };
    tableDataSource->cellCountCallback = [this](engine::TableView*) {
        return static_cast<ssize_t>(getCellCount());
    };
    tableDelegate = new PelmoraTableViewDelegate();
    tableDelegate->setCallbackOnTouched([this](engine::TableView*, engine::TableViewCell*) {
        // The rows lie above the guard and take the touch, so a touched cell is passed on as
        // btn_touch. In steps other than 11 a touched row does nothing.
        if (treasureStep == 11) btnEvent("btn_touch");
    });
    PelmoraTableView* table = PelmoraTableView::create(tableDataSource, scroll->getContentSize());
    if (!table) return;
    table->setTag(kTableTag);
    table->setDelegate(tableDelegate);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    scroll->addChild(table);
    table->reloadData();
    // A negative offset means that the content is taller than the view, so only then is a scroll
    // bar added. The offset tells this only once reloadData has laid out the cells.
    if (table->getContentOffset().y < 0) {
        if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
            scroll->addChild(bar);
            bar->init(table, 16);
            bar->setPosition(engine::Vec2(table->getPositionX() + table->getViewSize().width - 8,
                                          table->getPositionY() + 8));
            tableDelegate->setCallbackOnDidScroll(
                [bar](engine::ScrollView* view) { bar->scrollViewDidScroll(view); });
        }
    }
}

PelmoraTableView* QuestResultTreasureLayer::getTableView() {
    engine::Node* scroll = getObject("node_scroll");
    return scroll ? dynamic_cast<PelmoraTableView*>(scroll->getChildByTag(kTableTag)) : nullptr;
}

AbstractQuestResultChest* QuestResultTreasureLayer::getTreasureChest(int play, int treasure) {
    if (play < 0 || play >= static_cast<int>(treasureData.size())) return nullptr;
    const TreasureQuest& treasures = treasureData[static_cast<std::size_t>(play)];
    if (treasure < 0 || treasure >= static_cast<int>(treasures.size())) return nullptr;
    // A table chest exists only while its row has a cell, so null is a normal answer here, and a
    // pointer should not be kept across a scroll. The lookup follows the nesting built by cellAt
    // and createCellChest, so a child added in front of the part or the chest would break it.
    // Treasure 6 sits in node_chest_3, as 6 % 4 + 1 = 3.
    if (isMultipleTimes) {
        PelmoraTableView* table = getTableView();
        int title = 0, row = 0;
        getCellIndex(title, row, play, treasure);
        engine::TableViewCell* cell = table ? table->cellAtIndex(row) : nullptr;
        if (!cell || cell->getChildren().empty()) return nullptr;
        auto* part = dynamic_cast<PartsBase*>(cell->getChildren().front());
        engine::Node* slot =
            part ? part->getObject(("node_chest_" + std::to_string(treasure % kChestsPerRow + 1)).c_str())
                 : nullptr;
        if (!slot || slot->getChildren().empty()) return nullptr;
        return dynamic_cast<AbstractQuestResultChest*>(slot->getChildren().front());
    }
    if (treasures.size() > kOnceMax) return nullptr;
    engine::Node* slot = getObject((onceSlot(onceRows(treasures.size()), treasure + 1)).c_str());
    return slot ? dynamic_cast<AbstractQuestResultChest*>(slot->getChildByTag(treasure)) : nullptr;
}

void QuestResultTreasureLayer::openAllTreasureChest() {
    // Chests without a cell are passed over. createCellChest builds them open later, because by
    // the time this is called isSkipAll is set or playIndex has reached the end.
    for (int p = 0; p < static_cast<int>(treasureData.size()); ++p)
        for (int t = 0; t < static_cast<int>(treasureData[static_cast<std::size_t>(p)].size()); ++t)
            if (AbstractQuestResultChest* chest = getTreasureChest(p, t)) chest->startFinishAnimation();
}

void QuestResultTreasureLayer::incrementTreasureIndex() {
    if (playIndex >= static_cast<int>(treasureData.size())) return;
    // Keeps treasureIndex inside the current play and rolls over to the next one. An empty play is
    // left by a single call, since 1 >= 0. At the end playIndex equals the number of plays, the
    // mark for all opened, and further calls change nothing.
    if (++treasureIndex >= static_cast<int>(treasureData[static_cast<std::size_t>(playIndex)].size())) {
        treasureIndex = 0;
        ++playIndex;
    }
}

// Null once the last play is done. The pointer leads into treasureData, so it must not be kept
// across a call of createTreasureData.
const QuestResultTreasureLayer::Treasure* QuestResultTreasureLayer::currentTreasure() const {
    if (playIndex < 0 || playIndex >= static_cast<int>(treasureData.size())) return nullptr;
    const TreasureQuest& play = treasureData[static_cast<std::size_t>(playIndex)];
    if (treasureIndex < 0 || treasureIndex >= static_cast<int>(play.size())) return nullptr;
    return &play[static_cast<std::size_t>(treasureIndex)];
}

bool QuestResultTreasureLayer::skipNextNewObjectTreasureIndex() {
    // Moves on before looking, so a treasure whose presentation has just ended is not found again.
    // When nothing is found, the indexes are left at the end.
    incrementTreasureIndex();
    while (playIndex < static_cast<int>(treasureData.size())) {
        const Treasure* t = currentTreasure();
        if (t && t->isNewObject()) return true;
        incrementTreasureIndex();
    }
    return false;
}

// True means that a scroll is running and that a check made every frame will call onEnd when it
// stops. On false there is nothing to wait for: onEnd has already run if there is no table or the
// duration is 0, and it does not run at all if the content fits the view.
bool QuestResultTreasureLayer::scrollTableView(float offsetY, float duration, std::function<void()> onEnd) {
    PelmoraTableView* table = getTableView();
    if (!table) {
        if (onEnd) onEnd();
        return false;
    }
    if (table->getViewSize().height >= table->getContainer()->getContentSize().height) return false;
    const engine::Vec2 target(table->getContentOffset().x, offsetY);
    if (duration <= 0) {
        table->setContentOffset(target);
        if (onEnd) onEnd();
        return false;
    }
    table->setContentOffsetInDuration(target, duration);
    ScheduleUtil::scheduleInterval(this, 0, kScrollEndKey, [this, table, onEnd](float) {
        if (table->isAnimating()) return;
        ScheduleUtil::unschedule(this, kScrollEndKey);
        if (onEnd) onEnd();
    });
    return true;
}

bool QuestResultTreasureLayer::scrollTableView(int play, int treasure, float duration,
                                               std::function<void()> onEnd) {
    PelmoraTableView* table = getTableView();
    if (!table) return false;
    const float view = table->getViewSize().height;
    const float content = table->getContainer()->getContentSize().height;
    if (view >= content) return false;
    const float y = table->getContentOffset().y;
    auto sum = [this](int from, int to) {
        float total = 0;
        for (int i = from; i <= to; ++i)
            total += getCellSize(i).height;
        return total;
    };
    // Offsets run from view - content at the top of the list up to 0 at its bottom.
    float target = y;
    if (play > 0 && treasure == 0) {
        // Brings the new play's title to the top of the view. Plays of 5 and 12 treasures are 255
        // and 365 high, 620 together. In a view of 300 the list starts at -320, and play 1 gives
        // 255 + 300 - 620 = -65.
        target = sum(0, getLastTreasureCellIndex(play - 1)) + view - content;
    } else {
        int title = 0, row = 0;
        getCellIndex(title, row, play, treasure);
        // True when the row's lower edge lies below the view. In the same list at offset -65,
        // treasure 8 of play 1 is in cell 6, the last one: 620 - 620 = 0 > -65, so the list must
        // move.
        if (sum(0, row) - content > y) {
            const int last = getLastTreasureCellIndex(play);
            float shown = 0;
            // Moves on by as many whole rows of this play as fit the view, so the following rows
            // need no scroll of their own. In the example only one row is left: -65 + 110 = 45,
            // which the cap below turns into 0.
            for (int k = row; k <= last; ++k) {
                const float next = shown + getCellSize(k).height;
                if (next > view) break;
                shown = next;
            }
            target = y + shown;
        }
    }
    target = std::min(target, 0.0f);
    // The list may already stand at the target. False then lets the caller open the chest at once
    // instead of waiting for a scroll of no length.
    if (std::fabs(target - y) <= 1.1920929e-7f) return false;
    scrollTableView(target, duration, std::move(onEnd));
    return duration > 0;
}

// ---- the opening sequence

void QuestResultTreasureLayer::update(float dt) {
    // Step 1 picks a chest, 2 waits for it, 3 waits for a scroll, 4 to 8 present a new object, 9
    // to 11 lead to the closing touch, 12 to 15 show the popups and 16 resumes the sequence. Steps
    // without a case are left through a callback or a touch, except 17, which is final.
    switch (treasureStep) {
    case 1:
        stepNextChest();
        break;
    case 2:
        waitTime -= dt;
        if (waitTime <= 0) {
            // Only now does the chest count as opened for createCellChest, which goes by the
            // indexes.
            incrementTreasureIndex();
            treasureStep = 1;
        }
        break;
    case 4:
        hideCaptionIfShown();
        setNodeVisible("node_scroll_area", false);
        setNodeVisible("btn_touch", true);
        setNodeVisible("scroll_touch", false);
        hideAnimation();
        showAppearAnimation([this] { treasureStep = 6; });
        treasureStep = 5;
        break;
    case 6:
        setNodeVisible("node_skip", true);
        // Must be hidden before showObjectAnimation, whose end callback shows it again and for a
        // memory piece runs inside the call. Until it is back, btn_skip can end step 7.
        setNodeVisible("btn_touch", false);
        setNodeVisible("scroll_touch", false);
        hideAnimation();
        treasureStep = 7;
        showObjectAnimation([this] { setNodeVisible("btn_touch", true); });
        break;
    case 8:
        stepEndPresentation();
        break;
    case 10:
        setNodeVisible("scroll_guard", false);
        setNodeVisible("node_skip_all", false);
        setNodeVisible("btn_touch", true);
        setNodeVisible("scroll_touch", false);
        showTouchAnnounce();
        treasureStep = 11;
        break;
    case 12:
        // Set before the popup is asked for: without rewards the callback runs inside the call and
        // sets 14, and a 13 written afterwards would stop the sequence.
        treasureStep = 13;
        setNodeVisible("scroll_guard", true);
        for (const char* n : {"node_skip_all", "btn_touch", "scroll_touch"})
            setNodeVisible(n, false);
        showJewelRewardPopup([this] { treasureStep = 14; });
        break;
    case 14:
        openHideoutPieceLimitPopup();
        break;
    case 16:
        // Step 17 has no case, so resumeSequence is called once, even if this layer gets further
        // updates while the next screen opens.
        treasureStep = 17;
        QuestResultSequenceManager::getInstance()->resumeSequence(this);
        break;
    default:
        break;
    }
}

void QuestResultTreasureLayer::stepNextChest() {
    // Treasures that need no waiting are passed in a single frame. The loop is left as soon as a
    // scroll, an opening or a presentation has to be waited for.
    for (;;) {
        if (playIndex >= static_cast<int>(treasureData.size())) {
            stepAllOpened();
            return;
        }
        const TreasureQuest& play = treasureData[static_cast<std::size_t>(playIndex)];
        if (play.empty()) {
            incrementTreasureIndex();
            continue;
        }
        const Treasure& t = play[static_cast<std::size_t>(treasureIndex)];
        AbstractQuestResultChest* chest = getTreasureChest(playIndex, treasureIndex);
        // A treasure without a chest (past the once layout's places) is passed over: the
        // sequence must not wait for an opening that cannot come.
        if (!chest && !t.isNewObject() && !isMultipleTimes) {
            incrementTreasureIndex();
            continue;
        }
        // In a fast forward, plain chests open without a wait, while new objects go on to their
        // presentation below. A chest without a cell needs nothing here, as createCellChest builds
        // it open once the index has passed it. Passing the last chest of a play in this branch
        // ends the fast forward, so the next play opens at normal pace.
        if (isFastForward && !t.isNewObject()) {
            if (chest) chest->startFinishAnimation();
            const int before = playIndex;
            incrementTreasureIndex();
            if (playIndex != before) isFastForward = false;
            continue;
        }
        // Here a fast forward can only have reached a new object, and the list jumps to its row
        // instead of scrolling.
        const float duration = isFastForward ? 0.0f : 0.2f;
        if (scrollTableView(playIndex, treasureIndex, duration, [this] {
                // With duration 0 this runs inside the call, still in step 1, and changes nothing.
                // After a real scroll it leaves step 3, and the same chest is taken up again.
                if (treasureStep == 3) treasureStep = 1;
            })) {
            treasureStep = 3;
            return;
        }
        // A jump can change which rows have cells, so the chest looked up earlier may be gone, or
        // may exist only now.
        chest = getTreasureChest(playIndex, treasureIndex);
        if (t.isNewObject()) {
            const int atPlay = playIndex, atTreasure = treasureIndex;
            // The opened callback is meant to end this wait; the long time keeps step 2 from
            // moving on while the chest is still opening.
            waitTime = 1000;
            if (chest) {
                // A late opening after a skip moved on must not restart a presentation.
                chest->setCallbackOnOpened([this, atPlay, atTreasure] {
                    if (treasureStep == 2 && playIndex == atPlay && treasureIndex == atTreasure)
                        treasureStep = 4;
                });
            } else {
                // With no chest to open, the presentation starts directly, so a new object is
                // shown even when its row has no cell.
                treasureStep = 4;
                return;
            }
        } else {
            waitTime = kPlainChestWait;
        }
        if (chest) chest->startOpenAnimation();
        treasureStep = 2;
        return;
    }
}

void QuestResultTreasureLayer::stepAllOpened() {
    if (isMultipleTimes) {
        // Offset 0 is the bottom of the list. The jump comes first, so that openAllTreasureChest
        // reaches the chests in view afterwards.
        scrollTableView(0.0f, 0.0f, nullptr);
        openAllTreasureChest();
        for (const char* n : {"scroll_guard", "node_skip_all", "scroll_touch"})
            setNodeVisible(n, false);
        treasureStep = 10;
    } else {
        // Step 9 waits for a touch before the announcement; a fast forward that is still on goes
        // straight to it.
        treasureStep = isFastForward ? 10 : 9;
    }
}

void QuestResultTreasureLayer::stepEndPresentation() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    setNodeVisible("node_skip", false);
    // The indexes have not moved since the presentation began, so this is the presented chest,
    // which now gets its real picture.
    if (AbstractQuestResultChest* chest = getTreasureChest(playIndex, treasureIndex))
        chest->startFinishAnimation();
    if (isSkipAll) {
        // With skip-all the next new object follows without the list in between. If there is none,
        // the indexes stand at the end, and the wait set below leads on to stepAllOpened.
        if (skipNextNewObjectTreasureIndex()) {
            treasureStep = 4;
            return;
        }
        scrollTableView(0.0f, 0.0f, nullptr);
        openAllTreasureChest();
    }
    hideAnimation();
    showCaptionIfHidden();
    for (const char* n : {"node_scroll_area", "btn_touch", "scroll_touch"})
        setNodeVisible(n, true);
    // Keeps the list on view for a moment. Step 2 then moves the index past the presented chest.
    waitTime = isFastForward && !isSkipAll ? kPlainChestWait : 1.5f;
    treasureStep = 2;
}

// ---- touches

void QuestResultTreasureLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as well as one on it.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    btnEvent(button->getName());
}

void QuestResultTreasureLayer::btnEvent(const std::string& name) {
    auto accept = [] { PelmoraSoundManager::getInstance()->playSE("11001", false, 0); };
    const bool touch = name == "btn_touch";
    // While chests are opening, a touch only switches on the fast forward. The current wait still
    // runs out, and stepNextChest uses the flag for the following chest. Further touches are
    // swallowed without a sound.
    if ((touch || name == "scroll_touch") && (treasureStep == 1 || treasureStep == 2)) {
        if (isFastForward) return;
        accept();
        isFastForward = true;
        return;
    }
    if (touch) {
        switch (treasureStep) {
        // Cuts the appear animation short; step 6 then clears it from anim_node.
        case 5:
            accept();
            treasureStep = 6;
            return;
        case 7:
            accept();
            treasureStep = 8;
            return;
        case 9:
            accept();
            treasureStep = 10;
            return;
        case 11:
            accept();
            setNodeVisible("node_touch_announce", false);
            treasureStep = 12;
            return;
        default:
            return;
        }
    }
    if (name == "btn_skip" && treasureStep == 7) {
        accept();
        treasureStep = 8;
        return;
    }
    // Works once, and only while chests are opening or the list is scrolling. New objects further
    // on are still presented, one directly after the other.
    if (name == "btn_skip_all" && treasureStep >= 1 && treasureStep <= 3 && !isSkipAll) {
        accept();
        isSkipAll = true;
        setNodeVisible("node_skip_all", false);
        // Drops the check of a scroll that may be running, as its end no longer matters to the
        // step set next.
        ScheduleUtil::unschedule(this, kScrollEndKey);
        treasureStep = skipNextNewObjectTreasureIndex() ? 4 : 1;
    }
}

void QuestResultTreasureLayer::keyBackClicked(engine::Event*) {
    // Only the jewel reward popup takes the back key.
    if (auto* popup = dynamic_cast<JewelRewardPopup*>(getChildByTag(kPopupTag))) popup->keyBackClicked();
}

void QuestResultTreasureLayer::notifyCaptionEndComplete(Caption*) {
    // Clearing the flag lets showCaptionIfHidden bring the caption back after a presentation.
    if (caption) caption->setVisible(false);
}

// ---- presentation

void QuestResultTreasureLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A separately loaded layout root builds nothing of its own.
    if (m_rootNode) return;
    setCaption(SCENE_QUEST_RESULT_TREASURE, false, this);
    setupPrince(static_cast<long>(voiceCardId));
    setupTreasure(treasureData);
    setNodeVisible("node_skip", false);
    scheduleUpdate();
}

void QuestResultTreasureLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaptionIfHidden();
}

void QuestResultTreasureLayer::setupPrince(long cardId) {
    if (auto* prince = getObjectAs<QuestResultTreasurePrince>("ccb_prince"))
        prince->setDispData(cardId, isMultipleTimes);
}

void QuestResultTreasureLayer::startPreloadResource() {
    // In the forced tutorial nothing is registered or downloaded.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(voiceCardId), 7, false);
    for (const TreasureQuest& play : treasureData)
        for (const Treasure& t : play)
            if (t.isNewObject()) preloader->registerCard(static_cast<long>(t.objectId), 7, false);
    preloader->download([] {}, true, true);
}

bool QuestResultTreasureLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void QuestResultTreasureLayer::showCaptionIfHidden() {
    if (caption && !caption->isVisible()) {
        caption->setVisible(true);
        showCaption();
    }
}

void QuestResultTreasureLayer::hideCaptionIfShown() {
    if (caption && caption->isVisible()) hideCaption();
}

void QuestResultTreasureLayer::hideAnimation() {
    // Removes the part, so an animation cut short by a touch is gone before the next one is added.
    // The end callbacks of the animations only set a step or show a button, which leaves the
    // removal to update, outside the part's own callback.
    if (engine::Node* node = getObject("anim_node")) node->removeAllChildren();
}

void QuestResultTreasureLayer::showTouchAnnounce() {
    engine::Node* node = getObject("node_touch_announce");
    engine::Node* text = PartsBase::loadUI("ccbi/parts/anim/common/TouchText");
    if (node && text) node->addChild(text);
}

void QuestResultTreasureLayer::showAppearAnimation(std::function<void()> onEnd) {
    const Treasure* t = currentTreasure();
    if (!t) return;
    if (t->objectType == kTypeCard)
        showPrinceAppearAnimation(std::move(onEnd));
    else if (t->objectType == kTypeMemoryPiece)
        showMemopiAppearAnimation(std::move(onEnd));
    else if (onEnd)
        onEnd();
}

void QuestResultTreasureLayer::showMemopiAppearAnimation(std::function<void()> onEnd) {
    if (onEnd) onEnd();
}

void QuestResultTreasureLayer::showMemopiAnimation(std::function<void()> onEnd) {
    // A memory piece has no animation here: the end is reported inside the call, so btn_touch is
    // back at once in step 7.
    if (onEnd) onEnd();
}

void QuestResultTreasureLayer::showPrinceAppearAnimation(std::function<void()> onEnd) {
    const Treasure* t = currentTreasure();
    if (!t) return;
    const int rare = MCardDao::selectById(t->objectId).rare;
    // Rarities 3 to 5 have their own ring layout, the others share star 2: rare 4 loads
    // RingGatyastar4, rare 1 loads RingGatyastar2.
    const int star = rare >= 3 && rare <= 5 ? rare : 2;
    auto* part = dynamic_cast<PartsBase*>(
        PartsBase::loadUI(("ccbi/parts/anim/gacha/RingGatyastar" + std::to_string(star)).c_str()));
    engine::Node* holder = getObject("anim_node");
    if (part && DefineFunc::getInstance()->isFullScreen()) part->setNodeScale("_cn_fullscreen", 1.2f, 1.2f);
    if (!holder || !part) {
        if (onEnd) onEnd();
        return;
    }
    part->setAnimCallback([onEnd](const char*) {
        if (onEnd) onEnd();
    });
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    PelmoraSoundManager::getInstance()->playSE("15001", false, 0);
    holder->addChild(part, kPopupZOrder);
}

void QuestResultTreasureLayer::showObjectAnimation(std::function<void()> onEnd) {
    const Treasure* t = currentTreasure();
    if (!t) return;
    if (t->objectType == kTypeCard)
        showPrinceAnimation(std::move(onEnd));
    else if (t->objectType == kTypeMemoryPiece)
        showMemopiAnimation(std::move(onEnd));
    else if (onEnd)
        onEnd();
}

void QuestResultTreasureLayer::showPrinceAnimation(std::function<void()> onEnd) {
    const Treasure* t = currentTreasure();
    if (!t) return;
    const MCard& card = MCardDao::selectById(t->objectId);
    // Rarities 1 to 6 keep their number and anything outside falls back to 5: rare 6 loads
    // GachaResultStar6, rare 0 loads GachaResultStar5.
    const int star = card.rare >= 1 && card.rare <= 6 && card.rare != 5 ? card.rare : 5;
    auto* part = dynamic_cast<PartsBase*>(
        PartsBase::loadUI(("ccbi/parts/anim/gacha/GachaResultStar" + std::to_string(star)).c_str()));
    engine::Node* holder = getObject("anim_node");
    if (part && DefineFunc::getInstance()->isFullScreen()) part->setNodeScale("_cn_fullscreen", 1.2f, 1.2f);
    // Reporting the end even when nothing can be shown brings btn_touch back, so step 7 can still
    // be left by a touch.
    if (!holder || !part) {
        if (onEnd) onEnd();
        return;
    }
    part->setText("txt_name", card.name);
    part->setNodeVisible("node_new", t->isNew);
    if (t->isNew)
        part->setCallFuncCcb(
            [](engine::Node*, PartsBase*) { PelmoraSoundManager::getInstance()->playSE("15004", false, 0); });
    auto* picture = dynamic_cast<engine::Sprite*>(part->getObject("img_prince1"));
    auto* shadow = dynamic_cast<engine::Sprite*>(part->getObject("img_prince_shadow"));
    // Without the full picture's file both sprites are hidden, so the layout's own images do not
    // appear in place of the card.
    const bool hasPicture = engine::FileUtils::getInstance()->isFileExist(
        PelmoraResourceUtil::getCardImagePath(t->objectId, PelmoraResourceUtil::CARD_IMAGE_FULL));
    for (engine::Sprite* image : {picture, shadow}) {
        if (!image) continue;
        if (hasPicture) PelmoraResourceUtil::setCardFullImage(image, t->objectId, 1201);
        image->setVisible(hasPicture);
    }
    if (shadow && hasPicture)
        shadow->setBlendFunc(engine::BlendFunc{engine::GL_ZERO, engine::GL_ONE_MINUS_SRC_ALPHA});
    // The voice is picked once, now, and its id is copied into the callback, which plays it when
    // the layout's timeline calls.
    const std::string voice =
        CardVoiceLogic::findVoiceAtRandom(t->objectId, static_cast<CardVoiceType>(kDetailVoiceType))
            .voiceFileId;
    part->setCallFuncCcb2(
        [voice](engine::Node*, PartsBase*) { PelmoraSoundManager::getInstance()->playVOICE(voice.c_str()); });
    part->setAnimCallback([onEnd](const char*) {
        if (onEnd) onEnd();
    });
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    PelmoraSoundManager::getInstance()->playSE("15003", false, 0);
    holder->addChild(part, kPopupZOrder);
}

void QuestResultTreasureLayer::showJewelRewardPopup(std::function<void()> onEnd) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Without buff results no popup is made; onEnd then runs inside the call and the sequence
    // moves on.
    JewelRewardPopup* popup = quest->getItemBuffResultList().empty()
                                  ? nullptr
                                  : JewelRewardPopup::createPopup(quest->getSkillBonus() > 0);
    if (!popup) {
        if (onEnd) onEnd();
        return;
    }
    // keyBackClicked finds the popup by this tag.
    popup->setTag(kPopupTag);
    popup->setCallbackOnOk([onEnd](JewelRewardPopup* p) {
        p->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([p, onEnd] {
                           // Comes before the removal, which may free the popup together with the
                           // callbacks it holds.
                           if (onEnd) onEnd();
                           p->removeFromParent();
                       }));
        p->close();
    });
    addChild(popup, PelmoraCoreLayer::kPopupZOrder);
    popup->open();
}

void QuestResultTreasureLayer::openHideoutPieceLimitPopup() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // With no limit reached, the step goes straight to 16.
    if (!quest->hideoutPieceLimitFlag) {
        treasureStep = 16;
        return;
    }
    // Leaves step 14 at once, or update would open another popup on the next frame. The OK
    // callback leads on to 16.
    treasureStep = 15;
    setNodeVisible("scroll_guard", true);
    for (const char* n : {"node_skip_all", "btn_touch", "scroll_touch"})
        setNodeVisible(n, false);
    const std::string message = textWithNumber("03003", quest->hideoutPieceLimitCount);
    viewSingleButtonPopup(message, "OK", engine::CallFunc::create([this] {
                              hidePopup(false);
                              treasureStep = 16;
                          }),
                          "");
}
