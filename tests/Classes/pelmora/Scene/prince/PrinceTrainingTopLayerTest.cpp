// The training screen built from its layout: the merge on entry, the rules of choosing a base
// and material copies, the confirmation's kind, and the training end to end against the
// fixture server (spent materials wait for the merge only once the server took the training).
// The result scene's animation list and its timed taps.
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimLayer.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingResultPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Clock.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/HeldReply.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {
// The training result's new-story question, by the name it has on the running scene.
constexpr const char* kQuestionPopup = "GachaPopupBase";

using namespace std::chrono_literals;
using Ids = std::vector<std::int64_t>;
// The ids are split in two ranges: 1001 to 1006 are rows the player owns (userCardId), five-digit
// ones are card masters (cardId). The code under test trades in both, for example choosing by 1003
// but queueing 90001 for the merge, so a check must name the right one.
constexpr std::int64_t kAccount = 100001;
// kPrinceMaterial has the same master as kBase, so a test can use a second copy of the base's own
// prince as material. kMaterialStack is one row holding several copies, which is why its id can
// appear more than once in a selection.
constexpr std::int64_t kBase = 1001, kMaterialStack = 1003, kPrinceMaterial = 1005, kRare = 1006;
constexpr std::int64_t kBaseCard = 10001, kMaterialCard = 90001, kRareCard = 10041, kEducationCard = 70012;

// Gives each test a small account with one base, one stack of three material copies, one prince
// usable as material and one rare prince. The screen keeps its selection and mode in static data
// and the tables are singletons, so both SetUp and TearDown wipe them; without that, one test's
// choice would still be there when the next one opens the screen.
class PrinceTrainingTopLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // The order matters: the recorded fixture first, then empty tables and a cleared selection,
    // then the rows. Rows written before clearTables() would be lost, and fixtures derived from
    // this one call it first for the same reason.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        clearTables();
        resetSelection();
        // With 5000 gold the default training is affordable: one level 1 copy on a level 1 base
        // costs 100 x (1 x 1 + 1) = 200. Tests of the gold limit overwrite this row.
        TAccount account;
        account.accountId = kAccount;
        account.cardLimit = 50;
        account.gold = 5000;
        account.registerStatus = 1;
        TAccountDao::updateEntity(account);
        // The screen's one-time introduction was seen.
        fixture::setSectionTutorialFinished(SCENE_PRINCE_TRAINING_TOP, 0, true);
        // Arguments are rarity, deckAssignType and enhanceType. The two princes have
        // deckAssignType 1 and can be a base; the material and education cards have 0 there and 1
        // as enhanceType, so they serve as material only. Rarity 4 is what puts kRareCard on the
        // warning list, while rarity 3 does not.
        master(kBaseCard, 3, 1, 0);
        master(kMaterialCard, 1, 0, 1);
        master(kRareCard, 4, 1, 0);
        master(kEducationCard, 3, 0, 1);
        // A straight curve keeps the sums easy: level n needs (n - 1) x 100 in total, so level 2
        // starts at 100 and the last level, 10, at 900. With 100 experience a copy, each copy is
        // worth one level.
        for (int level = 1; level <= 10; ++level)
            curve(level, (level - 1) * 100);
        owned(kBase, kBaseCard, 1);
        owned(kMaterialStack, kMaterialCard, 3);
        owned(kPrinceMaterial, kBaseCard, 1);
        owned(kRare, kRareCard, 1);
    }
    // The layer goes first, while the tables and the fixture it was built on still exist. Leaving
    // the screen keeps the chosen base, so resetSelection() has to come after the removal. A test
    // that removed its layer itself sets the pointer to null, which skips the first step here.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        RecordedScreenTest::TearDown();
        clearTables();
        resetSelection();
        // This singleton collects card ids during a training, and some tests assert that it is
        // empty, so the next test must start with a fresh instance.
        ConfigCardMaterial::destroyInstance();
    }
    // Puts back the static state that outlives a screen: the chosen base, the ids waiting for the
    // merge, the farewell ids, the mark left by a training and the prince or memory-piece mode. A
    // leftover id in usedMaterialCardIds() alone would make the next entry send a merge request.
    static void resetSelection() {
        ConfigCardEnhance::s_onMemorySaveData.removeBaseUserCardId();
        CardMaterialLogic::usedMaterialCardIds().clear();
        CardMaterialLogic::goodbyeCardIds().clear();
        PrinceTrainingTopLayer::s_isAfterTraining = false;
        PrinceTrainingTopLayer::s_isPrinceMode = true;
    }
    // Empties only the tables this fixture fills or reads. Derived fixtures that use more tables
    // clear those themselves. TTutorialDao is among them, so a note that an introduction was seen
    // has to be written after this call.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardLevelUpExpDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Writes one card master. All of them share growth curve 1 and the cap of level 10, and each
    // gives 100 experience as material, so tests differ only in the four arguments.
    static void master(std::int64_t cardId, int rare, int deckAssignType, int enhanceType) {
        MCard m;
        m.cardId = cardId;
        m.rare = rare;
        m.deckAssignType = deckAssignType;
        m.enhanceType = enhanceType;
        m.maxCardLevel = 10;
        m.levelUpId = 1;
        m.baseEnhanceExp = 100;
        // The base has attribute 1 and the others 2. An equal attribute would add experience, and
        // the expected counts, such as nine copies to reach the cap, hold only without it.
        m.attr = cardId == kBaseCard ? 1 : 2; // no attribute bonus for the materials
        MCardDao::updateEntity(m);
    }
    // Writes one level of curve 1. Calling it again for the same level replaces that row, which is
    // how a test moves the cap of a base far away.
    static void curve(int level, int totalExp) {
        MCardLevelUpExp e;
        e.levelUpId = 1;
        e.cardLevel = level;
        e.totalExp = totalExp;
        MCardLevelUpExpDao::updateEntity(e);
    }
    // Writes one owned row; the same userCardId again overwrites it, so a test can enlarge a stack
    // by calling this with another count. Total experience is left at its default, so a base made
    // here starts at the bottom of the curve.
    static void owned(std::int64_t userCardId, std::int64_t cardId, int copies, int level = 1) {
        TUserCard c;
        c.userCardId = userCardId;
        c.accountId = kAccount;
        c.cardId = cardId;
        c.cardCount = copies;
        c.cardLevel = level;
        c.maxCardLevel = 10;
        TUserCardDao::updateEntity(c);
    }
    // Builds the screen from its layout and enters it. The parameter is handed over before the
    // layer joins the scene, because the entry steps already read it. The caller keeps ownership
    // of it. Returns null when the layout does not yield this layer, so callers assert on the
    // result before going on.
    PrinceTrainingTopLayer* open(PrinceTrainingTopLayerParameter* parameter = nullptr) {
        layer = dynamic_cast<PrinceTrainingTopLayer*>(PartsBase::loadUI(PrinceTrainingTopLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(parameter);
        addToScene(layer);
        frames(2);
        return layer;
    }
    // Lets the icons finish flying, so that the next touch is taken.
    void settle() {
        // An ASSERT in a helper ends only the helper, not the test that called it. If the icon is
        // still flying after three seconds the failure is recorded here and the test goes on, so
        // later failures in the same test may just follow from this one.
        ASSERT_TRUE(pumpUntil([&] { return layer->isPrinceIconTouchable(); }, 3s));
    }
    // A reference to the live static list, not a snapshot: each call shows the selection as it
    // stands, and it can still be read after the screen is gone. One entry stands for one copy, so
    // a stack can fill several entries.
    static const Ids& materials() { return ConfigCardEnhance::s_onMemorySaveData.materialUserCardIds; }
    // Chooses the base and one copy of the material stack and confirms the training; then
    // waits for the reply and the popup it opens, open.
    PelmoraPopupBase* trainAndAwaitPopup() {
        // The base has to be chosen first, since touches on the material card count as material
        // only once there is a base. Each touch is followed by settle(), because a touch made
        // while an icon is flying is not taken.
        layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
        settle();
        layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
        settle();
        layer->showPrinceTrainingPopup();
        auto* training =
            dynamic_cast<PrinceTraningPopup*>(layer->getChildByName(PrinceTraningPopup::kNodeName));
        if (!training) return nullptr;
        // Calls the handler of the confirmation's right button directly, so the request starts
        // without waiting for the popup's opening animation or a button hit.
        training->getCallbackOnRight()(training);
        waitIdle();
        frames(2);
        // The popup may exist before it can be pressed, so the wait goes on until its state is
        // open. Null covers each way this can fail: no confirmation, no popup after the reply, or
        // one that did not open in five seconds.
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (!popup || !pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s))
            return nullptr;
        return popup;
    }

    // A borrowed pointer. A test that removes the layer must also set this to null, or TearDown
    // would call into a layer already released.
    PrinceTrainingTopLayer* layer = nullptr; // the running scene holds it
};

