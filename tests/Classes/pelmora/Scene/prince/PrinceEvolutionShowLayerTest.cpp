// Evolution: whether a prince can evolve now, the material copies a form takes, the evolve
// checks in their order, and the evolution screen end to end against the fixture server (one
// request per confirmation, only its own reply opens the animation).
#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/parts/prince/evolution/LimitedStoryDetailPopup.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionAnimLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MEvolutionSacrificeDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/evolution/PrinceEvolutionPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/prince/PrinceDetailPopupChecks.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PressSelector.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {
// The new-story question after an evolution, by the name the animation gives it.
constexpr const char* kNewStoryConfirm = "pelmora-popup-PrinceEvolutionNewStoryConfirmPopup";

using namespace std::chrono_literals;
using princeevolution::Blocker;
// Both the account row and the owned() cards carry this id, and gold() finds the account by it.
// The lesson's hand-out reply writes 100001 out in its JSON, so a change here has to be made there
// too.
constexpr std::int64_t kAccount = 100001;
// kBase is the id of one owned copy, while the other three are card ids from the master tables.
// The canned replies and the expected request bodies spell these ids as text, for example
// "baseCardId":"1002" and "transCardId":"10022", so changing a constant alone breaks those checks.
constexpr std::int64_t kBase = 1002, kBaseCard = 10021, kEvolved = 10022, kSacrificeCard = 10031;

// A pure check of the rule function: no table, screen or server is involved. Most cases fail
// several conditions at once, so each proves a place in the order, which runs limited story,
// balance, level, stories, gold, materials.
TEST(PrinceEvolutionRules, TheFirstBlockerWins) {
    // The fields are filled by position: limited story condition met, balance wrong, level 20 of
    // 20, 1 story with 1 read, gold 1000 against a cost of 1000, material status. Neighbouring
    // numbers have matching types, so a swap of two fields would still compile and only the cases
    // below would show it.
    const princeevolution::Check ok{true, false, 20, 20, 1, 1, 1000, 1000, EvolutionMaterialStatus::Usable};
    struct Case {
        const char* what;
        princeevolution::Check check;
        Blocker expected;
    } cases[] = {
        {"all met, gold equal to the cost", ok, Blocker::None},
        {"limited story first",
         {false, true, 1, 20, 0, 0, 0, 1000, EvolutionMaterialStatus::Missing},
         Blocker::LimitedStory},
        {"balance before level",
         {true, true, 1, 20, 0, 0, 0, 1000, EvolutionMaterialStatus::Missing},
         Blocker::WrongBalance},
        {"level before stories",
         {true, false, 19, 20, 0, 0, 0, 1000, EvolutionMaterialStatus::Missing},
         Blocker::Level},
        {"no stories at all",
         {true, false, 20, 20, 0, 0, 0, 1000, EvolutionMaterialStatus::Missing},
         Blocker::Stories},
        {"one story unread",
         {true, false, 20, 20, 2, 1, 5000, 1000, EvolutionMaterialStatus::Usable},
         Blocker::Stories},
        {"gold one short",
         {true, false, 20, 20, 1, 1, 999, 1000, EvolutionMaterialStatus::Missing},
         Blocker::Gold},
        {"protected copies",
         {true, false, 20, 20, 1, 1, 1000, 1000, EvolutionMaterialStatus::Protected},
         Blocker::Materials},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the text of the
    // case says which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(princeevolution::firstBlocker(c.check), c.expected) << c.what;
}

// SetUp builds the smallest world in which one prince can evolve: prince 1002 at its cap, one sun
// form for 1000 gold, one material copy and one read story. A test then changes the one thing it
// is about. The template argument is the parameter type that manager->last holds, here that of the
// animation screen.
class PrinceEvolutionTest : public screenrecord::RecordedScreenTest<PrinceEvolutionAnimLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The DAOs are process-wide singletons, so rows left by an earlier test would count here.
        // They are emptied before the first row is written.
        clearTables();
        TAccount account;
        account.accountId = kAccount;
        // 5000 covers the cost of 1000 with room to spare. Tests about gold set their own amount
        // through gold().
        account.gold = 5000;
        account.registerStatus = 1;
        TAccountDao::updateEntity(account);
        // The screens' one-time explanations were seen.
        fixture::setSectionTutorialFinished(SCENE_PRINCE_EVOLUTION_SHOW, 0, true);
        // With both screens marked as finished, opening one sends no tutorial start and puts no
        // explanation over it. The explanation tests switch their own screen back to unfinished or
        // started.
        fixture::setSectionTutorialFinished(SCENE_PRINCE_EVOLUTION_INDEX, 0, true);
        // The cap of 20 is the level that owned() gives the base prince further down, so the level
        // condition is met exactly and level 19 is the nearest failing value.
        master(kBaseCard, 20, 0);
        master(kEvolved, 30, 0);
        master(kSacrificeCard, 10, 0);
        master(90001, 1, 1);
        // This is the only form at first, so the screen has one target. Tests that need the
        // two-form layout add a moon row beside it.
        evolution(kBaseCard, CharacterType::Sun, kEvolved, 1000);
        sacrifice(kBaseCard, CharacterType::Sun, 1, kSacrificeCard, 1);
        // One story in the master data and one cleared status for prince 1002 make the story count
        // 1/1. Without the status row the count would be 0 of 1 and the stories check would stop
        // the evolution.
        MCardStory story;
        story.cardId = kBaseCard;
        story.cardStorySeqNo = 1;
        MCardStoryDao::updateEntity(story);
        TUserCardStoryStatus read;
        read.userCardId = kBase;
        read.cardId = kBaseCard;
        read.cardStorySeqNo = 1;
        read.playStatus = PLAY_STATUS_CLEARED;
        TUserCardStoryStatusDao::updateEntity(read);
        owned(kBase, kBaseCard, 20);
        // The one copy of the material: unlocked, and in the main box because it has no warehouse
        // row. The evolve request is expected to name this id, 1004.
        owned(1004, kSacrificeCard, 1);
    }
    // The layer leaves the scene while the tables still hold its rows and before the base class
    // takes its own set-up down. The tables are emptied only after that.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        RecordedScreenTest::TearDown();
        clearTables();
        // This singleton remembers the base prince between screens. Left alive, it would hand its
        // card id to the next test that opens the screen without a parameter.
        ConfigPrinceEvolution::destroyInstance();
    }
    // Covers just the tables that the fixture itself fills or that most tests touch. A test that
    // writes to others, such as the app config, areas, skills or lesson guides, has to empty those
    // itself.
    static void clearTables() {
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MEvolutionSacrificeDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The name is built from the id, which is where expected texts such as "P10022" and "P10031"
    // come from. The fixed rarity of 4 is what the result sheet shows as img_rare4, and it is why
    // a filter on another rarity finds nobody.
    static void master(std::int64_t cardId, int maxLevel, int enhanceType) {
        MCard m;
        m.cardId = cardId;
        m.maxCardLevel = maxLevel;
        m.enhanceType = enhanceType;
        m.deckAssignType = 1;
        m.name = "P" + std::to_string(static_cast<long long>(cardId));
        m.shortDetail = "short";
        m.rare = 4;
        MCardDao::updateEntity(m);
    }
    // A call with another character type for the same card adds a further form rather than
    // changing the first. Two calls give the two-form screen and three give master data that the
    // screen turns away.
    static void evolution(std::int64_t cardId, CharacterType type, std::int64_t after, int gold) {
        MCardEvolution e;
        e.cardId = cardId;
        e.characterType = type;
        e.evoAfterCardId = after;
        e.evolutionNeedGold = gold;
        MCardEvolutionDao::updateEntity(e);
    }
    // Rows of one form with different seq values add up: seq 1 with a count of 1 and seq 2 with a
    // count of 2 ask for three copies in all.
    static void sacrifice(std::int64_t cardId, CharacterType type, int seq, std::int64_t material,
                          int count) {
        MEvolutionSacrifice s;
        s.cardId = cardId;
        s.characterType = type;
        s.seq = seq;
        s.sacrificeCardId = material;
        s.sacrificeCount = count;
        MEvolutionSacrificeDao::updateEntity(s);
    }
    // Writes a whole fresh row under userCardId, so calling it again for the same id changes
    // level, count and lock, and also puts the sun and moon points back to their defaults. To keep
    // the other fields, read the row, change it and write it back. A locked value of 1 marks the
    // copy as protected.
    static TUserCard owned(std::int64_t userCardId, std::int64_t cardId, int level, int copies = 1,
                           int locked = 0) {
        TUserCard c;
        c.userCardId = userCardId;
        c.accountId = kAccount;
        c.cardId = cardId;
        c.cardLevel = level;
        c.cardCount = copies;
        c.protectionExists = static_cast<CardProtectionExists>(locked);
        TUserCardDao::updateEntity(c);
        return c;
    }
    // Moves a copy out of the main box: a card with no such row counts as lying in the main box,
    // one with a row as lying in that house.
    static void inHouse(std::int64_t userCardId, int house) {
        TUserCardWarehouseStatus s;
        s.userCardId = userCardId;
        s.houseId = house;
        TUserCardWarehouseStatusDao::updateEntity(s);
    }
    // Reads the stored account and changes only the amount, so the register status written in
    // SetUp is kept.
    static void gold(int value) {
        TAccount a = TAccountDao::selectById(kAccount);
        a.gold = value;
        TAccountDao::updateEntity(a);
    }
    // Creates the screen for one prince, puts it into the running scene and runs one frame, so
    // that what it does on entering has happened. The parameter is a local and ends with this
    // call. A test that opens the screen repeatedly must remove the previous layer first, as the
    // member is simply overwritten.
    PrinceEvolutionShowLayer* open(std::int64_t userCardId = kBase) {
        PrinceEvolutionShowLayerParameter parameter;
        parameter.userCardId = userCardId;
        layer = PrinceEvolutionShowLayer::createScene(&parameter);
        if (!layer) return nullptr;
        addToScene(layer);
        frames(1);
        return layer;
    }

    // A borrowed pointer. Whoever removes the layer during a test sets this back to null, because
    // TearDown calls removeFromParent on it whenever it is not null.
    PrinceEvolutionShowLayer* layer = nullptr; // the running scene holds it
};

