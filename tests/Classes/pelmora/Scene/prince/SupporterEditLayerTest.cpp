// The supporter edit screen built from its layout and driven through its tap handlers:
// the attribute rule of slots 1 to 5, moves and exchanges of princes and memory pieces,
// the first grid cell, loading (stored rows and the kept edit), and the save end to end
// against the fixture server with its reply, its refusal and the back key's retry.
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigDeckSaveTemporary.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {
// The auto-select popup's tag on the screen.
constexpr int kAutoSelectPopupTag = 10001;

using namespace std::chrono_literals;
using requestfixture::GameRequestTest;
using Ids = std::vector<std::int64_t>;
// Account under which the attribute support rows are stored; the save tests look a row up by this
// id together with the slot's type.
constexpr std::int64_t kAccount = 100001;
// The same string keys the fixture server's scripted reply and is compared with the last request,
// so a save sent elsewhere fails on both counts.
constexpr const char* kPath = "account/attribute-support/exec";

// Princes: two of attribute 1, two of attribute 3, one of attribute 4.
constexpr std::int64_t kAttr1 = 9001, kAttr1b = 9011, kAttr3 = 9003, kAttr3b = 9033, kAttr4 = 9004;
// Three owned pieces of one and the same master piece (500), so the tests tell them apart by their
// user ids alone.
constexpr std::int64_t kPieceA = 8001, kPieceB = 8002, kPieceC = 8003;

// Stands in for the real scene manager so that leaving the screen can be observed: a scene change
// is noted by its type and no scene is built.
class RecordingSceneManager : public PelmoraSceneManager {
public:
    // The parameter is handed over with the call. As no scene is built here to take it, it has to
    // be deleted on the spot, or every recorded change would leak it.
    engine::Scene* changeScene(int type, SceneParameter* parameter) override {
        types.push_back(type);
        delete parameter;
        return nullptr;
    }
    // Types in the order they were asked for. The detail test compares the whole vector, so a
    // second, unwanted change would fail it as well.
    std::vector<int> types;
};

// Seeds five princes and three pieces but does not build the screen: `layer` stays null until a
// test calls open(), so stored rows and a kept edit can be prepared first. slots(), okEnabled(),
// okLabel() and the tap handlers need open() to have succeeded.
class SupporterEditLayerTest : public GameRequestTest {
protected:
    // Tables are cleared before the seeding so that rows left by another test cannot mix with the
    // known princes and pieces.
    void SetUp() override {
        GameRequestTest::SetUp();
        startTestScene();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Without PELMORA_SOURCE_DIR the resources are looked for under the working directory.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The reference from this new belongs to the fixture and is given back by the release() in
        // TearDown.
        manager = new RecordingSceneManager();
        ApplicationManager::getInstance()->setSceneManager(manager);
        clearTables();
        // The shown tab is a static that outlives the screen, and some tests switch it. Without
        // this reset a test's starting grid would depend on the one run before it.
        SupporterEditLayer::s_isPrinceTab = true;
        TAccount account;
        account.accountId = kAccount;
        account.cardLimit = 50;
        TAccountDao::updateEntity(account);
        // The attribute sits on the master card, not on the owned one. The attribute of kAttr3b,
        // for instance, is found through its card id 103, whose master row has attribute 3.
        for (auto [cardId, attr] : {std::pair{101, 1}, {103, 3}, {104, 4}}) {
            MCard m;
            m.cardId = cardId;
            m.attr = attr;
            m.deckAssignType = 1;
            MCardDao::updateEntity(m);
        }
        // The ids are 64 bits wide, so the pair type is spelled out on the first entry; the braces
        // that follow convert to it.
        for (auto [userCardId, cardId] : {std::pair<std::int64_t, std::int64_t>{kAttr1, 101},
                                          {kAttr1b, 101},
                                          {kAttr3, 103},
                                          {kAttr3b, 103},
                                          {kAttr4, 104}}) {
            TUserCard c;
            c.userCardId = userCardId;
            c.cardId = cardId;
            c.cardCount = 1;
            TUserCardDao::updateEntity(c);
        }
        // A single master piece serves the three owned ones added below, so no piece rule can
        // depend on which of them is used.
        MMemoryPiece m;
        m.memoryPieceId = 500;
        m.deckAssignType = 1;
        MMemoryPieceDao::updateEntity(m);
        for (std::int64_t id : {kPieceA, kPieceB, kPieceC}) {
            TUserMemoryPiece p;
            p.userMemoryPieceId = id;
            p.memoryPieceId = 500;
            TUserMemoryPieceDao::updateEntity(p);
        }
    }
    // Takes things down from the screen outwards: the layer goes while the tables and managers it
    // may use still exist, then the data, then the scene manager and the engine. `layer` is null
    // when a test never opened the screen or already removed it itself.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(SCENE_SUPPORTER_EDIT);
        // Runs one more frame after the removal while the engine and its managers are still up.
        engine::Director::getInstance()->mainLoop();
        // A kept edit is global state with a flag that the next load honours, so one left by the
        // detail button would replace the stored rows in a later test.
        ConfigSupportDeckSaveTemporary::destroyInstance();
        clearTables();
        GameRequestTest::TearDown();
        // The application manager lets go of the pointer before the fixture gives up its
        // reference, so it is never left pointing at a deleted manager.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        testsupport::TestAccess::destroy<ApplicationManager>();
        engine::shutdownEngine();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        CCINIParserManager::destroyInstance();
    }
    // Runs on both sides of a test. The tutorial tables are not among these;
    // SupporterEditTutorialTest resets them itself.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountByAttributeSupportDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // `type` counts from 0 while slots count from 1: type 0 is slot 1 and type 5 is slot 6. An id
    // of 0 means that the slot has no prince or no piece. The row has to be stored before open(),
    // or before another initAttributeSupportInfo(), to be loaded.
    static void stored(int type, std::int64_t userCardId, std::int64_t pieceId) {
        TAccountByAttributeSupport row;
        row.accountId = kAccount;
        row.attributeSupportType = static_cast<AttributeSupportType>(type);
        row.userCardId = userCardId;
        row.userMemoryPieceId = pieceId;
        TAccountByAttributeSupportDao::updateEntity(row);
    }
    // The screen as the scene manager builds it, which records it as the current screen.
    SupporterEditLayer* open() {
        // The registration is global, which is why TearDown takes it back.
        PelmoraSceneFactory::registerScreen(
            SCENE_SUPPORTER_EDIT,
            [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) -> engine::Layer* {
                return SupporterEditLayer::createFromCcb();
            });
        // The cast gives null when the manager returns nothing or a layer of another class; the
        // tests therefore assert on the result of open() before they touch `layer`.
        layer = dynamic_cast<SupporterEditLayer*>(manager->createTopLayer(SCENE_SUPPORTER_EDIT, nullptr));
        if (!layer) return nullptr;
        // The running scene becomes the layer's holder. `layer` is a plain pointer and would not
        // keep the screen alive through the frame that follows.
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        engine::Director::getInstance()->mainLoop();
        return layer;
    }
    // Puts the slots straight into the screen's lists.
    void slots(const Ids& princes, const Ids& pieces = Ids(7, 0)) {
        // Slots count from 1 and the lists from 0, so slot 3 takes princes[2]. Both lists need
        // seven entries, as nothing here checks their length.
        for (int s = 1; s <= 7; ++s) {
            // Empty slots are written too, as id 0, so a call wipes what the previous one placed.
            // The tests that call this repeatedly rely on it.
            layer->addUserSupportCard(static_cast<long>(princes[s - 1]), s);
            layer->addUserDeckMemoryPiece(static_cast<long>(pieces[s - 1]), s);
        }
    }
    // Makes a fresh grid item that carries nothing but the id. The screen has to recognise a
    // prince by that id, since two taps on the same prince arrive here as two different items.
    static PrinceThumbnailViewItem* prince(std::int64_t userCardId) {
        PrinceThumbnailViewItem* item = PrinceThumbnailViewItem::create();
        PrinceThumbnailViewItem::Status status;
        status.userCardId = userCardId;
        item->setStatus(status);
        return item;
    }
    // The counterpart for the memory piece grid, again matched by id and not by item.
    static MemopiThumbnailViewItem* piece(std::int64_t id) {
        MemopiThumbnailViewItem* item = MemopiThumbnailViewItem::create();
        MemopiThumbnailViewItem::Status status;
        status.userMemoryPieceId = id;
        item->setStatus(status);
        return item;
    }
    // A missing button reads as disabled, so the checks for an enabled button also prove that the
    // layout provides it.
    bool okEnabled() {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("_okButton"));
        return button && button->isEnabled();
    }
    // A missing label gives an empty string, which matches neither of the texts the tests expect.
    std::string okLabel() {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject("_okButtonLabel"));
        return label ? label->getString() : "";
    }
    // For short, fixed waits. Where a test depends on a popup reaching a state or disappearing,
    // pumpUntil with a time limit is used instead.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    // Kept so that a test can read the recorded scene types; the fixture holds a reference until
    // TearDown.
    RecordingSceneManager* manager = nullptr;
    SupporterEditLayer* layer = nullptr; // the running scene holds it
};

