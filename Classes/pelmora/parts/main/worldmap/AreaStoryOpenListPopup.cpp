/*
 * Builds a list popup from quest group ids, using two row layouts, and turns the chosen row into a
 * scene change. Loading the popup runs its initialisation, which stores the head ids, disables OK
 * and then builds the list. The list's callbacks load and fill the cells, and each cell asks the
 * popup for the current selection, so a refilled row can restore its highlight. A touch repaints
 * the running cells and updates the selection that the OK handler reads. OK and cancel share the
 * move-page flag, so once one of them has gone through, further taps and touches are ignored.
 */
#include "Classes/pelmora/parts/main/worldmap/AreaStoryOpenListPopup.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/StringUtils.h"

namespace {

// Rows that open a country use this layout; setDispData fills the country name only for them.
constexpr const char* kHeadLayout = "ccbi/parts/main/worldmap/AreaStoryOpenListCellHead";
// On the 0 to 255 scale this is about 30 percent, since 76 / 255 is roughly 0.298; unselected rows
// are drawn at 255.
constexpr unsigned char kSelectedOpacity = 76;

} // namespace

namespace {

constexpr int kCardObject = 1;
// The row loops over numbers 2 to 7 for its smaller figures. The large figure comes from
// mainCardId instead.
constexpr int kFirstAppearance = 2;
constexpr int kLastAppearance = 7;
const engine::Color3B kCellColour(228, 218, 154);

// Head and normal rows keep their cells apart when the list reuses them.
constexpr int kHeadTagOffset = 1000;

// Lets a loop reach the numbered columns by index. A number outside 1 to 7 gives 0.
std::int64_t appearanceCard(const MQuestGroupAreaStoryAppearance& a, int number) {
    switch (number) {
    case 1:
        return a.appearanceCardId1;
    case 2:
        return a.appearanceCardId2;
    case 3:
        return a.appearanceCardId3;
    case 4:
        return a.appearanceCardId4;
    case 5:
        return a.appearanceCardId5;
    case 6:
        return a.appearanceCardId6;
    case 7:
        return a.appearanceCardId7;
    default:
        return 0;
    }
}

} // namespace

// ---- a row

AreaStoryOpenListCell* AreaStoryOpenListCell::create() {
    auto* cell = new AreaStoryOpenListCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Loads one of the two layouts. A root of another type is logged and gives null, so callers must
// check the result.
AreaStoryOpenListCell* AreaStoryOpenListCell::createFromFile(bool head) {
    auto* cell = dynamic_cast<AreaStoryOpenListCell*>(PartsBase::loadUI(head ? kHeadLayout : kLayout));
    if (!cell) {
        engine::log(engine::LogLevel::Error, "%s has no AreaStoryOpenListCell at its root",
                    head ? kHeadLayout : kLayout);
        return nullptr;
    }
    // The flag must be set before setDispData runs, because that is where the country name is
    // filled or skipped.
    cell->isHead = head;
    return cell;
}

bool AreaStoryOpenListCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

// Refills the whole row for an id. The list can hand the same cell a different story later, so
// visibility, images, timeline and background are set again on each call and nothing depends on
// what the cell showed before.
void AreaStoryOpenListCell::setDispData(const long& id) {
    questGroupId = id;
    const MQuestGroup& group = MQuestGroupDao::selectById(id);
    setText("quest_name", group.questGroupName);
    if (isHead) setupCountryName(static_cast<long>(group.areaId));
    const MQuestGroupAreaStoryAppearance& appearance = MQuestGroupAreaStoryAppearanceDao::selectById(id);
    setNodeVisible("prince_node", true);
    setImg("prince_img", PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(kCardObject),
                                                                 appearance.mainCardId));
    for (int number = kFirstAppearance; number <= kLastAppearance; ++number)
        setAppearancePrince(number, static_cast<long>(appearanceCard(appearance, number)));
    // Appearance number 2, the first one in the loop, alone decides which timeline the row plays.
    setupCellAnim(static_cast<long>(appearance.appearanceCardId2));
    // With 0 as the previous id the toggle test cannot cancel a real selection, so a row scrolled
    // back into view gets its highlight again. Without a callback the selected id is 0 as well,
    // and the row stays unselected.
    setupCellBackgroundColor(0, getSelectQuestGroupIdCallback ? getSelectQuestGroupIdCallback() : 0);
}