// No screen is opened: the static check is called straight on the tables. The conditions are
// broken one at a time and mended before the next, so each false result has a single cause.
TEST_F(PrinceEvolutionTest, ReadinessOfAPrince) {
    const TUserCard base = TUserCardDao::selectById(kBase);
    EXPECT_TRUE(PrinceEvolutionIndexLayer::isEnableEvolution(base)) << "all met, balance tied at 0";
    // The cost is 1000, so 1000 and 999 are the two sides of the limit: equal gold passes, one
    // less does not.
    gold(1000);
    EXPECT_TRUE(PrinceEvolutionIndexLayer::isEnableEvolution(base)) << "gold equal to the cost";
    gold(999);
    EXPECT_FALSE(PrinceEvolutionIndexLayer::isEnableEvolution(base));
    // The gold is mended first, so the next failure can only come from the level, 19 against a cap
    // of 20.
    gold(5000);
    EXPECT_FALSE(PrinceEvolutionIndexLayer::isEnableEvolution(owned(kBase, kBaseCard, 19)))
        << "below its cap";
    // Both the stored row and the card handed in carry the changed points, so the result does not
    // hang on which of them the check reads. One moon point against no sun points is already a
    // lean.
    TUserCard leaning = owned(kBase, kBaseCard, 20);
    leaning.characterMoon = 1;
    TUserCardDao::updateEntity(leaning);
    EXPECT_FALSE(PrinceEvolutionIndexLayer::isEnableEvolution(leaning))
        << "leaning to the moon, the sun form only";
    // A fresh row brings back level 20 and level points, undoing the two cases above.
    owned(kBase, kBaseCard, 20);
    // A locked material does not count; a copy in a warehouse does.
    owned(1004, kSacrificeCard, 1, 1, 1);
    // The only copy, 1004, is now locked, so none of the one needed is usable.
    EXPECT_FALSE(PrinceEvolutionIndexLayer::isEnableEvolution(base));
    owned(1005, kSacrificeCard, 1);
    inHouse(1005, 2);
    EXPECT_TRUE(PrinceEvolutionIndexLayer::isEnableEvolution(base));
    // A form without material rows never passes.
    MEvolutionSacrificeDao::getInstance()->resetEntities(nullptr, false, false);
    // An empty material list means that the form is incomplete, not that it is free. The next step
    // shows the difference: one row with a count of 0 is a real row and is met without a single
    // copy.
    EXPECT_FALSE(PrinceEvolutionIndexLayer::isEnableEvolution(base));
    sacrifice(kBaseCard, CharacterType::Sun, 1, kSacrificeCard, 0);
    EXPECT_TRUE(PrinceEvolutionIndexLayer::isEnableEvolution(base)) << "a count of 0 is met";
    // No stories at all.
    MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
    // Having nothing to read does not count as having read everything: with 0 stories the
    // condition fails, although 0 of 0 are unread.
    EXPECT_FALSE(PrinceEvolutionIndexLayer::isEnableEvolution(base));
}

// The copies of a material: the main box first, then the warehouses by ascending house, each
// lock state apart; a card not owned has none.
TEST_F(PrinceEvolutionTest, MaterialCopiesComeFromTheMainBoxThenTheHousesInOrder) {
    // The ids run against the houses on purpose: 1005 lies in house 3 and 1006 in house 1. Sorting
    // by id alone would give 1005 before 1006, while the expected order is 1004 and 1020 from the
    // main box, then 1006, then 1005.
    owned(1005, kSacrificeCard, 1);
    inHouse(1005, 3);
    owned(1006, kSacrificeCard, 1);
    inHouse(1006, 1);
    owned(1020, kSacrificeCard, 1);
    // The locked pair is set up the same way: 1021 in the main box must come before 1007 in house
    // 2, though its id is higher.
    owned(1021, kSacrificeCard, 1, 1, 1);
    owned(1007, kSacrificeCard, 1, 1, 1);
    inHouse(1007, 2);
    const struct Case {
        const char* name;
        std::int64_t cardId;
        CardProtectionExists locked;
        std::vector<std::int64_t> userCardIds;
    } cases[] = {
        {"unlocked", kSacrificeCard, CARD_PROTECTION_NOT_LOCKED, {1004, 1020, 1006, 1005}},
        {"locked", kSacrificeCard, CARD_PROTECTION_LOCKED, {1021, 1007}},
        {"not owned", 99999, CARD_PROTECTION_NOT_LOCKED, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> ids;
        // Only the ids are gathered, in the order returned, so the comparison covers order,
        // missing copies and surplus ones in a single check.
        for (const TUserCard& card : PrinceEvolutionIndexLayer::getMaterialData(c.cardId, c.locked))
            ids.push_back(card.userCardId);
        EXPECT_EQ(ids, c.userCardIds);
    }
}

// The index lights a prince exactly when it can evolve now, not merely at its level cap.
TEST_F(PrinceEvolutionTest, TheIndexLightsOnlyAPrinceThatCanEvolveNow) {
    // The prince stands at its cap in both cases and only the gold differs, 5000 or 999 against a
    // cost of 1000. A light that followed the level alone would fail the second case.
    const struct Case {
        const char* name;
        int gold;
        bool lit;
    } cases[] = {
        {"everything met", 5000, true},
        {"at its cap but short of gold", 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the index is loaded, since each case builds a new index and reads the light
        // after its first frame.
        gold(c.gold);
        auto* index =
            dynamic_cast<PrinceEvolutionIndexLayer*>(PartsBase::loadUI(PrinceEvolutionIndexLayer::kLayout));
        ASSERT_NE(index, nullptr);
        addToScene(index);
        frames(1);
        PrinceBookItem* item = princedetailchecks::gridItem(index, kBase);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->getObject("ccb_light"), nullptr);
        EXPECT_EQ(item->getObject("ccb_light")->isVisible(), c.lit);
        // The index is a local and not the fixture's layer, so TearDown would not remove it. It
        // has to go before the next case builds another.
        index->removeFromParent();
        frames(2);
    }
}

// The index's long press: the detail's skill and close buttons answer, and a lock set in the
// detail shows on the grid once it closes.
TEST_F(PrinceEvolutionTest, TheIndexsDetailPopupAnswersAndItsLockShowsOnTheGrid) {
    // The reply carries no card data, so the lock state found at the end must come from what the
    // client itself wrote when the button was pressed.
    server->setReply("card/detail/protect", R"({"status":0,"result":{}})");
    auto* index =
        dynamic_cast<PrinceEvolutionIndexLayer*>(PartsBase::loadUI(PrinceEvolutionIndexLayer::kLayout));
    ASSERT_NE(index, nullptr);
    addToScene(index);
    frames(1);
    princedetailchecks::checkSkillAndClose(
        index, kBase,
        [this](const std::function<bool()>& done, std::chrono::milliseconds bound) {
            return pumpUntil(done, bound);
        },
        // The index's back key leaves with the skills up (its order has no step for them): the
        // skill popup's own key handler closes it.
        [&] { princedetailpopup::keyBackSkillPopup(index); });
    // The shared check ends with a third long press and leaves that popup open. This one is used
    // for the lock part.
    PrinceSimpleDetailPopup* detail = princedetailchecks::detailPopup(index);
    ASSERT_NE(detail, nullptr);
    PrinceBookItem* item = princedetailchecks::gridItem(index, kBase);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getObject("img_lock"), nullptr);
    // The starting state is checked first, as a lock that was already visible would make the later
    // check meaningless.
    EXPECT_FALSE(item->getObject("img_lock")->isVisible());
    detail->invokeButtonEvent("btn_lock");
    detail->invokeButtonEvent("btn_close");
    // No frame runs between the close and this check, and the item is the pointer fetched before
    // the lock. The grid therefore has to update the existing item in place; rebuilding its items
    // would leave this pointer behind.
    EXPECT_TRUE(item->getObject("img_lock")->isVisible()) << "the closed detail's lock shows at once";
    EXPECT_EQ(TUserCardDao::selectById(kBase).protectionExists, 1);
    // Lets the lock request finish before the index that sent it is removed.
    waitIdle();
    index->removeFromParent();
    frames(2);
}

// The first half needs three copies and has two. The unlocked 1006 in a warehouse comes first, the
// locked 1004 second although it lies in the main box, and the third entry is a gap. Usability
// therefore ranks before the place a copy is kept.
TEST_F(PrinceEvolutionTest, MaterialCopiesMainBoxFirstThenProtectedThenMissing) {
    sacrifice(kBaseCard, CharacterType::Sun, 2, kSacrificeCard, 2); // adds up with seq 1: three
    owned(1004, kSacrificeCard, 1, 1, 1);                           // locked
    owned(1006, kSacrificeCard, 1);
    inHouse(1006, 3);
    const std::vector<EvolutionMaterialInfo> m =
        princeevolution::buildMaterials(kBaseCard, CharacterType::Sun);
    // There is one entry for each copy needed, 1 + 2 = 3, whether or not a copy exists to fill it.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].userCardId, 1006);
    EXPECT_EQ(m[0].status, EvolutionMaterialStatus::Usable);
    EXPECT_EQ(m[1].userCardId, 1004);
    EXPECT_EQ(m[1].status, EvolutionMaterialStatus::Protected);
    // A gap has the id -1, so it must not be looked up as an owned card.
    EXPECT_EQ(m[2].userCardId, -1);
    EXPECT_EQ(m[2].status, EvolutionMaterialStatus::Missing);
    // Counts both owned copies, the locked one included, so it can differ from the number that is
    // usable, which is 1 here.
    EXPECT_EQ(m[2].possessionCount, 2);
    // The whole list takes the worst state found in it: Usable, Protected and Missing together
    // give Missing.
    EXPECT_EQ(princeevolution::statusOf(m), EvolutionMaterialStatus::Missing);
    // A stack of three serves two entries with one user card id.
    owned(1004, kSacrificeCard, 1, 3);
    // Copy 1006 is removed so that the stack in 1004 is the only source. Two are needed and it
    // holds three, so both entries name 1004 and nothing is missing.
    TUserCardDao::deleteEntity(TUserCardDao::selectById(1006));
    MEvolutionSacrificeDao::getInstance()->resetEntities(nullptr, false, false);
    sacrifice(kBaseCard, CharacterType::Sun, 1, kSacrificeCard, 2);
    const std::vector<EvolutionMaterialInfo> s =
        princeevolution::buildMaterials(kBaseCard, CharacterType::Sun);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].userCardId, 1004);
    EXPECT_EQ(s[1].userCardId, 1004);
    EXPECT_EQ(princeevolution::statusOf(s), EvolutionMaterialStatus::Usable);
}

// The cost turns red for a target the gold does not cover and back for one it does.
TEST_F(PrinceEvolutionTest, TheCostColourFollowsTheChosenTarget) {
    // The moon form costs 9000 against 5000 gold and the sun form 1000, so switching between them
    // crosses the limit both ways.
    master(10023, 30, 0);
    evolution(kBaseCard, CharacterType::Moon, 10023, 9000);
    ASSERT_NE(open(), nullptr);
    auto* cost = dynamic_cast<engine::Label*>(layer->getObject("textCostValue"));
    ASSERT_NE(cost, nullptr);
    // The label gives a colour with alpha, which is dropped here so that only red, green and blue
    // are compared.
    auto colour = [&] {
        const engine::Color4B c = cost->getTextColor();
        return engine::Color3B(c.r, c.g, c.b);
    };
    ASSERT_EQ(cost->getString(), "1000");
    // The normal colour is read from the label instead of being written into the test. The next
    // check makes sure it is not red already, since otherwise the way back could not be told
    // apart.
    const engine::Color3B laidOut = colour();
    ASSERT_NE(laidOut, engine::Color3B(255, 0, 0));
    testsupport::pressSelector(layer, "onClickDoubleEvolved2");
    EXPECT_EQ(cost->getString(), "9000");
    EXPECT_EQ(colour(), engine::Color3B(255, 0, 0));
    testsupport::pressSelector(layer, "onClickDoubleEvolved1");
    EXPECT_EQ(cost->getString(), "1000");
    EXPECT_EQ(colour(), laidOut);
}