// The merge runs only if four conditions hold together: the tutorial is finished, the player is
// not just back from a training, no material is chosen and ids are waiting. The first row meets
// them all; each other row breaks exactly one, so a condition dropped from the rule shows up as
// one failing row.
TEST(PrinceTrainingRules, TheMaterialMergeOnEntry) {
    struct Case {
        bool tutorialFinished, afterTraining;
        std::size_t chosen;
        bool pending, merges;
    } cases[] = {
        {true, false, 0, true, true}, {true, false, 0, false, false}, {false, false, 0, true, false},
        {true, true, 0, true, false}, {true, false, 1, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(princetraining::mergesOnEntry(c.tutorialFinished, c.afterTraining, c.chosen, c.pending),
                  c.merges)
            << c.tutorialFinished << c.afterTraining << c.chosen << c.pending;
}

// Gold is checked before warnings: 199 of 200 gives kind 2 with or without them. Once the gold is
// enough, an empty warning list gives 1 and a filled one 0. The last row covers a cost of zero,
// which counts as affordable.
TEST(PrinceTrainingRules, TheConfirmationKind) {
    struct Case {
        std::int64_t gold, need;
        bool warningsEmpty;
        int kind;
    } cases[] = {
        {199, 200, true, 2},  // a gold short wins over everything
        {199, 200, false, 2}, //
        {200, 200, true, 1},  // equal is enough
        {200, 200, false, 0}, // something to warn of
        {5000, 0, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(princetraining::confirmationDispType(c.gold, c.need, c.warningsEmpty), c.kind)
            << c.gold << "/" << c.need;
}

// Covers all eight combinations of the three flags. Each non-empty one has its own message id
// rather than a joined text, and with nothing at its maximum the function returns a null pointer,
// so callers must test for null before they look the text up.
TEST(PrinceTrainingRules, TheMaximumReachedMessageOfEachCombination) {
    struct Case {
        bool level, limitBreak, skill;
        const char* text;
    } cases[] = {
        {true, false, false, "02716"}, {false, false, true, "02717"},  {false, true, false, "02718"},
        {true, false, true, "02719"},  {true, true, false, "02720"},   {false, true, true, "02721"},
        {true, true, true, "02722"},   {false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        const char* text = princetraining::maxReachedMessage(c.level, c.limitBreak, c.skill);
        // EXPECT_STREQ accepts null pointers and treats two of them as equal, so the last row
        // needs no branch of its own.
        EXPECT_STREQ(text, c.text) << c.level << c.limitBreak << c.skill;
    }
}

TEST_F(PrinceTrainingTopLayerTest, WarnedMaterialsAreRareOnesAndEducationCardsOnlyWithTheOption) {
    owned(1007, kEducationCard, 1);
    // The rare prince is listed twice on purpose. The warning list has one entry for each chosen
    // copy and keeps the order of choice: without the option it is rare, rare; with it, rare,
    // 1007, rare. The plain material stack is on neither.
    const Ids chosen{kMaterialStack, kRare, 1007, kRare};
    princetraining::Warnings off = princetraining::warningList(chosen, false);
    ASSERT_EQ(off.cards.size(), 2u);
    EXPECT_EQ(off.cards[0].userCardId, kRare);
    // hasEducation says that an education card was chosen but left off the list. With the option
    // on, the card is listed itself and the flag is false, so the two never report the same card
    // twice.
    EXPECT_TRUE(off.hasEducation);
    princetraining::Warnings on = princetraining::warningList(chosen, true);
    ASSERT_EQ(on.cards.size(), 3u);
    EXPECT_EQ(on.cards[1].userCardId, 1007);
    EXPECT_FALSE(on.hasEducation);
    // Spent masters: no prince cards, ascending, each once.
    owned(1008, kMaterialCard, 1);
    // Five owned rows become two masters. 1006 and 1005 are princes and drop out; 1008 and 1003
    // are different rows of the same master 90001 and give it once; 1007 gives 70012. The result
    // is sorted by master id, not by the order in which the rows were chosen.
    EXPECT_EQ(princetraining::spentMaterialCardIds({kRare, 1008, kMaterialStack, 1007, kPrinceMaterial}),
              (Ids{kEducationCard, kMaterialCard}));
}

TEST_F(PrinceTrainingTopLayerTest, EntryMergesPendingIdsOnlyWhenNothingHoldsItBack) {
    server->setReply("card/material/merge", R"({"status":0,"result":{"updateList":[],"deleteList":[]}})");
    CardMaterialLogic::usedMaterialCardIds() = {kMaterialCard};
    // The mark left by a training holds the merge back for one entry only: the screen clears it on
    // the way in, and the waiting id stays queued. That is why the second entry below, with
    // nothing set up anew, does send the merge.
    PrinceTrainingTopLayer::s_isAfterTraining = true;
    ASSERT_NE(open(), nullptr);
    waitIdle();
    EXPECT_EQ(count("card/material/merge"), 0) << "the return from the result scene merges nothing";
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_IDLE);
    EXPECT_FALSE(PrinceTrainingTopLayer::s_isAfterTraining);
    // Leaves by hand in order to enter a second time within one test. The pointer is cleared so
    // that TearDown does not remove the layer again, and one frame lets the removal finish before
    // the next open().
    layer->removeFromParent();
    layer = nullptr;
    frames(1);

    // The merge's answer is held until the waiting display is seen: a quick answer must not race it.
    fixture::HeldReply answer(R"({"status":0,"result":{"updateList":[],"deleteList":[]}})");
    server->setHandler("card/material/merge", answer.handler());
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_BUILT) << "the display waits for the merge";
    answer.release();
    waitIdle();
    // The handler came from the local answer object, so it is taken off the server while that
    // object still exists.
    server->setHandler("card/material/merge", nullptr);
    EXPECT_EQ(count("card/material/merge"), 1);
    // The ids travel as strings inside the JSON, so the quotes around 90001 are part of what is
    // checked. It is the master id that is sent, not the id of an owned row.
    EXPECT_NE(lastBody().find(R"("cardIds":["90001"])"), std::string::npos) << lastBody();
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_IDLE);
    EXPECT_TRUE(CardMaterialLogic::usedMaterialCardIds().empty());
}

TEST_F(PrinceTrainingTopLayerTest, ChoosingTheBaseAndCopiesOfAStack) {
    ASSERT_NE(open(), nullptr);
    // A reference to the static selection, so the base can be read after each touch without
    // fetching it again.
    ConfigCardEnhance::OnMemorySaveData& s = ConfigCardEnhance::s_onMemorySaveData;
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    EXPECT_EQ(s.baseUserCardId, kBase);
    settle();
    // With a base but no material the cost is a real zero. Without a base there is nothing to work
    // out and the field shows dashes, as the end of this test checks.
    EXPECT_EQ(layer->getText("txt_gold"), "0");
    // One copy a touch, up to the stack's size.
    for (int i = 0; i < 4; ++i) {
        layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
        settle();
    }
    EXPECT_EQ(materials(), (Ids{kMaterialStack, kMaterialStack, kMaterialStack}));
    EXPECT_EQ(layer->getText("txt_gold"), "600") << "100 x (3 x level 1 + 3 levels)";
    // A double touch on a stack of which copies are chosen and none more fit takes them all out.
    layer->doubleTouchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    EXPECT_TRUE(materials().empty());
    // A double touch adds what is still useful at once.
    layer->doubleTouchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    EXPECT_EQ(materials().size(), 3u);
    // A prince chosen as material comes out again with a second touch.
    layer->touchedThumbnailCard(TUserCardDao::selectById(kPrinceMaterial));
    settle();
    EXPECT_EQ(materials().size(), 4u);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kPrinceMaterial));
    settle();
    EXPECT_EQ(materials().size(), 3u);
    // Clear takes the materials first, then the base; touching the base drops everything.
    layer->touchedClearButton();
    settle();
    EXPECT_TRUE(materials().empty());
    EXPECT_EQ(s.baseUserCardId, kBase);
    layer->touchedClearButton();
    settle();
    EXPECT_EQ(s.baseUserCardId, 0);
    EXPECT_EQ(layer->getText("txt_gold"), "- -");
}

TEST_F(PrinceTrainingTopLayerTest, NoMoreThanTenMaterialsAndNothingUselessIsAdded) {
    // Overwrites the stack of three with twelve copies, more than the limit of ten, so what stops
    // the selection below is experience or the limit and not a lack of copies.
    owned(kMaterialStack, kMaterialCard, 12);
    ASSERT_NE(open(), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    // The base starts at 0 and its last level begins at 900, so nine copies of 100 fill it and a
    // tenth would be wasted. The double touch stops at nine although the limit and the stack would
    // both allow ten.
    layer->doubleTouchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    EXPECT_EQ(materials().size(), 9u) << "nine copies bring the base to its last level's total";
    layer->touchedThumbnailCard(TUserCardDao::selectById(kPrinceMaterial));
    settle();
    EXPECT_EQ(materials().size(), 9u) << "no experience left to gain: the maximum message instead";
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_TRUE(layer->getCurrentPopup()->isOpen());

    // With a base far from its cap the tenth copy is the last one taken.
    layer->hidePopup(false);
    // Raises only the last level's total to 100000. Ten copies give 1000, far below it, so
    // experience no longer limits the choice and the ten-material limit is what is tested from
    // here on. The clear before the next double touch empties the nine chosen and keeps the base.
    curve(10, 100000);
    layer->touchedClearButton();
    settle();
    layer->doubleTouchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    EXPECT_EQ(materials().size(), 10u);
    // Ten chosen: every unchosen card is greyed, and its touch changes nothing and sounds nothing.
    SoundCues sound;
    // Both cards would be valid materials otherwise, so only the limit can explain why they are
    // refused. No popup may appear either: the maximum message belongs to a base that has nothing
    // to gain, not to a full selection.
    for (const std::int64_t unchosen : {kPrinceMaterial, kRare}) {
        SCOPED_TRACE(unchosen);
        const PrinceThumbnailViewItem* item = layer->getCardThumbnailViewItem(unchosen);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->getStatus().buttonEnabled);
        // Read once before the touch, so that the check after it is about this touch and not about
        // sounds of the steps before.
        sound.started();
        layer->touchedThumbnailCard(TUserCardDao::selectById(unchosen));
        settle();
        EXPECT_EQ(materials().size(), 10u);
        EXPECT_TRUE(sound.started().empty());
        EXPECT_EQ(layer->getCurrentPopup(), nullptr);
    }
}

TEST_F(PrinceTrainingTopLayerTest, AMaterialOnlyCardIsNeverMadeTheBaseByTheParameter) {
    auto* parameter = new PrinceTrainingTopLayerParameter();
    // The material card has deckAssignType 0 and cannot be trained, so the screen must ignore the
    // id even though the row exists. The base stays 0, meaning none.
    parameter->baseUserCardId = kMaterialStack;
    parameter->previousSceneType = SCENE_LAST;
    ASSERT_NE(open(parameter), nullptr);
    EXPECT_EQ(ConfigCardEnhance::s_onMemorySaveData.baseUserCardId, 0);
    parameter->baseUserCardId = kBase;
    // Handing the parameter over again applies its base at once, on a screen that is already open.
    // The same route accepts kBase, which shows that the refusal above was about the card and not
    // about the parameter.
    layer->setSceneParameter(parameter);
    EXPECT_EQ(ConfigCardEnhance::s_onMemorySaveData.baseUserCardId, kBase);
    // SCENE_LAST goes back to the prince top.
    layer->pressedBack(nullptr);
    // The change of scene comes some frames after the press. The ASSERT also protects the next
    // line, since back() on an empty vector is undefined.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_TOP);
    delete parameter;
}

TEST_F(PrinceTrainingTopLayerTest, ALostTrainingIsSentOnceAndItsPopupLeadsToTheTitle) {
    // The training spends gold and materials: its lost reply is not sent again by itself, and
    // the player goes back through the title rather than on with balances that may be stale.
    fixture::Fault drop;
    // Only the first request is dropped. If the screen sent the training again by itself, that
    // second request would get through and raise the count to 2, so the count really tests for a
    // silent retry.
    drop.kind = fixture::FaultKind::Drop;
    drop.count = 1;
    server->setFault("card/enhance/exec", drop);
    ASSERT_NE(open(), nullptr);
    PelmoraPopupBase* popup = trainAndAwaitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(count("card/enhance/exec"), 1);
    EXPECT_EQ(popup->getButtonLabels(), (std::vector<std::string>{"To title"})) << "no close, no retry";
    // The state stays on sending while the popup is up. That is what keeps the cards and buttons
    // below from starting another training before the player has taken the way out.
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_SENDING) << "no input under the popup";
    popup->pressButton(0);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
    // Gives a late second request time to show up before the requests are counted again.
    frames(30);
    EXPECT_EQ(count("card/enhance/exec"), 1);
    EXPECT_TRUE(CardMaterialLogic::usedMaterialCardIds().empty()) << "spent only when a reply says so";
    server->clearFault("card/enhance/exec");
}

// A refusal with a status no table knows is no success: the reply's message with a close button, no result
// scene, nothing queued for the merge, the selection kept.
TEST_F(PrinceTrainingTopLayerTest, ARefusedTrainingShowsItsMessageAndSpendsNothing) {
    // The server answers in time but with a status that is neither success nor one with its own
    // handling. The text in errorMsg has to reach the player as it is.
    server->setReply("card/enhance/exec", R"({"status":12007,"result":{"errorMsg":"Not enough gold"}})");
    ASSERT_NE(open(), nullptr);
    PelmoraPopupBase* popup = trainAndAwaitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getButtonLabels(), std::vector<std::string>{"Close"});
    const std::vector<std::string> texts = popup->getTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not enough gold"), texts.end());
    popup->pressButton(0);
    // In contrast to a lost reply, a refusal tells the client that nothing was spent. Closing the
    // message therefore hands the screen back in its idle state, with the base and material still
    // chosen for another try.
    ASSERT_TRUE(pumpUntil([&] { return layer->getState() == PrinceTrainingTopLayer::STATE_IDLE; }, 5s));
    frames(30);
    EXPECT_EQ(count("card/enhance/exec"), 1);
    EXPECT_EQ(materials(), (Ids{kMaterialStack}));
    EXPECT_TRUE(CardMaterialLogic::usedMaterialCardIds().empty());
    EXPECT_TRUE(ConfigCardMaterial::getInstance()->getCardIds().empty());
    EXPECT_FALSE(PrinceTrainingTopLayer::s_isAfterTraining);
    // Checked after 30 more frames, because a wrongly started cut-in would leave for the result
    // only after some time.
    EXPECT_TRUE(manager->types.empty()) << "no result scene";
}

