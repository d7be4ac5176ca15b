// The training list item from its layout: the mark each kind of prince gets, in which order
// the rules win, what a stand-alone item hides, and a click told from a long press.
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "engine/events/Input.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// SetUp gives the first card rarity 4 and the second rarity 1 with further arguments; the mark
// test expects the second to be usable as material only.
constexpr std::int64_t kCard = 1004, kMaterialCard = 1001;

// At level 3 of 10 the prince is still short of his highest level.
TUserCard owned(std::int64_t userCardId, std::int64_t cardId = kCard) {
    TUserCard c;
    c.userCardId = userCardId;
    c.cardId = cardId;
    c.cardLevel = 3;
    c.maxCardLevel = 10;
    return c;
}

class PrinceTrainingListItemTest : public PrincePartsFixture {
protected:
    // The base fixture has to be up before the two master cards are written, and both must be
    // there before an item is given a prince of that card id.
    void SetUp() override {
        PrincePartsFixture::SetUp();
        iconstest::card(kCard, 4);
        iconstest::card(kMaterialCard, 1, 1, 1);
    }
    // A null view stands for an item used outside a table. The scene holds the item afterwards,
    // and null comes back if the layout does not load.
    PrinceTrainingListItem* item(const TUserCard& card, engine::TableView* view) {
        PrinceTrainingListItem* i = PrinceTrainingListItem::createFromFile();
        if (!i) return nullptr;
        scene->addChild(i);
        i->setDispData(card, view);
        return i;
    }
    // This and the next three helpers each store one fact about a prince for the account 100001.
    // They share one signature, so the cases can list them as functions.
    static void profile(std::int64_t id) {
        TAccount a;
        a.accountId = 100001;
        a.profileUserCardId = id;
        TAccountDao::updateEntity(a);
    }
    static void favourite(std::int64_t id) {
        TUserFavoritePrince f;
        f.accountId = 100001;
        f.seqNo = 1;
        TUserFavoritePrinceCard e;
        e.slotNo = 1;
        e.userCardId = id;
        f.cardJson.push_back(e);
        TUserFavoritePrinceDao::updateEntity(f);
    }
    static void deck(std::int64_t id) {
        TUserDeck d;
        d.accountId = 100001;
        TUserDeckCard m;
        m.userCardId = id;
        d.deckCardList.push_back(m);
        TUserDeckDao::updateEntity(d);
    }
    static void supporter(std::int64_t id) {
        TAccountByAttributeSupport s;
        s.accountId = 100001;
        s.userCardId = id;
        TAccountByAttributeSupportDao::updateEntity(s);
    }
};

TEST_F(PrinceTrainingListItemTest, TheFirstRuleThatHoldsChoosesTheMark) {
    struct Case {
        const char* what;
        // Written in this order before the item is built. In the rows with two facts the weaker
        // one comes first, and the expected mark belongs to the second.
        std::vector<std::function<void(std::int64_t)>> facts;
        std::int64_t cardId;
        PrinceTrainingListItem::DispType mark;
    };
    const Case cases[] = {
        {"plain", {}, kCard, PrinceTrainingListItem::DISP_TYPE_CANDIDATE},
        {"materials only", {}, kMaterialCard, PrinceTrainingListItem::DISP_TYPE_MATERIAL_ONLY},
        {"supporter", {supporter}, kCard, PrinceTrainingListItem::DISP_TYPE_SUPPORTER},
        {"deck over supporter", {supporter, deck}, kCard, PrinceTrainingListItem::DISP_TYPE_DECK},
        {"favourite over deck", {deck, favourite}, kCard, PrinceTrainingListItem::DISP_TYPE_FAVORITE},
        {"profile over favourite", {favourite, profile}, kCard, PrinceTrainingListItem::DISP_TYPE_PROFILE},
    };
    engine::TableView* table = engine::TableView::create(nullptr, engine::Size(100, 100));
    scene->addChild(table);
    // Facts of earlier cases stay stored while the loop runs, so each case takes a new id. The
    // supporter case uses 5003 and the deck case 5004, and the old supporter row therefore names
    // another prince.
    std::int64_t id = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        for (const auto& fact : c.facts)
            fact(id);
        PrinceTrainingListItem* shown = item(owned(id, c.cardId), table);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getDispType(), c.mark);
        // In a table the member mark goes with the deck mark alone, and the mask with the material
        // mark alone.
        EXPECT_EQ(shown->getNodeVisible("node_member"), c.mark == PrinceTrainingListItem::DISP_TYPE_DECK);
        EXPECT_EQ(shown->getNodeVisible("node_mask"),
                  c.mark == PrinceTrainingListItem::DISP_TYPE_MATERIAL_ONLY);
        EXPECT_FALSE(shown->getNodeVisible("ccb_skill1"));
        EXPECT_FALSE(shown->getNodeVisible("ccb_limit_break"));
        // Alone (no table) the same prince shows neither mask nor member mark.
        PrinceTrainingListItem* alone = item(owned(id, c.cardId), nullptr);
        // Leaving out the table changes what is drawn, not the type that was chosen. Even the
        // profile case keeps its type while its profile node is hidden.
        EXPECT_EQ(alone->getDispType(), c.mark);
        EXPECT_FALSE(alone->getNodeVisible("node_member"));
        EXPECT_FALSE(alone->getNodeVisible("node_mask"));
        EXPECT_FALSE(alone->getNodeVisible("node_profile"));
    }
}

TEST_F(PrinceTrainingListItemTest, AClickIsAReleaseBeforeHalfASecondWithoutMoving) {
    struct Case {
        const char* what;
        // Frames between the touch and its end; by the second row, 15 of them are half a second.
        int holdFrames;
        float move;
        // Both callbacks append to one string, so a touch that fired twice would read "clickclick"
        // or "longclick" and fail.
        const char* fired;
        bool cancelled = false;
    };
    const Case cases[] = {
        {"released at 14 frames", 14, 0, "click"},
        {"held 15 frames (0.5 s)", 15, 0, "long"},
        {"moved 10", 3, 10, "click"},
        {"moved 11", 3, 11, ""},
        // A cancelled touch is no long press half a second later.
        {"cancelled at 3 frames", 3, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string fired;
        PrinceTrainingListItem* shown = item(owned(7001), nullptr);
        ASSERT_NE(shown, nullptr);
        shown->setCallbackOnClick([&](PrinceTrainingListItem*) { fired += "click"; });
        shown->setCallbackOnLongClick([&](PrinceTrainingListItem*) { fired += "long"; });
        frames(1);
        // The touch functions are given world coordinates, so a point inside the item is converted
        // first.
        const engine::Vec2 at = shown->convertToWorldSpace(engine::Vec2(25, 25));
        engine::input::touchBegan(0, at.x, at.y);
        // Cases without a move send no move event at all. A shift of 10 still counts as a click,
        // 11 no longer does.
        if (c.move > 0) engine::input::touchMoved(0, at.x + c.move, at.y);
        frames(c.holdFrames);
        if (c.cancelled)
            engine::input::touchCancelled(0, at.x + c.move, at.y);
        else
            engine::input::touchEnded(0, at.x + c.move, at.y);
        // Twenty more frames go past the half second in every case: the touch cancelled after 3
        // frames is watched up to frame 23, so a long press still pending would fire and be
        // caught.
        frames(20);
        EXPECT_EQ(fired, c.fired);
        shown->removeFromParent();
    }
}

} // namespace