// The chosen target's frame plays its timeline; a material thumbnail shows none of the training
// list's own marks.
TEST_F(PrinceEvolutionTest, TheChosenFrameAnimatesAndMaterialsShowNoTrainingMarks) {
    // The moon form costs 900, which the gold covers, so only the choice of target differs between
    // the two frames.
    master(10023, 30, 0);
    evolution(kBaseCard, CharacterType::Moon, 10023, 900);
    ASSERT_NE(open(), nullptr);
    // A missing part, animation manager or running sequence gives an empty string, so the
    // comparison fails with a readable message. A std::string must not be built from a null name.
    auto running = [&](const char* frame) -> std::string {
        auto* part = dynamic_cast<PartsBase*>(layer->getObject(frame));
        engine::LayoutAnimationManager* manager = part ? part->getAnimationManager() : nullptr;
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    };
    // The sun and moon points are tied at 0, so the first target is the one chosen on entry.
    EXPECT_EQ(running("selectDoubleEvolved1"), "Default Timeline");
    auto* item = dynamic_cast<PrinceTrainingListItem*>(layer->getObject("thumbnailMaterial1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    // The thumbnail is the same item class that the training list uses, so the marks it brings
    // along have to be hidden on this screen.
    for (const char* mark : {"ccb_skill1", "ccb_skill2", "ccb_limit_break", "node_select"})
        EXPECT_FALSE(item->getNodeVisible(mark)) << mark;

    // Choosing the other target has to do both halves: hide the first frame, and show the second
    // with its timeline started.
    testsupport::pressSelector(layer, "onClickDoubleEvolved2");
    EXPECT_FALSE(layer->getNodeVisible("selectDoubleEvolved1"));
    EXPECT_TRUE(layer->getNodeVisible("selectDoubleEvolved2"));
    EXPECT_EQ(running("selectDoubleEvolved2"), "Default Timeline");
}

// Two forms: the base prince's sun and moon points decide the indicator, the arrows and glows
// and the form chosen on entry; choosing the form it leans away from greys the evolve button.
TEST_F(PrinceEvolutionTest, TheBalanceDecidesTheIndicatorAndTheFirstChoice) {
    // Both forms cost 1000 and need the same single copy, so the balance is the only thing that
    // can separate them.
    master(10023, 30, 0);
    evolution(kBaseCard, CharacterType::Moon, 10023, 1000);
    sacrifice(kBaseCard, CharacterType::Moon, 1, kSacrificeCard, 1);
    // With 3 sun and 8 moon points the second target leads: only its arrow and glow show and index
    // 1 is chosen on entry. A tie lights both sides and falls to index 0.
    const struct {
        const char* name;
        int sun, moon;
        const char* indicator;
        bool first, second; // arrows and glows of target 1 and target 2
        int chosen;
    } cases[] = {
        {"equal", 10, 10, "images/ui/ico_00060.png", true, true, 0},
        {"target 2 leading", 3, 8, "images/ui/ico_00061.png", false, true, 1},
        {"target 1 leading", 8, 3, "images/ui/ico_00062.png", true, false, 0},
    };
    const engine::Color3B grey(128, 128, 128);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored row is read and only the points are changed, so the prince stays at level 20
        // and no other condition interferes.
        TUserCard base = TUserCardDao::selectById(kBase);
        base.characterSun = c.sun;
        base.characterMoon = c.moon;
        TUserCardDao::updateEntity(base);
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(testsupport::TestAccess::targetsOf(*layer).size(), 2u);
        ASSERT_NE(layer->getObject("imageDoubleBalance"), nullptr);
        EXPECT_EQ(layer->getObject("imageDoubleBalance")->getMissingArt(), c.indicator);
        EXPECT_EQ(layer->getNodeVisible("arrowDoubleBalance1"), c.first);
        EXPECT_EQ(layer->getNodeVisible("arrowDoubleBalance2"), c.second);
        EXPECT_EQ(layer->getNodeVisible("glowDoubleEvolved1"), c.first);
        EXPECT_EQ(layer->getNodeVisible("glowDoubleEvolved2"), c.second);
        EXPECT_EQ(layer->getSelectedIndex(), c.chosen);
        EXPECT_FALSE(layer->isWrongBalance(c.chosen)) << "the first choice is never the wrong one";
        ASSERT_NE(layer->getObject("buttonEvolution"), nullptr);
        EXPECT_NE(layer->getObject("buttonEvolution")->getColor(), grey);
        // The other form: wrong only when the prince leans away from it.
        const int other = 1 - c.chosen;
        if (other == 0)
            testsupport::pressSelector(layer, "onClickDoubleEvolved1");
        else
            testsupport::pressSelector(layer, "onClickDoubleEvolved2");
        // The first choice is the leading form, so the other one is wrong whenever the points
        // differ. For 3 and 8 the choice is 1, the other is 0, and target 0 greys the button; for
        // 10 and 10 neither choice does.
        const bool wrong = c.sun != c.moon;
        EXPECT_EQ(layer->isWrongBalance(other), wrong);
        EXPECT_EQ(layer->getObject("buttonEvolution")->getColor() == grey, wrong);
        // Removed and set to null so that the next case opens a new screen with its own points and
        // TearDown does not touch a removed layer.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The base prince is gone (a farewell on another screen, say): the screen covers itself and
// goes back to the index at once, opened with its parameter or from the remembered prince.
TEST_F(PrinceEvolutionTest, WithoutItsBasePrinceTheScreenGoesBackToTheIndex) {
    // The two passes cover the two ways in. With a parameter the prince comes from it; with a null
    // parameter the screen falls back on the id remembered in ConfigPrinceEvolution, and 4040 is
    // unknown either way.
    for (const bool withParameter : {true, false}) {
        SCOPED_TRACE(withParameter);
        ConfigPrinceEvolution::getInstance()->setBaseCardId(4040);
        PrinceEvolutionShowLayerParameter parameter;
        parameter.userCardId = 4040; // no such prince
        layer = PrinceEvolutionShowLayer::createScene(withParameter ? &parameter : nullptr);
        ASSERT_NE(layer, nullptr);
        addToScene(layer);
        frames(2);
        // The list is checked for being empty first, since back() on an empty vector is undefined.
        ASSERT_FALSE(manager->types.empty());
        EXPECT_EQ(manager->types.back(), SCENE_PRINCE_EVOLUTION_INDEX);
        EXPECT_TRUE(layer->getIsMovePage()) << "nothing more is taken on the way";
        layer->removeFromParent();
        layer = nullptr;
        // Without this the second pass would find the scene change recorded by the first and pass
        // without doing anything.
        manager->types.clear();
        frames(2);
    }
}

// Covers the time between confirmation and reply. One call sends the request, and everything tried
// until the reply arrives must neither send again nor leave the screen.
TEST_F(PrinceEvolutionTest, OneEvolutionPerConfirmationAndItsReplyOpensTheAnimation) {
    server->setReply(
        "card/evolution/exec",
        R"({"status":0,"result":{"deleteTUserCardList":[],"updateTUserCardList":[],)"
        R"("tUserCard":{"userCardId":"1002","cardId":"10022","cardLevel":1,"cardCount":1},)"
        R"("card":{"cardId":"10022","hp":1200,"attack":800,"heal":300,"cost":12,"rarity":4},"gold":3800}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(testsupport::TestAccess::targetsOf(*layer).size(), 1u);
    // Level and stories are shown as the current value over the needed one, here both exactly met.
    EXPECT_EQ(layer->getText("textLevelValue"), "20/20");
    EXPECT_EQ(layer->getText("textStoryValue"), "1/1");
    // Called directly instead of through the confirmation popup. It marks the screen as sending at
    // once, and that mark is what the repeated calls below run into.
    layer->executeEvolution();
    EXPECT_TRUE(layer->isSending());
    layer->executeEvolution();            // the popup's confirm again
    layer->onClickEvolution(nullptr, 32); // the evolve button meanwhile
    layer->pressedBack(nullptr);          // and the caption's back
    // Another request's reply ending here is no evolution reply.
    layer->eventConnectionEnd("card/archive/getNonReleaseList", nullptr);
    // Up to here neither the caption's back nor the foreign reply has opened another screen.
    EXPECT_TRUE(manager->types.empty());
    waitIdle();
    EXPECT_EQ(count("card/evolution/exec"), 1);
    EXPECT_NE(lastBody().find(R"("baseCardId":"1002")"), std::string::npos) << lastBody();
    // Each entry of the material list pairs an owned copy's id with a count, both written as
    // strings. One copy of 1004 is needed, so there is one entry with a count of 1.
    EXPECT_NE(lastBody().find(R"("matCountList":[{"count":"1","userCardId":"1004"}])"), std::string::npos)
        << lastBody();
    EXPECT_NE(lastBody().find(R"("transCardId":"10022")"), std::string::npos) << lastBody();
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_EVOLUTION_ANIM);
    // The animation gets the old card from the screen and the new card's figures from the reply.
    EXPECT_EQ(manager->last.baseCardId, kBaseCard);
    EXPECT_EQ(manager->last.cardId, kEvolved);
    EXPECT_EQ(manager->last.hp, 1200);
    // The reply holds no name, so this one comes from the master row of card 10022.
    EXPECT_EQ(manager->last.name, "P10022");
}

// Equal sun and moon points: a form chosen in the two-form popup opens that form's confirmation
// while the two-form popup is still there, and its confirm evolves into that form.
TEST_F(PrinceEvolutionTest, WithEqualPointsEitherChosenFormIsConfirmedAndEvolved) {
    // The points are tied at 0, so neither form is wrong and the evolve button has to ask which
    // one is meant.
    master(10023, 30, 0);
    evolution(kBaseCard, CharacterType::Moon, 10023, 1000);
    sacrifice(kBaseCard, CharacterType::Moon, 1, kSacrificeCard, 1);
    server->setReply(
        "card/evolution/exec",
        R"({"status":0,"result":{"deleteTUserCardList":[],"updateTUserCardList":[],)"
        R"("tUserCard":{"userCardId":"1002","cardId":"10023","cardLevel":1,"cardCount":1},)"
        R"("card":{"cardId":"10023","hp":1,"attack":1,"heal":1,"cost":1,"rarity":4},"gold":3800}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(testsupport::TestAccess::targetsOf(*layer).size(), 2u);
    // Looks among the children of the layer's parent, where these popups are attached, and keeps
    // all of that name. While one popup hands over to the next, two exist at the same moment, and
    // a lookup by name alone would return just one.
    auto popups = [&] {
        std::vector<PrinceEvolutionPopup*> shown;
        for (engine::Node* child : layer->getParent()->getChildren())
            if (auto* p = dynamic_cast<PrinceEvolutionPopup*>(child);
                p && child->getName() == PrinceEvolutionPopup::getPopupName())
                shown.push_back(p);
        return shown;
    };
    layer->onClickEvolution(nullptr, 32);
    ASSERT_EQ(popups().size(), 1u) << "the two-form popup";
    PrinceEvolutionPopup* balanced = popups().front();
    // Gives the popup time to open before its button is pressed.
    frames(30);
    // The right button, through the selector its layout names.
    testsupport::pressSelector(balanced, "onClickButtonRight"); // the moon
    std::vector<PrinceEvolutionPopup*> now = popups();
    ASSERT_EQ(now.size(), 2u) << "the confirmation opens beside the closing two-form popup";
    // The order of the two among the children is not relied on: the confirmation is whichever of
    // them is not the popup remembered from before.
    PrinceEvolutionPopup* confirmation = now.front() == balanced ? now.back() : now.front();
    frames(30);
    testsupport::pressSelector(confirmation, "onClickButtonRight");
    waitIdle();
    EXPECT_EQ(count("card/evolution/exec"), 1);
    // The sun form was the one chosen on entry, so the id of the moon card in the request proves
    // that the popup's answer replaced that choice.
    EXPECT_NE(lastBody().find(R"("transCardId":"10023")"), std::string::npos) << lastBody();
}

// The stories check's action opens the story list on the base prince.
TEST_F(PrinceEvolutionTest, TheStoriesCheckOpensTheListOfTheBasePrince) {
    // A second story without a status row counts as unread, giving 1 read of 2. The remaining
    // conditions are met, so the stories check is the one that stops the evolution.
    MCardStory unread;
    unread.cardId = kBaseCard;
    unread.cardStorySeqNo = 2;
    MCardStoryDao::updateEntity(unread);
    // Stale values from another prince. They must be overwritten before the list opens, or it
    // would show that prince's stories.
    ConfigPrinceStory::getInstance()->setSelectUserCardId(777);
    ConfigPrinceStory::getInstance()->setSelectCardId(70007);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->getText("textStoryValue"), "1/2");
    layer->onClickEvolution(nullptr, 32);
    PelmoraPopupBase* check = layer->getCurrentPopup();
    ASSERT_NE(check, nullptr);
    frames(30);
    // Index 1 is the second button of the popup, the one that leads to the stories.
    check->pressButton(1);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_PRINCE_STORY_LIST);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectUserCardId(), kBase);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectCardId(), kBaseCard);
    ConfigPrinceStory::destroyInstance();
}