// Paints the row as selected only if it is the selected story and the selection has just changed
// to it. With previous 0 and selected 501, row 501 lights up; with 501 and 501, a second tap on
// the same row, it returns to normal. Moving from 501 to 502 clears row 501 and lights row 502.
bool AreaStoryOpenListCell::setupCellBackgroundColor(long previousId, long selectedId) {
    const bool selected = questGroupId == selectedId && selectedId != previousId;
    setNodeColor("cellBgNode", selected ? engine::Color3B::WHITE : kCellColour);
    setNodeOpacity("cellBgNode", selected ? kSelectedOpacity : 255);
    return selected;
}

// Goes from area to area group to find the name. If either record is absent, the text already in
// the node stays.
void AreaStoryOpenListCell::setupCountryName(long areaId) {
    if (!MAreaDao::isById(areaId)) return;
    const std::int64_t areaGroupId = MAreaDao::selectById(areaId).areaGroupId;
    if (!MAreaGroupDao::isById(areaGroupId)) return;
    setText("country_name", MAreaGroupDao::selectById(areaGroupId).areaGroupDetail);
}

// The number is padded to two digits, so 2 addresses appearance_prince_node_02. An unknown card
// hides the node, which also clears a figure left from the row's earlier story.
void AreaStoryOpenListCell::setAppearancePrince(int number, long cardId) {
    const bool shown = MCardDao::isById(cardId);
    setNodeVisible(engine::StringUtils::format("appearance_prince_node_%02d", number), shown);
    if (shown)
        setImg(engine::StringUtils::format("appearance_prince_img_%02d", number),
               PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(kCardObject), cardId));
}

// The zero tween switches the timeline without blending from the one before.
void AreaStoryOpenListCell::setupCellAnim(long cardId) {
    runAnimationsForSequenceNamedTweenDuration(MCardDao::isById(cardId) ? "Default Timeline" : "noChara", 0);
}

// ---- the popup

AreaStoryOpenListPopup* AreaStoryOpenListPopup::create() {
    return engine::createAutoreleased<AreaStoryOpenListPopup>();
}

AreaStoryOpenListPopup* AreaStoryOpenListPopup::createFromFile(const std::vector<long>& questGroupIds,
                                                               const std::set<long>& headIds) {
    auto* popup = dynamic_cast<AreaStoryOpenListPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s has no AreaStoryOpenListPopup at its root", kLayout);
        return nullptr;
    }
    popup->initialize(questGroupIds, headIds);
    return popup;
}

