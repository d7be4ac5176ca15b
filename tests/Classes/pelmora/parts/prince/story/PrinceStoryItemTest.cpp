// A prince tile of the story pages from its layout: the dark picture of a card the book lacks,
// the form marks of fully read forms, and a tap told from a drag.
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// SetUp gives PlatformUtils this same id, so the read marks and book rows written below belong to
// the current account.
constexpr std::int64_t kAccount = 5;

// Makes card `into` a form of `cardId`. The stories belong to the form and not to the base card:
// after evolves(1, Sun, 11), the sun stories are those of card 11.
void evolves(std::int64_t cardId, CharacterType type, std::int64_t into) {
    MCardEvolution row;
    row.cardId = cardId;
    row.characterType = type;
    row.evoAfterCardId = into;
    MCardEvolutionDao::updateEntity(row);
}

// A story of the card, read or not; sub types 3 to 5 are the secret ones.
void story(std::int64_t cardId, int seq, bool read, int subType = 0, int type = 0) {
    MCardStory row;
    row.cardId = cardId;
    row.cardStorySeqNo = seq;
    row.cardStoryType = type;
    row.cardStorySubType = subType;
    // This value doubles as the story id that the status row refers to. Card 12 with number 2
    // gives 1202, so ids stay distinct while the numbers are below 100.
    row.cardStoryTypeParam = cardId * 100 + seq;
    MCardStoryDao::updateEntity(row);
    // An unread story has no status row at all; a read one gets a row with play status 2.
    if (!read) return;
    TStoryStatus status;
    status.accountId = kAccount;
    status.storyId = row.cardStoryTypeParam;
    status.playStatus = 2;
    TStoryStatusDao::updateEntity(status);
}

void inBook(std::int64_t cardId) {
    TUserCardBook b;
    b.accountId = kAccount;
    b.cardId = cardId;
    TUserCardBookDao::updateEntity(b);
}

MCard master(std::int64_t id) {
    MCard c;
    c.cardId = id;
    return c;
}

// One tile is loaded per test and given new data case by case, as a reused tile would be, so
// anything left over from the previous case shows up as a wrong mark or colour.
class PrinceStoryItemTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        clear();
        item = dynamic_cast<PrinceStoryItem*>(PartsBase::loadUI(PrinceStoryItem::kLayout));
        ASSERT_NE(item, nullptr);
        item->setPosition(engine::Vec2(100, 200));
        scene->addChild(item);
        frames(1);
    }
    void TearDown() override {
        clear();
        PlatformUtils::resetForTests();
        PrincePartsFixture::TearDown();
    }
    // The DAOs are single instances shared by the whole test program, so rows would leak into
    // other tests. That is why this runs before and after each test, and between the cases that
    // set up their own rows.
    static void clear() {
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The shown holder, then "S" sun, "M" moon, "*" star for each mark the player sees: shown
    // itself and in a shown holder.
    std::string marks() {
        // A mark may be switched on inside a hidden holder, where the player does not see it, so
        // it is counted only together with its holder. "double:S" is the pair holder with just the
        // sun lit.
        const bool pair = item->getNodeVisible("nodeDouble");
        const bool single = item->getNodeVisible("nodeSingle");
        std::string s = pair ? "double:" : "";
        s += single ? "single:" : "";
        if (pair && item->getNodeVisible("iconSun")) s += "S";
        if (pair && item->getNodeVisible("iconMoon")) s += "M";
        if (single && item->getNodeVisible("iconStar")) s += "*";
        return s;
    }
    // Sends the touch through the real dispatcher instead of calling the tile, so the tile's own
    // listener decides whether it was hit. The id stays 0, which makes successive calls one
    // finger's gesture.
    void send(engine::EventTouch::EventCode code, engine::Vec2 at) {
        touch.setTouchInfo(0, at);
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        frames(1);
    }
    // Converts the centre from the button's own coordinates to world ones, because the tile stands
    // at (100, 200) and touches are given for the whole screen.
    engine::Vec2 buttonCentre() const {
        engine::Node* button = item->getObject("btn_select");
        return button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    }

    PrinceStoryItem* item = nullptr;
    engine::Touch touch;
};