// A refused request must release the sending mark, as executeEvolution would otherwise ignore
// every later confirmation. The base prince stays owned and no other screen opens.
TEST_F(PrinceEvolutionTest, ARefusedEvolutionLetsThePlayerTryAgain) {
    server->setReply("card/evolution/exec", R"({"status":2,"errorCode":500,"result":{}})");
    ASSERT_NE(open(), nullptr);
    layer->executeEvolution();
    waitIdle();
    EXPECT_FALSE(layer->isSending());
    EXPECT_TRUE(manager->types.empty());
    EXPECT_TRUE(TUserCardDao::isById(kBase));
}

TEST_F(PrinceEvolutionTest, MasterDataOutsideOneOrTwoFormsLeadsBackToTheIndex) {
    // Together with the sun form from SetUp these make three. The screen can lay out one or two,
    // so it keeps no target at all rather than the first two, and leaves.
    evolution(kBaseCard, CharacterType::Moon, 10023, 1000);
    evolution(kBaseCard, CharacterType::Star, 10024, 1000);
    // The layer is still created and handed back; turning away happens after that, through a scene
    // change.
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::targetsOf(*layer).empty());
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_EVOLUTION_INDEX);
}

// Three taps with different outcomes: the first skips to the result, the second is swallowed while
// the result is still moving, and the third leaves once the "play" sequence has reported its end.
TEST_F(PrinceEvolutionTest, TheAnimationSkipsToTheResultAndThenReturnsToTheIndex) {
    PrinceEvolutionAnimLayerParameter parameter;
    parameter.baseCardId = kBaseCard;
    parameter.cardId = kEvolved;
    parameter.characterType = CharacterType::Sun;
    auto* anim =
        dynamic_cast<PrinceEvolutionAnimLayer*>(PartsBase::loadUI(PrinceEvolutionAnimLayer::kLayout));
    ASSERT_NE(anim, nullptr);
    // Has to come before the layer enters the scene, because entering already acts on the
    // parameter: the second half of this test finds the title requested without a frame in
    // between.
    anim->setSceneParameter(&parameter);
    addToScene(anim);
    auto* screen = dynamic_cast<engine::ControlButton*>(anim->getObject("btn_screen"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(testsupport::TestAccess::animIndexOf(*anim), 1);
    anim->btnEvent(screen, 32);
    EXPECT_EQ(testsupport::TestAccess::animIndexOf(*anim), 2) << "a tap shows the result at once";
    anim->btnEvent(screen, 32);
    EXPECT_TRUE(manager->types.empty()) << "the result still animates";
    // Reports the end of the result's timeline by hand, so the test does not have to run the
    // animation in real time.
    anim->completedAnimationSequenceNamed("play");
    anim->btnEvent(screen, 32);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_EVOLUTION_INDEX);
    anim->removeFromParent();
    engine::Director::getInstance()->mainLoop();

    // A form outside 1-4 goes to the title, showing nothing.
    parameter.characterType = CharacterType::None;
    // The recorded scene changes are not cleared, so the last entry is still the index from the
    // first half. Finding the title there proves that a new change was requested.
    anim = dynamic_cast<PrinceEvolutionAnimLayer*>(PartsBase::loadUI(PrinceEvolutionAnimLayer::kLayout));
    ASSERT_NE(anim, nullptr);
    anim->setSceneParameter(&parameter);
    addToScene(anim);
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
    anim->removeFromParent();
}

// The form animation and the result sheet by the evolved card's picture group; the sheet's
// figures, attribute and skills (a later row of a division replaces an earlier one).
TEST_F(PrinceEvolutionTest, TheAnimationPlacesThePicturesByGroupAndFillsTheResultSheet) {
    // These ids fall into three picture groups, as the cases show: 9001 in group A, 9010 in group
    // B and 9005 in group C. The evolved card 10022 belongs to none.
    for (std::int64_t id : {9001LL, 9005LL, 9010LL})
        master(id, 30, 0);
    // Writes both the link from card to skill and the skill's own row, since the sheet needs the
    // first to find the skill and the second for its name and detail.
    auto skill = [](std::int64_t cardId, int seq, std::int64_t skillId, int division, const char* name) {
        MCardHaveSkill have;
        have.cardId = cardId;
        have.seqNo = seq;
        have.skillId = skillId;
        have.skillDivision = division;
        MCardHaveSkillDao::updateEntity(have);
        MCardSkill row;
        row.skillId = skillId;
        row.skillName = name;
        row.skillDetail = std::string(name) + " detail";
        MCardSkillDao::updateEntity(row);
    };
    // Division 2 supplies the leader skill and division 1 the normal one. Rows 2 and 3 share
    // division 1, so "Hit twice" from row 3 replaces "Hit" from row 2.
    skill(9005, 1, 501, 2, "Lead");
    skill(9005, 2, 502, 1, "Hit");
    skill(9005, 3, 503, 1, "Hit twice");
    // Group C is raised by 100 without any app-config row, while group A is raised by 200 with the
    // entry at "true" and by nothing with "false". With the entry off, card 9001 has to look just
    // like an ordinary one.
    struct Case {
        const char* what;
        std::int64_t evolved;
        const char* highPosition; // null: no app-config row
        float rise;
        const char* shown; // the result's group sprite, null for ordinary
        const char* leader;
        const char* skill;
    } cases[] = {
        {"group C", 9005, nullptr, 100, "img_prince13", "Lead", "Hit twice"},
        {"group A", 9001, "true", 200, "img_prince11", nullptr, nullptr},
        {"group B", 9010, "true", 160, "img_prince12", nullptr, nullptr},
        {"group A with the entry off", 9001, "false", 0, nullptr, nullptr, nullptr},
        {"ordinary", kEvolved, nullptr, 0, nullptr, nullptr, nullptr},
    };
    auto* lang = CCINIParserManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied in each pass, so a case with no row really has none and "false" is not read
        // beside an older "true".
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        if (c.highPosition) {
            MAppConfig row;
            row.name = "cn_prince_hight_position";
            row.val = c.highPosition;
            MAppConfigDao::updateEntity(row);
        }
        PrinceEvolutionAnimLayerParameter parameter;
        parameter.baseCardId = kBaseCard;
        parameter.cardId = c.evolved;
        parameter.characterType = CharacterType::Sun;
        // Seven digits, so that the sheet has to set two thousands separators.
        parameter.hp = 1234567;
        auto* anim =
            dynamic_cast<PrinceEvolutionAnimLayer*>(PartsBase::loadUI(PrinceEvolutionAnimLayer::kLayout));
        ASSERT_NE(anim, nullptr);
        anim->setSceneParameter(&parameter);
        addToScene(anim);
        // Looks the part up by its tag at each call instead of keeping the pointer. The same
        // lambda is used before and after endAnimation, and each call gives the part that holds
        // the tag at that moment.
        auto sheet = [&] {
            engine::Node* holder = anim->getObject("node_anim");
            return holder
                       ? dynamic_cast<PartsBase*>(holder->getChildByTag(PrinceEvolutionAnimLayer::kAnimTag))
                       : nullptr;
        };
        ASSERT_NE(sheet(), nullptr);
        for (const char* member : {"img_prince1", "img_prince2"}) {
            engine::Node* picture = sheet()->getObject(member);
            ASSERT_NE(picture, nullptr) << member;
            EXPECT_FLOAT_EQ(picture->getPositionY(), c.rise) << member;
        }
        anim->endAnimation();
        ASSERT_EQ(testsupport::TestAccess::animIndexOf(*anim), 2);
        PartsBase* result = sheet();
        ASSERT_NE(result, nullptr);
        // For card 9001 with its entry on, img_prince11 is visible, the other two are hidden and
        // so is img_prince1. When no group applies, the expectation is true for all three members,
        // and img_prince1 is shown as well.
        for (const char* member : {"img_prince11", "img_prince12", "img_prince13"})
            EXPECT_EQ(result->getNodeVisible(member), !c.shown || std::string(member) == c.shown) << member;
        EXPECT_EQ(result->getNodeVisible("img_prince1"), c.shown == nullptr);
        EXPECT_EQ(result->getText("txt_hp1"), "1,234,567");
        EXPECT_TRUE(result->getNodeVisible("img_rare4"));
        EXPECT_FALSE(result->getNodeVisible("img_rare5"));
        // The text shown in place of a skill name for cards without that kind of skill.
        const std::string none = lang->getCNLang("00936");
        EXPECT_EQ(result->getText("txt_readerSkill1"),
                  PelmoraFormat::format(lang->getCNLang("00938"), c.leader ? c.leader : none));
        EXPECT_EQ(result->getText("txt_skill1"),
                  PelmoraFormat::format(lang->getCNLang("00939"), c.skill ? c.skill : none));
        std::string detail = result->getText("txt_skill2"); // broken into lines for its label
        detail.erase(std::remove(detail.begin(), detail.end(), '\n'), detail.end());
        // With no skill the detail stays empty; the placeholder stands only in the name line.
        EXPECT_EQ(detail, c.skill ? std::string(c.skill) + " detail" : "");
        anim->removeFromParent();
        engine::Director::getInstance()->mainLoop();
    }
    // These three tables are not among those that clearTables empties, so the test does it itself.
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
}