TEST_F(PrinceTrainingTopLayerTest, TheConfirmationSendsOnceAndQueuesSpentMastersOnlyAfterSuccess) {
    // The first answer is a refusal and the second a success, on the same screen. The test can so
    // compare what each one does to the selection and to the list of spent masters.
    server->setReply("card/enhance/exec", R"({"status":2,"result":{"errorCode":12007}})");
    ASSERT_NE(open(), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    layer->showPrinceTrainingPopup();
    auto* popup = dynamic_cast<PrinceTraningPopup*>(layer->getChildByName(PrinceTraningPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    // One ordinary material and enough gold: nothing is short and nothing needs a warning, so the
    // plain kind of confirmation is expected.
    EXPECT_EQ(popup->getDispType(), PrinceTraningPopup::DISP_TYPE_NONE);
    popup->getCallbackOnRight()(popup);
    // The first call has already moved the screen to sending, so the second must do nothing. The
    // count of 1 below would be 2 without that guard, and the player would pay twice.
    popup->getCallbackOnRight()(popup); // a second tap before the answer
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_SENDING);
    waitIdle();
    EXPECT_EQ(count("card/enhance/exec"), 1);
    // The base goes out as an owned row id and the copies are grouped: one entry for each row with
    // its count, not one entry for each copy. The numbers are sent as strings.
    EXPECT_NE(lastBody().find(R"("baseCardId":"1001","matCountList":[{"count":"1","userCardId":"1003"}])"),
              std::string::npos)
        << lastBody();
    // Refused: the message, back to choosing, the selection kept, nothing for the merge.
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_IDLE);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(materials(), (Ids{kMaterialStack}));
    EXPECT_TRUE(CardMaterialLogic::usedMaterialCardIds().empty());
    EXPECT_TRUE(ConfigCardMaterial::getInstance()->getCardIds().empty());
    layer->hidePopup(false);

    // The reply agrees with the local rules: 5000 - 200 = 4800 gold, and 140 total experience lies
    // between 100 and 200, which is level 2. With the base still below its cap of 10, it can stay
    // chosen.
    server->setReply(
        "card/enhance/exec",
        R"({"status":0,"result":{"successType":1,"gold":4800,"card":{"userCardId":"1001",)"
        R"("cardId":"10001","afterLevel":2,"afterExp":140,"afterMaxLevel":10},"removeList":[]}})");
    popup->getCallbackOnRight()(popup);
    waitIdle();
    EXPECT_EQ(count("card/enhance/exec"), 2);
    // The list takes the master id 90001 of the spent copy and not the row id 1003, because the
    // merge request names masters. Filling it before the reply would merge cards that a refused
    // training never used.
    EXPECT_EQ(CardMaterialLogic::usedMaterialCardIds(), (Ids{kMaterialCard}));
    EXPECT_TRUE(PrinceTrainingTopLayer::s_isAfterTraining);
    EXPECT_TRUE(materials().empty());
    EXPECT_EQ(ConfigCardEnhance::s_onMemorySaveData.baseUserCardId, kBase) << "the base stays chosen";
    // The trained prince's cut-in plays first; its end leaves for the result.
    EXPECT_TRUE(manager->types.empty());
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_SENDING) << "no input meanwhile";
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    // The scene change is already recorded here. The extra frames would reveal a second one, for
    // instance if the end of the cut-in and another timer both left the screen.
    frames(40);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_TRAINING_ANIM})) << "once";
}

// The cut-in shows the trained prince as it is dressed, so its art is fetched first: the
// screen waits under a dark cover while the file is on its way, then plays the cut-in.
TEST_F(PrinceTrainingTopLayerTest, TheCutInWaitsForTheTrainedPrincesArt) {
    // The address of the art depends on the base's card and on the server of this test. The check
    // after it makes sure that the file is fetched from the fixture server, as the delay set below
    // would have no effect elsewhere.
    const std::string url = CardResourceManager::getInstance()->getUrl(kBaseCard, CardResourceManager::CPK);
    ASSERT_EQ(url.rfind(server->baseUrl(), 0), 0u) << url;
    // The base address ends in a slash; taking one character less keeps that slash, so the result
    // is a path of the form the server uses for its faults and records.
    const std::string file = url.substr(server->baseUrl().size() - 1);
    fixture::Fault slow;
    // Long enough to observe the cover before the art arrives, short enough for the three-second
    // waits below.
    slow.delay = 600ms;
    server->setFault(file, slow);
    server->setReply(
        "card/enhance/exec",
        R"({"status":0,"result":{"successType":1,"gold":4800,"card":{"userCardId":"1001",)"
        R"("cardId":"10001","afterLevel":2,"afterExp":140,"afterMaxLevel":10},"removeList":[]}})");
    ASSERT_NE(open(), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    layer->showPrinceTrainingPopup();
    auto* popup = dynamic_cast<PrinceTraningPopup*>(layer->getChildByName(PrinceTraningPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    // Asks the loading layer afresh at every poll, since the cover comes and goes during the wait.
    auto covered = [&] {
        LoadingLayerModule* loading = layer->getLoadingLayerModule();
        return testsupport::TestAccess::coverUpOf(loading);
    };
    // Recognises the cut-in by what sets it apart among the screen's children: the very high
    // z-order, a layout part as its type and no name. The name has to be checked as well, because
    // popups such as the sort popup use the same z-order but carry a name.
    auto cutIn = [&] {
        for (engine::Node* child : layer->getChildren())
            if (child->getLocalZOrder() == 2147483646 && dynamic_cast<PartsBase*>(child) &&
                child->getName().empty())
                return true;
        return false;
    };
    popup->getCallbackOnRight()(popup);
    // Both conditions have to hold in the same poll: the training was sent and the cover is up.
    // Only then does the missing cut-in mean that it is waiting, rather than that nothing has
    // started.
    ASSERT_TRUE(pumpUntil([&] { return count("card/enhance/exec") == 1 && covered(); }, 3s));
    EXPECT_FALSE(cutIn()) << "the art is still on its way";
    ASSERT_TRUE(pumpUntil([&] { return cutIn(); }, 3s));
    EXPECT_TRUE(pumpUntil([&] { return !covered(); }, 1s)) << "the cover goes with the wait";
    // Kept in one local list so that begin and end below belong to the same container.
    const std::vector<fixture::RecordedRequest> sent = server->requests();
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(),
                            [&](const fixture::RecordedRequest& r) { return r.path == file; }));
    // Having shown the cut-in is not yet leaving. The result scene must follow only after it has
    // played.
    EXPECT_TRUE(manager->types.empty());
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_TRAINING_ANIM}));
    server->clearFault(file);
}

// The back key closes the popup on top, each the way its own button would, and never leaves.
TEST_F(PrinceTrainingTopLayerTest, TheBackKeyClosesEachPopupAsItsOwnButtonWould) {
    ASSERT_NE(open(), nullptr);
    frames(30);
    bool continued = false;
    struct Case {
        const char* label;
        // Opens the popup and returns it, or null when it did not appear, which the loop turns
        // into a failure of that case. The lambdas state their return type because some return
        // both a null pointer and a node pointer, from which no common type can be deduced.
        std::function<engine::Node*()> add;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"prince detail",
         [&]() -> engine::Node* {
             layer->longTouchedThumbnailCard(TUserCardDao::selectById(kRare));
             return layer->getChildByName(PrinceSimpleDetailPopup::kNodeName);
         },
         PrinceSimpleDetailPopup::kNodeName},
        {"prince skills from the detail",
         [&]() -> engine::Node* {
             layer->longTouchedThumbnailCard(TUserCardDao::selectById(kRare));
             auto* detail = dynamic_cast<PrinceSimpleDetailPopup*>(
                 layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
             if (!detail) return nullptr;
             detail->invokeButtonEvent("btn_skill_detail");
             frames(2);
             // The skill popup replaces the detail rather than lying on top of it. If both were
             // there, one press of the key could not be matched to one popup, so that counts as a
             // failure to open.
             if (layer->getChildByName(PrinceSimpleDetailPopup::kNodeName)) return nullptr;
             return layer->getChildByName(PrinceSkillPopup::kNodeName);
         },
         PrinceSkillPopup::kNodeName},
        {"memory-piece skills",
         [&]() -> engine::Node* {
             MemopiSkillPopup* skills = MemopiSkillPopup::createPopup();
             if (!skills) return nullptr;
             skills->setName(MemopiSkillPopup::kNodeName);
             skills->setCallbackOnClosed([](MemopiSkillPopup* shown) { shown->removeFromScreen(); });
             layer->addChild(skills, PrinceTrainingTopLayer::kPopupZOrder);
             return skills;
         },
         MemopiSkillPopup::kNodeName},
        {"style release: its button goes on with what waited",
         [&]() -> engine::Node* {
             // Reset when the popup is opened, so the true value checked after the loop can only
             // come from this popup's way of closing. Closing it without running the continuation
             // would leave the steps that waited for it stuck.
             continued = false;
             ConfigScenario::getInstance()->setReleasedStyleIds({500});
             return testsupport::TestAccess::openReleased<PrinceStyleReleasePopup>(layer,
                                                                                   [&] { continued = true; });
         },
         PrinceStyleReleasePopup::kNodeName},
        {"lesson hand-out",
         [&]() -> engine::Node* {
             layer->showDistributionPopup([] {});
             return layer->getChildByName(PrinceTrainingTopLayer::kDistributionName);
         },
         PrinceTrainingTopLayer::kDistributionName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Holds a reference for the length of the pass, so the node stays valid while the layer
        // removes it in response to the key.
        engine::RefPtr<engine::Node> popup(c.add());
        ASSERT_NE(popup.get(), nullptr);
        // Lets the popup finish opening, so the key meets it in the state a player would see.
        frames(30);
        layer->keyBackClicked(nullptr);
        // Looks the popup up by name on the layer instead of asking the node itself, since the
        // reference held above keeps the node alive even after it is closed.
        EXPECT_TRUE(pumpUntil([&] { return !layer->getChildByName(c.name); }, 3s));
        EXPECT_TRUE(manager->types.empty()) << "the key went to the popup";
    }
    EXPECT_TRUE(continued);

    // The confirmation: its left button, so nothing is sent.
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    layer->showPrinceTrainingPopup();
    ASSERT_NE(layer->getChildByName(PrinceTraningPopup::kNodeName), nullptr);
    frames(30);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return !layer->getChildByName(PrinceTraningPopup::kNodeName); }, 3s));
    waitIdle();
    // The left button is the one that declines. A key handler that used the right button here
    // would have spent gold and cards, which the zero count rules out.
    EXPECT_EQ(count("card/enhance/exec"), 0);
    EXPECT_TRUE(manager->types.empty());
}

