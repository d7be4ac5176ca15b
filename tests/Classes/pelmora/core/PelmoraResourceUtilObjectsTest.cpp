/*
 * Checks the texts and picture paths that PelmoraResourceUtil gives for a game object, which is
 * named by a type, an id and sometimes a count. The tests store rows through the DAOs and then
 * call the static helpers, which look the rows up by id. The words in the expected strings, such
 * as "Gold" or "sheets", come from the small language file that SetUp writes. Rows and parsed
 * language lines live in singletons, so TearDown drops both before the next test.
 */
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/LanguageLines.h"

namespace {
using R = PelmoraResourceUtil;

class ObjectTextsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeFile(testsupport::kLanguageFile,
                  "02618=Event\n02619=%s x%s\n02620=Gold\n02624=prince\n02626=sheets\n02627=pcs\n");
        // Dropped after the file is written, so that the next text lookup starts a new parser on
        // these lines and not on ones read before.
        CCINIParserManager::destroyInstance();
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // The list type is spelled out because the four DAOs are different classes; a plain braced
        // list would find no common pointer type.
        for (auto* dao : std::initializer_list<IGameDataRepository*>{
                 MItemDao::getInstance(), MCardDao::getInstance(), MExchangeItemDao::getInstance(),
                 MPlanEventDao::getInstance()})
            dao->resetEntities(nullptr, false, false);
        CCINIParserManager::destroyInstance();
        CoreTest::TearDown();
    }
    // Stores the row at once. The image name follows from the id, so item 5 gets "ite_5.png", and
    // the empty default dates set no period.
    static void item(std::int64_t id, int type, const char* name, const char* start = "",
                     const char* end = "") {
        MItem i;
        i.itemId = id;
        i.itemType = type;
        i.itemName = name;
        i.itemImageId = "ite_" + std::to_string(id) + ".png";
        i.validStartDate = start;
        i.validEndDate = end;
        MItemDao::updateEntity(i);
    }
};

TEST_F(ObjectTextsTest, UnitsNamesAndBoxes) {
    item(1, 1001, "A");
    item(2, 13, "B");
    item(3, 108, "C");
    // The period ended in 2001, so this item is expected to have no name, and its image path is
    // the bare folder.
    item(4, 5, "Old", "2000-01-01 00:00:00", "2001-01-01 00:00:00");
    item(5, 15, "Box");
    MExchangeItem ex;
    ex.exchangeEventId = 1;
    ex.itemId = 5;
    ex.boxColor = 4;
    MExchangeItemDao::updateEntity(ex);
    EXPECT_EQ(R::getObjectUnit(GameObjectType::Item, 1, false), "");
    EXPECT_EQ(R::getObjectUnit(GameObjectType::Item, 2, false), "pt");
    EXPECT_EQ(R::getObjectUnit(GameObjectType::Item, 3, false), "sheets");
    EXPECT_EQ(R::getObjectName(GameObjectType::Item, 4, false), "");
    EXPECT_EQ(R::getObjectImagePath(GameObjectType::Item, 4), "images/ui/");
    EXPECT_EQ(R::getTreasureBoxImgType(GameObjectType::Item, 1, 5), 3);
    // For type 3 the count picks the box: 29,999 is the last count that gives 0, and 30,000 the
    // first that gives 1.
    EXPECT_EQ(R::getTreasureBoxImgType(static_cast<GameObjectType>(3), 29999, 0), 0);
    EXPECT_EQ(R::getTreasureBoxImgType(static_cast<GameObjectType>(3), 30000, 0), 1);
    const std::pair<int, int> rarities[] = {{2, 0}, {3, 1}, {4, 2}, {7, 3}};
    for (auto [rare, box] : rarities) {
        // Each round writes card 10 again, so only the rarity differs. The name check after the
        // loop uses the row from the last round.
        MCard card;
        card.cardId = 10;
        card.rare = rare;
        card.name = "Prince";
        MCardDao::updateEntity(card);
        EXPECT_EQ(R::getTreasureBoxImgType(GameObjectType::Card, 1, 10), box) << rare;
    }
    EXPECT_EQ(R::getObjectName(GameObjectType::Card, 10, false), "Prince");
    EXPECT_EQ(R::getObjectName(static_cast<GameObjectType>(8), 0, false), "");
    EXPECT_EQ(R::getObjectUnit(static_cast<GameObjectType>(10), 0, false), "pt");
    EXPECT_EQ(R::getObjectTransparentImagePath(static_cast<GameObjectType>(3), 0),
              "images/ui/ite_90000002_2.png");
    EXPECT_EQ(R::getObjectTransparentImagePath(static_cast<GameObjectType>(4), 0),
              "images/ui/ite_90000012.png");
    EXPECT_EQ(R::getObjectTransparentImagePath(static_cast<GameObjectType>(12), 0), "");
}

TEST_F(ObjectTextsTest, CountLines) {
    // For type 3 the line is the count followed directly by the word; the separator argument does
    // not appear in it.
    EXPECT_EQ(R::createItemNameAndCountString(static_cast<GameObjectType>(3), 30000, 0, " ", false),
              "30,000Gold");
    // Plan event 77 has no row yet, so the general word stands in the "%s x%s" line. Once the row
    // is stored further down, the same call gives "Summer".
    EXPECT_EQ(R::createItemNameAndCountString(static_cast<GameObjectType>(10), 1500, 77, " ", false),
              "Event x1,500");
    // Counts past 32 bits are written whole, whatever the width of long on the target.
    EXPECT_EQ(R::createItemNameAndCountString(static_cast<GameObjectType>(3), 3000000000LL, 0, " ", false),
              "3,000,000,000Gold");
    // The count lines write the count without a sign.
    EXPECT_EQ(R::createItemNameAndCountString(static_cast<GameObjectType>(3), -30000, 0, " ", false),
              "30,000Gold");
    EXPECT_EQ(R::createItemNameAndCountString(static_cast<GameObjectType>(10), -1500, 77, " ", false),
              "Event x1,500");
    MPlanEvent e;
    e.planEventId = 77;
    e.halfName = "Summer";
    MPlanEventDao::updateEntity(e);
    EXPECT_EQ(R::createItemNameAndCountString(static_cast<GameObjectType>(10), 1500, 77, " ", false),
              "Summer x1,500");
    MCard card;
    card.cardId = 10;
    card.name = "Prince";
    MCardDao::updateEntity(card);
    // For a card the line is name, separator, count and unit, so " / " shows up here.
    EXPECT_EQ(R::createItemNameAndCountString(GameObjectType::Card, 2, 10, " / ", false), "Prince / 2prince");
}

} // namespace