using Select = SupporterEditLayer::SupportSelectType;

// Four rows are stored, of which the one for type 3 puts an attribute 3 prince into slot 4.
// Loading has to skip that row and still read the one after it.
TEST_F(SupporterEditLayerTest, LoadsStoredRowsDroppingOneThatBreaksItsSlotsAttribute) {
    stored(0, kAttr1, kPieceA);
    stored(2, kAttr3, 0);
    stored(3, kAttr3b, kPieceB); // slot 4 takes attribute 4 only
    stored(5, kAttr4, kPieceC);  // slot 6 takes any prince
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(layer->getSupporterEditList(), nullptr);
    // Types 0, 2 and 5 land at indexes 0, 2 and 5. The attribute 4 prince is accepted in slot 6,
    // which has no attribute of its own.
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1, 0, kAttr3, 0, 0, kAttr4, 0}));
    // kPieceB is missing as well: the offending row is dropped as a whole, not just its prince.
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{kPieceA, 0, 0, 0, 0, kPieceC, 0}));
    // Dropping the piece along with the prince matters here, because a piece left alone in slot 4
    // would block OK.
    EXPECT_TRUE(okEnabled());
    EXPECT_EQ(okLabel(), "OK");
    // Five princes listed, the grid's first cell besides.
    EXPECT_EQ(layer->getCardContainer()->getCardAllCount(), 5);
}

// The kept edit is put into its singleton before the screen opens. It differs from the stored row
// in each filled slot, so the result shows which of the two was loaded.
TEST_F(SupporterEditLayerTest, AKeptEditIsTakenOverOnceInsteadOfTheStoredRows) {
    stored(0, kAttr1, 0);
    ConfigSupportDeckSaveTemporary* kept = ConfigSupportDeckSaveTemporary::getInstance();
    kept->userCardIds = {0, 0, kAttr3, 0, 0, 0, kAttr1};
    kept->userMemoryPieceIds = {0, 0, kPieceB, 0, 0, 0, 0};
    // The flag, not the presence of the lists, marks the edit as waiting. Loading lowers it, which
    // makes the takeover happen once.
    kept->isSaved = true;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{0, 0, kAttr3, 0, 0, 0, kAttr1}));
    EXPECT_FALSE(kept->isSaved);
    // A second load finds the flag down and falls back to the stored row, so kAttr1 is in slot 1
    // again and the former edit is gone.
    layer->initAttributeSupportInfo();
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1, 0, 0, 0, 0, 0, 0}));

    // A kept edit without seven entries in each list is not taken.
    struct Case {
        Ids cards;
        Ids pieces;
    };
    // One list at a time has the wrong length: 1, 6 or 8 princes, or 6 pieces. Each case carries
    // kAttr3, and the third also kPieceB, so that even a partial takeover would show up in the
    // slots.
    const Case cases[] = {
        {{kAttr3}, {0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, kAttr3, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, kAttr3, 0, 0, 0, 0}, {0, 0, kPieceB, 0, 0, 0}},
        {{0, 0, kAttr3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        kept->userCardIds = c.cards;
        kept->userMemoryPieceIds = c.pieces;
        // Raised again for each case, so that a refusal is due to the lengths and not to a flag
        // lowered by the load before.
        kept->isSaved = true;
        layer->initAttributeSupportInfo();
        EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1, 0, 0, 0, 0, 0, 0}))
            << c.cards.size();
        EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{0, 0, 0, 0, 0, 0, 0}))
            << c.pieces.size();
    }
}