// The result speaks the evolved prince's first line of the evolution voice type (18); a prince
// without one is silent, and another type's line does not stand in.
TEST_F(PrinceEvolutionTest, TheResultSpeaksTheEvolvedPrincesFirstEvolutionLine) {
    // The card lines below refer to these voices by number. Card 10022 has two lines of type 18,
    // and the one with sequence 1 must win. Card 9005 has only a line of type 7, so nothing may be
    // heard for it.
    testsupport::voiceRow(1, "vEvolved");
    testsupport::voiceRow(2, "vLater");
    testsupport::voiceRow(3, "vOther");
    testsupport::cardVoiceLine(kEvolved, 18, 1, 1);
    testsupport::cardVoiceLine(kEvolved, 18, 2, 2);
    testsupport::cardVoiceLine(9005, 7, 1, 3);
    master(9005, 30, 0);
    SoundCues sound({{1, "vEvolved", 1000, false, 2, 0},
                     {2, "vLater", 1000, false, 2, 0},
                     {3, "vOther", 1000, false, 2, 0}});
    struct Case {
        std::int64_t evolved;
        std::vector<std::string> voices;
    } cases[] = {{kEvolved, {"vEvolved"}}, {9005, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evolved);
        PrinceEvolutionAnimLayerParameter parameter;
        parameter.baseCardId = kBaseCard;
        parameter.cardId = c.evolved;
        parameter.characterType = CharacterType::Sun;
        auto* anim =
            dynamic_cast<PrinceEvolutionAnimLayer*>(PartsBase::loadUI(PrinceEvolutionAnimLayer::kLayout));
        ASSERT_NE(anim, nullptr);
        anim->setSceneParameter(&parameter);
        addToScene(anim);
        frames(1);
        // The result is dropped on purpose: cues from entering the scene are not to be mixed with
        // those that the result screen starts.
        sound.started();
        anim->endAnimation();
        ASSERT_EQ(testsupport::TestAccess::animIndexOf(*anim), 2);
        frames(2);
        std::vector<std::string> voices;
        // The test's voice names all begin with v. The prefix check leaves other cues out, so
        // sound effects do not disturb the comparison.
        for (const std::string& cue : sound.started())
            if (cue.rfind("v", 0) == 0) voices.push_back(cue);
        EXPECT_EQ(voices, c.voices);
        anim->removeFromParent();
        engine::Director::getInstance()->mainLoop();
    }
    // The voice rows lie outside clearTables, so both singletons are destroyed to take them along.
    MCardVoiceDao::destroyInstance();
    MVoiceDao::destroyInstance();
}

// A material's thumbnail tells the card's story and leads to the key-quest areas when the
// app config says so and there are any, else to the quest list of area 1.
TEST_F(PrinceEvolutionTest, AMaterialsGuideLeadsToTheKeyQuestAreasOrToAreaOne) {
    // The stored row is extended rather than replaced, so the name P10031 stays and appears as the
    // popup's first text.
    MCard material = MCardDao::selectById(kSacrificeCard);
    material.backgroundStory = "where it grows";
    MCardDao::updateEntity(material);
    // Writing the same name again replaces its value, which is how each case changes the action
    // while the label stays "Go".
    auto config = [](const char* name, const char* val) {
        MAppConfig row;
        row.name = name;
        row.val = val;
        MAppConfigDao::updateEntity(row);
    };
    config("material_area_guide_label", "Go");
    MArea one;
    one.areaId = 1;
    one.areaGroupId = 4;
    MAreaDao::updateEntity(one);
    // The higher id is written first, so taking the first row written and taking the lowest id
    // would give different answers; 3 is expected.
    for (int areaId : {7, 3}) {
        MKeyquestArea area;
        area.keyquestAreaId = areaId;
        MKeyquestAreaDao::updateEntity(area);
    }
    struct Case {
        const char* action;
        bool withAreas;
        int scene;
    } cases[] = {
        {"KEYQUEST_AREA", true, SCENE_KEYQUEST_AREA},
        {"KEYQUEST_AREA", false, SCENE_QUEST_LIST},
        {"QUEST", true, SCENE_QUEST_LIST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.withAreas ? " with areas" : " without areas"));
        config("material_area_guide_action", c.action);
        if (!c.withAreas) MKeyquestAreaDao::getInstance()->resetEntities(nullptr, false, false);
        // Both targets are static or singleton state that outlives a case. Clearing them makes
        // sure that the values checked below were set by this press.
        QuestMapDetail::areaIdList.clear();
        ConfigQuest::getInstance()->selectAreaId = 0;
        // A recorder holds the parameter of one type only, so each of the two possible target
        // screens needs its own.
        auto* keyquest = new screenrecord::RecordingSceneManager<KeyquestAreaLayerParameter>();
        auto* questList = new screenrecord::RecordingSceneManager<QuestListLayerParameter>();
        ASSERT_NE(open(), nullptr);
        auto* item = dynamic_cast<PrinceTrainingListItem*>(layer->getObject("thumbnailMaterial1"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->getCallbackOnClick());
        // A card without a master row opens nothing.
        item->setCardId(999999);
        item->getCallbackOnClick()(item);
        EXPECT_EQ(layer->getCurrentPopup(), nullptr);
        item->setCardId(kSacrificeCard);
        item->getCallbackOnClick()(item);
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        frames(30);
        EXPECT_EQ(layer->getCurrentPopup()->getTexts(),
                  (std::vector<std::string>{"P10031", "where it grows"}));
        // The right button's label is the app-config value, while the left one comes from the
        // language file.
        EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(),
                  (std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("10503"), "Go"}));
        // The two branches have different pointer types, so one is cast to the common base for the
        // conditional to compile.
        ApplicationManager::getInstance()->setSceneManager(
            c.scene == SCENE_KEYQUEST_AREA ? static_cast<PelmoraSceneManager*>(keyquest) : questList);
        layer->getCurrentPopup()->pressButton(1);
        frames(30);
        // The fixture's own manager goes back in before the two recorders are released below; the
        // application must not be left pointing at a freed one.
        ApplicationManager::getInstance()->setSceneManager(manager);
        if (c.scene == SCENE_KEYQUEST_AREA) {
            ASSERT_EQ(keyquest->types, std::vector<int>{SCENE_KEYQUEST_AREA});
            EXPECT_EQ(keyquest->last.keyquestAreaId, 3); // the lowest id
            EXPECT_EQ(keyquest->last.previousSceneId, SCENE_PRINCE_EVOLUTION_SHOW);
            // The key-quest way leaves the quest map's area list alone. Only the quest-list way
            // fills it, with the row of area 1, recognised by its group 4.
            EXPECT_TRUE(QuestMapDetail::areaIdList.empty());
        } else {
            ASSERT_EQ(questList->types, std::vector<int>{SCENE_QUEST_LIST});
            EXPECT_EQ(questList->last.beforeSceneId, SCENE_PRINCE_EVOLUTION_SHOW);
            EXPECT_EQ(ConfigQuest::getInstance()->selectAreaId, 1);
            ASSERT_EQ(QuestMapDetail::areaIdList.size(), 1u);
            EXPECT_EQ(QuestMapDetail::areaIdList.back().areaGroupId, 4);
        }
        // Created with new, so the test holds one reference to each recorder and gives it up here.
        keyquest->release();
        questList->release();
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
    // Further tables that clearTables does not cover, and the static area list with them.
    MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    MAreaDao::getInstance()->resetEntities(nullptr, false, false);
    MKeyquestAreaDao::getInstance()->resetEntities(nullptr, false, false);
    QuestMapDetail::areaIdList.clear();
}

// The stories check leads to the story list of the prince being evolved, whatever prince the
// list showed before.
TEST_F(PrinceEvolutionTest, TheStoriesCheckOpensTheStoryListOfTheBasePrince) {
    // Reaches the stories check by another way than an unread story: with no stories at all the
    // condition fails too.
    MCardStoryDao::getInstance()->resetEntities(nullptr, false, false); // no stories: not passed
    ConfigPrinceStory::getInstance()->setSelectUserCardId(777);
    ConfigPrinceStory::getInstance()->setSelectCardId(7777);
    ASSERT_NE(open(), nullptr);
    layer->onClickEvolution(nullptr, 32);
    // Waits for the popup's open state instead of a fixed number of frames, so the press does not
    // depend on how long the opening takes.
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* popup = layer->getCurrentPopup();
            return popup && popup->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1], CCINIParserManager::getInstance()->getCNLang("00967"));
    layer->getCurrentPopup()->pressButton(1);
    frames(2);
    // Exactly one scene change, so the press did not also send the screen somewhere else.
    ASSERT_EQ(manager->types.size(), 1u);
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_PRINCE_STORY_LIST);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectUserCardId(), kBase);
    EXPECT_EQ(ConfigPrinceStory::getInstance()->getSelectCardId(), kBaseCard);
    ConfigPrinceStory::destroyInstance();
}

TEST_F(PrinceEvolutionTest, GoldShortageOffersTheFarewellAndTheBackKeyAnswersNo) {
    // One short of the cost of 1000, with all the other conditions met, so the gold check is the
    // one that answers.
    gold(999);
    ASSERT_NE(open(), nullptr);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // This popup hangs on the running scene rather than on the layer, so getCurrentPopup does not
    // serve here. It is looked up again at each call because it goes away and returns during the
    // test. The name has to be spelled just as the screen sets it.
    auto shortage = [&] { return dynamic_cast<GachaPopupBase*>(scene->getChildByName("GoldShotagePopup")); };
    layer->onClickEvolution(nullptr, 32);
    ASSERT_NE(shortage(), nullptr);
    EXPECT_EQ(shortage()->getText("txt_right"), CCINIParserManager::getInstance()->getCNLang("02354"));
    EXPECT_EQ(shortage()->getText("txt_left"), CCINIParserManager::getInstance()->getCNLang("00966"));
    layer->onClickEvolution(nullptr, 32); // a second tap stacks no second popup
    int popups = 0;
    for (engine::Node* child : scene->getChildren())
        popups += child->getName() == "GoldShotagePopup" ? 1 : 0;
    EXPECT_EQ(popups, 1);
    // With the popup up, the key belongs to the popup and counts as its left button. Only without
    // a popup would the same key leave the screen.
    layer->keyBackClicked(nullptr);
    frames(120);
    EXPECT_EQ(shortage(), nullptr) << "the back key pressed the popup's left button";
    EXPECT_TRUE(manager->types.empty()) << "and did not leave the screen";
    EXPECT_FALSE(layer->getIsMovePage());

    // A choice left over in the farewell's static list. Without clearing it, that screen would
    // open with card 1004 already selected.
    PrinceGoodbyLayer::s_goodbyeCards[1004] = 1;
    layer->onClickEvolution(nullptr, 32);
    ASSERT_NE(shortage(), nullptr);
    shortage()->btnEvent(dynamic_cast<engine::ControlButton*>(shortage()->getObject("btn_right")), 32);
    ASSERT_EQ(manager->types.size(), 1u);
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_GOODBY);
    EXPECT_TRUE(PrinceGoodbyLayer::s_goodbyeCards.empty()) << "the farewell starts with nothing chosen";
}

