// The birthday scene the login sequence opens: the text animation once, then the
// favourite princes (or the main deck) in order, tapped through, then the hand-back.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/startup/BirthDayAnimLayer.h"
#include "Classes/pelmora/Scene/startup/OrderPrince.h"
#include "Classes/pelmora/data/card/MCardVoice.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrince.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/parts/common/MessageParts.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using testsupport::TestAccess;

class BirthDayAnimSceneTest : public StartupRoadFixture {
protected:
    void TearDown() override {
        MCardVoiceDao::destroyInstance();
        MVoiceDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserFavoritePrinceDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    // An owned card dressed as `shown`, with one birthday line.
    void ownCard(std::int64_t userCardId, std::int64_t shown) {
        TUserCard card;
        card.userCardId = userCardId;
        card.cardId = shown;
        TUserCardDao::updateEntity(card);
        // The card's archive is in place, so the scene's preload has nothing to fetch.
        const std::string archive =
            CardResourceManager::getInstance()->getFilename(shown, CardResourceManager::CPK);
        std::filesystem::create_directories(std::filesystem::path(archive).parent_path());
        std::ofstream(archive) << "cpk";
        testsupport::cardVoice(shown, 21, shown * 10, "v" + std::to_string(shown),
                               "Happy birthday from " + std::to_string(shown));
    }
    BirthDayAnimLayer* layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<BirthDayAnimLayer*>(child)) return l;
        return nullptr;
    }
    BirthDayAnimLayer* open() {
        recordScreen(SCENE_TOP_PAGE);
        app->runWithSceneExec(SceneBuildInfo(SCENE_BIRTHDAY_ANIM, nullptr));
        if (!pumpUntil([&] { return layer() && idle(); }, 10s)) return nullptr;
        return layer();
    }
    std::vector<long> shown(BirthDayAnimLayer* l) const {
        std::vector<long> ids;
        for (OrderPrince* p : TestAccess::princeOrderOf(*l))
            if (p->getAnimationActiveType() == OrderPrince::SHOWN) ids.push_back(p->getCardId());
        return ids;
    }
};

TEST_F(BirthDayAnimSceneTest, TextOnceThenFavouritesInSetOrderThenTheSequenceGoesOn) {
    TUserFavoritePrince set;
    set.seqNo = 1;
    for (int i = 0; i < 3; ++i) {
        ownCard(700 + i, 30 + i);
        TUserFavoritePrinceCard entry;
        entry.slotNo = i + 1;
        entry.userCardId = 700 + (2 - i); // set order, not id order
        set.cardJson.push_back(entry);
    }
    TUserFavoritePrinceDao::updateEntity(set);
    BirthDayAnimLayer* l = open();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->getBirthAnimType(), BirthDayAnimLayer::TEXT);
    // Taps during the text animation do nothing.
    engine::input::tap(160, 284);
    ASSERT_TRUE(pumpUntil([&] { return l->getBirthAnimType() == BirthDayAnimLayer::PRINCE; }, 10s));
    MessageParts* window = TestAccess::messagePartsOf(*l);
    ASSERT_TRUE(window);
    EXPECT_EQ(shown(l), (std::vector<long>{32}));
    for (int advance = 0; advance < 3; ++advance) {
        SCOPED_TRACE(advance);
        // A tap while the line is typed completes it and stays on the prince.
        if (!window->isDisplayedAll()) {
            engine::input::tap(160, 284);
            frames(2); // a new line is laid out by its first draw, then shown whole
            EXPECT_TRUE(window->isDisplayedAll());
            EXPECT_EQ(shown(l).size(), static_cast<std::size_t>(advance + 1));
        }
        engine::input::tap(160, 284);
        if (advance < 2) {
            EXPECT_EQ(shown(l).size(), static_cast<std::size_t>(advance + 2));
            EXPECT_GT(l->getNumberOfRunningActions(), 0u); // the flash
        }
    }
    EXPECT_EQ(shown(l), (std::vector<long>{32, 31, 30}));
    EXPECT_FALSE(TestAccess::touchAcceptOf(*l));
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
}