// An exchange moves two princes, so both must suit their new places: slot 1 takes attribute 1,
// slot 3 attribute 3, slot 4 attribute 4, while 6 and 7 take any. This asks the rule directly; the
// next test goes through the taps.
TEST_F(SupporterEditLayerTest, PrinceSlotsExchangeOnlyUnderTheAttributeRule) {
    ASSERT_NE(open(), nullptr);
    // With kAttr3 in slot 3 and kAttr1 in slot 6, kAttr3 may go to 6, but kAttr1 would end up in
    // slot 3, so the exchange is refused. With kAttr3b in slot 6 both fit and it is allowed. Two
    // attribute slots can never exchange, since each prince would land on the other's attribute.
    struct Case {
        const char* name;
        Ids princes;
        // Slot numbers counted from 1, in the order of the taps; 0 stands for no slot and 8 lies
        // past the last one.
        int selected, tapped;
        bool switchable;
    } cases[] = {
        {"attribute slot to empty free slot", {0, 0, kAttr3, 0, 0, 0, 0}, 3, 6, true},
        {"free slot back to an empty attribute slot", {0, 0, 0, 0, 0, kAttr3, 0}, 6, 3, true},
        {"free slot to the wrong attribute slot", {0, 0, 0, 0, 0, kAttr3, 0}, 6, 1, false},
        {"two attribute slots never", {kAttr1, 0, kAttr3, 0, 0, 0, 0}, 1, 3, false},
        {"free slots among themselves", {0, 0, 0, 0, 0, kAttr1, kAttr3}, 6, 7, true},
        {"into a held free slot whose prince fits", {0, 0, kAttr3, 0, 0, kAttr3b, 0}, 3, 6, true},
        {"into a held free slot whose prince does not fit", {0, 0, kAttr3, 0, 0, kAttr1, 0}, 3, 6, false},
        {"empty free slot onto an attribute slot", {0, 0, kAttr3, 0, 0, 0, 0}, 6, 3, true},
        {"slot out of range", {0, 0, kAttr3, 0, 0, 0, 0}, 3, 8, false},
        {"no slot", {0, 0, kAttr3, 0, 0, 0, 0}, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The question takes both slot numbers as arguments, so the slots only have to be filled;
        // no tap or selection comes first.
        slots(c.princes);
        EXPECT_EQ(layer->isSwitchablePrinceSlots(c.selected, c.tapped), c.switchable);
    }
}

// Moves take two taps: the first selects a slot or a grid prince, the second acts on it and ends
// the selection, also when the move is refused. The later steps build on the slots and the cleared
// selection left by the earlier ones.
TEST_F(SupporterEditLayerTest, SlotTapsMoveExchangeOrRefusePrinces) {
    ASSERT_NE(open(), nullptr);
    // Slot 3's prince into the empty slot 6.
    slots({0, 0, kAttr3, 0, 0, 0, 0});
    // The handler works from the slot number, so no sender is needed.
    layer->callbackOnBaseMemberClick(nullptr, 3);
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::SupportFrame);
    EXPECT_EQ(testsupport::TestAccess::selectedSlotNoOf(*layer), 3);
    layer->callbackOnBaseMemberClick(nullptr, 6);
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{0, 0, 0, 0, 0, kAttr3, 0}));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);

    // The same prince chosen in the grid cannot leave slot 3 for an empty slot 6.
    slots({0, 0, kAttr3, 0, 0, 0, 0});
    // Unlike the slot tap above, this choice comes from the grid, so the selection is of the
    // MemberList kind even though the prince already sits in slot 3.
    layer->callbackOnClick(prince(kAttr3));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::MemberList);
    layer->callbackOnBaseMemberClick(nullptr, 6);
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{0, 0, kAttr3, 0, 0, 0, 0}));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);

    // Two attribute slots: refused, the selection is gone.
    slots({kAttr1, 0, kAttr3, 0, 0, 0, 0});
    layer->callbackOnBaseMemberClick(nullptr, 1);
    layer->callbackOnBaseMemberClick(nullptr, 3);
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1, 0, kAttr3, 0, 0, 0, 0}));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);

    // A grid prince onto its own attribute slot takes the place of the one there.
    layer->callbackOnClick(prince(kAttr1b));
    // kAttr1b is in no slot, so there is nothing to exchange: kAttr1 simply leaves slot 1, and
    // slot 3 is untouched.
    layer->callbackOnBaseMemberClick(nullptr, 1);
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1b, 0, kAttr3, 0, 0, 0, 0}));

    // A grid prince of another attribute is refused on an attribute slot.
    layer->callbackOnClick(prince(kAttr4));
    layer->callbackOnBaseMemberClick(nullptr, 1);
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1b, 0, kAttr3, 0, 0, 0, 0}));

    // The selected grid prince tapped again clears the selection.
    layer->callbackOnClick(prince(kAttr4));
    // This pair of taps relies on the refusal above having ended the selection. Were kAttr4 still
    // chosen, the first tap would clear it and the second would choose it again.
    layer->callbackOnClick(prince(kAttr4));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::None);
    // 0 is the value for no chosen prince.
    EXPECT_EQ(layer->getSelectedUserCardId(), 0);
}