// The back key on an error popup presses its first button, the way to the title where the
// server offers it: a refused training is not sent again, and a failed entry merge does not
// leave the screen unbuilt under its guards.
TEST_F(PrinceTrainingTopLayerTest, TheBackKeyOnAnErrorPopupTakesItsFirstWayOut) {
    // The reply allows retry, close and login together, so the popup has several buttons and the
    // test can tell which one the key chooses.
    constexpr const char* kRefused =
        R"({"status":2,"result":{"errorCode":2,"retryAble":true,"closeAble":true,"loginAble":true}})";
    auto errorPopupOpen = [&] {
        return layer->getCurrentPopup() && layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
    };
    server->setReply("card/enhance/exec", kRefused);
    ASSERT_NE(open(), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    layer->showPrinceTrainingPopup();
    auto* popup = dynamic_cast<PrinceTraningPopup*>(layer->getChildByName(PrinceTraningPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    frames(30);
    // Presses the real button of the popup here instead of calling its handler, so the
    // confirmation also closes itself. The wait below needs that: the error popup must be the only
    // one left when the key is pressed.
    popup->btnEvent(popup->getObject("btn_right"), PartsBase::kTouchUpInside);
    waitIdle();
    ASSERT_TRUE(pumpUntil(
        [&] { return !layer->getChildByName(PrinceTraningPopup::kNodeName) && errorPopupOpen(); }, 3s));
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
    EXPECT_EQ(count("card/enhance/exec"), 1) << "not sent again";
    // Starts the second half with a new screen. The recorded scene changes are cleared too,
    // otherwise the SCENE_APP_TOP of the first half would satisfy the check at the end.
    layer->removeFromParent();
    layer = nullptr;
    frames(1);
    manager->types.clear();

    // The merge sent on entry fails: the screen waits unbuilt, and the key takes the way out.
    server->setReply("card/material/merge", kRefused);
    CardMaterialLogic::usedMaterialCardIds() = {kMaterialCard};
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(pumpUntil(errorPopupOpen, 3s));
    EXPECT_EQ(count("card/material/merge"), 1);
    // The guard over the whole screen is still up because the entry steps wait for the merge. With
    // touches blocked, the popup and the back key are the only ways on, so the key must reach the
    // popup despite the guard.
    EXPECT_TRUE(layer->getNodeVisible("touch_all_guard"));
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
}

// The back key leaves only a screen at rest: not while an icon flies, not while a request
// runs, not while a lesson guide is shown; at rest it goes back to the prince top.
TEST_F(PrinceTrainingTopLayerTest, TheBackKeyWaitsWhileTheScreenIsBusy) {
    server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    fixture::Fault slow;
    // Keeps the merge running well past the moment when the key is pressed.
    slow.delay = std::chrono::milliseconds(1500);
    struct Case {
        const char* name;
        std::function<void()> before; // ahead of the entry
        std::function<void()> busy;   // on the entered screen; the key follows at once
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"at rest", [] {}, [] {}, true},
        {"an icon flying (\"touch_guard\")", [] {},
         [&] {
             layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
             // One frame, not settle(): the icon has to be in the air still when the key arrives,
             // and the visible guard confirms that it is.
             frames(1);
             EXPECT_TRUE(layer->getNodeVisible("touch_guard"));
         },
         false},
        {"the entry's merge on its way (\"touch_all_guard\")",
         [&] {
             server->setReply("card/material/merge",
                              R"({"status":0,"result":{"updateList":[],"deleteList":[]}})");
             server->setFault("card/material/merge", slow);
             CardMaterialLogic::usedMaterialCardIds() = {kMaterialCard};
         },
         [&] { EXPECT_TRUE(layer->getNodeVisible("touch_all_guard")); }, false},
        {"a lesson guide shown (state 9)",
         [] {
             // A single arrow guide for this screen, at step 1 of the lesson, with the player's
             // progress set to 0, so step 1 is the next one due. Both the table row and the
             // repository's state are needed before entry, as the screen looks for a guide on its
             // way in.
             MBeginnerLessonGuide row;
             row.beginnerLessonId = PrinceTrainingTopLayer::kLessonId;
             row.seq = 1;
             row.sceneId = PrinceTrainingTopLayer::kLessonSceneName;
             row.guideType = BeginnerLessonInfoRepository::kGuideTypeArrow;
             MBeginnerLessonGuideDao::updateEntity(row);
             BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
             testsupport::TestAccess::setLesson(*lesson, PrinceTrainingTopLayer::kLessonId, 0);
             lesson->updateGuideInfo();
             lesson->setNowGuidingFlg(true);
         },
         [&] {
             ASSERT_TRUE(pumpUntil(
                 [&] { return layer->getState() == PrinceTrainingTopLayer::STATE_LESSON_GUIDE; }, 3s));
             // Neither guard is up in this state. The key is therefore held back by the state
             // alone, a separate check from the two cases before.
             EXPECT_FALSE(layer->getNodeVisible("touch_guard"));
             EXPECT_FALSE(layer->getNodeVisible("touch_all_guard"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        ASSERT_NE(open(), nullptr);
        frames(2);
        c.busy();
        layer->keyBackClicked(nullptr);
        // Time for a scene change that should not happen to be recorded, also one triggered late
        // by a key that was remembered instead of dropped.
        frames(60);
        if (c.leaves) {
            ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
            EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_TOP});
        } else {
            EXPECT_TRUE(manager->types.empty()) << "the key was taken";
        }
        // Lets a delayed merge finish before its fault is cleared and its screen removed, so that
        // no reply of one case arrives in the next.
        waitIdle();
        server->clearFault("card/material/merge");
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
        manager->types.clear();
        // Each case needs the same clean start: the selection, the guide row and the lesson
        // repository all outlive the screen. A leftover lesson would put a case added after it
        // into the guide state on entry.
        resetSelection();
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
    }
}

// A lock set inside the prince's detail takes an ordinary prince out of the materials.
TEST_F(PrinceTrainingTopLayerTest, LockingAMaterialInItsDetailTakesItOut) {
    ASSERT_NE(open(), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    layer->touchedThumbnailCard(TUserCardDao::selectById(kPrinceMaterial));
    settle();
    ASSERT_EQ(materials(), (Ids{kPrinceMaterial}));
    // A long touch on a chosen material opens its detail and does not switch it off, so the prince
    // is still among the materials while the popup is up.
    layer->longTouchedThumbnailCard(TUserCardDao::selectById(kPrinceMaterial));
    auto* detail =
        dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
    ASSERT_NE(detail, nullptr);
    TUserCard locked = TUserCardDao::selectById(kPrinceMaterial);
    // The lock is written to the table directly, as the detail's own switch would leave it. The
    // screen must read the row again when the popup closes, because the copy it was opened with is
    // still unlocked.
    locked.protectionExists = CARD_PROTECTION_LOCKED;
    TUserCardDao::updateEntity(locked);
    detail->invokeButtonEvent("btn_close");
    // Checked right after the press and before the popup is gone: the selection is corrected by
    // the closing itself and does not wait for the animation.
    EXPECT_TRUE(materials().empty());
    EXPECT_TRUE(pumpUntil([&] { return !layer->getChildByName(PrinceSimpleDetailPopup::kNodeName); }, 3s));
}

TEST_F(PrinceTrainingTopLayerTest, GoldShortLeadsToTheFarewellInsteadOfTraining) {
    TAccount account = TAccountDao::selectById(kAccount);
    // One gold less than the 200 that one copy costs at level 1, the smallest shortage there can
    // be.
    account.gold = 199;
    TAccountDao::updateEntity(account);
    ASSERT_NE(open(), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    layer->showPrinceTrainingPopup();
    auto* popup = dynamic_cast<PrinceTraningPopup*>(layer->getChildByName(PrinceTraningPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDispType(), PrinceTraningPopup::DISP_TYPE_GOLD_SHORT);
    // The right button does another job in this kind of confirmation: it leads to the farewell
    // scene, where gold can be gained, and sends no training. The handler has to decide by the
    // popup's kind.
    popup->getCallbackOnRight()(popup);
    waitIdle();
    EXPECT_EQ(count("card/enhance/exec"), 0);
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_PRINCE_GOODBY);
}

TEST_F(PrinceTrainingTopLayerTest, LeavingDropsTheMaterialsKeepsTheBaseAndMerges) {
    server->setReply("card/material/merge", R"({"status":0,"result":{"updateList":[],"deleteList":[]}})");
    ASSERT_NE(open(), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(kBase));
    settle();
    layer->touchedThumbnailCard(TUserCardDao::selectById(kMaterialStack));
    settle();
    // Queued after the entry on purpose. Set earlier, the id would already be merged on the way
    // in, and the single request counted below could not be credited to leaving.
    CardMaterialLogic::usedMaterialCardIds() = {kMaterialCard};
    layer->pressedBack(nullptr);
    waitIdle();
    EXPECT_EQ(count("card/material/merge"), 1);
    layer->removeFromParent();
    layer = nullptr;
    frames(1);
    // Read after the layer is gone. The materials are dropped with the screen, while the base is
    // kept in the static data for the next visit.
    EXPECT_TRUE(materials().empty());
    EXPECT_EQ(ConfigCardEnhance::s_onMemorySaveData.baseUserCardId, kBase);
}

// --- the result scene ---

TEST(PrinceTraningAnimRules, AnimationsByGradeBreakAndSkill) {
    struct Case {
        int grade;
        bool limitBreak, skill;
        std::vector<std::string> files;
    } cases[] = {
        {0, false, false, {"ccbi/parts/anim/training/TrainigResultSeikou"}},
        {1, false, false, {"ccbi/parts/anim/training/TrainigResultDaiSeikou"}},
        {2,
         false,
         true,
         {"ccbi/parts/anim/training/TrainigResultChouSeikou", "ccbi/parts/anim/training/SkillLevelUp21"}},
        {3, false, false, {"ccbi/parts/anim/training/TrainigResultSeikou"}},
        {-1,
         true,
         true,
         {"ccbi/parts/anim/training/LoveLimitBreakSeikou2", "ccbi/parts/anim/training/LoveLimitBreakResult",
          "ccbi/parts/anim/training/SkillLevelUp21"}},
        {1,
         true,
         false,
         {"ccbi/parts/anim/training/LoveLimitBreakDaiSeikou2",
          "ccbi/parts/anim/training/LoveLimitBreakResult"}},
    };
    for (const Case& c : cases) {
        PrinceTraningAnimLayerParameter p;
        p.successType = c.grade;
        p.isLimitBreak = c.limitBreak;
        p.isSkillLevelUp = c.skill;
        EXPECT_EQ(testsupport::TestAccess::animFilesFor<PrinceTraningAnimLayer>(p), c.files) << c.grade;
    }
}

TEST_F(PrinceTrainingTopLayerTest, ResultTapsWaitASecondAndNeverBothSkipAndLeave) {
    // The clock moves only when the test advances it. The limit of one second can then be checked
    // to the millisecond, which real time would not allow.
    engine::clock::useSteppedTime(1000);
    PrinceTraningAnimLayerParameter parameter;
    parameter.isSkillLevelUp = true;
    // One skill going from level 1 to 2. Together with isSkillLevelUp it makes a list of two
    // animations: the success and the skill.
    parameter.cardMap["skillLevelUpList"] = engine::Value(
        engine::ValueVector{engine::Value(engine::ValueMap{{"skillId", engine::Value(1)},
                                                           {"beforSkillLevel", engine::Value(1)},
                                                           {"afterSkillLevel", engine::Value(2)}})});
    auto* anim = dynamic_cast<PrinceTraningAnimLayer*>(PartsBase::loadUI(PrinceTraningAnimLayer::kLayout));
    ASSERT_NE(anim, nullptr);
    anim->setSceneParameter(&parameter);
    addToScene(anim);
    auto* screen = dynamic_cast<engine::ControlButton*>(anim->getObject("btn_screen"));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(testsupport::TestAccess::animFilesOf(*anim).size(), 2u);
    // The first animation starts on entry, so the index already counts it.
    EXPECT_EQ(testsupport::TestAccess::animIndexOf(*anim), 1);
    engine::clock::advance(0.999);
    anim->btnEvent(screen, 32);
    EXPECT_EQ(testsupport::TestAccess::animIndexOf(*anim), 1) << "999 ms: dropped";
    engine::clock::advance(0.001);
    anim->btnEvent(screen, 32);
    EXPECT_EQ(testsupport::TestAccess::animIndexOf(*anim), 2) << "1000 ms: the next animation";
    // A full second again after the tap that was accepted, since the wait starts over with each
    // animation. Index 3 means that the animations have ended; the story tests below reach the
    // same value through endAnimation().
    engine::clock::advance(1.0);
    anim->btnEvent(screen, 32);
    EXPECT_EQ(testsupport::TestAccess::animIndexOf(*anim), 3);
    EXPECT_TRUE(manager->types.empty()) << "ending the last animation does not leave";
    // The clock has not moved since the last tap, so leaving needs no new wait once the animations
    // are over. The second tap checks that a screen already on its way out takes another one
    // without harm.
    anim->btnEvent(screen, 32);
    anim->btnEvent(screen, 32);
    EXPECT_TRUE(anim->getIsMovePage());
    anim->removeFromParent();
    frames(1);
}

// Runs the same end of the animations once for each way to answer. After each answer the layer
// must be marked as leaving, since an answer that only closed the question would leave the player
// on a finished screen.
TEST_F(PrinceTrainingTopLayerTest, ANewStoryIsAskedAboutAndEveryAnswerLeavesOnce) {
    struct Case {
        const char* what;
        const char* answer; // a button of the question, or null for the back key
    };
    const Case cases[] = {
        {"read it (the story popup is not there yet: back)", "btn_right"},
        {"not now", "btn_left"},
        {"outside the window", "btn_dummy2"},
        {"back key", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrinceTraningAnimLayerParameter parameter;
        parameter.hasNewStory = true;
        auto* anim =
            dynamic_cast<PrinceTraningAnimLayer*>(PartsBase::loadUI(PrinceTraningAnimLayer::kLayout));
        ASSERT_NE(anim, nullptr);
        anim->setSceneParameter(&parameter);
        addToScene(anim);
        auto* screen = dynamic_cast<engine::ControlButton*>(anim->getObject("btn_screen"));
        ASSERT_NE(screen, nullptr);
        // Jumps straight to the end of the animations, so the next tap is the one that would leave
        // and brings up the question instead.
        anim->endAnimation();
        ASSERT_EQ(testsupport::TestAccess::animIndexOf(*anim), 3);
        // The question hangs on the running scene and not on the animation layer. It is looked up
        // there, and removing the layer does not take it along.
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        anim->btnEvent(screen, 32);
        auto* question = dynamic_cast<GachaPopupBase*>(scene->getChildByName(kQuestionPopup));
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(anim->getIsMovePage()) << "the question waits for an answer";
        EXPECT_EQ(question->getText("txt_right"), CCINIParserManager::getInstance()->getCNLang("01148"));
        anim->btnEvent(screen, 32); // a tap through stacks no second question
        // Counts by name, because getChildByName() would find the first question and hide a second
        // one behind it.
        int questions = 0;
        for (engine::Node* child : scene->getChildren())
            questions += child->getName() == kQuestionPopup ? 1 : 0;
        EXPECT_EQ(questions, 1);
        if (c.answer) {
            auto* button = dynamic_cast<engine::ControlButton*>(question->getObject(c.answer));
            ASSERT_NE(button, nullptr);
            question->btnEvent(button, 32);
        } else {
            anim->keyBackClicked(nullptr);
        }
        EXPECT_TRUE(anim->getIsMovePage());
        anim->removeFromParent();
        frames(120);
        // Cleans up a question that is still there after its closing time. Left on the scene, it
        // would be found by the next case and make its count 2.
        if (engine::Node* left = scene->getChildByName(kQuestionPopup)) left->removeFromParent();
        frames(1);
    }
}

TEST(PrinceTrainingRules, TheCutInFigureOfATwiceEvolvedPrinceFollowsItsBalance) {
    // This test has no fixture and the table is a singleton, so it is emptied here as well as at
    // the end.
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    // 100 evolves to 200 on the sun side, 200 once more to 300.
    for (auto [from, type, to] :
         {std::tuple{100, CharacterType::Sun, 200}, std::tuple{200, CharacterType::Twinkle, 300}}) {
        MCardEvolution e;
        e.cardId = from;
        e.characterType = type;
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    }
    struct Case {
        std::int64_t cardId;
        int sun, moon;
        std::int64_t figure;
    } cases[] = {{200, 1, 5, 200}, {300, 5, 1, 200}, {300, 1, 5, 0}, {300, 3, 3, 0}};
    for (const Case& c : cases) {
        TUserCard card;
        card.cardId = c.cardId;
        card.characterSun = c.sun;
        card.characterMoon = c.moon;
        EXPECT_EQ(princetraining::cutInFigureCardId(card), c.figure)
            << c.cardId << " " << c.sun << "/" << c.moon;
    }
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(PrinceTrainingTopLayerTest, AWaitingStoryRewardShowsFirstAndTheStepsGoOnWhenItCloses) {
    ConfigScenario* scenario = ConfigScenario::getInstance();
    // The queue of rewards lives in a singleton and may hold entries of an earlier test; with one
    // left over, the popup checked below could be the wrong one.
    while (scenario->hasStoryCompleteReward())
        scenario->popNextStoryCompleteReward();
    // The chosen prince has to be set while setup() runs, as that call ties the reward to him. It
    // is put back to 0 right after, so the choice does not reach the screen.
    scenario->choiceUserCardId = kBase; // a prince's story was read, with a completion reward
    engine::ValueVector rewards{engine::Value(engine::ValueMap{
        {"type", engine::Value(2)}, {"id", engine::Value(3001)}, {"num", engine::Value(1)}})};
    scenario->setup(engine::ValueMap{
        {"status", engine::Value(0)},
        {"result",
         engine::Value(engine::ValueMap{
             {"storyComplete", engine::Value(engine::ValueMap{{"type", engine::Value(2)},
                                                              {"rewards", engine::Value(rewards)}})}})}});
    scenario->choiceUserCardId = 0;
    ASSERT_TRUE(scenario->hasStoryCompleteReward());
    ASSERT_NE(open(), nullptr);
    // Searches by type, since the popup is looked for both when it should exist and when it should
    // be gone; null means that it is not there.
    auto rewardPopup = [&]() -> PrinceStoryRewardPopup* {
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<PrinceStoryRewardPopup*>(child)) return p;
        return nullptr;
    };
    ASSERT_NE(rewardPopup(), nullptr);
    // The popup has taken its turn and five steps remain behind it. If the screen did not stop at
    // the popup, the later steps would run underneath and the count would already be lower.
    EXPECT_EQ(testsupport::TestAccess::pendingStepCountOf(*layer), 5u) << "the later steps wait for it";
    frames(15);
    rewardPopup()->onClickButtonOk(nullptr, 32);
    frames(15);
    EXPECT_EQ(rewardPopup(), nullptr);
    // Closing the popup is what moves the queue on. None of the remaining steps has anything to
    // show in this setup, so they all pass in a row and the count falls from 5 to 0.
    EXPECT_EQ(testsupport::TestAccess::pendingStepCountOf(*layer), 0u)
        << "nothing else waited: the queue ran out";
}

// --- the first-run tutorial's lesson ---

class PrinceTrainingTutorialTest : public PrinceTrainingTopLayerTest {
protected:
    static constexpr std::int64_t kLessonPrince = 46, kLessonMaterial = 71005;
    // Runs after the base fixture's SetUp, because that one clears the tables. The cards it
    // created are replaced by the lesson's four, while its masters remain, and kBaseCard is used
    // again for the two princes in the middle.
    void SetUp() override {
        PrinceTrainingTopLayerTest::SetUp();
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TAccount account = TAccountDao::selectById(kAccount);
        account.registerStatus = 0; // the first-run tutorial runs
        TAccountDao::updateEntity(account);
        lessonMaster(kLessonPrince, 10);
        lessonMaster(kLessonMaterial, 10);
        // The tutorial's list runs by level, highest first: the lesson's prince leads, its
        // material comes last.
        owned(1, kLessonPrince, 1, 3);
        owned(2, kBaseCard, 1, 2);
        owned(3, kBaseCard, 1, 2);
        owned(4, kLessonMaterial, 1);
        // The index names the next row, so 22 means that row 21 is the one being played. The
        // screen uses it on entry to recognise its lesson.
        ConfigTutorialInfo::getInstance()->setNextTutorialIndex(22); // row 21 on screen
    }
    // The tutorial singleton is not reset by the base fixture. Its index and messages would
    // otherwise make the next test's screen start in the tutorial.
    void TearDown() override {
        PrinceTrainingTopLayerTest::TearDown();
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
    }
    // Status values that grow evenly and are easy to check: health runs from 500 to 1000 over the
    // levels, which is (1000 - 500) / 9 = 55 a level for a cap of 10, in whole numbers.
    static void lessonMaster(std::int64_t cardId, int maxLevel) {
        MCard m;
        m.cardId = cardId;
        m.rare = 1;
        m.deckAssignType = 1;
        m.maxCardLevel = maxLevel;
        m.baseHp = 500;
        m.maxHp = 1000;
        m.baseAttackPoint = 50;
        m.maxAttackPoint = 100;
        m.baseRecoveryPoint = 10;
        m.maxRecoveryPoint = 20;
        MCardDao::updateEntity(m);
    }
    // Makes the given number of message units with one line each, named from "unit 1", and sets
    // the counter back to the start. One line a unit means that a single readMessage() finishes
    // the unit.
    static void units(int count) {
        std::vector<ConfigTutorialInfo::MessageUnit> list;
        for (int i = 0; i < count; ++i) {
            MStoryText line;
            line.textString = "unit " + std::to_string(i + 1);
            list.push_back({line});
        }
        ConfigTutorialInfo::getInstance()->setNextSceneMessageList(list);
        ConfigTutorialInfo::getInstance()->setUnitCounter(0);
    }
    TutorialMessageParts* overlay() const {
        // Looked up by tag at each call and not stored, because the screen may remove the overlay
        // between two steps. Null means that it is gone.
        return dynamic_cast<TutorialMessageParts*>(
            layer->getChildByTag(PrinceTrainingTopLayer::kTutorialTag));
    }
    // Reads the overlay's message on screen to its end.
    void readMessage() {
        // The overlay has to exist when this is called, as it is used without a check. After the
        // second advance it may be removed by the screen, which is why nothing touches it after
        // that.
        frames(2);
        overlay()->advanceMessage(); // the whole line at once
        frames(2);
        overlay()->advanceMessage();
        frames(2);
    }
};

TEST_F(PrinceTrainingTutorialTest, TheLessonLeadsToBaseMaterialAndATrainingNobodyIsAskedFor) {
    units(2);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_TUTORIAL);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->isWindowVisible());
    ASSERT_EQ(overlay()->getMessageList().size(), 1u);
    // The callback is on while a message is being read, so its end can start the next step. It is
    // off once the overlay waits for a touch on an item.
    EXPECT_TRUE(overlay()->getCallbackEnable());
    // The levels are 3, 2, 2 and 1, so the sort puts user card 1 first (index 0) and user card 4
    // last (index 3). The lesson points at these places, and another order would make the finger
    // show the wrong card.
    EXPECT_EQ(layer->getSortedCardIndex(1), 0) << "the lesson's prince leads";
    EXPECT_EQ(layer->getSortedCardIndex(4), 3) << "its material comes fourth";
    readMessage();
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_TUTORIAL_BASE);
    ASSERT_EQ(overlay()->getTouchEnableAreas().size(), 1u) << "only the first item takes touches";
    // Double touches are off during the lesson. One would add copies or open other paths that the
    // fixed steps do not expect.
    EXPECT_FALSE(layer->getCardThumbnailViewItem(1)->isDoubleTapEnabled());

    layer->touchedTutorialPartsBaseCard(TUserCardDao::selectById(1));
    settle();
    EXPECT_EQ(ConfigCardEnhance::s_onMemorySaveData.baseUserCardId, 1);
    // Choosing the base brings up the second unit. The finger moves on to the material only when
    // that has been read, so the order is message, base, message, material, training.
    EXPECT_EQ(overlay()->getMessageList()[0].textString, "unit 2");
    readMessage();
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_TUTORIAL_MATERIAL);

    layer->touchedTutorialPartsMaterialCard(TUserCardDao::selectById(4));
    settle();
    EXPECT_EQ(materials(), (Ids{4}));
    EXPECT_EQ(layer->getText("txt_gold"), "0") << "the lesson's training costs nothing";
    // Choosing the material leads straight to the training step, without another message, as only
    // two units were set.
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_TUTORIAL_TRAINING);

    auto* training = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_training"));
    ASSERT_NE(training, nullptr);
    // There is no confirmation in the lesson: the button trains at once, and the changes below are
    // in the local tables before any animation has run.
    layer->btnEvent(training, 32);
    layer->btnEvent(training, 32); // a second tap plays nothing twice
    const TUserCard trained = TUserCardDao::selectById(1);
    EXPECT_EQ(trained.cardLevel, 4);
    EXPECT_EQ(trained.totalExp, 310);
    EXPECT_EQ(trained.hp, 500 + 2 * 55) << "two steps of (1000 - 500) / 9";
    // The material's row is deleted and not just emptied, so it cannot be chosen again on a later
    // visit.
    EXPECT_FALSE(TUserCardDao::isById(4)) << "the material is spent";
    EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 1000);
    EXPECT_TRUE(materials().empty());
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    // The two taps must lead to one cut-in and one change of scene; the extra frames would show a
    // second.
    frames(40);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_TRAINING_ANIM}));
    EXPECT_TRUE(server->apiPaths().empty()) << "the tutorial's training is sent nowhere";
}

