// The ticket-exchange row and its confirmation, from their layouts: the prince shown with its
// last skill of each kind, the four buttons by event, the message and the one answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeCell.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeConfirmPopup.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// This card gets both a master row and a picture file; the next one gets only the row, for the
// case where the picture cannot be found.
constexpr long long kCard = 7000001;
constexpr long long kNoPicture = 7000002;

// The fixture writes master rows and a tiny picture, so rows and popups can be filled without the
// game's own data. What a cell or popup shows is read from those rows when it is filled, so a case
// writes its rows first.
class TicketExchangeCellTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
        // A folder of its own for the pictures a test makes, so nothing is written into the
        // project's resources.
        pictures = std::make_unique<testsupport::TempDir>("ticket");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Two roots: layouts are found under the project's resources, the generated pictures under
        // the temporary folder. Without PELMORA_SOURCE_DIR the current directory is taken as the
        // project's root.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/resources/", pictures->path() + "/"});
        // Four by four pixels of four bytes each, 64 bytes in all, every one at its highest value.
        std::vector<unsigned char> px(4 * 4 * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), 4, 4));
        const std::string file = pictures->file(PelmoraResourceUtil::getCardImagePath(kCard, 1));
        // An empty file is put at the card's relative path first; saveToFile then writes the real
        // picture over it through the full path.
        pictures->write(PelmoraResourceUtil::getCardImagePath(kCard, 1), "");
        ASSERT_TRUE(image.saveToFile(file));
        // Comes after the save, so that lookups from here on meet the finished picture and not an
        // earlier answer about that path.
        engine::FileUtils::noteFileChanged(file);
        card(kCard, "Prince A");
        card(kNoPicture, "Prince B");
    }
    void TearDown() override {
        // The functions share one signature, so they fit in a single list. Each table a test may
        // have filled is emptied here, which keeps its rows from reaching the next test; a test
        // that fills another table has to add it.
        for (auto destroy : {&MCardDao::destroyInstance, &MCardSkillDao::destroyInstance,
                             &MCardHaveSkillDao::destroyInstance, &MCvDao::destroyInstance,
                             &MCvInsideDao::destroyInstance, &MItemDao::destroyInstance})
            destroy();
        PartsTest::TearDown();
        // The folder goes last, after the base class has torn down what might still use its
        // pictures.
        pictures.reset();
    }
    // The title is made from the name, so "Prince A" gives "Prince A title". The rarity of 4 is
    // what lights "img_rare4" in the row.
    static void card(long long id, const char* name) {
        MCard row;
        row.cardId = id;
        row.name = name;
        row.shortDetail = std::string(name) + " title";
        row.attr = 2;
        row.rare = 4;
        MCardDao::updateEntity(row);
    }
    // A skill needs two rows: one ties it to the card with its sequence number and kind, the other
    // holds its name and text. Both share the skill id, and without either the row cannot show it.
    // Division 1 is read as a battle skill and 2 as a leader skill.
    static void skill(long long cardId, int seq, long long skillId, int division, const std::string& name,
                      const std::string& detail) {
        MCardHaveSkill have;
        have.cardId = cardId;
        have.seqNo = seq;
        have.skillId = skillId;
        have.skillDivision = division;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill s;
        s.skillId = skillId;
        s.skillName = name;
        s.skillDetail = detail;
        MCardSkillDao::updateEntity(s);
    }
    // Sends the event through the button itself, so the layout's wiring is tested along with the
    // handler. A missing button fails the test but only leaves this helper; the calling test goes
    // on.
    static void press(PartsBaseObj& part, const char* member, unsigned int event = 32) {
        auto* button = dynamic_cast<engine::ControlButton*>(part.getObject(member));
        ASSERT_NE(button, nullptr) << member;
        button->sendActionsForControlEvents(event);
    }
    // Held by pointer so that SetUp can create it and TearDown can choose the moment it is
    // removed.
    std::unique_ptr<testsupport::TempDir> pictures;
};