// The index's explanation started on an earlier visit shows at once, built as after the
// start's reply: no story picture per line.
TEST_F(PrinceEvolutionTest, AnIndexExplanationStartedBeforeShowsAtOnceWithoutStoryPictures) {
    // getenv returns null when the variable is not set, and null must not be turned into a
    // std::string, so the current directory takes its place.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") +
                                                    "/tests/fixtures/Classes/parts/");
    // Tutorial 113 is the index's explanation, and its unit 9003 is the one that the text reply
    // delivers. The two ids have to agree or no line would arrive.
    MTutorial row;
    row.tutorialId = 113;
    row.storyUnitId = 9003;
    MTutorialDao::updateEntity(row);
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[)"
        R"({"unitId":9003,"seqNo":1,"textString":"one","backgroundImageId":"images/ui/test_8x4"},)"
        R"({"unitId":9003,"seqNo":2,"textString":"two","backgroundImageId":"images/ui/test_8x4"}]}})");
    // Started but not finished is a third state beside the finished one from SetUp: the
    // explanation is still due, but its start must not be sent again.
    fixture::setSectionTutorialStatus(113, ConfigTutorialState::kStatusStarted); // started, not finished
    auto* index =
        dynamic_cast<PrinceEvolutionIndexLayer*>(PartsBase::loadUI(PrinceEvolutionIndexLayer::kLayout));
    ASSERT_NE(index, nullptr);
    addToScene(index);
    frames(1);
    index->onEnterTransitionDidFinish();
    TutorialMessageParts* parts = nullptr;
    // The pointer is set inside the condition, so it is valid once the wait succeeds. Both lines
    // must have arrived and the window must be visible before anything is advanced.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return (parts = dynamic_cast<TutorialMessageParts*>(index->getChildByTag(101))) != nullptr &&
                   parts->getMessageList().size() == 2 && parts->isWindowVisible();
        },
        5s));
    EXPECT_EQ(count("tutorial/exec/start"), 0) << "no second start";
    // An advance need not move on to the next line, so it is repeated until the index reaches 1.
    // The limit of 4 keeps a stuck window from looping forever.
    for (int i = 0; i < 4 && parts->getMessageIndex() < 1; ++i) {
        parts->advanceMessage();
        frames(2);
    }
    ASSERT_EQ(parts->getMessageIndex(), 1);
    engine::Node* pictures = testsupport::findNamed(parts, "storyImage");
    ASSERT_NE(pictures, nullptr);
    // Both lines name a background picture in the reply, so an empty holder means that the
    // pictures were left out, not that there were none to show.
    EXPECT_EQ(pictures->getChildrenCount(), 0u);
    index->removeFromParent();
    frames(2);
}

TEST_F(PrinceEvolutionTest, TheExplanationRunsOnceUnlessTheEvolutionLessonIsGuided) {
    MTutorial row;
    row.tutorialId = 112;
    row.storyUnitId = 9001;
    MTutorialDao::updateEntity(row);
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    // The finish is refused on purpose: even then the explanation has to leave the screen.
    server->setReply("tutorial/exec/finish", R"({"status":2,"result":{}})");
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"hi"}]}})");
    // Takes back what SetUp marked as seen, so the explanation is due again.
    fixture::setSectionTutorialFinished(SCENE_PRINCE_EVOLUTION_SHOW, 0, false);
    // Names card 10021, the base prince's card, as the lesson's card. That makes the guided case
    // apply to the prince that open() shows.
    ConfigBeginnerLessonFixedId::getInstance()->fromJSON(std::string(R"({"cardId":{"avi":"10021"}})"));
    struct Case {
        const char* what;
        bool lessonGuided;
        int starts;
    } cases[] = {{"lesson 10 guided with this prince", true, 0}, {"no lesson", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new repository, so the second one carries no lesson over from
        // the first.
        BeginnerLessonInfoRepository::destroyInstance();
        if (c.lessonGuided) {
            testsupport::TestAccess::setLesson(*BeginnerLessonInfoRepository::getInstance(),
                                               PrinceEvolutionShowLayer::kLessonId, 0);
            BeginnerLessonInfoRepository::getInstance()->setNowGuidingFlg(true);
        }
        ASSERT_NE(open(), nullptr);
        layer->onEnterTransitionDidFinish();
        // The result is ignored on purpose. In the guided case no start may come and the wait
        // simply runs its full second; the count below decides in both cases.
        pumpUntil([&] { return count("tutorial/exec/start") > 0; }, 1s);
        waitIdle();
        EXPECT_EQ(count("tutorial/exec/start"), c.starts);
        if (c.starts == 0) {
            layer->removeFromParent();
            layer = nullptr;
            frames(2);
            // Counts run over all recorded requests, so they are reset before the next case counts
            // its own.
            server->clearRequests();
            continue;
        }
        TutorialMessageParts* parts = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                return (parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(101))) != nullptr &&
                       !parts->getMessageList().empty();
            },
            5s));
        // The explanation has a single line, and advancing past it is what sends the finish.
        parts->advanceMessage();
        frames(2);
        parts->advanceMessage();
        ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 1; }, 3s));
        waitIdle();
        EXPECT_EQ(layer->getChildByTag(101), nullptr) << "a failed finish takes the explanation away";
        // The refusal may have opened a message on the screen, which is hidden so that it does not
        // stay behind.
        if (layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen()) layer->hidePopup(false);
    }
    BeginnerLessonInfoRepository::destroyInstance();
    ConfigBeginnerLessonFixedId::destroyInstance();
    MTutorialDao::destroyInstance();
}

// The next screen enters before the index is freed: the start of its explanation, sent as it
// enters, still answers to it once the index is gone.
TEST_F(PrinceEvolutionTest, TheNextScreensExplanationStillReachesItAfterTheIndexIsFreed) {
    MTutorial row;
    row.tutorialId = 112;
    row.storyUnitId = 9001;
    MTutorialDao::updateEntity(row);
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"hi"}]}})");
    // Makes the next screen's explanation due while the index's own stays finished, so a start
    // request can only come from the next screen.
    fixture::setSectionTutorialFinished(SCENE_PRINCE_EVOLUTION_SHOW, 0, false);
    BeginnerLessonInfoRepository::destroyInstance();
    auto* index =
        dynamic_cast<PrinceEvolutionIndexLayer*>(PartsBase::loadUI(PrinceEvolutionIndexLayer::kLayout));
    ASSERT_NE(index, nullptr);
    addToScene(index);
    frames(1);
    PrinceEvolutionShowLayerParameter parameter;
    parameter.userCardId = kBase;
    // Built while the index is still in the running scene, so that for a time both screens exist,
    // as they do in a real change of screen.
    auto* next = PrinceEvolutionShowLayer::createScene(&parameter);
    ASSERT_NE(next, nullptr);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(next);
    engine::Director::getInstance()->replaceScene(scene); // the index's scene goes after next enters
    frames(2);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1; }, 3s));
    // The start request alone is not enough: the text arrives through later replies, and lines in
    // the window prove that those reached the new screen after the index was gone.
    EXPECT_TRUE(pumpUntil(
        [&] {
            auto* parts = dynamic_cast<TutorialMessageParts*>(next->getChildByTag(101));
            return parts && !parts->getMessageList().empty();
        },
        5s))
        << "the explanation's reply reached the next screen";
    // This screen is held in a local and not in the fixture's layer, so it is removed here.
    next->removeFromParent();
    frames(2);
    MTutorialDao::destroyInstance();
}

// An explanation started on an earlier visit but never finished comes back at once, without a
// second start.
TEST_F(PrinceEvolutionTest, AnExplanationStartedBeforeShowsAtOnceWithoutAStart) {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    // The id is derived from the scene, so the test does not repeat the number that belongs to it.
    fixture::setSectionTutorialStatus(
        ConfigTutorialState::getTutorialIdBySceneType(SCENE_PRINCE_EVOLUTION_SHOW, 0),
        ConfigTutorialState::kStatusStarted);
    ASSERT_FALSE(state->notStartedSectionTutorial(SCENE_PRINCE_EVOLUTION_SHOW, 0));
    ASSERT_NE(open(), nullptr);
    // Opening the screen has already run a frame and may have put the overlay up. It is taken away
    // so that the check below sees only what the direct call creates, with no frame in between.
    if (auto* shown = layer->getChildByTag(101)) shown->removeFromParent();
    layer->onEnterTransitionDidFinish();
    EXPECT_NE(dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(101)), nullptr)
        << "no frame passes before the overlay is there";
    waitIdle();
    EXPECT_EQ(count("tutorial/exec/start"), 0);
}

// Lesson 10's steps on this screen, walked in their order.
class PrinceEvolutionLessonTest : public PrinceEvolutionTest {
protected:
    // The recording of a step is answered with success, and the base prince's card is made the
    // lesson's card, so the lesson applies to the screen that open() shows.
    void SetUp() override {
        PrinceEvolutionTest::SetUp();
        server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
        ConfigBeginnerLessonFixedId::getInstance()->fromJSON(std::string(R"({"cardId":{"avi":"10021"}})"));
    }
    void TearDown() override {
        // The base class goes first because it removes the screen. Only then are the guide rows
        // and the repository it worked with taken away.
        PrinceEvolutionTest::TearDown();
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        ConfigBeginnerLessonFixedId::destroyInstance();
    }
    // The steps of a lesson are found by lesson id and scene name, so both come from the screen's
    // own constants. The parameter is the text unit of a text step and stays 0 for the other
    // kinds.
    static void step(int seq, int type, std::int64_t param = 0) {
        MBeginnerLessonGuide row;
        row.beginnerLessonId = PrinceEvolutionShowLayer::kLessonId;
        row.seq = seq;
        row.sceneId = PrinceEvolutionShowLayer::kLessonSceneName;
        row.guideType = type;
        row.guideParam = param;
        MBeginnerLessonGuideDao::updateEntity(row);
    }
    // Call this after the step rows are written and before the screen is opened: updateGuideInfo
    // takes up the steps, and the flag then tells the screen that a lesson is running.
    static void guide() {
        BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*repository, PrinceEvolutionShowLayer::kLessonId, 0);
        repository->updateGuideInfo();
        repository->setNowGuidingFlg(true);
    }
};