// The result of the first-run tutorial's training goes back into the tutorial, even with a new
// story to offer, and its back key never leaves.
TEST_F(PrinceTrainingTutorialTest, TheTutorialsResultLeadsOnlyBackIntoTheTutorial) {
    PrinceTraningAnimLayerParameter parameter;
    // Would bring up the question in an ordinary result. It is set here to show that the tutorial
    // comes first.
    parameter.hasNewStory = true;
    auto* anim = dynamic_cast<PrinceTraningAnimLayer*>(PartsBase::loadUI(PrinceTraningAnimLayer::kLayout));
    ASSERT_NE(anim, nullptr);
    anim->setSceneParameter(&parameter);
    addToScene(anim);
    auto* screen = dynamic_cast<engine::ControlButton*>(anim->getObject("btn_screen"));
    ASSERT_NE(screen, nullptr);
    anim->endAnimation();
    ASSERT_EQ(testsupport::TestAccess::animIndexOf(*anim), 3);
    // Pressed when the animations are over, the moment at which the key would leave an ordinary
    // result. Nothing may be recorded and the layer must not be marked as leaving, as the tap
    // below still has to work.
    anim->keyBackClicked(nullptr);
    frames(2);
    EXPECT_TRUE(manager->types.empty()) << "the back key left the tutorial";
    EXPECT_FALSE(anim->getIsMovePage());
    anim->btnEvent(screen, 32);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TUTORIAL_BASE});
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildByName(kQuestionPopup), nullptr)
        << "no story question in the tutorial";
    // A second tap after the scene change was asked for; the size of 1 shows that it was not asked
    // for again.
    anim->btnEvent(screen, 32);
    EXPECT_EQ(manager->types.size(), 1u);
    anim->removeFromParent();
    frames(1);
}