TEST_F(TicketExchangeCellTest, TheRowShowsThePrinceWithItsLastSkillOfEachKind) {
    skill(kCard, 1, 11, 1, "Battle one", "short");
    // The second battle skill has the higher sequence number and must win over the first. Its 200
    // letters are more than one line can hold, which forces the cut checked below.
    skill(kCard, 2, 12, 1, "Battle two", std::string(200, 'w'));
    skill(kCard, 3, 13, 2, "Leader", "lead");
    MCv cv;
    cv.cvId = 5;
    cv.cvName = "Voice";
    MCvDao::updateEntity(cv);
    // The voice's name hangs on two rows: this link leads from the card to cvId 5, and the row
    // above gives that id its name.
    MCvInside link;
    link.cvId = 5;
    link.cardId = kCard;
    MCvInsideDao::updateEntity(link);
    TicketExchangeCell* cell = load<TicketExchangeCell>(TicketExchangeCell::kLayout);
    ASSERT_NE(cell, nullptr);
    // The flag is the exchange button's enabled state and the last number the row's index, which
    // the callbacks later hand back.
    cell->setDispData(GameObjectType::Card, kCard, false, 3);
    EXPECT_EQ(text(*cell, "_targetName"), "Prince A");
    EXPECT_EQ(text(*cell, "txt_prince_title"), "Prince A title");
    EXPECT_EQ(text(*cell, "_targetCv"), "CV:Voice");
    EXPECT_TRUE(shown(*cell, "_targetCv"));
    EXPECT_EQ(text(*cell, "_battleSkillNameLabel"), "Battle two");
    const std::string detail = text(*cell, "_battleSkillDetailLabel");
    EXPECT_LT(detail.size(), 200u);
    // Sizes here are bytes. The ellipsis takes three in UTF-8, so the last three bytes are
    // compared with it.
    EXPECT_EQ(detail.substr(detail.size() - 3), "\u2026") << "cut to one line";
    EXPECT_EQ(text(*cell, "_leaderSkillNameLabel"), "Leader");
    EXPECT_FALSE(cell->getBtnEnable("btn_exchange"));
    EXPECT_TRUE(shown(*cell, "img_rare4"));
    EXPECT_FALSE(shown(*cell, "img_rare5"));

    // A card without a picture leaves the row as it was, but its index is the new one.
    cell->setDispData(GameObjectType::Card, kNoPicture, true, 4);
    EXPECT_EQ(text(*cell, "_targetName"), "Prince A");
    EXPECT_FALSE(cell->getBtnEnable("btn_exchange"));
    EXPECT_EQ(cell->getIndex(), 4);

    cell->setTickExchangeCellSpecialText("special");
    cell->setTickExchangeCellSpecialTextVisible(true);
    EXPECT_EQ(text(*cell, "_specialtxt"), "special");
    EXPECT_TRUE(shown(*cell, "_specialtxt"));
}

// A member assigned again holds the newer node; one of another kind leaves its setter idle.
TEST_F(TicketExchangeCellTest, ASpecialTextAssignedAgainWritesTheNewerLabel) {
    // Created without a layout, so the only members it has are the ones assigned by hand below.
    engine::RefPtr<TicketExchangeCell> cell(TicketExchangeCell::create());
    engine::RefPtr<engine::Label> first(engine::Label::create());
    engine::RefPtr<engine::Label> second(engine::Label::create());
    cell->onAssignCCBMemberVariable(cell.get(), "_specialtxt", first.get());
    // The same name is assigned twice, and two places remember it differently: the setters write
    // to the newer label, while getObject() still returns the first.
    cell->onAssignCCBMemberVariable(cell.get(), "_specialtxt", second.get());
    cell->setTickExchangeCellSpecialText("x");
    cell->setTickExchangeCellSpecialTextVisible(false);
    EXPECT_EQ(second->getString(), "x");
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(first->getString(), "");
    EXPECT_EQ(cell->getObject("_specialtxt"), first.get()) << "the name map keeps the first";

    // A node that is no label clears the binding instead of keeping the old one: the second label
    // still reads "x" after "y" is set.
    engine::RefPtr<engine::Node> plain(engine::Node::create());
    cell->onAssignCCBMemberVariable(cell.get(), "_specialtxt", plain.get());
    cell->setTickExchangeCellSpecialText("y");
    EXPECT_EQ(second->getString(), "x");
}