// Each line of a text step shows in the lesson window; only the last one read records the step,
// and the next step follows.
TEST_F(PrinceEvolutionLessonTest, ATextStepRecordsItselfAfterItsLastLineThenTheArrowFollows) {
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[)"
        R"({"unitId":9002,"seqNo":1,"textString":"one"},{"unitId":9002,"seqNo":2,"textString":"two"}]}})");
    // Unit 9002 is the one that the text reply delivers with two lines, so there is a moment at
    // which one line is read and one is left.
    step(1, BeginnerLessonInfoRepository::kGuideTypeText, 9002);
    step(2, BeginnerLessonInfoRepository::kGuideTypeArrow);
    guide();
    ASSERT_NE(open(), nullptr);
    TutorialMessageParts* parts = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            parts = dynamic_cast<TutorialMessageParts*>(
                layer->getChildByTag(PrinceEvolutionShowLayer::kLessonTag));
            return parts && !parts->getMessageList().empty();
        },
        5s));
    // Held, so that the arrow cannot take the text window's freed address.
    engine::RefPtr<TutorialMessageParts> text(parts);
    waitIdle();
    EXPECT_EQ(count("mission/beginner-lesson/guideSeq"), 0) << "nothing is recorded while lines are left";
    // Advances until the first recording is seen. The limit of 8 is well above the two lines and
    // only ends the loop if nothing is ever recorded.
    for (int i = 0; i < 8 && count("mission/beginner-lesson/guideSeq") == 0; ++i) {
        parts->advanceMessage();
        frames(2);
        waitIdle();
    }
    // At least one and not exactly one, since the arrow step that follows may already have
    // recorded itself in the same round.
    ASSERT_GE(count("mission/beginner-lesson/guideSeq"), 1);
    ASSERT_TRUE(pumpUntil([&] { return count("mission/beginner-lesson/guideSeq") == 2; }, 3s))
        << "the arrow step records itself in turn";
    auto* arrow =
        dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(PrinceEvolutionShowLayer::kLessonTag));
    ASSERT_NE(arrow, nullptr);
    // Both parts sit under the same tag, so only comparing the pointers shows that the window was
    // replaced and not reused.
    EXPECT_NE(arrow, text.get()) << "the text window gave way to the arrow";
}

// A text step without a text unit shows nothing and records nothing: the lesson waits.
TEST_F(PrinceEvolutionLessonTest, ATextStepWithoutAUnitWaits) {
    step(1, BeginnerLessonInfoRepository::kGuideTypeText, 0);
    guide();
    ASSERT_NE(open(), nullptr);
    frames(10);
    waitIdle();
    EXPECT_EQ(layer->getChildByTag(PrinceEvolutionShowLayer::kLessonTag), nullptr);
    EXPECT_EQ(count("mission/beginner-lesson/guideSeq"), 0);
    // Not even the text is requested, so the step stops before the server is asked.
    EXPECT_EQ(count("load/data/storyText"), 0);
}

// The hand-out of the lesson's materials counts at once: the missing material becomes usable.
TEST_F(PrinceEvolutionLessonTest, HandedOutMaterialsCountAtOnce) {
    // The only copy of the material is removed, so the screen starts with a missing one and the
    // change can be seen.
    TUserCardDao::deleteEntity(TUserCardDao::selectById(1004));
    // The reply brings a complete owned card, 1006, of the material's card 10031 and for the same
    // account. That row is what has to land in the card table.
    server->setReply(
        "mission/beginner-lesson/getDistributeItem",
        R"({"status":0,"result":{"itemDtoList":[{"objectType":1,"count":1,"mCard":{"cardId":10031},)"
        R"("cardGameObject":{"tUserCard":{"userCardId":1006,"accountId":100001,"cardId":10031,)"
        R"("cardLevel":1,"cardCount":1}}}]}})");
    step(1, BeginnerLessonInfoRepository::kGuideTypeDistribution);
    guide();
    BeginnerLessonInfoRepository::getInstance()->setItemGrantStatus(0);
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName("beginnerDistribution") != nullptr; }, 3s));
    EXPECT_EQ(count("mission/beginner-lesson/getDistributeItem"), 1);
    EXPECT_EQ(TUserCardDao::selectById(1006).cardId, kSacrificeCard);
    // The same screen is asked without being opened again, so its material list must have been
    // rebuilt after the hand-out.
    EXPECT_EQ(layer->getMaterialStatus(layer->getSelectedIndex()), EvolutionMaterialStatus::Usable);
}

// A check's popup closed by the back key resumes the lesson as its buttons do.
TEST_F(PrinceEvolutionTest, TheLessonResumesOnceACheckPopupHasClosedByTheBackKey) {
    server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    ConfigBeginnerLessonFixedId::getInstance()->fromJSON(std::string(R"({"cardId":{"avi":"10021"}})"));
    // Arrow steps record themselves as they appear, so one may be used up on opening. With three
    // of them there is still a step left for when the popup has closed.
    for (int seq = 1; seq <= 3; ++seq) {
        MBeginnerLessonGuide row;
        row.beginnerLessonId = PrinceEvolutionShowLayer::kLessonId;
        row.seq = seq;
        row.sceneId = PrinceEvolutionShowLayer::kLessonSceneName;
        row.guideType = BeginnerLessonInfoRepository::kGuideTypeArrow;
        MBeginnerLessonGuideDao::updateEntity(row);
    }
    BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
    testsupport::TestAccess::setLesson(*repository, PrinceEvolutionShowLayer::kLessonId, 0);
    repository->updateGuideInfo();
    repository->setNowGuidingFlg(true);
    // Level 19 against a cap of 20, so the evolve button opens the level message instead of the
    // confirmation.
    owned(kBase, kBaseCard, 19); // below its cap: the level popup
    ASSERT_NE(open(), nullptr);
    waitIdle();
    // The arrow from opening is removed, so that one found at the end must have been put there by
    // the resumed lesson.
    if (engine::Node* arrow = layer->getChildByTag(PrinceEvolutionShowLayer::kLessonTag))
        arrow->removeFromParent();
    layer->onClickEvolution(nullptr, 32);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    ASSERT_TRUE(layer->getCurrentPopup()->isOpen());
    // The lesson stays still while the popup is open.
    EXPECT_EQ(layer->getChildByTag(PrinceEvolutionShowLayer::kLessonTag), nullptr);
    layer->keyBackClicked(nullptr);
    frames(120);
    waitIdle();
    EXPECT_EQ(layer->getCurrentPopup(), nullptr);
    EXPECT_NE(layer->getChildByTag(PrinceEvolutionShowLayer::kLessonTag), nullptr)
        << "the lesson's arrow is back once the popup has closed";
    // This test uses the plain evolution fixture, which knows nothing of the lesson tables, so it
    // clears them itself.
    MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
    BeginnerLessonInfoRepository::destroyInstance();
    ConfigBeginnerLessonFixedId::destroyInstance();
}

// The end of the evolution animation, once the result is shown: the story offer first, then the
// hideout voices, else straight back to the list.
class PrinceEvolutionEndTest : public screenrecord::RecordedScreenTest<NewStoryListLayerParameter> {
protected:
    // The animation is removed first, then the singletons it reads are destroyed. ConfigGacha is
    // among them because the voice popup sets its mode there.
    void TearDown() override {
        if (anim) anim->removeFromParent();
        RecordedScreenTest::TearDown();
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        ConfigPrinceEvolution::destroyInstance();
        ConfigGacha::destroyInstance();
    }
    // The animation with its result fully shown.
    void showResult(bool openStory, std::vector<std::int64_t> voices) {
        // Goes through the real parsing of a reply instead of setting a flag: one story status
        // with playStatus 0 is enough for a story to be open.
        if (openStory) {
            // The evolution reply with an unread story of the evolved prince.
            engine::ValueMap status{{"userCardId", engine::Value(1002)},
                                    {"cardId", engine::Value(static_cast<long long>(kEvolved))},
                                    {"cardStorySeqNo", engine::Value(1)},
                                    {"playStatus", engine::Value(0)}};
            engine::ValueMap result{{"userCardStoryStatus", engine::Value(status)}};
            ConfigPrinceEvolution::getInstance()->setup(engine::ValueMap{{"result", engine::Value(result)}});
            ASSERT_TRUE(ConfigPrinceEvolution::getInstance()->getIsOpenStory());
        }
        // The accessor hands out the stored list itself, so assigning to it replaces its contents.
        ConfigPrinceEvolution::getInstance()->gethideoutVoiceList() = std::move(voices);
        parameter.baseCardId = kBaseCard;
        parameter.cardId = kEvolved;
        parameter.characterType = CharacterType::Moon;
        anim = dynamic_cast<PrinceEvolutionAnimLayer*>(PartsBase::loadUI(PrinceEvolutionAnimLayer::kLayout));
        ASSERT_NE(anim, nullptr);
        anim->setSceneParameter(&parameter);
        addToScene(anim);
        screen = dynamic_cast<engine::ControlButton*>(anim->getObject("btn_screen"));
        ASSERT_NE(screen, nullptr);
        // The tap skips to the result and the reported end of "play" releases the taps, so the
        // caller's next tap is the one that goes on. A failed ASSERT in here ends only this
        // helper, not the test that called it.
        anim->btnEvent(screen, 32);
        anim->completedAnimationSequenceNamed("play");
        ASSERT_EQ(testsupport::TestAccess::animIndexOf(*anim), 2);
        ASSERT_FALSE(testsupport::TestAccess::animatingOf(*anim));
    }
    // The popups after the result hang on the running scene, not on the animation layer.
    engine::Node* named(const char* name) {
        return engine::Director::getInstance()->getRunningScene()->getChildByName(name);
    }
    GachaPopupBase* confirm() { return dynamic_cast<GachaPopupBase*>(named(kNewStoryConfirm)); }
    void press(const char* button) {
        GachaPopupBase* popup = confirm();
        ASSERT_NE(popup, nullptr);
        popup->btnEvent(dynamic_cast<engine::ControlButton*>(popup->getObject(button)), 32);
    }

    PrinceEvolutionAnimLayerParameter parameter;
    PrinceEvolutionAnimLayer* anim = nullptr;
    engine::ControlButton* screen = nullptr;
};

// A prince-meeting notice still to show takes the first tap after the result; closing it goes
// on with the story offer.
TEST_F(PrinceEvolutionEndTest, APendingMeetingNoticeComesBeforeTheStoryOffer) {
    // Puts the notice in line before the result is reached. Showing it has to clear the flag
    // again, so that it appears once.
    ConfigReward::getInstance()->setMeetPrinceCompFlg(true);
    showResult(true, {});
    anim->btnEvent(screen, 32);
    frames(30);
    EXPECT_EQ(confirm(), nullptr) << "the notice first";
    EXPECT_FALSE(ConfigReward::getInstance()->getMeetPrinceCompFlg());
    // The key is given to the notice directly, and true means that there was a notice to close.
    // Only after that may the story offer appear.
    ASSERT_TRUE(MissionClearNotification::keyBackClickedOn(anim, nullptr));
    frames(30);
    EXPECT_NE(confirm(), nullptr);
    EXPECT_TRUE(manager->types.empty());
    ConfigReward::destroyInstance();
}