// The steps run on from one another, so each expected list is the starting point of the next. The
// grid tap behaves differently for pieces than for princes: with a slot selected it places the
// piece at once, and a repeated tap does not undo the choice.
TEST_F(SupporterEditLayerTest, MemoryPiecesMoveBetweenSlotsAndTheSelectedOneStays) {
    ASSERT_NE(open(), nullptr);
    // Princes stand in slots 1, 3 and 6, the ones that hold pieces during the first steps; a piece
    // reaches a slot without a prince only in the last exchange.
    slots({kAttr1, 0, kAttr3, 0, 0, kAttr4, 0}, {kPieceA, 0, kPieceB, 0, 0, 0, 0});
    // A grid piece sitting in slot 1 put into the selected slot 3: slot 1 gets slot 3's piece.
    layer->callbackOnBaseMemopiClick(nullptr, 3);
    // The piece goes into the slot tapped just before, without a further tap. kPieceA moves from
    // slot 1 to 3 and kPieceB, which it displaces, from 3 to 1.
    layer->callbackOnMemopiClick(piece(kPieceA));
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{kPieceB, 0, kPieceA, 0, 0, 0, 0}));
    // Into an empty selected slot: its old slot becomes empty.
    layer->callbackOnBaseMemopiClick(nullptr, 6);
    layer->callbackOnMemopiClick(piece(kPieceA));
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{kPieceB, 0, 0, 0, 0, kPieceA, 0}));

    // Choosing the same grid piece twice keeps it chosen.
    layer->callbackOnMemopiClick(piece(kPieceC));
    // No slot is selected at this point, so the tap chooses the piece and places nothing. For a
    // prince the same second tap would have cleared the choice.
    layer->callbackOnMemopiClick(piece(kPieceC));
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::MemberList);
    EXPECT_EQ(layer->getSelectedUserMemoryPieceId(), kPieceC);
    // Then a slot tap places it.
    layer->callbackOnBaseMemopiClick(nullptr, 1);
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{kPieceC, 0, 0, 0, 0, kPieceA, 0}));

    // Two slots exchange their pieces without an attribute rule.
    layer->callbackOnBaseMemopiClick(nullptr, 1);
    // Slot 2 was empty, so the exchange amounts to a move: kPieceC goes from slot 1 to slot 2 and
    // slot 1 is left with 0.
    layer->callbackOnBaseMemopiClick(nullptr, 2);
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{0, kPieceC, 0, 0, 0, kPieceA, 0}));
    // Slot 2 has no prince: OK is blocked.
    EXPECT_FALSE(okEnabled());
    // The button's text changes along with its state and gives the reason in place of "OK".
    EXPECT_EQ(okLabel(), "未设定王子");
}

// The grid's first cell holds no prince or piece but acts as a remover. What it removes depends on
// whether a slot is selected and on which tab is shown.
TEST_F(SupporterEditLayerTest, TheFirstCellEmptiesTheSelectedSlotOrAllSlotsOfTheShownKind) {
    ASSERT_NE(open(), nullptr);
    slots({kAttr1, 0, kAttr3, 0, 0, 0, 0}, {kPieceA, 0, kPieceB, 0, 0, 0, 0});
    layer->callbackOnBaseMemberClick(nullptr, 3);
    // With slot 3 selected, its prince alone goes. The piece stays behind, since it belongs to the
    // other tab's kind.
    testsupport::TestAccess::tapPrinceFirstCell(*layer);
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(okEnabled()) << "slot 3 keeps a piece without a prince";

    // The tap before used up the selection, and that is what makes the same cell now clear the
    // whole row of princes.
    testsupport::TestAccess::tapPrinceFirstCell(*layer); // nothing selected: every prince goes
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), Ids(7, 0));
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{kPieceA, 0, kPieceB, 0, 0, 0, 0}));

    // The memory piece cell acts on pieces, so the grid is switched first; the static flag has to
    // follow.
    layer->switchTab();
    EXPECT_FALSE(SupporterEditLayer::s_isPrinceTab);
    testsupport::TestAccess::tapMemopiFirstCell(*layer);
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), Ids(7, 0));
    // With neither princes nor pieces left no piece stands alone, so a completely empty set may be
    // saved.
    EXPECT_TRUE(okEnabled());
}

// Follows a save from the press of OK to the stored rows. Slot 1 comes from a stored row and slot
// 3 is filled by taps, so the request shows that unchanged slots are left out.
TEST_F(SupporterEditLayerTest, SavingSendsTheChangedSlotsStoresThemAndLeaves) {
    stored(0, kAttr1, kPieceA);
    ASSERT_NE(open(), nullptr);
    layer->callbackOnClick(prince(kAttr3));
    layer->callbackOnBaseMemberClick(nullptr, 3);
    ASSERT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), (Ids{kAttr1, 0, kAttr3, 0, 0, 0, 0}));

    // The reply has to be in place before OK is pressed, because the press sends the request.
    server->setReply(kPath, R"({"status":0,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    // The flag is up before any reply has been read; it is what holds off a second press.
    EXPECT_TRUE(testsupport::TestAccess::savingOf(*layer));
    layer->keyBackClicked(nullptr); // the save is on its way: no leaving that would lose its reply
    EXPECT_FALSE(layer->hasCaptionEndAction());
    waitIdle();
    EXPECT_EQ(lastApiPath(), kPath);
    // Slot 3 goes out as type 2 with prince 9003 and piece 0. Slot 1 still equals its stored row
    // and is not listed.
    EXPECT_EQ(
        lastBody(),
        R"({"attributeSupportRequestList":[{"attributeSupportType":2,"userCardId":9003,"userMemoryPieceId":0}]})");
    // The accepted save is written to the local table from the slots sent, as the reply's result
    // is empty.
    EXPECT_EQ(
        TAccountByAttributeSupportDao::selectById(kAccount, static_cast<AttributeSupportType>(2)).userCardId,
        kAttr3);
    // Slot 1 was not part of the request, and its row has to survive with its piece.
    EXPECT_EQ(TAccountByAttributeSupportDao::selectById(kAccount, static_cast<AttributeSupportType>(0))
                  .userMemoryPieceId,
              kPieceA);
    EXPECT_FALSE(TAccountByAttributeSupportDao::isById(kAccount, static_cast<AttributeSupportType>(1)))
        << "slots with nothing get no row";
    EXPECT_TRUE(layer->hasCaptionEndAction()) << "the screen leaves once the caption has closed";

    // A second press while saving sends nothing more.
    const auto sent = server->requests().size();
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    // The request count is compared, since a repeated save would have the same path and so would
    // not show in the last request.
    EXPECT_EQ(server->requests().size(), sent);
}