TEST_F(TicketExchangeCellTest, TheFourButtonsHandTheIndexOnReleaseOnly) {
    TicketExchangeCell* cell = load<TicketExchangeCell>(TicketExchangeCell::kLayout);
    ASSERT_NE(cell, nullptr);
    cell->setDispData(GameObjectType::Card, kCard, true, 7);
    std::vector<std::string> calls;
    // Makes a callback that notes its own name and the index it was given, so one list shows which
    // button fired, with what index and in what order. For index 7 the exchange button adds
    // "exchange7".
    auto record = [&calls](const char* what) {
        return [&calls, what](int i) { calls.push_back(what + std::to_string(i)); };
    };
    cell->setCallbackOnExchange(record("exchange"));
    cell->setCallbackOnInfo(record("info"));
    cell->setCallbackOnSkillDetail(record("skill"));
    cell->setCallbackOnVoice(record("voice"));
    press(*cell, "btn_exchange", 32);
    // Sent with 64 and not 32, since both values count as a release.
    press(*cell, "btn_info", 64);
    press(*cell, "btn_skill_detail", 32);
    press(*cell, "btn_voice", 32);
    // Called directly, past the button, so it is btnEvent itself that has to ignore these two
    // values; the list must still hold just the four entries.
    cell->btnEvent(cell->getObject("btn_exchange"), 1);  // touch down
    cell->btnEvent(cell->getObject("btn_exchange"), 16); // drag
    EXPECT_EQ(calls, (std::vector<std::string>{"exchange7", "info7", "skill7", "voice7"}));
}

// The exchanged item's picture is the master's name under "images/ui/", only for an item and
// only while the item is valid; anything else leaves the sprite as it was.
TEST_F(TicketExchangeCellTest, TheItemPictureIsReadUnderTheUiFolderForAValidItemOnly) {
    std::vector<unsigned char> px(4 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), 4, 4));
    // Same steps as in SetUp: a placeholder, then the picture over it, then the notice to the file
    // utilities.
    pictures->write("images/ui/ite_94001.png", "");
    const std::string file = pictures->file("images/ui/ite_94001.png");
    ASSERT_TRUE(image.saveToFile(file));
    engine::FileUtils::noteFileChanged(file);
    // The end dates lie far on either side of the present. The card case uses the very id of a
    // valid item, so only its type can keep the picture from changing.
    const struct {
        const char* name;
        GameObjectType type;
        const char *start, *end;
        bool shown;
    } cases[] = {
        {"an item without dates", GameObjectType::Item, "", "", true},
        {"an item in its dates", GameObjectType::Item, "2000-01-01 00:00:00", "2099-01-01 00:00:00", true},
        {"an item past its dates", GameObjectType::Item, "2000-01-01 00:00:00", "2001-01-01 00:00:00", false},
        {"a card", GameObjectType::Card, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MItem item;
        item.itemId = 94001;
        item.itemImageId = "ite_94001.png";
        item.validStartDate = c.start;
        item.validEndDate = c.end;
        // Id 94001 is written again in each round, so the dates of the current case replace those
        // of the one before. It must happen before the popup looks the item up.
        MItemDao::updateEntity(item);
        // A new popup for each case, so its sprite starts with the layout's picture and not with
        // the one set in the last round.
        TicketExchangeConfirmPopup* popup = TicketExchangeConfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        auto* sprite = dynamic_cast<engine::Sprite*>(testsupport::findNamed(popup, "_exchangeItemSprite"));
        ASSERT_NE(sprite, nullptr);
        engine::Texture2D* before = sprite->getTexture();
        popup->setExchangeItemImage(c.type, 94001);
        if (c.shown) {
            EXPECT_NE(sprite->getTexture(), before);
            // The width of 4 identifies the picture written above; a changed texture alone could
            // be some other image.
            EXPECT_EQ(sprite->getTexture()->getContentSize().width, 4.f);
        } else {
            EXPECT_EQ(sprite->getTexture(), before);
        }
        popup->removeFromParent();
    }
}

