// The story popups from their layouts: the earlier form's cleared popup with and without its
// balance, the new-story announcement's headings and buttons, and the receive/close part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/CardEpisodeLogic.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrincePreEvoStoryClearedPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryListPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryPopup.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LayoutMemberNodes.h"

namespace {

// A story list cell's layout member, as its class.
template <class T> T* memberOf(PrinceStoryListCell* cell, const char* member) {
    // A member of another class comes back as null, so the row test asserts the marks and
    // condition labels before it reads them.
    return dynamic_cast<T*>(testsupport::LayoutMemberNodes(cell, PrinceStoryListCell::kLayout).node(member));
}

class PrinceStoryPopupsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without PELMORA_SOURCE_DIR the resources are looked for under the working directory, so
        // the tests must then be started from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
};

TEST_F(PrinceStoryPopupsTest, TheBalanceMarkFollowsTheLargerSide) {
    using P = PrincePreEvoStoryClearedPopup;
    // Only the comparison of the two numbers matters: equal gives 00060, a larger second one 00061
    // and a larger first one 00062.
    EXPECT_EQ(P::getBalanceImagePath(3, 3), "images/ui/ico_00060.png");
    EXPECT_EQ(P::getBalanceImagePath(0, 2), "images/ui/ico_00061.png");
    EXPECT_EQ(P::getBalanceImagePath(5, 1), "images/ui/ico_00062.png");
}

