/*
 * Builds a scrolling ranking table inside a part's node_scroll and fills its rows from scores
 * matched to accounts. The scoreattack functions handle the table, its scroll bar and the reuse of
 * cells, while the view supplies the callbacks that answer the table's questions. The view owns
 * the data source and the delegate, which the table uses without owning, so the old table has to
 * go before they are deleted. Rows are filled on demand as the table asks for them, and a reused
 * row has to be overwritten in full.
 */
#include "Classes/pelmora/parts/quest/ScoreAttackRankingView.h"

#include <cstdio>
#include <string>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/ui/TableViewCell.h"

namespace {
constexpr std::int64_t kScoreReference = 999999999;
} // namespace

namespace scoreattack {

namespace {
constexpr const char* kListName = "scoreattack_list";
constexpr const char* kBarName = "scoreattack_list_bar";
} // namespace

// Accepts a null owner or a layout without node_scroll and then does nothing. The inner loop
// repeats until no child of that name is left, and the bar goes before the table it was set up on.
void removeList(PartsBase* owner) {
    engine::Node* area = owner ? owner->getObject("node_scroll") : nullptr;
    if (!area) return;
    for (const char* name : {kBarName, kListName})
        while (engine::Node* old = area->getChildByName(name))
            old->removeFromParentAndCleanup(true);
}

// Unlike removeList, this needs a non-null owner. False means that there was no area or no table;
// a scroll bar that cannot be created still gives true.
bool installList(PartsBase* owner, PelmoraTableViewDataSource* dataSource,
                 PelmoraTableViewDelegate* delegate) {
    engine::Node* area = owner->getObject("node_scroll");
    if (!area) return false;
    PelmoraTableView* table = PelmoraTableView::create(dataSource, area->getContentSize());
    if (!table) return false;
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setDelegate(delegate);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setName(kListName);
    area->addChild(table);
    table->reloadData();
    // At the top of the list the offset is the view height minus the content height. For a view of
    // 280, ten rows of 56 give 280 - 560 = -280 and need a bar, while three rows give 112 and do
    // not.
    if (table->getContentOffset().y >= 0) return true;
    if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
        bar->setName(kBarName);
        area->addChild(bar);
        bar->init(table, 0.f);
        bar->setPosition(engine::Vec2(table->getPositionX() + table->getContainer()->getContentSize().width,
                                      table->getPositionY()));
        // The bar is captured as a plain pointer and kept alive by the area, so the delegate must
        // not report scrolling after the bar has been removed.
        delegate->setCallbackOnDidScroll([bar](engine::ScrollView* view) { bar->scrollViewDidScroll(view); });
    }
    return true;
}

engine::Node* rowCell(engine::Node* tableNode, const char* layout, float rowShift,
                      bool (*isRow)(const engine::Node*)) {
    auto* table = dynamic_cast<engine::TableView*>(tableNode);
    if (!table) return nullptr;
    // A reused cell already holds its row under kRowTag with the old content; the caller has to
    // fill it again.
    if (engine::TableViewCell* reused = table->dequeueCell()) return reused;
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // If the layout fails to load or isRow refuses it, the cell is returned without a row, so the
    // table still gets a cell for that index.
    if (engine::Node* row = PartsBase::loadUI(layout); row && (!isRow || isRow(row))) {
        row->setTag(kRowTag);
        const float width = table->getContainer()->getContentSize().width;
        // Centres the row and then shifts it: a container 300 wide, a row of 288 and a shift of -4
        // give 6 - 4 = 2.
        row->setPositionX((width - row->getContentSize().width) * 0.5f + rowShift);
        cell->addChild(row);
    }
    return cell;
}

} // namespace scoreattack

ScoreAttackRankingView* ScoreAttackRankingView::create() {
    return engine::createAutoreleased<ScoreAttackRankingView>();
}

ScoreAttackRankingView::~ScoreAttackRankingView() {
    delete dataSource;
    delete tableDelegate;
}