TEST_F(TicketExchangeCellTest, TheQuestionNamesVerbAndOwnedCountAndIsAnsweredOnce) {
    MItem ticket;
    ticket.itemId = 94001;
    ticket.itemName = "Ticket";
    MItemDao::updateEntity(ticket);
    // Asked for after the ticket's row is written, and compared as part of the closing text
    // instead of being spelled out here.
    const std::string unit = PelmoraResourceUtil::getObjectUnit(GameObjectType::Item, 94001, false);
    struct Case {
        GameObjectType target;
        const char* verb;
    } cases[] = {{GameObjectType::Card, "解放"}, {GameObjectType::Item, "交换"}};
    for (const Case& c : cases) {
        TicketExchangeConfirmPopup* popup = TicketExchangeConfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        // Of the numbers, 2 is the price in tickets and 3 the count owned: the first comes back as
        // the second piece of the message, the other in the closing bracket. The target's type
        // picks the verb.
        popup->setDispData(GameObjectType::Item, 94001, 2, c.target, kCard, 1, 3);
        engine::Node* holder = testsupport::findNamed(popup, "_messageNode");
        ASSERT_NE(holder, nullptr);
        // Exactly one message part may hang here; the cast below takes the first child for it.
        ASSERT_EQ(holder->getChildren().size(), 1u);
        auto* message = dynamic_cast<PelmoraCustomLabelParts*>(holder->getChildren().front());
        ASSERT_NE(message, nullptr);
        std::vector<std::string> pieces;
        // The message is split into several labels. Empty ones and the line-break markers are
        // skipped, so that the positions checked below count only visible text.
        for (engine::Label* piece : testsupport::TestAccess::piecesOf(*message))
            if (!piece->getString().empty() && piece->getString() != "__NEWLINE__")
                pieces.push_back(piece->getString());
        // Asserted before any indexing, as pieces[0], pieces[1] and back() need entries to exist.
        ASSERT_GE(pieces.size(), 5u);
        EXPECT_EQ(pieces[0], "消费");
        EXPECT_EQ(pieces[1], "2");
        // The verb may stand anywhere among the pieces; only the opening two and the closing one
        // have a fixed place.
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), std::string(c.verb)), pieces.end());
        EXPECT_EQ(pieces.back(), "(所持数:3" + unit + ")");
        EXPECT_EQ(message->alignment, 1);
        popup->removeFromParent();
    }

    // A fresh popup for the answers alone; it is opened but given no data.
    TicketExchangeConfirmPopup* popup = TicketExchangeConfirmPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    auto* left = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(popup, "_leftButton"));
    auto* right = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(popup, "_rightButton"));
    ASSERT_TRUE(left && right);
    // Pressed before any handler is set. The buttons must stay enabled, otherwise the popup would
    // be locked without an answer having reached anyone.
    popup->onClickedRightButton(right, 32);
    EXPECT_TRUE(left->isEnabled()) << "no handler: nothing happens";
    EXPECT_TRUE(right->isEnabled());
    int exchanges = 0, cancels = 0;
    popup->setCallbackOnClickedRightButton([&](TicketExchangeConfirmPopup*) { ++exchanges; });
    popup->setCallbackOnClickedLeftButton([&](TicketExchangeConfirmPopup*) { ++cancels; });
    // The handlers are called directly, so the disabled buttons cannot stop the later calls. The
    // popup itself has to remember that it was answered: the second right press and the left press
    // are both ignored.
    popup->onClickedRightButton(right, 32);
    popup->onClickedRightButton(right, 32);
    popup->onClickedLeftButton(left, 32);
    EXPECT_EQ(exchanges, 1) << "the exchange is asked for once";
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_FALSE(right->isEnabled());
}

} // namespace
