// The prince list read from its layout: the newest prince first by default, saved settings
// that would show nothing replaced and saved, the family filter of a card id, the count
// against the card limit, the tab and scroll offsets carried through a detail by the
// scene parameter, and the back button to the farewell screen.
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupModule.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace std::chrono_literals;
constexpr std::int64_t kAccount = 100001;

class PrinceListAllTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        clearTables();
        TAccount a;
        a.accountId = kAccount;
        a.registerStatus = 1;
        a.cardLimit = 4;
        TAccountDao::updateEntity(a);
        for (std::int64_t id : {10001, 10002}) {
            MCard c;
            c.cardId = id;
            c.deckAssignType = 1;
            MCardDao::updateEntity(c);
        }
        prince(1001, 10001);
        prince(1002, 10002);
        prince(1003, 10001);
        // The list's two introductions are behind this player unless a test says otherwise.
        for (int tutorialId : {115, 138})
            tutorial(tutorialId, 1);
    }
    static void tutorial(int tutorialId, int status) {
        TTutorial row;
        row.accountId = kAccount;
        row.tutorialId = tutorialId;
        row.tutorialStatus = status;
        TTutorialDao::updateEntity(row);
    }
    int count(const std::string& path) {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        engine::Director::getInstance()->mainLoop();
        clearTables();
        ScreenRequestTest::TearDown();
    }
    static void clearTables() {
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void prince(std::int64_t userCardId, std::int64_t cardId) {
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = 1;
        TUserCardDao::updateEntity(c);
    }
    PrinceListAllLayer* open(PrinceListAllLayerParameter* p) {
        layer = dynamic_cast<PrinceListAllLayer*>(PartsBase::loadUI(PrinceListAllLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(p);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        return layer;
    }
    void close() {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
    std::vector<std::int64_t> shown() const {
        std::vector<std::int64_t> ids;
        const SortedCardContainer* list = testsupport::TestAccess::sortedCardsOf(*layer);
        for (int i = 0; i < list->getCardCount(); ++i)
            ids.push_back(list->getUserCard(i).userCardId);
        return ids;
    }

    PrinceListAllLayer* layer = nullptr; // the running scene holds it
    PrinceListAllLayerParameter parameter{0, false, false, true, 0, 0};
};

TEST_F(PrinceListAllTest, TheNewestPrinceComesFirstAndTheCountWarnsAtTheLimit) {
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(testsupport::TestAccess::displayStateOf(*layer), PrinceListAllLayer::kReady);
    EXPECT_EQ(shown(), (std::vector<std::int64_t>{1003, 1002, 1001}));
    EXPECT_EQ(layer->getText("txt_member_count"), "3/4");
    close();

    prince(1004, 10002);
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(layer->getText("txt_member_count"), "4/4");
    auto* label = dynamic_cast<engine::Label*>(layer->getObject("txt_member_count"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextColor().g, 131);
}

TEST_F(PrinceListAllTest, ACardIdListsOnlyThatFamilyUntilChanged) {
    PrinceListAllLayerParameter family(10001, true, false, true, 0, 0);
    PrinceListAllLayer::s_isPrinceTab = false;
    ASSERT_NE(open(&family), nullptr);
    EXPECT_TRUE(PrinceListAllLayer::s_isPrinceTab) << "the family opens on the prince tab";
    EXPECT_EQ(shown(), (std::vector<std::int64_t>{1003, 1001}));
    close();
    // The filter stays saved for the next visit without a card id.
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(shown(), (std::vector<std::int64_t>{1003, 1001}));
    close();
    // Once that family is gone, the saved filter shows nothing and gives way to the defaults.
    TUserCardDao::deleteEntity(TUserCardDao::selectById(1001));
    TUserCardDao::deleteEntity(TUserCardDao::selectById(1003));
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(shown(), (std::vector<std::int64_t>{1002}));
    EXPECT_EQ(PrinceListAllLayer::s_configSortPrince.princeBaseCardId, 0);
}

TEST_F(PrinceListAllTest, ADetailKeepsTheTabAndOffsetInTheParameter) {
    ASSERT_NE(open(&parameter), nullptr);
    layer->touchedThumbnailCard(TUserCardDao::selectById(1002));
    EXPECT_EQ(testsupport::TestAccess::displayStateOf(*layer), PrinceListAllLayer::kLeaving);
    layer->touchedThumbnailCard(TUserCardDao::selectById(1001)); // leaving: nothing more
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    frames(5);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    auto* detail = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->dispType, PrinceDetailLayerParameter::kDispOwnPrince);
    EXPECT_EQ(detail->targetId, 1002);
    EXPECT_TRUE(parameter.isBackedUp);
    EXPECT_TRUE(parameter.savedIsPrinceTab);
    close();

    // The return through the history brings the saved tab back.
    parameter.savedIsPrinceTab = false;
    PrinceListAllLayer::s_isPrinceTab = true;
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_FALSE(PrinceListAllLayer::s_isPrinceTab);
    EXPECT_FALSE(layer->getNodeVisible("node_member_count"));
    EXPECT_TRUE(layer->getNodeVisible("node_memopi_info")) << "no memory piece is owned";
}

TEST_F(PrinceListAllTest, TheCaptionsBackButtonLeavesThroughTheCaption) {
    ASSERT_NE(open(&parameter), nullptr);
    layer->onEnterTransitionDidFinish();
    frames(30);
    engine::Node* back = PrinceListAllLayer::findNamed(layer, "backButton");
    ASSERT_NE(back, nullptr);
    const engine::Size size = back->getContentSize();
    const engine::Vec2 centre = back->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::input::tap(centre.x, centre.y);
    EXPECT_TRUE(layer->hasCaptionEndAction()) << "at " << centre.x << "," << centre.y;
}

// The card-limit button opens the expansion's flow on the list (here: no room to expand), and the
// back key closes its popup before it would leave the list.
TEST_F(PrinceListAllTest, TheCardLimitFlowOpensOnTheListAndTakesTheBackKeyFirst) {
    ASSERT_NE(open(&parameter), nullptr);
    layer->touchedExtendLimitButton();
    frames(2);
    // Held, so that it can be asked after it has gone from the list.
    engine::RefPtr<PelmoraPopupBase> popup(dynamic_cast<PelmoraPopupBase*>(
        layer->getChildByName("ExpandCardLimit::POPUP_CANNOT_EXPAND_CARD_LIMIT")));
    ASSERT_TRUE(popup);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_FALSE(layer->hasCaptionEndAction());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(layer->getChildByName("ExpandCardLimit::POPUP_CANNOT_EXPAND_CARD_LIMIT"), nullptr);
}

TEST_F(PrinceListAllTest, TheIntroductionsRunOnceEachAndTheTabOneEndsOnTheTab) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({115, 136, 138});
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    // No memory piece and the list's introduction behind: nothing runs.
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(layer->getSectionTutorialOption(), 4);
    close();

    // The list's introduction not yet started: its start is asked for, on the princes tab.
    TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    PrinceListAllLayer::s_isPrinceTab = false;
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(layer->getSectionTutorialOption(), 0);
    EXPECT_TRUE(PrinceListAllLayer::s_isPrinceTab);
    EXPECT_TRUE(pumpUntil([&] { return count("tutorial/exec/start") == 1; }, 3s));
    waitIdle();
    close();

    // With a memory piece and the first behind: the tab introduction, finished by the tab.
    tutorial(115, 1);
    TUserMemoryPiece piece;
    piece.userMemoryPieceId = 1;
    piece.memoryPieceId = 1;
    piece.accountId = kAccount;
    TUserMemoryPieceDao::updateEntity(piece);
    tutorial(138, 0); // started already: the overlay comes at once
    ASSERT_NE(open(&parameter), nullptr);
    ASSERT_EQ(layer->getSectionTutorialOption(), 1);
    auto* tab = dynamic_cast<MemopiTab*>(layer->getObject("memopi_tab"));
    ASSERT_NE(tab, nullptr);
    tab->callbackOnMemopiTab(nullptr);
    EXPECT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == 2; }, 3s))
        << "this list's, then the prince menu's pointer to it";
    waitIdle();
    frames(30);
    waitIdle();
    EXPECT_EQ(count("tutorial/exec/finish"), 2) << "a reply that marks nothing sends no further finish";
    EXPECT_EQ(layer->getChildByTag(PrinceListAllLayer::kTutorialTag), nullptr) << "the overlay is gone";
}

} // namespace