TEST_F(PrinceStoryItemTest, FormMarksShowOnlyForFormsWhoseStoriesAreAllRead) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing; they write their
        // rows when the loop calls them.
        void (*data)();
        const char* marks;
    } cases[] = {
        {"sun read, one moon story unread",
         [] {
             evolves(1, CharacterType::Sun, 11);
             evolves(1, CharacterType::Moon, 12);
             story(11, 1, true);
             story(11, 2, true);
             story(12, 1, true);
             story(12, 2, false);
         },
         "double:S"},
        {"the secret and quest-group stories do not count",
         [] {
             // Of the sun form's three stories, number 2 is secret and number 3 has type 1, so
             // number 1 alone counts. It is read, and the sun lights up despite the two unread
             // ones.
             evolves(1, CharacterType::Sun, 11);
             evolves(1, CharacterType::Moon, 12);
             story(11, 1, true);
             story(11, 2, false, 3);
             story(11, 3, false, 0, 1);
             story(12, 1, false, 4);
         },
         "double:S"}, // the moon form has no story that counts: never a mark
        {"one star form, read",
         [] {
             evolves(1, CharacterType::Star, 13);
             story(13, 1, true);
         },
         "single:*"},
        {"one form of type 1 is no star",
         [] {
             // A lone form gets the single holder whatever its type, but that holder has just a
             // star to light, so a fully read sun form shows no mark.
             evolves(1, CharacterType::Sun, 11);
             story(11, 1, true);
         },
         "single:"},
        {"no form", [] {}, "double:"},
        {"three forms",
         [] {
             // The single holder is for exactly one form; none or three fall back to the pair
             // holder. With three, not even the fully read sun form gets its mark.
             evolves(1, CharacterType::Sun, 11);
             evolves(1, CharacterType::Moon, 12);
             evolves(1, CharacterType::Star, 13);
             story(11, 1, true);
         },
         "double:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old rows must go and the new ones be in place before setDispData, since the marks
        // are checked right after it.
        clear();
        c.data();
        item->setDispData(master(1), nullptr);
        EXPECT_EQ(marks(), c.marks);
    }
}

TEST_F(PrinceStoryItemTest, ACardTheBookLacksIsDarkAndAReusedTileLightensAgain) {
    struct Case {
        // Missing, owned, missing: the same tile has to turn light after being dark and dark again
        // after being light.
        std::int64_t cardId;
        bool owned;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    inBook(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardId);
        item->setDispData(master(c.cardId), nullptr);
        engine::Node* picture = item->getObject("img_bk");
        ASSERT_NE(picture, nullptr);
        // The dark look comes from the picture itself, black at about half opacity (128 of 255),
        // while "node_mask" stays hidden in both states.
        EXPECT_EQ(picture->getOpacity(), c.owned ? 255 : 128);
        EXPECT_EQ(picture->getColor(), c.owned ? engine::Color3B::WHITE : engine::Color3B::BLACK);
        EXPECT_FALSE(item->getNodeVisible("node_mask"));
        EXPECT_EQ(item->getMCard().cardId, c.cardId);
    }
}

TEST_F(PrinceStoryItemTest, ATapReportsTheTileAndADragOrATouchBesideItDoesNot) {
    item->setDispData(master(1), nullptr);
    std::vector<PrinceStoryItem*> clicks;
    item->setCallbackOnClick([&clicks](PrinceStoryItem* tile) { clicks.push_back(tile); });
    const engine::Vec2 at = buttonCentre();
    // The limit is inclusive: 10 points sideways is still a tap, 10.5 points down is a drag. The
    // last case both starts and ends off the button.
    struct Case {
        const char* what;
        engine::Vec2 down, move;
        bool clicked;
    } cases[] = {
        {"a tap", at, at, true},
        {"a drag of 10 points is still a tap", at, at + engine::Vec2(10, 0), true},
        {"a drag past 10 points", at, at + engine::Vec2(0, -10.5f), false},
        {"beside the button", engine::Vec2(2, 2), engine::Vec2(2, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        send(engine::EventTouch::EventCode::BEGAN, c.down);
        send(engine::EventTouch::EventCode::MOVED, c.move);
        // The finger returns to its start before it lifts, so the end point looks like a tap. A
        // drag must therefore be remembered from the first move and not judged at the end.
        send(engine::EventTouch::EventCode::MOVED, c.down); // back over the button
        send(engine::EventTouch::EventCode::ENDED, c.down);
        EXPECT_EQ(clicks, c.clicked ? std::vector<PrinceStoryItem*>{item} : std::vector<PrinceStoryItem*>{});
    }
    // Without a callback a tap does nothing.
    item->setCallbackOnClick(nullptr);
    // Nothing is checked afterwards: the test passes if the tap gets through without trying to
    // call the callback that was taken away.
    send(engine::EventTouch::EventCode::BEGAN, at);
    send(engine::EventTouch::EventCode::ENDED, at);
}

} // namespace