// The message unit read decides where the finger goes: the first unit to the base, the second
// to the material; any other points at nothing, and the overlay, which would hold the screen
// with no way on, goes.
TEST_F(PrinceTrainingTutorialTest, TheMessageUnitReadPicksTheItemPointedAt) {
    const struct {
        int unit;
        int state;
        bool overlayStays;
    } cases[] = {{1, PrinceTrainingTopLayer::STATE_TUTORIAL_BASE, true},
                 {2, PrinceTrainingTopLayer::STATE_TUTORIAL_MATERIAL, true},
                 {0, PrinceTrainingTopLayer::STATE_TUTORIAL, false},
                 {3, PrinceTrainingTopLayer::STATE_TUTORIAL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        units(3);
        // The base chosen by an earlier case would survive the removal of its screen, so each case
        // starts without one.
        ConfigCardEnhance::s_onMemorySaveData.removeBaseUserCardId();
        ASSERT_NE(open(), nullptr);
        // Set after the entry and before the message is read to its end: the value at that moment
        // picks the item. Units 0 and 3 are outside the two that point at something, one on each
        // side.
        ConfigTutorialInfo::getInstance()->setUnitCounter(c.unit);
        readMessage();
        frames(2);
        EXPECT_EQ(layer->getState(), c.state);
        // An ASSERT, because the checks below use the overlay and would crash if it were missing
        // where it should stay.
        ASSERT_EQ(overlay() != nullptr, c.overlayStays);
        if (c.overlayStays) {
            EXPECT_EQ(overlay()->getTouchEnableAreas().size(), 1u) << "one item takes touches";
            EXPECT_FALSE(overlay()->getCallbackEnable());
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
}

// Calls the lesson's training directly, without a screen, for three level caps. It changes the
// prince, deletes the material, gives its outfit back and returns the data that the result scene
// shows.
TEST(PrinceTrainingRules, TheTutorialsTrainingOnTheLocalTables) {
    PlatformUtils::set64AccoutId(std::to_string(kAccount)); // the outfits are the player's
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    TUserPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
    struct Case {
        int maxLevel;
        int hp; // after the training
    } cases[] = {{10, 610}, {1, 500}, {3, 1000}};
    for (const Case& c : cases) {
        MCard m;
        m.cardId = 46;
        m.maxCardLevel = c.maxLevel;
        m.baseHp = 500;
        m.maxHp = 1000;
        MCardDao::updateEntity(m);
        // Written again in each pass, which puts the prince trained by the pass before back to
        // level 2.
        TUserCard prince;
        prince.userCardId = 1;
        prince.cardId = 46;
        prince.cardLevel = 2;
        TUserCardDao::updateEntity(prince);
        TUserCard material;
        material.userCardId = 4;
        material.accountId = kAccount;
        material.cardId = 71005;
        material.princeStyleId = 77;
        TUserCardDao::updateEntity(material);
        TUserPrinceStyle style;
        style.accountId = kAccount;
        style.princeStyleId = 77;
        style.status = 1;
        style.ownUserCardId = 4;
        TUserPrinceStyleDao::updateEntity(style);

        // The material's id is given twice to show that a repeated id does no harm: the row is
        // deleted once and the gain is the same. The prince is not passed in; the function finds
        // him itself and reports him as userCardId 1.
        const princetraining::TutorialTraining done = princetraining::trainLocallyForTutorial({4, 4});
        EXPECT_EQ(TUserCardDao::selectById(1).hp, c.hp) << c.maxLevel;
        // The result scene is given the gain and not the new value: 110, 0 and 500 for the three
        // cases.
        EXPECT_EQ(done.cardData.at("upperHp").asInt(), c.hp - 500);
        EXPECT_EQ(done.cardData.at("beforeLevel").asInt(), 2);
        EXPECT_EQ(done.cardData.at("afterLevel").asInt(), 4);
        EXPECT_EQ(done.cardData.at("userCardId").asString(), "1");
        EXPECT_FALSE(TUserCardDao::isById(4));
        // While the material wore the outfit it was tied to its row (owner 4, status 1). Without
        // this release it would stay bound to a card that no longer exists.
        const TUserPrinceStyle released = TUserPrinceStyleDao::selectById(kAccount, 77);
        EXPECT_EQ(released.status, 2) << "the material's outfit is the player's again";
        EXPECT_EQ(released.ownUserCardId, 0);
    }
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    TUserPrinceStyleDao::getInstance()->resetEntities(nullptr, false, false);
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    // This test writes no account. The training also updates the gold, and on a missing account it
    // must leave the table empty and not create a row.
    const auto [first, last] = TAccountDao::selectAll();
    EXPECT_TRUE(first == last) << "no account row is made up";
    PlatformUtils::resetForTests();
}

} // namespace

// --- the memory-piece mode ---

namespace {

// Tests the rule without a screen. The rule asks for min(10 - chosen, copies - same) copies, where
// same counts those of this stack already chosen. For 8, 0, 5 that is min(2, 5) = 2; for 2, 1, 3
// it is min(8, 2) = 2. When the result is 0 there is nothing to ask, and it goes straight to
// removing or doing nothing.
TEST(PrinceTrainingRules, ADoubleTouchOnAStackAddsWhatIsUsefulOrTakesItAllBack) {
    using princetraining::StackTouch;
    struct Row {
        int chosen, same, copies, useful; // useful: copies that still add something
        StackTouch action;
        int count;
        int wanted; // what the rule asked for (-1: not asked)
    };
    const Row rows[] = {
        {0, 0, 3, 3, StackTouch::Add, 3, 3},         // every copy is wanted
        {8, 0, 5, 2, StackTouch::Add, 2, 2},         // no more than the ten-material limit
        {2, 1, 3, 1, StackTouch::Add, 1, 2},         // useful copies of the rest of the stack only
        {0, 0, 3, 0, StackTouch::ReachedMax, 0, 3},  // nothing useful, none chosen: the message
        {0, 2, 3, 0, StackTouch::RemoveAll, 0, 1},   // nothing useful, some chosen: all back
        {10, 0, 3, 9, StackTouch::None, 0, -1},      // ten chosen, none of these
        {10, 2, 3, 9, StackTouch::RemoveAll, 0, -1}, // ten chosen, some of these
        {3, 3, 3, 9, StackTouch::RemoveAll, 0, -1},  // the whole stack is chosen
    };
    for (const Row& row : rows) {
        // Stays at -1 when the callback is not called, which separates "not asked" from a question
        // about zero copies.
        int wanted = -1;
        const princetraining::StackTouchResult r =
            princetraining::doubleTouchStack(row.chosen, row.same, row.copies, [&](int w) {
                wanted = w;
                // Stands in for the experience rule: it grants at most what is asked for. In the
                // third row 2 are wanted and 1 is useful, so 1 is added.
                return std::min(w, row.useful);
            });
        EXPECT_EQ(r.action, row.action) << row.chosen << "/" << row.same << "/" << row.copies;
        EXPECT_EQ(r.count, row.count) << row.chosen << "/" << row.same << "/" << row.copies;
        EXPECT_EQ(wanted, row.wanted) << row.chosen << "/" << row.same << "/" << row.copies;
    }
}

// kPiece and kFullPiece share one master and differ in level, 1 and 10, so tests can compare a
// piece that can grow with one at its cap. kMaterialPieces is a single row with three copies.
constexpr std::int64_t kPiece = 5001, kFullPiece = 5002, kMaterialPieces = 9001;
constexpr std::int64_t kPieceMaster = 501, kMaterialMaster = 901;
// Must differ from curve 1 of the princes, since both sit in the same table and a shared id would
// mix the two growth curves.
constexpr int kMemopiCurve = 7;

// Adds memory pieces to the prince fixture. The two modes of the screen keep separate selections
// in separate static data, so this fixture has its own readers for base and materials, its own
// wait and its own cleaning up.
class PrinceTrainingMemopiTest : public PrinceTrainingTopLayerTest {
protected:
    void SetUp() override {
        // Has to come first: it empties the tables for level curves and for seen introductions,
        // and this fixture adds rows to both.
        PrinceTrainingTopLayerTest::SetUp();
        clearMemopiTables();
        memopiMaster(kPieceMaster, 1, 0);
        // The first master has deckAssignType 1 and gives no experience, so its pieces can be a
        // base. The second has 0 and gives 100, so it can be material only.
        memopiMaster(kMaterialMaster, 0, 100);
        for (int level = 1; level <= 10; ++level) {
            MCardLevelUpExp e;
            e.levelUpId = kMemopiCurve;
            e.cardLevel = level;
            e.totalExp = (level - 1) * 100;
            MCardLevelUpExpDao::updateEntity(e);
        }
        ownedPiece(kPiece, kPieceMaster, 1, 1);
        ownedPiece(kFullPiece, kPieceMaster, 1, 10);
        ownedPiece(kMaterialPieces, kMaterialMaster, 3, 1);
        // The memory-piece introduction was seen.
        fixture::setSectionTutorialFinished(SCENE_PRINCE_TRAINING_TOP, 2, true);
    }
    void TearDown() override {
        PrinceTrainingTopLayerTest::TearDown();
        clearMemopiTables();
        // The base fixture resets only the prince selection. The chosen piece would remain for the
        // next test if it were not removed here.
        ConfigMemopiEnhance::s_onMemorySaveData.removeBaseUserMemoryPieceId();
    }
    static void clearMemopiTables() {
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void memopiMaster(std::int64_t id, int deckAssignType, int enhanceExp) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        m.name = id == kPieceMaster ? "Moonlit Letter" : "Ink";
        m.deckAssignType = deckAssignType;
        m.maxMemoryPieceLevel = 10;
        m.levelUpId = kMemopiCurve;
        m.baseEnhanceExp = enhanceExp;
        MMemoryPieceDao::updateEntity(m);
    }
    static void ownedPiece(std::int64_t id, std::int64_t master, int copies, int level) {
        TUserMemoryPiece p;
        p.userMemoryPieceId = id;
        p.accountId = kAccount;
        p.memoryPieceId = master;
        p.memoryPieceCount = copies;
        p.memoryPieceLevel = level;
        p.maxMemoryPieceLevel = 10;
        // Matches the curve, so a piece of level 10 stands at 900, exactly at its cap, and has
        // nothing left to gain.
        p.totalExp = (level - 1) * 100;
        TUserMemoryPieceDao::updateEntity(p);
    }
    PrinceTrainingTopLayer* openInMemopiMode() {
        // The mode is static and read during entry, so it has to be set before open(). The base
        // fixture's TearDown turns it back to the prince mode.
        PrinceTrainingTopLayer::s_isPrinceMode = false;
        return open();
    }
    void settleMemopi() {
        // The memory-piece icons have a flag of their own; settle() watches the prince icons and
        // would return too early here.
        ASSERT_TRUE(pumpUntil([&] { return layer->isMemopiIconTouchable(); }, 3s));
    }
    static const Ids& memopiMaterials() {
        return ConfigMemopiEnhance::s_onMemorySaveData.materialUserMemoryPieceIdList;
    }
    static std::int64_t memopiBase() { return ConfigMemopiEnhance::s_onMemorySaveData.baseUserMemoryPieceId; }
    // The piece comes first, since only a chosen base brings up the grid of materials.
    void chooseBaseAndOneMaterial() {
        layer->touchedThumbnailPiece(TUserMemoryPieceDao::selectById(kPiece));
        settleMemopi();
        layer->touchedThumbnailMaterial(TUserMemoryPieceDao::selectById(kMaterialPieces));
        settleMemopi();
    }
    // Presses the memory-piece confirmation's right button (train, or more gold when short).
    void confirmMemopiTraining() {
        layer->showMemopiTrainingPopup();
        auto* popup = dynamic_cast<PartsBase*>(layer->getChildByName(MemopiTrainingPopup::kNodeName));
        ASSERT_NE(popup, nullptr);
        popup->invokeButtonEvent("btn_right");
        // The second press must be ignored. Tests that use this helper and count the requests
        // would otherwise see two of them.
        popup->invokeButtonEvent("btn_right"); // a second tap on the same popup
    }
    void pressTrainingButton() { layer->btnEvent(layer->getObject("btn_training"), 32); }
    // A success in which the piece goes from level 1 to 2 of 10. It does not mention a story; the
    // test that needs one adds the field to a copy of this text.
    static constexpr const char* kTrained =
        R"({"status":0,"result":{"successType":1,"gold":4900,)"
        R"("enhanceMemoryPiece":{"userMemoryPieceId":"5001","memoryPieceId":"501","beforeLevel":1,"afterLevel":2},)"
        R"("tUserMemoryPiece":{"userMemoryPieceId":"5001","memoryPieceId":"501","memoryPieceLevel":2,)"
        R"("maxMemoryPieceLevel":10,"totalExp":140,"memoryPieceCount":1}}})";
};

TEST_F(PrinceTrainingMemopiTest, TheTabSwitchesBetweenThePrinceGridAndTheTwoMemoryPieceGrids) {
    ASSERT_NE(open(), nullptr);
    auto* tab = dynamic_cast<MemopiTab*>(layer->getObject("memopi_tab"));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(testsupport::TestAccess::memopiPieceThumbnailViewOf(*layer), nullptr);
    ASSERT_NE(testsupport::TestAccess::memopiMaterialThumbnailViewOf(*layer), nullptr);
    // Exactly one of the three grids is visible at a time. It depends on the mode and, among the
    // pieces, on whether a base has been chosen; the checks below follow it from princes to pieces
    // to materials and back.
    EXPECT_TRUE(layer->getCardThumbnailView()->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::memopiPieceThumbnailViewOf(*layer)->isVisible());

    tab->callbackOnMemopiTab(nullptr);
    EXPECT_FALSE(PrinceTrainingTopLayer::s_isPrinceMode);
    EXPECT_FALSE(layer->getCardThumbnailView()->isVisible());
    EXPECT_TRUE(testsupport::TestAccess::memopiPieceThumbnailViewOf(*layer)->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::memopiMaterialThumbnailViewOf(*layer)->isVisible());
    EXPECT_TRUE(layer->getNodeVisible("node_training_memopi_text"));
    EXPECT_FALSE(layer->getNodeVisible("node_member"));
    EXPECT_EQ(layer->getText("txt_gold"), "- -");
    // Only pieces can be a base: the base grid lists the two pieces, never the material.
    ASSERT_NE(layer->getMemopiPieceThumbnailViewItem(kPiece), nullptr);
    EXPECT_EQ(layer->getMemopiPieceThumbnailViewItem(kPiece)->getName(), "thumb_5001");

    // Choosing a base is what changes the grid from pieces to materials; no button is needed.
    layer->touchedThumbnailPiece(TUserMemoryPieceDao::selectById(kPiece));
    settleMemopi();
    EXPECT_EQ(memopiBase(), kPiece);
    EXPECT_FALSE(testsupport::TestAccess::memopiPieceThumbnailViewOf(*layer)->isVisible());
    EXPECT_TRUE(testsupport::TestAccess::memopiMaterialThumbnailViewOf(*layer)->isVisible());
    EXPECT_TRUE(layer->getNodeVisible("txt_prince_name"));
    EXPECT_TRUE(layer->getNodeVisible("node_select_memopi_material_text"));
    EXPECT_EQ(layer->getMemopiMaterialThumbnailViewItem(kMaterialPieces)->getName(), "thumb_9001");

    // The prince selection is untouched by the other mode, and comes back with its tab.
    tab->callbackOnPrinceTab(nullptr);
    EXPECT_TRUE(PrinceTrainingTopLayer::s_isPrinceMode);
    EXPECT_TRUE(layer->getCardThumbnailView()->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::memopiMaterialThumbnailViewOf(*layer)->isVisible());
    EXPECT_EQ(ConfigCardEnhance::s_onMemorySaveData.baseUserCardId, 0);
    // The tab changes only what is shown. The chosen piece is kept in its own data and is there
    // again when the player comes back to this mode.
    EXPECT_EQ(memopiBase(), kPiece);
}

TEST_F(PrinceTrainingMemopiTest, TheIntroductionPointsAtTheTabAndItsSwitchAsksForTheExplanationOnce) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({140});
    // Undoes the SetUp note that the memory-piece introduction was seen. The screen's general
    // introduction is marked again, because it would otherwise come first.
    TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    fixture::setSectionTutorialFinished(SCENE_PRINCE_TRAINING_TOP, 0, true);
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    ASSERT_NE(openInMemopiMode(), nullptr);
    frames(10);
    // A first visit with pieces owned: back to the prince grid, the tab pointed at.
    EXPECT_TRUE(testsupport::TestAccess::memopiIntroPendingOf(*layer));
    // The player asked for the memory-piece mode, but the introduction teaches the tab itself, so
    // the screen goes back to the prince grid and waits for the tab to be pressed.
    EXPECT_TRUE(PrinceTrainingTopLayer::s_isPrinceMode);
    auto* tab = dynamic_cast<MemopiTab*>(layer->getObject("memopi_tab"));
    ASSERT_NE(tab, nullptr);
    tab->callbackOnMemopiTab(nullptr);
    // Pressing the tab ends the wait and asks the server for the explanation once. Clearing the
    // mark at this point is what keeps the second switch below from asking again.
    EXPECT_FALSE(testsupport::TestAccess::memopiIntroPendingOf(*layer));
    ASSERT_TRUE(pumpUntil([&] { return !server->apiPaths().empty(); }, 3s));
    frames(10);
    tab->callbackOnPrinceTab(nullptr);
    tab->callbackOnMemopiTab(nullptr); // a second switch asks nothing more
    frames(10);
    int starts = 0;
    for (const std::string& path : server->apiPaths())
        starts += path == "tutorial/exec/start";
    EXPECT_EQ(starts, 1);
}

TEST_F(PrinceTrainingMemopiTest, AResultLeftForThePiecesDetailIsShownAgainOnReturn) {
    // One parameter serves both visits and has to outlive the first screen, because the result
    // left open is stored in it.
    auto parameter = std::make_unique<PrinceTrainingTopLayerParameter>();
    PrinceTrainingTopLayer::s_isPrinceMode = false;
    ASSERT_NE(open(parameter.get()), nullptr);
    settleMemopi();
    chooseBaseAndOneMaterial();
    server->setReply("piece/enhance/exec", kTrained);
    confirmMemopiTraining();
    auto result = [&] {
        return dynamic_cast<MemopiTrainingResultPopup*>(
            layer->getChildByName(MemopiTrainingResultPopup::kNodeName));
    };
    ASSERT_TRUE(pumpUntil([&] { return result() != nullptr; }, 5s));
    ASSERT_TRUE(result()->callbackOnDetail);
    // Leaving for the detail must not lose the result, so the screen puts it into the parameter
    // before it goes. The prince mode's mark has no part in this.
    result()->callbackOnDetail(result());
    ASSERT_EQ(parameter->pendingMemopiResults.size(), 1u);
    EXPECT_EQ(parameter->pendingMemopiResults[0].enhanceMemoryPiece.userMemoryPieceId, kPiece);
    waitIdle();
    layer->removeFromParent();
    layer = nullptr;
    frames(2);

    // A story reward waits meanwhile: the steps after entry must still run in this visit.
    ConfigScenario* scenario = ConfigScenario::getInstance();
    // The value has only to be non-zero while setup() runs, so that the reward is kept; it is
    // cleared again right after.
    scenario->choiceUserCardId = 7;
    engine::ValueVector rewards{engine::Value(engine::ValueMap{
        {"type", engine::Value(2)}, {"id", engine::Value(3001)}, {"num", engine::Value(1)}})};
    scenario->setup(engine::ValueMap{
        {"status", engine::Value(0)},
        {"result",
         engine::Value(engine::ValueMap{
             {"storyComplete", engine::Value(engine::ValueMap{{"type", engine::Value(2)},
                                                              {"rewards", engine::Value(rewards)}})}})}});
    scenario->choiceUserCardId = 0;
    ASSERT_TRUE(scenario->hasStoryCompleteReward());

    // Back from the detail: the same parameter, the result again at once.
    PrinceTrainingTopLayer::s_isPrinceMode = false;
    ASSERT_NE(open(parameter.get()), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return result() != nullptr; }, 5s));
    // Taken out as soon as it is shown. Left in the parameter, the same result would come up on
    // each later return.
    EXPECT_TRUE(parameter->pendingMemopiResults.empty());
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_MEMOPI_RESULT);
    auto rewardPopup = [&]() -> PrinceStoryRewardPopup* {
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<PrinceStoryRewardPopup*>(child)) return p;
        return nullptr;
    };
    EXPECT_EQ(rewardPopup(), nullptr) << "the result comes first";
    ASSERT_TRUE(result()->callbackOnClosed);
    // Closing the restored result has two effects: the screen becomes idle, and the entry steps
    // that were held back start, with the waiting reward as the first thing shown. Without the
    // second, the reward would be missing for this visit.
    result()->callbackOnClosed(result());
    frames(2);
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_IDLE);
    EXPECT_NE(rewardPopup(), nullptr) << "the step queue runs once the restored result is closed";
}