// Having nothing to change does not skip the request: slot 1 matches its stored row, so the list
// is empty but is still sent.
TEST_F(SupporterEditLayerTest, SavingWithoutAChangeSendsAnEmptyList) {
    stored(0, kAttr1, kPieceA);
    ASSERT_NE(open(), nullptr);
    server->setReply(kPath, R"({"status":0,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"attributeSupportRequestList":[]})");
}

// The automatic edit saves without a press of OK, so it has to apply the rule that OK's state
// enforces by itself: no piece without a prince. A failed check leaves the chosen princes on the
// screen.
TEST_F(SupporterEditLayerTest, AnAutomaticEditLeavingAPieceWithoutAPrinceIsNotSent) {
    ASSERT_NE(open(), nullptr);
    // Only attribute 1 and 3 princes can fill slots 1 and 3 (and 6, 7); slot 2's piece stays alone.
    slots(Ids(7, 0), {0, kPieceA, 0, 0, 0, 0, 0});
    const auto sent = server->requests().size();
    // The target is princes alone, so kPieceA stays where it is in slot 2. None of the owned
    // princes has attribute 2, and the slot cannot get one.
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::Prince,
                                ConfigSortPrince::AutoEditType::StatusAll, static_cast<CardAttr>(1));
    waitIdle();
    EXPECT_EQ(server->requests().size(), sent);
    // The refusal is told through a popup instead of a request.
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::supportPieceIdsOf(*layer), (Ids{0, kPieceA, 0, 0, 0, 0, 0}));
    EXPECT_NE(testsupport::TestAccess::supportCardIdsOf(*layer)[0], 0)
        << "the automatic choice stays unsaved";

    // An automatic edit that passes is saved at once and the screen stays.
    layer->hidePopup(false);
    // Gives the popup time to go before the next edit starts.
    frames(30);
    server->setReply(kPath, R"({"status":0,"result":{}})");
    // With pieces chosen as well, kPieceA no longer has to stay in slot 2, and the set passes the
    // check that stopped the first edit.
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::PrinceAndMemory,
                                ConfigSortPrince::AutoEditType::StatusAll, static_cast<CardAttr>(1));
    waitIdle();
    EXPECT_EQ(lastApiPath(), kPath);
    // OK has not been pressed in this test, so a successful save does not end the screen. A later
    // test shows the same edit leaving after an earlier press of OK.
    EXPECT_FALSE(layer->hasCaptionEndAction());
}