TEST_F(PrinceListAllTest, TheBackKeyOnThePrinceSortPopupKeepsTheChosenOrder) {
    for (auto [id, level] : {std::pair<std::int64_t, int>{1001, 30}, {1002, 10}, {1003, 20}}) {
        TUserCard c = TUserCardDao::selectById(id);
        c.cardLevel = level;
        TUserCardDao::updateEntity(c);
    }
    ASSERT_NE(open(&parameter), nullptr);
    layer->touchedSortButton();
    PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(layer);
    ASSERT_NE(module, nullptr);
    PrinceSortPopup* popup = module->getSortPopup();
    ASSERT_NE(popup, nullptr);
    popup->selectExclusiveBtn(ConfigSortPrince::SortType::Level);
    layer->keyBackClicked(nullptr);
    frames(3);
    EXPECT_EQ(module->getSortPopup(), nullptr);
    EXPECT_FALSE(layer->hasCaptionEndAction()) << "the key closed the popup, not the screen";
    EXPECT_EQ(PrinceListAllLayer::s_configSortPrince.getSortType(), ConfigSortPrince::SortType::Level);
    const std::vector<std::int64_t> order = shown();
    EXPECT_NE(order, (std::vector<std::int64_t>{1003, 1002, 1001})) << "still in the obtained order";
    PrinceListAllLayer::s_configSortPrince.overwriteAndSave(PrinceListAllLayer::s_defaultConfigSortPrince);
}

// A filter that matches none of the player's princes: the list and the saved settings stay as
// they were, and the player is told so.
TEST_F(PrinceListAllTest, AFilterThatMatchesNoPrinceKeepsTheListAndTheSavedSettings) {
    ASSERT_NE(open(&parameter), nullptr);
    const std::vector<std::int64_t> before = shown();
    ASSERT_EQ(before.size(), 3u);
    layer->touchedSortButton();
    PrinceSortPopupModule* module = PrinceSortPopupModule::findOn(layer);
    ASSERT_NE(module, nullptr);
    PrinceSortPopup* popup = module->getSortPopup();
    ASSERT_NE(popup, nullptr);
    auto press = [](PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup),
          "_btnRare3"); // every prince here has rarity 0
    press(popup, "_okButton");
    frames(3);
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(PrinceListAllLayer::s_configSortPrince.getPrinceSortRareType().empty());
    PelmoraPopupBase* message = layer->getCurrentPopup();
    ASSERT_NE(message, nullptr);
    ASSERT_FALSE(message->getTexts().empty());
    EXPECT_EQ(message->getTexts().front(), CCINIParserManager::getInstance()->getCNLang("00914"));
    PrinceListAllLayer::s_configSortPrince.overwriteAndSave(PrinceListAllLayer::s_defaultConfigSortPrince);
}