TEST_F(PrinceTrainingMemopiTest, MaterialCopiesAreAddedOneByOneAndTheButtonsTakeThemBackFirst) {
    ASSERT_NE(openInMemopiMode(), nullptr);
    // Without a base and material there is nothing to train, so the button starts disabled; it
    // becomes enabled with the first copy chosen.
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(layer->getObject("btn_training"))->isEnabled());
    chooseBaseAndOneMaterial();
    EXPECT_EQ(memopiMaterials(), (Ids{kMaterialPieces}));
    EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(layer->getObject("btn_training"))->isEnabled());
    EXPECT_EQ(layer->getText("txt_gold"), "200") << "100 x (1 material x base level 1 + material level 1)";
    // One copy gives 100 experience, exactly the total at which level 2 begins.
    EXPECT_EQ(layer->getText("txt_lvAfter"), "2");
    // A single touch adds copies while the stack has them, never removes one.
    for (int i = 0; i < 3; ++i) {
        layer->touchedThumbnailMaterial(TUserMemoryPieceDao::selectById(kMaterialPieces));
        settleMemopi();
    }
    EXPECT_EQ(memopiMaterials(), (Ids{kMaterialPieces, kMaterialPieces, kMaterialPieces}));
    // The whole stack chosen: a double touch takes every copy back.
    layer->doubleTouchedThumbnailMaterial(TUserMemoryPieceDao::selectById(kMaterialPieces));
    settleMemopi();
    EXPECT_TRUE(memopiMaterials().empty());
    layer->doubleTouchedThumbnailMaterial(TUserMemoryPieceDao::selectById(kMaterialPieces));
    settleMemopi();
    EXPECT_EQ(memopiMaterials().size(), 3u);

    // The select button works like an undo: it removes one copy, from 3 to 2. Clear then removes
    // the other two at once and, pressed again with none left, the base.
    layer->touchedSelectButton();
    settleMemopi();
    EXPECT_EQ(memopiMaterials().size(), 2u) << "the last one chosen";
    layer->touchedClearButton();
    settleMemopi();
    EXPECT_TRUE(memopiMaterials().empty());
    EXPECT_EQ(memopiBase(), kPiece) << "a first clear keeps the base";
    layer->touchedClearButton();
    settleMemopi();
    EXPECT_EQ(memopiBase(), 0);
}