// The popup base is asked first; a name it does not take goes on to the parts base.
bool AreaStoryOpenListPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler AreaStoryOpenListPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    // Both spellings are listed, with and without the trailing colon, so either form of the name
    // resolves to the same handler.
    static constexpr handlertable::Button<AreaStoryOpenListPopup> kButtons[] = {
        {"onClickedOkButton", &AreaStoryOpenListPopup::onClickedOkButton},
        {"onClickedOkButton:", &AreaStoryOpenListPopup::onClickedOkButton},
        {"onClickedCancelButton", &AreaStoryOpenListPopup::onClickedCancelButton},
        {"onClickedCancelButton:", &AreaStoryOpenListPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The head ids must be stored before the list is built, because the row callbacks look them up. OK
// starts disabled to match the empty selection, 0.
void AreaStoryOpenListPopup::initialize(const std::vector<long>& questGroupIds,
                                        const std::set<long>& headIds) {
    headQuestGroupIds = headIds;
    initPopup();
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
    setOkButtonEnable(false);
    setupCellList(questGroupIds);
}

// Creates the list and wires its callbacks before reloadData, so that loading finds them in place.
// With no ids or no scroll area there is no list, and OK stays disabled because no row can be
// touched.
void AreaStoryOpenListPopup::setupCellList(const std::vector<long>& ids) {
    engine::Node* area = getObject("_scrollArea");
    if (ids.empty() || !area) return;
    listView = ListboxView<long>::create(area->getContentSize());
    if (!listView) return;
    listView->setRows(ids);
    listView->setCellCount(static_cast<long long>(ids.size()));

    // One cell of each kind is loaded just to measure it. The sizes are copied into the size
    // callback, which outlives these locals; a layout that fails to load leaves its size at the
    // default.
    engine::Size headSize, cellSize;
    if (AreaStoryOpenListCell* head = AreaStoryOpenListCell::createFromFile(true))
        headSize = head->getContentSize();
    if (AreaStoryOpenListCell* cell = AreaStoryOpenListCell::createFromFile(false))
        cellSize = cell->getContentSize();
    // Reads the rows at call time and checks the index first; an index outside the list counts as
    // a normal row.
    auto isHeadRow = [this](long long index) {
        const std::vector<long>& rows = listView->getRows();
        return index >= 0 && index < static_cast<long long>(rows.size()) &&
               headQuestGroupIds.count(rows[static_cast<std::size_t>(index)]) != 0;
    };
    listView->setCallbackTableCellSizeForIndex(
        [isHeadRow, headSize, cellSize](engine::TableView*, long long index) {
            return isHeadRow(index) ? headSize : cellSize;
        });
    // Head and normal cells have different node trees, so they need different tags. For a base of
    // 3, a head row gets 1003 and a normal row 3, and the tag list below names both.
    listView->setCallbackCellTag(
        [isHeadRow](long long index, int base) { return isHeadRow(index) ? base + kHeadTagOffset : base; });
    listView->setCallbackGetTagList([](int base) { return std::vector<int>{base, base + kHeadTagOffset}; });
    listView->setCellNodeSetupper([this](engine::Node* node, long long index) {
        const std::vector<long>& rows = listView->getRows();
        auto* cell = dynamic_cast<AreaStoryOpenListCell*>(node);
        if (cell && index >= 0 && index < static_cast<long long>(rows.size()))
            cell->setDispData(rows[static_cast<std::size_t>(index)]);
    });
    // The loader only creates the cell and gives it access to the selection; the story data is put
    // in by the setupper above. The selection is read through the popup at each call, so a reused
    // cell sees the current value.
    listView->setCellNodeLoader([this, isHeadRow](long long index) -> engine::Node* {
        AreaStoryOpenListCell* cell = AreaStoryOpenListCell::createFromFile(isHeadRow(index));
        if (cell) cell->setGetSelectQuestGroupIdCallback([this] { return selectedQuestGroupId; });
        return cell;
    });
    listView->setCallbackOnCellTouched([this](long long, long id) { onTouchedCell(id); });
    listView->reloadData();
    area->addChild(listView);
    listView->setScrollBarVisible(listView->isNeedScrollBar());
    listView->setVisible(true);
}

void AreaStoryOpenListPopup::setOkButtonEnable(bool enabled) {
    const engine::Color3B& colour = enabled ? _color3BWhite : _color3BGray;
    setBtnEnableWithColor("_okButton", enabled, colour);
    setTextColor("txt_right", colour);
}

// Handles both selecting and deselecting. A second tap on the selected row makes the cells report
// false, which resets the selection to 0 and disables OK.
void AreaStoryOpenListPopup::onTouchedCell(long id) {
    if (getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    bool selected = false;
    // Rows that are not running are not repainted here; they take their colour from setDispData
    // when they are filled again. The call stands left of the || so that it runs for each cell,
    // even after one has reported true; otherwise the old row could keep its highlight.
    if (listView)
        for (engine::Node* node : listView->getRunningCellNodes())
            if (auto* cell = dynamic_cast<AreaStoryOpenListCell*>(node))
                selected = cell->setupCellBackgroundColor(selectedQuestGroupId, id) || selected;
    selectedQuestGroupId = selected ? id : 0;
    setOkButtonEnable(selected);
}

// Acts only on a release inside the button. The two lookups come before the move-page flag is set,
// so a selection without a quest group or area leaves the popup usable.
void AreaStoryOpenListPopup::onClickedOkButton(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || getIsMovePage()) return;
    if (!MQuestGroupDao::isById(selectedQuestGroupId)) return;
    const std::int64_t areaId = MQuestGroupDao::selectById(selectedQuestGroupId).areaId;
    if (!MAreaDao::isById(areaId)) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The quest state is filled in before the scene change is requested, so the target area is
    // already there for the quest list.
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->areaGroupId = MAreaDao::selectById(areaId).areaGroupId;
    quest->areaId = areaId;
    quest->selectAreaId = areaId; // the quest list opens on the selected area
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, 0, false)));
    quest->clearOpenAreaStoryQuestGroupIdList();
}

// Sets the move-page flag before closing, so a second tap or an OK tap during the close does
// nothing.
void AreaStoryOpenListPopup::onClickedCancelButton(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || getIsMovePage()) return;
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    close();
    ConfigQuest::getInstance()->clearOpenAreaStoryQuestGroupIdList();
}