// While the error popup is open the back key stands for its retry, so the edit is sent again and
// the screen is not left.
TEST_F(SupporterEditLayerTest, TheBackKeyRetriesAFailedSaveInsteadOfLeaving) {
    ASSERT_NE(open(), nullptr);
    slots({kAttr1, 0, 0, 0, 0, 0, 0});
    // A scripted refusal: the transport succeeds, but the reply carries an error status.
    server->setReply(kPath, R"({"status":2,"errorCode":500,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    // The popup exists before it has finished opening, so the test waits for the open state before
    // pressing the back key.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    // Nothing may be written locally for a refused save, or the slot would count as unchanged from
    // then on.
    EXPECT_FALSE(TAccountByAttributeSupportDao::isById(kAccount, static_cast<AttributeSupportType>(0)));
    const auto sent = server->requests().size();
    const std::string body = lastBody();
    // Makes sure that the body kept for the comparison is the save's own, so the equality below
    // cannot hold by accident.
    ASSERT_NE(body.find("attributeSupportRequestList"), std::string::npos);

    server->setReply(kPath, R"({"status":0,"result":{}})");
    // The server's reply was changed first, so this second attempt is accepted.
    layer->keyBackClicked(nullptr);
    waitIdle();
    // Exactly one request more: the key neither sent the save twice nor merely closed the popup.
    EXPECT_EQ(server->requests().size(), sent + 1);
    EXPECT_EQ(lastBody(), body) << "the retry sends the same slots again";
    EXPECT_EQ(
        TAccountByAttributeSupportDao::selectById(kAccount, static_cast<AttributeSupportType>(0)).userCardId,
        kAttr1);
    EXPECT_TRUE(layer->hasCaptionEndAction()) << "the retried save still leaves";
}

// Closing the error popup without a retry leaves the saving flag up. That blocks further presses
// of OK, but not the automatic edit, and it is remembered as the wish to leave once a save
// succeeds.
TEST_F(SupporterEditLayerTest, AfterAFailedSaveOkStaysHeldAndTheNextSavedEditLeaves) {
    ASSERT_NE(open(), nullptr);
    slots({kAttr1, 0, 0, 0, 0, 0, 0});
    server->setReply(kPath, R"({"status":2,"errorCode":500,"result":{}})");
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    EXPECT_TRUE(testsupport::TestAccess::savingOf(*layer)) << "the press of OK is kept";
    layer->hidePopup(false); // the error popup's close button: no retry
    frames(30);

    const auto sent = server->requests().size();
    server->setReply(kPath, R"({"status":0,"result":{}})");
    // The server would accept this save, so an unchanged request count shows that the press itself
    // was ignored.
    layer->onClickedOkButton(nullptr, 0);
    waitIdle();
    EXPECT_EQ(server->requests().size(), sent) << "a further OK is ignored";
    EXPECT_FALSE(layer->hasCaptionEndAction());

    // The automatic edit saves at once; with OK pressed before, its success leaves.
    layer->execAutoMemberSelect(ConfigSortPrince::EditTarget::Prince,
                                ConfigSortPrince::AutoEditType::StatusAll, static_cast<CardAttr>(1));
    waitIdle();
    // The one additional request comes from the automatic edit, which is not held back by the
    // flag.
    EXPECT_EQ(server->requests().size(), sent + 1);
    // The chosen prince is not fixed by the test; it is enough that slot 1 now has a stored one.
    EXPECT_NE(
        TAccountByAttributeSupportDao::selectById(kAccount, static_cast<AttributeSupportType>(0)).userCardId,
        0);
    EXPECT_TRUE(layer->hasCaptionEndAction()) << "the screen leaves after the later successful save";
}

// Goes through the three ways out of the short detail: on to the skill popup, closed by the back
// key, and off to the detail screen with the edit kept.
TEST_F(SupporterEditLayerTest, ThePrincesShortDetailLeadsToItsSkillsOrItsDetailScreen) {
    ASSERT_NE(open(), nullptr);
    slots({kAttr1, 0, 0, 0, 0, 0, 0});
    const TUserCard shown = TUserCardDao::selectById(kAttr1);
    layer->showPrinceSimpleDetailPopup(shown);
    auto* simple =
        dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
    ASSERT_NE(simple, nullptr);
    // One below the largest signed 32-bit value, which also places it above the tutorial overlay
    // at 2147483643.
    EXPECT_EQ(simple->getLocalZOrder(), 2147483646);

    // The skill button swaps the short detail for the skill popup; the back key closes that.
    simple->invokeButtonEvent("btn_skill_detail");
    // The swap needs a moment: the short detail must be gone and the skill popup in its place.
    frames(2);
    EXPECT_EQ(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName), nullptr);
    auto* skills = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(PrinceSkillPopup::kNodeName));
    ASSERT_NE(skills, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return skills->getState() == PelmoraPopupBase::kOpen; }, 5s));
    layer->keyBackClicked(nullptr);
    // The key starts the closing at once, but the node stays until its animation has run, hence
    // the wait that follows.
    EXPECT_EQ(skills->getState(), PelmoraPopupBase::kClosing);
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(PrinceSkillPopup::kNodeName) == nullptr; }, 5s));
    EXPECT_FALSE(layer->hasCaptionEndAction()) << "the back key went to the popup, not the screen";

    // The back key on the short detail closes it through its own timeline.
    layer->showPrinceSimpleDetailPopup(shown);
    ASSERT_NE(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName), nullptr);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getChildByName(PrinceSimpleDetailPopup::kNodeName) == nullptr; }, 5s));
    EXPECT_FALSE(layer->hasCaptionEndAction());

    // The detail button keeps the edit and leaves for the prince's detail once the caption is gone.
    layer->showPrinceSimpleDetailPopup(shown);
    // Looked up again because the popup the pointer was first set to has since been removed.
    simple =
        dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
    ASSERT_NE(simple, nullptr);
    simple->invokeButtonEvent("btn_detail");
    EXPECT_TRUE(ConfigSupportDeckSaveTemporary::getInstance()->isSaved);
    // The slots are kept as they stand, unsaved. The kept edit is what the screen loads when it is
    // opened again.
    EXPECT_EQ(ConfigSupportDeckSaveTemporary::getInstance()->userCardIds, (Ids{kAttr1, 0, 0, 0, 0, 0, 0}));
    // The scene change waits for the caption to close, so no type has been recorded by the button
    // itself.
    ASSERT_TRUE(layer->hasCaptionEndAction());
    // Plays the end of the caption animation by hand, which runs the waiting action and with it
    // the scene change.
    layer->notifyCaptionEndComplete(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
}

// Both ways of closing are run on one screen. Each pass ends with the popup gone, so the next
// lookup by name cannot find the old one.
TEST_F(SupporterEditLayerTest, AMemoryPiecesSkillPopupLeavesOnItsCloseAndTheBackKey) {
    ASSERT_NE(open(), nullptr);
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        layer->showMemopiSkillPopup(static_cast<long>(kPieceA));
        auto* popup = dynamic_cast<MemopiSkillPopup*>(layer->getChildByName(MemopiSkillPopup::kNodeName));
        ASSERT_NE(popup, nullptr);
        // Lets the popup get through its opening before it is told to close.
        frames(30);
        if (byBackKey)
            layer->keyBackClicked(nullptr);
        else
            popup->invokeButtonEvent("btn_close");
        ASSERT_TRUE(
            pumpUntil([&] { return layer->getChildByName(MemopiSkillPopup::kNodeName) == nullptr; }, 5s));
        EXPECT_FALSE(layer->hasCaptionEndAction());
    }
}

// The back key looks popups up by name, so a match has to be confirmed by class before it is
// treated as a search popup.
TEST_F(SupporterEditLayerTest, TheBackKeyTakesASearchPopupOnlyOfItsOwnClass) {
    ASSERT_NE(open(), nullptr);
    // A part that merely bears a search popup's name is none: the back key goes on to the next row.
    PartsBase* impostor = PartsBase::create();
    // The name alone matches; the object is a bare PartsBase and not the popup.
    impostor->setName("pelmora-popup-PrinceSelectPopup");
    layer->addChild(impostor);
    layer->showMemopiSkillPopup(static_cast<long>(kPieceA));
    ASSERT_NE(layer->getChildByName(MemopiSkillPopup::kNodeName), nullptr);
    frames(30);
    // The impostor is still a child at this moment, and the key has to pass it by and reach the
    // skill popup.
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(MemopiSkillPopup::kNodeName) == nullptr; }, 5s));
    EXPECT_TRUE(impostor->isVisible()) << "not hidden as a search popup";
    EXPECT_FALSE(layer->hasCaptionEndAction());
}