TEST_F(BirthDayAnimSceneTest, WithoutFavouritesTheMainDeckIsShownAndNoPrinceHandsBackAtOnce) {
    struct Case {
        const char* what;
        bool deck;
        std::vector<long> order;
    } cases[] = {{"main deck", true, {41, 40}}, {"nothing", false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.deck) {
            ownCard(800, 40);
            ownCard(801, 41);
            TUserDeck deck;
            deck.deckNo = 2;
            deck.mainDeckFlg = 1;
            for (std::int64_t id : {801, 800}) {
                TUserDeckCard slot;
                slot.userCardId = id;
                deck.deckCardList.push_back(slot);
            }
            TUserDeckDao::updateEntity(deck);
        }
        BirthDayAnimLayer* l = open();
        ASSERT_TRUE(l);
        ASSERT_TRUE(pumpUntil([&] { return l->getBirthAnimType() == BirthDayAnimLayer::PRINCE; }, 10s));
        std::vector<long> order;
        for (OrderPrince* p : TestAccess::princeOrderOf(*l))
            order.push_back(p->getCardId());
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(TestAccess::touchAcceptOf(*l), c.deck);
        if (!c.deck) {
            ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        }
    }
}

// A damaged or stripped part never holds the player: a text part that will not load is skipped, a
// prince part that will not load hands back at once, and a prince part without its birthday node
// shows the princes without a window and is tapped through.
TEST_F(BirthDayAnimSceneTest, APartThatWillNotLoadOrLacksItsNodeStillHandsBack) {
    std::unique_ptr<testsupport::EditedLayout> edited;
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::vector<long> shownBeforeTaps;
    } cases[] = {
        {"damaged text part", [this] { cutLayout("ccbi/scene/startup/BirthDayText.ccbi"); }, {30}},
        {"damaged prince part", [this] { cutLayout("ccbi/scene/startup/BirthDayPrince.ccbi"); }, {}},
        {"prince part without its birthday node",
         [&] {
             edited = std::make_unique<testsupport::EditedLayout>(
                 "ccbi/scene/startup/BirthDayPrince",
                 testsupport::EditedLayout::withoutMember("birthday_Node"));
             ASSERT_TRUE(edited->ok());
         },
         {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edited.reset();
        TearDown();
        SetUp();
        ownCard(700, 30);
        TUserFavoritePrince set;
        set.seqNo = 1;
        TUserFavoritePrinceCard entry;
        entry.slotNo = 1;
        entry.userCardId = 700;
        set.cardJson.push_back(entry);
        TUserFavoritePrinceDao::updateEntity(set);
        c.spoil();
        if (c.shownBeforeTaps.empty()) {
            // Handed back at once: the sequence moves on without a tap.
            recordScreen(SCENE_TOP_PAGE);
            app->runWithSceneExec(SceneBuildInfo(SCENE_BIRTHDAY_ANIM, nullptr));
            ASSERT_TRUE(reach(SCENE_TOP_PAGE));
            continue;
        }
        BirthDayAnimLayer* l = open();
        ASSERT_TRUE(l);
        ASSERT_TRUE(pumpUntil([&] { return l->getBirthAnimType() == BirthDayAnimLayer::PRINCE; }, 10s));
        EXPECT_EQ(shown(l), c.shownBeforeTaps);
        // The window the layer holds is one of its tree (or none): one outside it is freed.
        EXPECT_EQ(TestAccess::messagePartsOf(*l), testsupport::findOfClass<MessageParts>(l));
        for (int tap = 0; tap < 3 && TestAccess::touchAcceptOf(*l); ++tap) {
            engine::input::tap(160, 284);
            frames(2);
        }
        EXPECT_FALSE(TestAccess::touchAcceptOf(*l));
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    }
}

} // namespace