TEST_F(PrinceTrainingMemopiTest, APieceAtItsMaximumLevelTakesNoMaterial) {
    ASSERT_NE(openInMemopiMode(), nullptr);
    // A full piece may still be chosen as a base; only materials are refused. Both the single and
    // the double touch are tried, since they take different paths to the same refusal.
    layer->touchedThumbnailPiece(TUserMemoryPieceDao::selectById(kFullPiece));
    settleMemopi();
    EXPECT_EQ(memopiBase(), kFullPiece);
    layer->touchedThumbnailMaterial(TUserMemoryPieceDao::selectById(kMaterialPieces));
    settleMemopi();
    EXPECT_TRUE(memopiMaterials().empty());
    ASSERT_NE(layer->getCurrentPopup(), nullptr) << "the maximum-level message";
    layer->hidePopup(false);
    layer->doubleTouchedThumbnailMaterial(TUserMemoryPieceDao::selectById(kMaterialPieces));
    settleMemopi();
    EXPECT_TRUE(memopiMaterials().empty());
}

TEST_F(PrinceTrainingMemopiTest, TheTrainingIsSentOnceAndARefusalGivesTheButtonBack) {
    // The refusal allows another try and closing, but not login, so this popup has the two buttons
    // used below.
    server->setReply("piece/enhance/exec", R"({"status":2,"result":{"errorCode":2,"errorMsg":"10024",)"
                                           R"("retryAble":true,"closeAble":true,"loginAble":false}})");
    ASSERT_NE(openInMemopiMode(), nullptr);
    chooseBaseAndOneMaterial();
    confirmMemopiTraining();
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_SENDING);
    // Three things try to get past the running request: a second press in the popup, the training
    // button and the back key. The count of 1 and the empty record of scenes show that none did.
    pressTrainingButton(); // the button while the request is on its way
    layer->keyBackClicked(nullptr);
    waitIdle();
    EXPECT_EQ(count("piece/enhance/exec"), 1);
    EXPECT_NE(lastBody().find(R"("baseUserMemoryPieceId":"5001","materialMemoryPieceList":[{"count":"1",)"
                              R"("userMemoryPieceId":"9001"}])"),
              std::string::npos)
        << lastBody();
    EXPECT_TRUE(manager->types.empty()) << "the back key stayed on the screen";

    // Refused: the error popup is up and the screen waits for its answer.
    PelmoraPopupBase* popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::string> labels = popup->getButtonLabels();
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    // The refusal alone does not free the screen. The state remains sending until the popup is
    // answered, because a retry from there would go on with the same training.
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_SENDING);
    const auto close = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(close, labels.end());
    // The position is found by label rather than fixed, so the press does not depend on the order
    // of the buttons.
    popup->pressButton(static_cast<std::size_t>(close - labels.begin()));
    ASSERT_TRUE(pumpUntil([&] { return layer->getState() == PrinceTrainingTopLayer::STATE_IDLE; }, 5s));
    EXPECT_EQ(memopiMaterials(), (Ids{kMaterialPieces})) << "nothing was spent";

    // A retry of the next refusal keeps the button off until the server took it.
    confirmMemopiTraining();
    waitIdle();
    popup = layer->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    server->setReply("piece/enhance/exec", kTrained);
    // The last button is the retry. The reply was changed before the press, so the third request
    // succeeds and leads to the result, with the state going from sending to result and not
    // through idle.
    popup->pressButton(popup->getButtonLabels().size() - 1);
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(MemopiTrainingResultPopup::kNodeName); }, 5s));
    EXPECT_EQ(count("piece/enhance/exec"), 3);
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_MEMOPI_RESULT);
}

TEST_F(PrinceTrainingMemopiTest, TheResultKeepsABaseBelowItsMaximumAndTheScreenIsFreeWhenItCloses) {
    server->setReply("piece/enhance/exec", kTrained);
    ASSERT_NE(openInMemopiMode(), nullptr);
    chooseBaseAndOneMaterial();
    confirmMemopiTraining();
    waitIdle();
    EXPECT_EQ(count("piece/enhance/exec"), 1);
    // The piece's picture is fetched first; the cut-in without its layout goes straight on.
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(MemopiTrainingResultPopup::kNodeName); }, 5s));
    auto* result =
        dynamic_cast<MemopiTrainingResultPopup*>(layer->getChildByName(MemopiTrainingResultPopup::kNodeName));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_MEMOPI_RESULT);
    // The spent copies leave the selection once the server has taken them, while the base stays as
    // it can still grow. At its cap, keeping it would leave a base that takes no material.
    EXPECT_TRUE(memopiMaterials().empty());
    EXPECT_EQ(memopiBase(), kPiece) << "level 2 of 10: the base stays";
    ASSERT_TRUE(result->callbackOnClosed);
    result->callbackOnClosed(result);
    frames(2);
    EXPECT_EQ(layer->getChildByName(MemopiTrainingResultPopup::kNodeName), nullptr);
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_IDLE);
    // The level comes from the piece in the reply, written to the table before the panel was drawn
    // again. A value of 1 here would mean that the screen still shows its old copy.
    EXPECT_EQ(layer->getText("txt_lvBefore"), "2") << "the grids and the panel read the trained piece";
}

TEST_F(PrinceTrainingMemopiTest, AnOpenedStoryIsOfferedAfterTheResultAndDecliningFreesTheScreen) {
    std::string reply = kTrained;
    // Adds the story field to the reply. The number 15 is the length of the text that is searched
    // for, closing brace included, and must be changed along with it. If the text were not found,
    // replace() would throw and the test would fail.
    reply.replace(reply.find(R"("afterLevel":2})"), 15, R"("afterLevel":2,"isOpenStory":1})");
    server->setReply("piece/enhance/exec", reply);
    ASSERT_NE(openInMemopiMode(), nullptr);
    chooseBaseAndOneMaterial();
    confirmMemopiTraining();
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(MemopiTrainingResultPopup::kNodeName); }, 5s));
    auto* result =
        dynamic_cast<MemopiTrainingResultPopup*>(layer->getChildByName(MemopiTrainingResultPopup::kNodeName));
    result->callbackOnClosed(result);
    frames(2);
    // Closing the result does not make the screen idle while the offer is open; going idle now
    // would let touches through beneath it.
    EXPECT_EQ(layer->getState(), PrinceTrainingTopLayer::STATE_MEMOPI_RESULT) << "the offer is still open";
    ASSERT_NE(layer->getChildByName("pelmora-popup-ScenarioMemoryPlayConfirmPopup"), nullptr);
    // The confirmation has played its closing timeline and is gone.
    ASSERT_TRUE(pumpUntil([&] { return !layer->getChildByName(MemopiTrainingPopup::kNodeName); }, 3s));
    layer->keyBackClicked(nullptr); // the back key declines
    ASSERT_TRUE(pumpUntil([&] { return layer->getState() == PrinceTrainingTopLayer::STATE_IDLE; }, 5s));
    EXPECT_TRUE(manager->types.empty()) << "no story was opened";
}

} // namespace

// Unlike a popup with a cancel button, the sort popup keeps what was chosen when the key closes
// it. The test changes the order, presses the key and looks at the saved setting.
TEST_F(PrinceTrainingTopLayerTest, TheBackKeyOnThePrinceSortPopupKeepsTheChosenOrder) {
    ASSERT_NE(open(), nullptr);
    settle();
    // A reference to the live setting next to a copy of its old value. The first shows what the
    // popup changed, the second is needed to put it back.
    ConfigSortPrince& saved = ConfigCardEnhance::s_onMemorySaveData.configSort;
    const ConfigSortPrince before = saved;
    // Picks a sort type that differs from the present one, whatever that is. Choosing the same one
    // again would pass even if the key threw the choice away.
    const auto chosen = saved.getSortType() == ConfigSortPrince::SortType::Attack
                            ? ConfigSortPrince::SortType::Hp
                            : ConfigSortPrince::SortType::Attack;
    layer->touchedSortButton();
    PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(layer);
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->getSortPopup(), nullptr);
    EXPECT_EQ(module->getSortPopup()->getName(), "pelmora-popup-PrinceSortPopup");
    EXPECT_EQ(module->getSortPopup()->getLocalZOrder(), 2147483646);
    module->getSortPopup()->selectExclusiveBtn(chosen);
    layer->keyBackClicked(nullptr);
    frames(3);
    EXPECT_EQ(module->getSortPopup(), nullptr);
    EXPECT_EQ(saved.getSortType(), chosen);
    EXPECT_TRUE(manager->types.empty()) << "the key closed the popup, not the screen";
    // The order is saved beyond this screen and no fixture resets it, so the old one is written
    // back; later tests that depend on the order of the cards would otherwise run with another.
    saved.overwriteAndSave(before);
}