TEST_F(PrinceEvolutionEndTest, ANewStoryIsOfferedBeforeTheVoicesAndEachAnswerLeavesOnce) {
    struct Case {
        const char* what;
        const char* answer; // a button of the offer, or null for the back key
        int scene;
    };
    // The back key has to give the same answer as the left button: both decline and go to the
    // index, and only the right button opens the new stories.
    const Case cases[] = {
        {"yes: the new stories", "btn_right", SCENE_NEW_STORY_LIST},
        {"no: the list", "btn_left", SCENE_PRINCE_EVOLUTION_INDEX},
        {"back key: the list", nullptr, SCENE_PRINCE_EVOLUTION_INDEX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        // A story and a voice are both waiting, so the order matters: the offer comes first, and
        // the voice list must still hold its one entry untouched.
        showResult(true, {kEvolved});
        anim->btnEvent(screen, 32);
        ASSERT_NE(confirm(), nullptr);
        EXPECT_TRUE(manager->types.empty()) << "the offer waits for an answer";
        EXPECT_EQ(named(PrinceEvolutionAnimLayer::kStoryPopupName), nullptr) << "only the offer is shown";
        EXPECT_EQ(ConfigPrinceEvolution::getInstance()->gethideoutVoiceList().size(), 1u);
        anim->btnEvent(screen, 32); // a tap through stacks no second offer
        int offers = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            offers += child->getName() == kNewStoryConfirm ? 1 : 0;
        EXPECT_EQ(offers, 1);
        if (c.answer)
            press(c.answer);
        else
            anim->keyBackClicked(nullptr);
        // The screen is already on its way out. This key and the tap after it must not request a
        // second scene, which the exact count of 1 proves.
        anim->keyBackClicked(nullptr); // the key once more while leaving
        anim->btnEvent(screen, 32);
        ASSERT_EQ(manager->types.size(), 1u);
        EXPECT_EQ(manager->types.back(), c.scene);
        if (c.scene == SCENE_NEW_STORY_LIST) {
            // The story list is told to come back to the index, since the animation that led to it
            // cannot be returned to.
            EXPECT_EQ(manager->last.beforeSceneId, SCENE_PRINCE_EVOLUTION_INDEX);
            EXPECT_FALSE(manager->last.isReturnToPrince);
            EXPECT_FALSE(manager->last.hasStartTab);
            EXPECT_EQ(manager->last.userCardId, 0);
            EXPECT_EQ(manager->last.startTab, 5);
        }
        frames(120);
        anim->removeFromParent();
        anim = nullptr;
        // The popup belongs to the scene and outlives the animation layer, so a leftover one would
        // be found by name in the next case.
        if (engine::Node* left = named(kNewStoryConfirm)) left->removeFromParent();
        frames(1);
    }
}

TEST_F(PrinceEvolutionEndTest, NewHideoutVoicesAreListedAndTheirOkEmptiesTheList) {
    // This fixture writes no master rows of its own, and the popup's text needs the card's name.
    MCard card;
    card.cardId = kEvolved;
    card.name = "P10022";
    MCardDao::updateEntity(card);
    showResult(false, {kEvolved});
    anim->btnEvent(screen, 32);
    auto* popup = dynamic_cast<GachaStoryPopup*>(named(PrinceEvolutionAnimLayer::kStoryPopupName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(static_cast<int>(ConfigGacha::getInstance()->getPopupMode()), 2);
    int count = 0;
    // The function also hands a number back through its argument. Only the text matters here.
    EXPECT_NE(GachaStoryPopup::namesText(count).find("P10022"), std::string::npos);
    EXPECT_TRUE(manager->types.empty());
    popup->onClickedOkButton(nullptr, 32);
    ASSERT_EQ(manager->types.size(), 1u);
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_EVOLUTION_INDEX);
    // Emptied once confirmed, so the same voices are not announced again after the next evolution.
    EXPECT_TRUE(ConfigPrinceEvolution::getInstance()->gethideoutVoiceList().empty());
}

} // namespace

namespace {
// The back key closes the limited story's text as its own close does (hidden, then gone) and
// leaves the screen where it is.
TEST_F(PrinceEvolutionTest, TheBackKeyClosesTheLimitedStoryText) {
    ASSERT_NE(open(), nullptr);
    frames(30);
    // The popup is built and attached by hand under the name by which the key handler looks for
    // it, without going through a limited-story prince.
    LimitedStoryDetailPopup* popup = LimitedStoryDetailPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->setName(LimitedStoryDetailPopup::kNodeName);
    layer->addChild(popup);
    frames(30);
    layer->keyBackClicked(nullptr);
    // Checked right after the key, without a frame in between: the popup is still a child while it
    // hides and is removed only when that is done.
    EXPECT_NE(layer->getChildByName(LimitedStoryDetailPopup::kNodeName), nullptr) << "it closes first";
    EXPECT_TRUE(pumpUntil([&] { return !layer->getChildByName(LimitedStoryDetailPopup::kNodeName); }, 3s));
    // More frames after it has gone, so a late scene change set off by the key would still be
    // seen.
    frames(30);
    EXPECT_TRUE(manager->types.empty()) << "the screen stays";
}
} // namespace

namespace {
// Returns the first sort popup among the direct children, or null. Null is how the tests tell that
// the popup has closed.
PrinceSortPopup* sortPopupOn(engine::Node* screen) {
    for (engine::Node* child : screen->getChildren())
        if (auto* popup = dynamic_cast<PrinceSortPopup*>(child)) return popup;
    return nullptr;
}

// A sort choice that would list no prince is refused with its message: the list and the saved
// settings stay as they were.
TEST_F(PrinceEvolutionTest, TheIndexRefusesASortThatWouldListNothing) {
    gold(5000);
    auto* index =
        dynamic_cast<PrinceEvolutionIndexLayer*>(PartsBase::loadUI(PrinceEvolutionIndexLayer::kLayout));
    ASSERT_NE(index, nullptr);
    addToScene(index);
    frames(1);
    const int listed = testsupport::TestAccess::listedCountOf(*index);
    ASSERT_GT(listed, 0);
    // A copy taken before the popup opens, as the index keeps its sort settings in a static object
    // that the popup could change.
    const ConfigSortPrince before = PrinceEvolutionIndexLayer::g_configSort;
    auto* sortButton = dynamic_cast<engine::ControlButton*>(index->getObject("btn_sort"));
    ASSERT_NE(sortButton, nullptr);
    index->btnEvent(sortButton, 32);
    PrinceSortPopup* popup = sortPopupOn(index);
    ASSERT_NE(popup, nullptr);
    // Goes through the control's own touch event, so the handler registered for the button runs as
    // it does for a real tap.
    auto press = [](PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    // The cards in the tables all have rarity 4, so a filter on this one leaves nothing to list.
    press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup),
          "_btnRare7"); // no prince of that rarity
    press(popup, "_okButton");
    frames(30);
    // The popup closes although its choice is refused; only the list and the settings are kept.
    EXPECT_EQ(sortPopupOn(index), nullptr);
    EXPECT_EQ(testsupport::TestAccess::listedCountOf(*index), listed);
    EXPECT_EQ(PrinceEvolutionIndexLayer::g_configSort.getPrinceSortRareType(),
              before.getPrinceSortRareType());
    PelmoraPopupBase* message = index->getCurrentPopup();
    ASSERT_NE(message, nullptr);
    ASSERT_FALSE(message->getTexts().empty());
    EXPECT_EQ(message->getTexts().front(), CCINIParserManager::getInstance()->getCNLang("00944"));
    index->removeFromParent();
    frames(2);
    // The static settings outlive the test and are saved too, so they are put back to the defaults
    // for the tests that follow.
    PrinceEvolutionIndexLayer::g_configSort.overwriteAndSave(PrinceEvolutionIndexLayer::s_defaultConfigSort);
}

// The back key, one step at a time: a search popup over the sort popup goes first, then the sort
// popup goes without applying its choice, then the screen leaves for the prince menu.
TEST_F(PrinceEvolutionTest, TheIndexsBackKeyClosesTheSearchThenTheSortThenLeaves) {
    auto* index =
        dynamic_cast<PrinceEvolutionIndexLayer*>(PartsBase::loadUI(PrinceEvolutionIndexLayer::kLayout));
    ASSERT_NE(index, nullptr);
    addToScene(index);
    frames(1);
    const ConfigSortPrince before = PrinceEvolutionIndexLayer::g_configSort;
    auto* sortButton = dynamic_cast<engine::ControlButton*>(index->getObject("btn_sort"));
    ASSERT_NE(sortButton, nullptr);
    index->btnEvent(sortButton, 64);
    index->btnEvent(sortButton, 32); // a second tap opens no second popup
    PrinceSortPopup* popup = sortPopupOn(index);
    ASSERT_NE(popup, nullptr);
    int popups = 0;
    for (engine::Node* child : index->getChildren())
        popups += dynamic_cast<PrinceSortPopup*>(child) ? 1 : 0;
    EXPECT_EQ(popups, 1);
    auto* rare = dynamic_cast<engine::ControlButton*>(
        testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup)->getObject("_btnRare7"));
    ASSERT_NE(rare, nullptr);
    // The choice is made but not confirmed. It must have no effect when the back key closes the
    // popup.
    rare->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    // The search popup is attached by hand with the name and order that the key handler expects,
    // which puts it over the sort popup.
    PrinceNameSearchPopup* search = PrinceNameSearchPopup::createFromFile();
    ASSERT_NE(search, nullptr);
    search->setName(PrinceNameSearchPopup::kNodeName);
    index->addChild(search, PrinceEvolutionIndexLayer::kSortPopupZOrder);
    frames(30);

    index->keyBackClicked(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return !index->getChildByName(PrinceNameSearchPopup::kNodeName); }, 3s));
    // Still the very same popup and not a new one, so the first key press closed only the search.
    EXPECT_EQ(sortPopupOn(index), popup);
    EXPECT_TRUE(popup->isVisible());

    index->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(sortPopupOn(index), nullptr);
    EXPECT_EQ(PrinceEvolutionIndexLayer::g_configSort.getPrinceSortRareType(),
              before.getPrinceSortRareType());
    // Two cards are owned but one is listed: prince 1002 has an evolution row, the material 1004
    // has none.
    EXPECT_EQ(testsupport::TestAccess::listedCountOf(*index), 1);
    EXPECT_TRUE(manager->types.empty());

    index->keyBackClicked(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    // One entry in all, so the first two presses changed no scene and the third changed it once.
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_TOP});
    index->removeFromParent();
    frames(2);
}
} // namespace
