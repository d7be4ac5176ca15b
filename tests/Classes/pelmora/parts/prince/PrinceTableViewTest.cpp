// The warehouse screens' prince grid: deck members first when the sort settings ask for it,
// each icon showing the value of the sort key and the outfit its prince wears.
#include "Classes/pelmora/parts/prince/PrinceTableView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class PrinceTableViewTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", false);
        clearTables();
        PlatformUtils::set64AccoutId("1");
        MCard master;
        master.cardId = 10001;
        master.deckAssignType = 1;
        MCardDao::updateEntity(master);
        // Highest hp first: 1, 2, 3; the deck member is 3.
        for (const auto& [id, hp, style] : {std::tuple{1, 900, 0}, {2, 800, 301}, {3, 700, 0}}) {
            TUserCard card;
            card.userCardId = id;
            card.accountId = 1;
            card.cardId = 10001;
            card.hp = hp;
            card.princeStyleId = style;
            TUserCardDao::updateEntity(card);
            cards.push_back(card);
        }
        TUserDeck deck;
        deck.accountId = 1;
        deck.deckNo = 1;
        TUserDeckCard member;
        member.slotNo = 1;
        member.userCardId = 3;
        deck.deckCardList = {member};
        TUserDeckDao::updateEntity(deck);
    }
    void TearDown() override {
        clearTables();
        PlatformUtils::set64AccoutId("");
        CustomClassPartsFixture::TearDown();
    }
    static void clearTables() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    std::vector<TUserCard> cards;
};

TEST_F(PrinceTableViewTest, MembersFirstTheSortValueAndTheOutfitOnEachIcon) {
    struct Case {
        const char* name;
        bool membersFirst;
        std::vector<std::int64_t> order;
    };
    const Case cases[] = {
        {"members first", true, {3, 1, 2}},
        {"by hp alone", false, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinceTableView* view = PrinceTableView::create(engine::Size(300, 300));
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        view->setCardData(cards, ConfigSortPrince(ConfigSortPrince::SortType::Hp, false, c.membersFirst));
        std::vector<std::int64_t> order;
        for (const TUserCard& card : view->getShownCards())
            order.push_back(card.userCardId);
        EXPECT_EQ(order, c.order);

        view->reloadData();
        engine::TableViewCell* row = view->getTableView()->cellAtIndex(0);
        ASSERT_NE(row, nullptr);
        int icons = 0;
        int hidden = 0;
        for (engine::Node* child : row->getChildren()) {
            auto* item = dynamic_cast<PrinceBookItem*>(child);
            if (!item) continue;
            if (!item->isVisible()) {
                ++hidden;
                continue;
            }
            ++icons;
            const TUserCard& card = item->getTUserCard();
            SCOPED_TRACE(card.userCardId);
            auto* face = dynamic_cast<PrinceFaceMini*>(item->getObject("ccb_prince"));
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->getText("txt_statusValue"), std::to_string(card.hp)) << "the sort key's value";
            EXPECT_EQ(item->getNodeVisible("img_style"), card.princeStyleId != 0) << "the outfit mark";
        }
        EXPECT_EQ(icons, 3);
        EXPECT_EQ(hidden, 2) << "a row keeps its five icons and hides the ones past the list";
        view->removeFromParent();
    }
}

} // namespace
