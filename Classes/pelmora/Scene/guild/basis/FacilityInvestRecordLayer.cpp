/*
 * Shows two lists in one area, the investment history and the member ranking, with at most one
 * visible at a time. onEnter picks the first tab from _initialTab, so setSceneParameter has to run
 * before it to have an effect. showHistory and showRanking mirror each other: build the list if it
 * is still null, swap visibility, optionally start the slide-in, then set the two buttons and the
 * empty-list label. The slide methods act on whichever list those two left visible.
 */
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"

#include <algorithm>

#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestHistoryCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRankingCellNode.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

FacilityInvestRecordLayer::FacilityInvestRecordLayer() = default;

FacilityInvestRecordLayer::~FacilityInvestRecordLayer() = default;

FacilityInvestRecordLayer* FacilityInvestRecordLayer::create() {
    return engine::createAutoreleased<FacilityInvestRecordLayer>();
}

void FacilityInvestRecordLayer::setSceneParameter(FacilityInvestRecordLayerParameter* parameter) {
    // A null parameter is accepted and leaves _initialTab at 0, which opens the history tab.
    if (parameter) _initialTab = parameter->initialTab;
}

bool FacilityInvestRecordLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (bindAreas(n, node, name, __LINE__)) return true;
        if (n == "_historyButton") return bindNode(_historyButton, node, name, __LINE__);
        if (n == "_rankingButton") return bindNode(_rankingButton, node, name, __LINE__);
        if (n == "label_info") return bindNode(_labelInfo, node, name, __LINE__);
    }
    // Reached for names that nothing above claimed, and for targets other than this screen, so the
    // base binding still gets its turn.
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler FacilityInvestRecordLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<FacilityInvestRecordLayer> kButtons[] = {
        {"onClickedHistoryButton", &FacilityInvestRecordLayer::onClickedHistoryButton},
        {"onClickedRankingButton", &FacilityInvestRecordLayer::onClickedRankingButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Equal totals share a rank and the next smaller total skips the places they took: totals 500,
// 300, 300, 100 give ranks 1, 2, 2, 4. Members with a total below 1 are left out before sorting,
// so they take no rank.
std::vector<FacilityInvestRankingDto> FacilityInvestRecordLayer::createRankingList() {
    std::vector<GuildMemberDto> members;
    for (const GuildMemberDto& m : GuildMemberDao::getInstance()->findAll())
        if (m.totalInvestPoint >= 1) members.push_back(m);
    // The comparison has to stay strict: with >= two equal totals would each come before the
    // other, which std::stable_sort does not allow.
    std::stable_sort(members.begin(), members.end(), [](const GuildMemberDto& a, const GuildMemberDto& b) {
        return a.totalInvestPoint > b.totalInvestPoint;
    });
    std::vector<FacilityInvestRankingDto> rows;
    // Each pass adds exactly one row, so rows.back() is the row of member i - 1 when the totals
    // are compared. The i > 0 test keeps the first pass from reading before the start.
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Sorted: the rows with a larger total are exactly those before the first equal one.
        const int rank = (i > 0 && members[i].totalInvestPoint == members[i - 1].totalInvestPoint)
                             ? rows.back().rank
                             : static_cast<int>(i) + 1;
        rows.push_back({rank, members[i]});
    }
    return rows;
}

void FacilityInvestRecordLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    enterScreen(SCENE_GUILD_FACILITY_INVEST_RECORD, false);
    // Both calls pass false, so entering does not start the slide-in; slideListsIn does that for
    // the visible list.
    if (_initialTab != 0)
        showRanking(false);
    else
        showHistory(false);
}

void FacilityInvestRecordLayer::showHistory(bool animate) {
    // The list is built once and kept, so coming back to this tab shows the same rows. Without a
    // list area it stays null, the checks below skip it, and the label shows because
    // _hasHistoryRows is still false.
    if (!_historyList && _listArea) {
        const auto& rowsStored = FacilityInvestHistoryDao::getInstance()->findAll();
        std::vector<FacilityInvestHistory> rows(rowsStored.begin(), rowsStored.end());
        _historyList = ListboxView<FacilityInvestHistory>::create(_listArea->getContentSize());
        if (_historyList) {
            _historyList->setCellLoader([]() -> ListboxCell<FacilityInvestHistory>* {
                return FacilityInvestHistoryCellNode::createFromFile();
            });
            // Has to be read before the next line, which moves the rows away.
            _hasHistoryRows = !rows.empty();
            _historyList->resetRows(std::move(rows));
            _historyList->setListVisible(false);
            _listArea->addChild(_historyList);
        }
    }
    if (_historyList) _historyList->setVisible(true);
    if (_rankingList) _rankingList->setVisible(false);
    if (animate && _historyList) _historyList->showList();
    // The button of the open tab is disabled and the other enabled, so a press can only lead to
    // the tab that is not showing.
    if (_historyButton) _historyButton->setEnabled(false);
    if (_rankingButton) _rankingButton->setEnabled(true);
    if (_labelInfo) _labelInfo->setVisible(!_hasHistoryRows);
}

void FacilityInvestRecordLayer::showRanking(bool animate) {
    if (!_rankingList && _listArea) {
        std::vector<FacilityInvestRankingDto> rows = createRankingList();
        _rankingList = ListboxView<FacilityInvestRankingDto>::create(_listArea->getContentSize());
        if (_rankingList) {
            _rankingList->setCellLoader([]() -> ListboxCell<FacilityInvestRankingDto>* {
                return FacilityInvestRankingCellNode::createFromFile();
            });
            // As in showHistory, the flag is taken before the rows are moved out; it decides the
            // label on every later visit to this tab.
            _hasRankingRows = !rows.empty();
            _rankingList->resetRows(std::move(rows));
            _rankingList->setListVisible(false);
            _listArea->addChild(_rankingList);
        }
    }
    if (_rankingList) _rankingList->setVisible(true);
    if (_historyList) _historyList->setVisible(false);
    if (animate && _rankingList) _rankingList->showList();
    if (_historyButton) _historyButton->setEnabled(true);
    if (_rankingButton) _rankingButton->setEnabled(false);
    if (_labelInfo) _labelInfo->setVisible(!_hasRankingRows);
}

void FacilityInvestRecordLayer::onClickedHistoryButton(engine::Ref*, unsigned int) {
    playSE("11001");
    showHistory(true);
}

void FacilityInvestRecordLayer::onClickedRankingButton(engine::Ref*, unsigned int) {
    playSE("11001");
    showRanking(true);
}

// Only the visible list slides. The other may be null, if its tab was never opened, or hidden by
// the last tab change.
void FacilityInvestRecordLayer::slideListsIn() {
    if (_historyList && _historyList->isVisible()) _historyList->showList();
    if (_rankingList && _rankingList->isVisible()) _rankingList->showList();
}

void FacilityInvestRecordLayer::slideListsOut() {
    if (_historyList && _historyList->isVisible()) _historyList->hideList();
    if (_rankingList && _rankingList->isVisible()) _rankingList->hideList();
}

// An open popup takes the key for itself, so one press closes the popup and a further one leaves
// the screen.
void FacilityInvestRecordLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}