TEST_F(SupporterEditLayerTest, AMemoryPiecesShortDetailGivesWayToItsSkillsOrClosesByTheBackKey) {
    ASSERT_NE(open(), nullptr);
    // Looks the popup up afresh on each use, so no pointer is held across its removal and a null
    // result means that it is gone.
    auto detail = [&] {
        return dynamic_cast<MemopiSimpleDetailPopup*>(
            layer->getChildByName(MemopiSimpleDetailPopup::kNodeName));
    };
    layer->showMemopiSimpleDetailPopup(static_cast<long>(kPieceA));
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getLocalZOrder(), 2147483646);
    EXPECT_TRUE(detail()->getNodeVisible("btn_detail"));
    // As with the princes, the skill popup replaces the short detail and does not lie on top of
    // it.
    detail()->invokeButtonEvent("btn_skill_detail");
    frames(2);
    EXPECT_EQ(detail(), nullptr);
    ASSERT_NE(layer->getChildByName(MemopiSkillPopup::kNodeName), nullptr);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName(MemopiSkillPopup::kNodeName) == nullptr; }, 5s));

    layer->showMemopiSimpleDetailPopup(static_cast<long>(kPieceA));
    ASSERT_NE(detail(), nullptr);
    frames(10);
    layer->keyBackClicked(nullptr);
    // The first press has only started the closing. The popup still has to take this one, or it
    // would fall through to the screen and leave it.
    layer->keyBackClicked(nullptr); // the popup is closing: the screen stays
    ASSERT_TRUE(pumpUntil([&] { return detail() == nullptr; }, 5s));
    EXPECT_FALSE(layer->hasCaptionEndAction());
}

// "Active" here describes the tab that can be pressed, not the one shown: while the prince grid is
// up, the prince tab is inactive and the memory piece tab is active.
TEST_F(SupporterEditLayerTest, TheTabStripShowsTheGridShownAndSwitchesIt) {
    ASSERT_NE(open(), nullptr);
    auto* tab = dynamic_cast<MemopiTab*>(layer->getObject("memopi_tab"));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->isPrinceTabActive());
    EXPECT_TRUE(tab->isMemopiTabActive());
    // The press goes through the strip's own button event, so it also covers the link from the
    // strip back to the screen.
    tab->invokeButtonEvent("btn_memopi");
    EXPECT_FALSE(SupporterEditLayer::s_isPrinceTab);
    EXPECT_TRUE(tab->isPrinceTabActive());
    EXPECT_FALSE(tab->isMemopiTabActive());
    tab->invokeButtonEvent("btn_prince");
    EXPECT_TRUE(SupporterEditLayer::s_isPrinceTab);
    EXPECT_FALSE(tab->isPrinceTabActive());
}

// Opens the popup twice: once to dismiss it, once to confirm it. Confirming stores the choice as
// an option, fills the slots and saves.
TEST_F(SupporterEditLayerTest, TheAutomaticEditPopupStoresItsChoiceAndFillsTheSlots) {
    ASSERT_NE(open(), nullptr);
    layer->onClickedAutoEditButton(nullptr, 0);
    auto* popup = dynamic_cast<SupporterAutoSelectPopup*>(layer->getChildByTag(kAutoSelectPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "pelmora-popup-SupporterAutoSelectPopup");
    EXPECT_EQ(popup->getLocalZOrder(), 2147483646);

    // The back key takes it off without touching the slots.
    layer->keyBackClicked(nullptr);
    // Gone without a frame in between, unlike the popups that close through an animation.
    EXPECT_EQ(layer->getChildByTag(kAutoSelectPopupTag), nullptr);
    EXPECT_FALSE(layer->hasCaptionEndAction());
    EXPECT_EQ(testsupport::TestAccess::supportCardIdsOf(*layer), Ids(7, 0));

    layer->onClickedAutoEditButton(nullptr, 0);
    popup = dynamic_cast<SupporterAutoSelectPopup*>(layer->getChildByTag(kAutoSelectPopupTag));
    ASSERT_NE(popup, nullptr);
    // The boxes the popup opens with are not taken for granted. Prince is ticked before memory is
    // unticked, so at no point are both off.
    if (popup->getEditTarget() != ConfigSortPrince::EditTarget::Prince) {
        if (!popup->getNodeVisible("_checkPrince")) popup->btnEvent(popup->getObject("_btnCheckPrince"), 32);
        if (popup->getNodeVisible("_checkMemory")) popup->btnEvent(popup->getObject("_btnCheckMemory"), 32);
    }
    ASSERT_EQ(popup->getEditTarget(), ConfigSortPrince::EditTarget::Prince);
    // Read before OK is pressed, because the press takes the popup away.
    const int type = static_cast<int>(popup->getAutoEditType());
    server->setReply(kPath, R"({"status":0,"result":{}})");
    popup->btnEvent(popup->getObject("_okButton"), 32);
    waitIdle();
    EXPECT_EQ(layer->getChildByTag(kAutoSelectPopupTag), nullptr);
    // The first half of the pair is the prince box and the second the memory box, so a target of
    // princes alone is stored as true and false.
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getAutoSupportEditTarget(), (std::pair{true, false}));
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getAutoSupportEditSetting(), type);
    EXPECT_NE(testsupport::TestAccess::supportCardIdsOf(*layer)[0], 0) << "princes were chosen";
    EXPECT_EQ(lastApiPath(), kPath) << "and saved at once";
}