void ScoreAttackRankingView::setDispData(const std::vector<QuestRankingAccountDto::AccountScore>& scores,
                                         const std::vector<QuestRankingAccountDto>& accounts,
                                         bool isCommunity) {
    if (scores.empty()) {
        // Exactly one of the two messages is shown, chosen by isCommunity.
        setNodeVisible("txt_no_data", !isCommunity);
        setNodeVisible("txt_no_community", isCommunity);
        return;
    }
    setNodeVisible("txt_no_data", false);
    setNodeVisible("txt_no_community", false);
    // The old table points at the data source and the delegate, so it is removed before they are
    // deleted.
    scoreattack::removeList(this);
    delete dataSource;
    delete tableDelegate;
    dataSource = new PelmoraTableViewDataSource();
    dataSource->cellCountCallback = [n = static_cast<ssize_t>(scores.size())](engine::TableView*) {
        return n;
    };
    dataSource->cellSizeCallback = [](engine::TableView*, ssize_t) { return engine::Size(288, 56); };
    // Both vectors are copied into the callback, because the table asks for rows long after this
    // call has returned. Later changes to the caller's vectors do not show until setDispData runs
    // again.
    dataSource->cellAtIndexCallback = [scores, accounts](engine::TableView* table,
                                                         ssize_t i) -> engine::TableViewCell* {
        // The row is added whatever its class; only a ranking row is filled.
        auto* cell =
            static_cast<engine::TableViewCell*>(scoreattack::rowCell(table, kRowLayout, -4, nullptr));
        if (!cell) return nullptr;
        auto* row = dynamic_cast<ScoreAttackRankingCell*>(cell->getChildByTag(scoreattack::kRowTag));
        if (!row || i < 0 || i >= static_cast<ssize_t>(scores.size())) return cell;
        const auto& score = scores[static_cast<std::size_t>(i)];
        for (const QuestRankingAccountDto& account : accounts)
            if (account.accountId == score.accountId) {
                // The index starts at 0 and ranks at 1, so the first score is shown as rank 1; the
                // order of the scores is taken as the ranking. The first account with the matching
                // id is used.
                row->setDispData(account, static_cast<long>(score.score), static_cast<int>(i) + 1);
                break;
            }
        return cell;
    };
    tableDelegate = new PelmoraTableViewDelegate();
    scoreattack::installList(this, dataSource, tableDelegate);
}

ScoreAttackRankingCell* ScoreAttackRankingCell::create() {
    return engine::createAutoreleased<ScoreAttackRankingCell>();
}

void ScoreAttackRankingCell::setDispData(const QuestRankingAccountDto& account, long score, int rank) {
    if (auto* label = getObjectAs<engine::Label>("txt_num"))
        TextLabelUtil::setProportionalNumText(label, score, kScoreReference);
    setText("txt_name", account.nickName);
    setText("txt_comment", account.profileMessage);
    const MCard& card = MCardDao::selectById(account.leaderCardId);
    // A chosen style replaces just the picture; attribute and rarity still come from the leader
    // card.
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(
                             account.princeStyleId > 0 ? account.princeStyleId : card.cardId, 1));
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    setNodeVisible("ccb_rare", !account.isLeaderLimitBreakMax);
    setNodeVisible("ccb_limit_break_rare", account.isLeaderLimitBreakMax);
    // Fills the star node that was made visible above and leaves the hidden one alone.
    if (auto* stars = getObjectAs<PrinceRarityStars>(account.isLeaderLimitBreakMax ? "ccb_limit_break_rare"
                                                                                   : "ccb_rare"))
        stars->setRarity(card.rare);
    setNodeVisible("img_limit_break", account.isLove);
    setText("_dearnessLevelLabel", std::to_string(account.dearnessLevel));
    setNodeVisible("_dearnessLevelLabel", account.dearnessLevel > 0);
    // Cleared first because rows are reused: one that showed rank 4 would otherwise keep its
    // number beside the crown of rank 1.
    setText("txt_rank", "");
    static const char* const kCrowns[] = {"images/ui/ico_00112.png", "images/ui/ico_00113.png",
                                          "images/ui/ico_00114.png"};
    if (rank >= 1 && rank <= 3) {
        // Ranks 1 to 3 map to indexes 0 to 2, and the range test keeps other ranks out of the
        // array.
        setImg("img_rank", kCrowns[rank - 1]);
    } else {
        setImg("img_rank", "images/ui/ico_00115.png");
        setText("txt_rank", std::to_string(rank));
    }
    setNodeVisible("node_heart", false);
    // The highlight is set for both outcomes, so a reused row loses it when it moves on to another
    // player's account.
    const bool mine = account.accountId == PlatformUtils::getAccountId<long long>();
    setNodeVisible("ccb_bg", mine);
    if (mine)
        if (auto* bg = getObjectAs<PartsBase>("ccb_bg"))
            bg->runAnimationsForSequenceNamed("Default Timeline", 0);
}