TEST_F(PrinceStoryPopupsTest, WithoutPointsTheClearedPopupDropsItsBalanceAndClosesUp) {
    // This copy comes straight from the layout and never gets points, so it holds the untouched
    // sizes and positions. Measuring against it keeps the checks valid when the layout's own
    // numbers change.
    auto* plain = dynamic_cast<PrincePreEvoStoryClearedPopup*>(
        PartsBase::loadUI(PrincePreEvoStoryClearedPopup::kLayout));
    ASSERT_NE(plain, nullptr);
    scene->addChild(plain);
    int closed = 0;
    PrincePreEvoStoryClearedPopup* with =
        PrincePreEvoStoryClearedPopup::createWithBalancePoint(10001, 3, 0, [&] { ++closed; });
    ASSERT_NE(with, nullptr);
    scene->addChild(with);
    EXPECT_EQ(with->getName(), "PrincePreEvoStoryClearedPopup");
    // The moon point is 0 here and the balance still shows, so zero counts as a point and only a
    // negative one drops the balance.
    EXPECT_TRUE(with->getNodeVisible("nodeBalance"));
    EXPECT_EQ(with->getText("labelPointSun"), "3");
    EXPECT_EQ(with->getText("labelPointMoon"), "0");
    EXPECT_FLOAT_EQ(with->getNodeContentSizeHeight("frame"), plain->getNodeContentSizeHeight("frame"));

    // A negative sun point alone is enough.
    PrincePreEvoStoryClearedPopup* without =
        PrincePreEvoStoryClearedPopup::createWithBalancePoint(10001, -1, 4, nullptr);
    ASSERT_NE(without, nullptr);
    scene->addChild(without);
    EXPECT_FALSE(without->getNodeVisible("nodeBalance"));
    // The frame shrinks by the balance's full height, shared between the title moving down and the
    // buttons moving up. With a height of 100 and a y of 10, the title drops by 10 + 50 = 60 and
    // the buttons rise by 50 - 10 = 40, which together make the 100 that the frame loses.
    const float y = plain->getNodePositionY("nodeBalance");
    const float h = plain->getNodeContentSizeHeight("nodeBalance");
    EXPECT_FLOAT_EQ(without->getNodeContentSizeHeight("frame"), plain->getNodeContentSizeHeight("frame") - h);
    EXPECT_FLOAT_EQ(without->getNodePositionY("labelTitle"),
                    plain->getNodePositionY("labelTitle") - (y + h / 2));
    EXPECT_FLOAT_EQ(without->getNodePositionY("nodeButton"),
                    plain->getNodePositionY("nodeButton") + (h / 2 - y));

    // The back key while it opens does nothing; once open, OK runs the callback once.
    with->open();
    with->onKeyBackClicked(nullptr);
    EXPECT_EQ(closed, 0);
    frames(15);
    with->onKeyBackClicked(nullptr);
    EXPECT_EQ(closed, 1);
    // No frames run after the back key, so this press arrives while the popup is still closing. OK
    // and back must share one guard, or the callback would run twice.
    with->onClickButtonOk(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(closed, 1) << "closing already";
}

TEST_F(PrinceStoryPopupsTest, TheNewStoryPopupShowsItsHeadingByOriginAndOnlyRunsItsCallbacks) {
    PrinceNewStoryPopup* popup = PrinceNewStoryPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setDispData(10001, "S2", "sum", "2 of 3", false, false);
    EXPECT_EQ(popup->getText("txt_story_title"), "S2");
    EXPECT_EQ(popup->getText("txt_story_count"), "2 of 3");
    EXPECT_FALSE(popup->getNodeVisible("node_new"));
    EXPECT_TRUE(popup->getNodeVisible("node_title_training"));
    EXPECT_FALSE(popup->getNodeVisible("node_title_scenario"));
    EXPECT_EQ(popup->getObject("img_story_count")->getOpacity(), 178);
    // The same popup is filled a second time with both flags turned on. The training heading from
    // the first call has to be hidden again, not just covered by the scenario heading.
    popup->setDispData(10001, "S2", "sum", "", true, true);
    EXPECT_TRUE(popup->getNodeVisible("node_new"));
    EXPECT_TRUE(popup->getNodeVisible("node_title_scenario"));
    EXPECT_FALSE(popup->getNodeVisible("node_title_training"));

    popup->open();
    frames(15);
    // No callback is set yet, so the press must neither fail nor close the popup.
    popup->onClickedReadNow(nullptr, PartsBase::kTouchUpInside);
    EXPECT_TRUE(popup->isOpen()) << "without a callback read-now does nothing";
    int now = 0, later = 0;
    popup->setCallbackOnOk([&] { ++now; });
    popup->setCallbackOnCancel([&] { ++later; });
    // Both buttons can be pressed in turn on one popup because neither closes it. Whoever opens
    // the popup has to close it from the callbacks.
    popup->onClickedReadAfter(nullptr, PartsBase::kTouchUpInside);
    popup->onClickedReadNow(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(now, 1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(popup->isOpen()) << "closing is the opener's business";
}

TEST_F(PrinceStoryPopupsTest, TheNewStoryPopupReportsAMemberOfAnotherKindAndLeavesItEmpty) {
    {
        // The block ends this collector before the second half of the test, so it covers only the
        // loading of the shipped layout.
        LogLines asserts(kMemberAssertion);
        ASSERT_NE(PrinceNewStoryPopup::createFromFile(), nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << "the shipped layout binds every member";
    }
    // The count's background is a nine-slice sprite; a plain sprite is not taken.
    auto* popup = engine::createAutoreleased<PrinceNewStoryPopup>();
    LogLines wrong(
        "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup function:onAssignCCBMemberVariable");
    popup->onAssignCCBMemberVariable(popup, "img_story_count", engine::Sprite::create());
    EXPECT_EQ(wrong.lines().size(), 1u);
    EXPECT_EQ(popup->getObject("img_story_count"), nullptr);
    // Nothing is checked after this call: getting through it is the test. It passes a count text
    // while the count's background and the other members are unbound, so setDispData has to cope
    // with null members.
    popup->setDispData(10001, "S2", "sum", "2 of 3", false, false);
}

TEST_F(PrinceStoryPopupsTest, AStoryPartButtonPressedInsideOrOutsideRunsOnceAndTheEndRemovesThePart) {
    auto* part =
        dynamic_cast<PrinceStoryPopup*>(PartsBase::loadUI("ccbi/parts/prince/story/PrinceStoryPopup"));
    ASSERT_NE(part, nullptr);
    scene->addChild(part);
    auto* close = dynamic_cast<engine::ControlButton*>(part->getObject("btn_close"));
    ASSERT_NE(close, nullptr);
    // The part is removed from the scene when its end timeline finishes. This reference keeps it
    // alive so that getParent can still be read afterwards.
    const engine::RefPtr<PrinceStoryPopup> keep(part);
    part->btnEvent(close, PartsBase::kTouchUpOutside); // no close callback: still ends
    // The button is disabled within the press itself, before any frame of the end timeline has
    // run.
    EXPECT_FALSE(close->isEnabled());
    frames(15);
    EXPECT_EQ(part->getParent(), nullptr) << "its own end timeline removes it";

    auto* again =
        dynamic_cast<PrinceStoryPopup*>(PartsBase::loadUI("ccbi/parts/prince/story/PrinceStoryPopup"));
    ASSERT_NE(again, nullptr);
    scene->addChild(again);
    int received = 0;
    // The comparison adds 1 only when the callback is handed this very part, so a wrong pointer
    // would leave the count at 0.
    again->setCallbackOnRecieve([&](PrinceStoryPopup* p) { received += p == again; });
    auto* receive = dynamic_cast<engine::ControlButton*>(again->getObject("btn_recieve"));
    ASSERT_NE(receive, nullptr);
    again->btnEvent(receive, PartsBase::kTouchUpInside);
    EXPECT_EQ(received, 1);
    again->btnEvent(receive, 1); // a touch down is no press
    EXPECT_EQ(received, 1);

    // A callback that takes the part away, its parent holding the only reference, is the last
    // use of it.
    auto* taken =
        dynamic_cast<PrinceStoryPopup*>(PartsBase::loadUI("ccbi/parts/prince/story/PrinceStoryPopup"));
    ASSERT_NE(taken, nullptr);
    scene->addChild(taken);
    // Running a frame before the press lets go of the loader's temporary reference, which leaves
    // the scene as the only owner. removeFromParent in the callback then destroys the part while
    // btnEvent is still running, so btnEvent must not use the part after the callback returns.
    frames(1);
    int closed = 0;
    taken->setCallbackOnClose([&](PrinceStoryPopup* p) {
        ++closed;
        p->removeFromParent();
    });
    taken->btnEvent(taken->getObject("btn_close"), PartsBase::kTouchUpInside);
    // These frames would bring out an end timeline or other delayed work that still reached for
    // the removed part, or a second run of the callback.
    frames(15);
    EXPECT_EQ(closed, 1);
}

} // namespace

namespace {

TEST_F(PrinceStoryPopupsTest, AnEpisodeRowShowsTheNewMarkOrWhyItIsLockedNeverBoth) {
    // One cell shows the four cases in turn, as a reused table row would, so setEpisode has to set
    // both the visible and the hidden state of its marks and labels.
    PrinceStoryListCell* cell = PrinceStoryListCell::createNode();
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    struct Case {
        int status, type, param;
        bool isNew, quest, locked;
        std::string condition;
    };
    // An open episode of type 1 gets the new and quest marks. The closed and waiting rows have the
    // same param of 30, but closed shows it as "Lv30" while waiting shows a fixed text and ignores
    // the number. The read row comes last and shows neither the new mark nor a lock reason.
    const Case cases[] = {
        {CardEpisodeInfo::OPEN, 1, 0, true, true, false, ""},
        {CardEpisodeInfo::CLOSED, 0, 30, false, false, true, "Lv30"},
        {CardEpisodeInfo::WAITING, 0, 30, false, false, true,
         CCINIParserManager::getInstance()->getCNLang("02322")}, // waits for the one before
        {CardEpisodeInfo::READ, 0, 0, false, false, false, ""},  // after a locked row: nothing stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CardEpisodeInfo info;
        info.title = "T";
        info.status = c.status;
        info.cardStoryType = c.type;
        info.param = c.param;
        cell->setEpisode(info);
        ASSERT_NE(memberOf<engine::Node>(cell, "_newMark"), nullptr);
        ASSERT_NE(memberOf<engine::Node>(cell, "_questMark"), nullptr);
        ASSERT_NE(memberOf<engine::Label>(cell, "_condTypeLabel"), nullptr);
        ASSERT_NE(memberOf<engine::Label>(cell, "_condParamLabel"), nullptr);
        EXPECT_EQ(memberOf<engine::Label>(cell, "_storyTitle")->getString(), "T");
        EXPECT_EQ(memberOf<engine::Node>(cell, "_newMark")->isVisible(), c.isNew);
        EXPECT_EQ(memberOf<engine::Node>(cell, "_questMark")->isVisible(), c.quest);
        EXPECT_EQ(memberOf<engine::Label>(cell, "_condTypeLabel")->isVisible(), c.locked);
        EXPECT_EQ(memberOf<engine::Label>(cell, "_condParamLabel")->isVisible(), c.locked);
        // Only a locked row has its condition text compared; for the others it is enough that the
        // labels are hidden, whatever text they hold.
        if (c.locked) {
            EXPECT_EQ(memberOf<engine::Label>(cell, "_condParamLabel")->getString(), c.condition);
        }
    }
}

// Three episodes of one card: a row shows its own episode and a tap reports that one.
TEST_F(PrinceStoryPopupsTest, EachRowOfTheStoryListShowsAndReportsItsOwnEpisode) {
    // Each episode needs two rows: a story header with the title, and a card story that ties the
    // header to card 500. For number 2 that is header 902 with "Episode 2", and a card story with
    // param 20.
    for (int seqNo : {1, 2, 3}) {
        MStory header;
        header.storyId = 900 + seqNo;
        header.storyTitle = "Episode " + std::to_string(seqNo);
        MStoryDao::updateEntity(header);
        MCardStory story;
        story.cardId = 500;
        story.cardStorySeqNo = seqNo;
        // This link is how the title is found: the card story has none of its own and points to
        // the header by its id.
        story.cardStoryTypeParam = header.storyId;
        story.param = 10 * seqNo;
        MCardStoryDao::updateEntity(story);
    }
    TUserCard card;
    card.userCardId = 1;
    // The card id has to match the 500 written to the card stories above, or the list would come
    // out empty.
    card.cardId = 500;
    PrinceStoryListPopup* popup = PrinceStoryListPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setUserCard(card);
    ASSERT_EQ(popup->getEpisodes().size(), 3u);
    engine::TableView* table = nullptr;
    // The table is searched for depth first through the popup's nodes, and the search goes no
    // deeper once it is found. The lambda is held in a std::function so that it can call itself by
    // name.
    std::function<void(engine::Node*)> find = [&](engine::Node* n) {
        if (auto* t = dynamic_cast<engine::TableView*>(n)) table = t;
        for (engine::Node* child : n->getChildren())
            if (!table) find(child);
    };
    find(popup);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(popup->numberOfCellsInTableView(table), 3);
    PrinceStoryListCell* sample = PrinceStoryListCell::createNode();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(popup->tableCellSizeForIndex(table, 2), sample->getContentSize()) << "the sample row's size";
    std::vector<std::string> reported;
    popup->setCallbackOnSelect([&](PrinceStoryListPopup* p, const CardEpisodeInfo& e) {
        // A callback handed another popup records "?", which makes the final comparison fail.
        reported.push_back(p == popup ? e.title : "?");
    });
    // The rows are asked for out of order, so code that counts calls instead of using the index
    // would show the wrong episode. Indexes 2, 0 and 1 must report episodes 3, 1 and 2.
    for (ssize_t i : {2, 0, 1}) {
        SCOPED_TRACE(i);
        engine::TableViewCell* cell = popup->tableCellAtIndex(table, i);
        ASSERT_NE(cell, nullptr);
        // The cell was asked for directly and not by the table, so the test sets its index by hand
        // before handing it to tableCellTouched.
        cell->setIdx(i);
        // The episode row is a child of the table's cell, found by its tag; the cell itself is
        // only the holder.
        auto* row = dynamic_cast<PrinceStoryListCell*>(cell->getChildByTag(PrinceStoryListPopup::kCellTag));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(memberOf<engine::Label>(row, "_storyTitle")->getString(),
                  popup->getEpisodes()[static_cast<std::size_t>(i)].title);
        popup->tableCellTouched(table, cell);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"Episode 3", "Episode 1", "Episode 2"}));
}

TEST_F(PrinceStoryPopupsTest, TheStoryListReportsTheTappedEpisodeAndATouchElsewhereAsAClose) {
    PrinceStoryListPopup* popup = PrinceStoryListPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setUserCard(TUserCard());
    EXPECT_TRUE(popup->getEpisodes().empty()) << "a card without stories";
    int closed = 0;
    // The first touch comes before a callback is set and must pass quietly. The count of 1 at the
    // end therefore belongs to the second touch alone.
    popup->onTouchEnded(nullptr, nullptr);
    popup->setCallbackOnClose([&](PrinceStoryListPopup* p) { closed += p == popup; });
    popup->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(closed, 1);
}

} // namespace