// The screen's section tutorial: the overlay plays the section's lines, its end sends the
// finish, and the overlay goes with the finish's reply (or its error), or at once when the
// section has nothing to play.
class SupporterEditTutorialTest : public SupporterEditLayerTest {
protected:
    // The tutorial tables are emptied after the base set-up, so a test has no section to play
    // unless it adds one through sectionUnit().
    void SetUp() override {
        SupporterEditLayerTest::SetUp();
        MTutorialDao::destroyInstance();
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The base class goes first because it removes the screen; the tutorial state is destroyed
    // only when no overlay can still use it.
    void TearDown() override {
        SupporterEditLayerTest::TearDown();
        ConfigSectionTutorial::destroyInstance();
        ConfigTutorialState::destroyInstance();
        MTutorialDao::destroyInstance();
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Links the screen's section to a story unit. Without such a row the overlay has nothing to
    // play and goes away by itself.
    static void sectionUnit(std::int64_t unitId) {
        MTutorial row;
        row.tutorialId = ConfigTutorialState::getTutorialIdBySceneType(SCENE_SUPPORTER_EDIT, 0);
        row.storyUnitId = unitId;
        MTutorialDao::updateEntity(row);
    }
    // Null once the overlay has been removed, which is how the tests notice that the screen is
    // uncovered.
    TutorialMessageParts* overlay() { return dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(100)); }
};

// Runs the section twice on a fresh screen, once with the finish accepted and once refused. In
// both cases the overlay has to go; the reply decides only whether the section counts as finished.
TEST_F(SupporterEditTutorialTest, TheSectionPlaysFinishesAndLeavesTheScreenUsable) {
    const int id = ConfigTutorialState::getTutorialIdBySceneType(SCENE_SUPPORTER_EDIT, 0);
    ASSERT_NE(id, 0);
    const struct {
        const char* finishReply;
        bool finished;
    } cases[] = {
        {R"({"status":0,"result":{"tTutorialDto":{"tutorialId":157,"tutorialStatus":1}}})", true},
        {R"({"status":2,"errorCode":500,"result":{}})", false}, // a failed finish uncovers it too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finishReply);
        // The first case marks the section finished, and a finished section shows no overlay, so
        // the second case needs this reset.
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        sectionUnit(9001);
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"slots"},)"
            R"({"unitId":9001,"seqNo":2,"textString":"grid"}]}})");
        // Both replies are set before the screen opens, as the section starts on its own.
        server->setReply("tutorial/exec/finish", c.finishReply);
        ASSERT_NE(open(), nullptr);
        TutorialMessageParts* parts = overlay();
        ASSERT_NE(parts, nullptr);
        EXPECT_EQ(parts->getLocalZOrder(), 2147483643);
        // Waits for the two scripted lines to arrive and for the window to show; advancing earlier
        // would have no message to act on.
        ASSERT_TRUE(
            pumpUntil([&] { return parts->getMessageList().size() == 2 && parts->isWindowVisible(); }, 5s));

        // The limit of 20 is far above what two lines need and keeps a window that never closes
        // from hanging the test.
        for (int i = 0; i < 20 && parts->isWindowVisible(); ++i) {
            parts->advanceMessage(); // as a tap does
            frames(2);
        }
        EXPECT_FALSE(parts->isWindowVisible());
        ASSERT_TRUE(pumpUntil([&] { return lastApiPath() == "tutorial/exec/finish"; }, 5s));
        waitIdle();
        EXPECT_EQ(lastBody(), R"({"cardId":0,"tutorialId":157})");
        EXPECT_EQ(overlay(), nullptr);
        // The refused finish leaves the section open, so it can play again on a later visit.
        EXPECT_EQ(ConfigTutorialState::getInstance()->isSectionTutorialFinished(SCENE_SUPPORTER_EDIT, 0),
                  c.finished);

        // The tap has to reach the screen's own handler and select slot 6, which shows that
        // nothing of the tutorial still holds the input.
        layer->callbackOnBaseMemberClick(nullptr, 6);
        EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::SupportFrame)
            << "the screen takes taps again";
        layer->removeFromParent();
        // Cleared so that neither TearDown nor the next round touches the removed layer.
        layer = nullptr;
        frames(2);
    }
}

// The overlay does appear at first and is taken down when the section turns out to have no unit,
// so the test waits for it to go.
TEST_F(SupporterEditTutorialTest, ASectionThatCannotStartUncoversTheScreenAtOnce) {
    // No story unit for the section: nothing to play.
    const auto sent = server->requests().size();
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(overlay(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return overlay() == nullptr; }, 5s));
    waitIdle();
    // The count was taken before the screen opened, so it also covers a request for story text.
    EXPECT_EQ(server->requests().size(), sent) << "no finish for a section that never ran";
    layer->callbackOnBaseMemberClick(nullptr, 6);
    EXPECT_EQ(testsupport::TestAccess::selectTypeOf(*layer), Select::SupportFrame);
}

// The section has its unit here, so the missing overlay can be put down to the finished mark
// alone.
TEST_F(SupporterEditTutorialTest, AFinishedSectionShowsNoOverlay) {
    sectionUnit(9001);
    fixture::setSectionTutorialFinished(SCENE_SUPPORTER_EDIT, 0, true);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(overlay(), nullptr);
}

} // namespace

namespace {
// The back key takes an open sort popup of either tab off and leaves the screen where it is.
TEST_F(SupporterEditLayerTest, TheBackKeyTakesTheSortPopupOfEitherTabOff) {
    ASSERT_NE(open(), nullptr);
    for (const bool princes : {true, false}) {
        SCOPED_TRACE(princes ? "princes" : "memory pieces");
        // SetUp starts on the princes, so the first pass keeps the tab and the second switches it.
        if (SupporterEditLayer::s_isPrinceTab != princes) layer->switchTab();
        layer->onClickedSortButton(nullptr, 0);
        // Searches the screen's children for the class that belongs to the shown tab, so the other
        // tab's popup would not count. Within this loop the name hides the fixture's open().
        auto open = [&] {
            for (engine::Node* child : layer->getChildren())
                if (princes ? dynamic_cast<PrinceSortPopup*>(child) != nullptr
                            : dynamic_cast<MemopiSortPopup*>(child) != nullptr)
                    return true;
            return false;
        };
        ASSERT_TRUE(open());
        layer->keyBackClicked(nullptr);
        // Closing takes some frames, so the popup is looked for again only after them.
        frames(30);
        EXPECT_FALSE(open());
        EXPECT_FALSE(layer->hasCaptionEndAction()) << "the screen stays";
    }
}
} // namespace
