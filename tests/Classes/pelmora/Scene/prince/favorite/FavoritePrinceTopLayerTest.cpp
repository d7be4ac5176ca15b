// The player's favourite screen read from its layout: the turntable filled from the record
// or the main deck, the open level, the theme saved through the edit popup (a refused one
// not shown as saved), the supporter button after a failed request, and the guard that a
// failed tutorial finish leaves free again.
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigFavoritePrince.h"
#include "Classes/pelmora/Config/ConfigOthersAttributeSupport.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/TurnTableView.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "tests/Classes/pelmora/Scene/prince/favorite/FavoriteScreenFixture.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {

using namespace favoritefixture;

class FavoritePrinceTopTest : public FavoriteScreenTest {
protected:
    void SetUp() override {
        FavoriteScreenTest::SetUp();
        for (std::int64_t id = 1; id <= 4; ++id)
            prince(id, 10000 + id);
    }
    FavoritePrinceTopLayer* open() {
        layer = openScreen<FavoritePrinceTopLayer>(FavoritePrinceTopLayer::kLayout);
        return layer;
    }
    std::vector<bool> filled() const {
        std::vector<bool> out;
        for (EmotionalPrince* p : layer->getEmotionalPrinces())
            out.push_back(p != nullptr);
        return out;
    }
    DeckNameEditPopup* themePopup() {
        for (engine::Node* child : layer->getChildren())
            if (auto* popup = dynamic_cast<DeckNameEditPopup*>(child)) return popup;
        return nullptr;
    }
    std::string serif() {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject("_serifLabel"));
        return label ? label->getString() : "<none>";
    }
    // The friend cell's supporter list button, as its press runs.
    void pressSupporters() {
        auto* cell = dynamic_cast<FriendListCell*>(testsupport::findNamed(layer, "_friendListCell"));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->getCallbackSupportList());
        cell->getCallbackSupportList()(cell);
    }
    bool sending() const { return testsupport::TestAccess::sendingOf(*layer); }
    std::string themeLabel() {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject("_themeLabel"));
        return label ? label->getString() : "<none>";
    }
    FavoritePrinceTopLayer* layer = nullptr;
};

TEST_F(FavoritePrinceTopTest, TheTableShowsTheRecordOrElseTheMainDeck) {
    mainDeck({{1, 4}, {2, 3}});
    favorites({{1, 1}, {2, 2}, {3, 3}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(filled(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(layer->getTurnTable()->getSlotCount(), 5);
    EXPECT_EQ(themeLabel(), "Mine");
    layer->removeFromParent();
    frames(1);

    TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(filled(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(themeLabel(), "Default");
    // The deck's leader opens his own detail with a long press.
    layer->getTurnTable()->onLongTapped(layer->getTurnTable());
    EXPECT_TRUE(layer->getIsMovePage());
    EXPECT_TRUE(layer->hasCaptionEndAction());
}

TEST_F(FavoritePrinceTopTest, BelowTheOpenLevelTheScreenSendsThePlayerHome) {
    account(5);
    favorites({{1, 1}});
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(layer->getNodeVisible("node_base"));
    EXPECT_EQ(popupText(layer), "The studio opens at level 10.");
    press(layer, 0);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

TEST_F(FavoritePrinceTopTest, TheThemeIsSavedTrimmedAndAnEmptyOneIsRefused) {
    favorites({{1, 1}, {2, 2}});
    server->setReply("card/favorite-prince/exec", R"({"status":0})");
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* typed;
        const char* popup;
        int requests;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"   ", "The theme was changed.", 0, "Mine"},
        {"  Spring  ", "", 1, "Spring"},
    };
    for (const Case& c : cases) {
        server->clearRequests();
        layer->onClickedThemeEditButton(nullptr, 0);
        DeckNameEditPopup* popup = themePopup();
        ASSERT_NE(popup, nullptr) << c.typed;
        popup->setText(c.typed);
        popup->onClickedOkButton(nullptr, 0);
        frames(30);
        waitIdle();
        frames(5);
        EXPECT_EQ(popupText(layer), c.popup) << c.typed;
        EXPECT_EQ(count("card/favorite-prince/exec"), c.requests) << c.typed;
        EXPECT_EQ(themeLabel(), c.label) << c.typed;
        if (layer->getCurrentPopup()) layer->hidePopup(false);
        frames(10);
    }
    const fixture::RecordedRequest sent = lastTo("card/favorite-prince/exec");
    EXPECT_EQ(sent.paramValue("theme").value_or("-"), "Spring");
    EXPECT_FALSE(sent.paramValue("profilePrinceUserCardId").has_value());
    EXPECT_EQ(TUserFavoritePrinceDao::selectAll().first->second.themeName, "Spring");
}

TEST_F(FavoritePrinceTopTest, ARefusedThemeOpensTheEditAgainWithTheNameKept) {
    favorites({{1, 1}});
    server->setReply("card/favorite-prince/exec", R"({"status":17,"errorCode":0})");
    ASSERT_NE(open(), nullptr);
    layer->onClickedThemeEditButton(nullptr, 0);
    ASSERT_NE(themePopup(), nullptr);
    themePopup()->setText("Taken");
    themePopup()->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s));
    frames(30);
    press(layer, 0);
    ASSERT_TRUE(pumpUntil([&] { return themePopup() != nullptr && themePopup()->getText() == "Taken"; }, 5s));
    EXPECT_EQ(themeLabel(), "Mine");
}

TEST_F(FavoritePrinceTopTest, AThemeRefusedForAnotherReasonIsNotShownAsSaved) {
    favorites({{1, 1}});
    server->setReply("card/favorite-prince/exec", R"({"status":10,"result":{"errorCode":2}})");
    ASSERT_NE(open(), nullptr);
    layer->onClickedThemeEditButton(nullptr, 0);
    ASSERT_NE(themePopup(), nullptr);
    themePopup()->setText("Autumn");
    themePopup()->onClickedOkButton(nullptr, 0);
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 10s));
    frames(10);
    EXPECT_EQ(themeLabel(), "Mine");
    EXPECT_EQ(TUserFavoritePrinceDao::selectAll().first->second.themeName, "Mine");
    // No rejected edit is kept for the selection screen opened next.
    ConfigFavoritePrinceUpdate* update = ConfigFavoritePrinceUpdate::getInstance();
    EXPECT_TRUE(update->getUserFavoritePrince().cardJson.empty());
    EXPECT_EQ(update->getUserFavoritePrince().themeName, "");
}

// A refusal's popup may still offer a retry (the flags of an earlier error of the same request):
// the retry sends the theme, not the emptied copy.
TEST_F(FavoritePrinceTopTest, ARetryAfterARefusedThemeSendsTheThemeAgain) {
    favorites({{1, 1}});
    ASSERT_NE(open(), nullptr);
    const auto save = [&](const char* reply) {
        server->setReply("card/favorite-prince/exec", reply);
        layer->onClickedThemeEditButton(nullptr, 0);
        ASSERT_NE(themePopup(), nullptr);
        themePopup()->setText("Autumn");
        themePopup()->onClickedOkButton(nullptr, 0);
        ASSERT_TRUE(pumpUntil(
            [&] {
                return layer->getCurrentPopup() &&
                       layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
            },
            10s));
    };
    save(R"({"status":2,"result":{"errorCode":2,"retryAble":true,"closeAble":true}})");
    std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
    ASSERT_EQ(labels.size(), 3u);
    const std::string retryLabel = labels.back();
    press(layer, 1); // close
    frames(10);
    // A refusal the screen reads: its popup offers what this reply allows, not the last error's.
    save(R"({"status":10,"result":{"errorCode":2,"retryAble":true}})");
    labels = layer->getCurrentPopup()->getButtonLabels();
    const auto retry = std::find(labels.begin(), labels.end(), retryLabel);
    ASSERT_NE(retry, labels.end()) << testing::PrintToString(labels);
    server->clearRequests();
    press(layer, static_cast<std::size_t>(retry - labels.begin()));
    ASSERT_TRUE(pumpUntil([&] { return count("card/favorite-prince/exec") == 1; }, 5s));
    EXPECT_EQ(lastTo("card/favorite-prince/exec").paramValue("theme").value_or("-"), "Autumn");
}

// The four members the screen keeps: one the layout leaves out, or gives as another kind, is
// reported once under the screen's source and stays null; the shipped layout gives all four.
TEST_F(FavoritePrinceTopTest, AMissingOrWrongMemberIsReportedOnce) {
    const char* kTopSource = "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer";
    engine::RefPtr<FavoritePrinceTopLayer> screen(FavoritePrinceTopLayer::create());
    ASSERT_NE(screen.get(), nullptr);
    ErrorLines errors;
    EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), "_btnPrinceChoice", engine::Node::create()));
    EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen.get(), "_full_bgc", engine::Node::create()));
    layoutmembers::checkAfterLoad(screen.get());
    ASSERT_EQ(errors.lines.size(), 3u) << "the wrong button, then the node and the cell left out";
    for (const std::string& line : errors.lines)
        EXPECT_TRUE(ErrorLines::isMemberReport(line, kTopSource)) << line;
    EXPECT_EQ(testsupport::TestAccess::uiNodeOf(*screen), nullptr);
    EXPECT_NE(screen->getObject("_full_bgc"), nullptr);

    errors.lines.clear();
    favorites({{1, 1}});
    ASSERT_NE(open(), nullptr);
    for (const std::string& line : errors.lines)
        EXPECT_FALSE(ErrorLines::isMemberReport(line, kTopSource)) << line;
    EXPECT_NE(testsupport::TestAccess::uiNodeOf(*layer), nullptr);
}

// The supporters' popup open: the supporter button sends nothing more; closed, it asks again.
TEST_F(FavoritePrinceTopTest, TheSupporterButtonSendsNothingWhileItsPopupIsOpen) {
    favorites({{1, 1}});
    server->setReply("account/attribute-support/others", R"({"status":0,"result":{}})");
    ASSERT_NE(open(), nullptr);
    pressSupporters();
    ASSERT_TRUE(pumpUntil(
        [&] { return layer->getChildByName(FavoritePrinceTopLayer::kSupporterPopupName) != nullptr; }, 10s));
    EXPECT_FALSE(sending());
    pressSupporters();
    waitIdle();
    EXPECT_EQ(count("account/attribute-support/others"), 1);
    layer->getChildByName(FavoritePrinceTopLayer::kSupporterPopupName)->removeFromParent();
    pressSupporters();
    ASSERT_TRUE(pumpUntil([&] { return count("account/attribute-support/others") == 2; }, 10s));
}

// Only a successful reply frees the supporter button: after a failure closed without a retry it
// stays inert, and a press sends nothing more.
TEST_F(FavoritePrinceTopTest, AFailedSupporterRequestLeavesItsButtonInert) {
    favorites({{1, 1}});
    server->setReply("account/attribute-support/others",
                     R"({"status":3,"errorCode":500,"result":{"closeAble":true}})");
    ASSERT_NE(open(), nullptr);
    pressSupporters();
    EXPECT_TRUE(sending());
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        10s));
    EXPECT_TRUE(sending()) << "while the failure is shown";
    const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
    const auto close = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(close, labels.end()) << ::testing::PrintToString(labels);
    layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(close - labels.begin()));
    ASSERT_TRUE(
        pumpUntil([&] { return !layer->getCurrentPopup() || !layer->getCurrentPopup()->isOpen(); }, 5s));
    frames(30);
    EXPECT_TRUE(sending());
    pressSupporters();
    frames(30);
    EXPECT_EQ(count("account/attribute-support/others"), 1) << "closed without a retry";
    EXPECT_EQ(layer->getChildByName("pelmora-popup-SupporterInfoPopup"), nullptr);
}

TEST_F(FavoritePrinceTopTest, TheCameraNeedsAFavouriteRecordAndOpensTheStudioOnceTurned) {
    mainDeck({{1, 1}});
    ASSERT_NE(open(), nullptr);
    layer->onClickedCameraButton(nullptr, 0);
    EXPECT_EQ(popupText(layer), "Choose your favourite princes first.");
    layer->hidePopup(false);
    frames(10);
    favorites({{1, 1}});
    layer->onClickedCameraButton(nullptr, 0);
    EXPECT_EQ(popupText(layer), "Camera");
    press(layer, 1);
    ASSERT_TRUE(pumpUntil([&] { return !layer->isVisible(); }, 5s));
    frames(10);
    EXPECT_TRUE(manager->types.empty()) << "not before the device has turned";
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ROTATED");
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_FAVORITE_PRINCE_STUDIO});
    auto* parameter = dynamic_cast<FavoritePrinceStudioLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->returnScene, SCENE_FAVORITE_PRINCE);
}

TEST_F(FavoritePrinceTopTest, TheStudiosReturnCoverLiftsAfterHalfASecond) {
    favorites({{1, 1}});
    ASSERT_NE(open(), nullptr);
    FavoritePrinceTopLayerParameter back(false, true);
    layer->setSceneParameter(&back);
    layer->startPreloadResource();
    EXPECT_NE(layer->getChildByTag(201), nullptr);
    frames(20);
    EXPECT_EQ(layer->getChildByTag(201), nullptr);
}

TEST_F(FavoritePrinceTopTest, AFailedTutorialFinishLeavesTheScreenUsable) {
    // The section tutorials it sends have their tutorial table rows.
    fixture::addTutorialRows({126});
    fixture::setSectionTutorialFinished(70, 2, false);
    favorites({{1, 1}});
    server->setReply("tutorial/exec/finish", "broken", 500);
    ASSERT_NE(open(), nullptr);
    layer->onClickedPrinceChoiceButton(nullptr, 0);
    EXPECT_TRUE(layer->getIsMovePage());
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") >= 1; }, 10s));
    ASSERT_TRUE(pumpUntil([&] { return !layer->getIsMovePage(); }, 10s));
    EXPECT_TRUE(manager->types.empty());
}

// A long press on the prince in front opens his own detail once: a second long press, the
// caption's back and the back key meet the guard; an empty place opens nothing.
TEST_F(FavoritePrinceTopTest, ALongPressOpensTheFrontPrinceOnceAndEmptyPlacesNothing) {
    favorites({{1, 3}, {3, 2}});
    ASSERT_NE(open(), nullptr);
    TurnTableView* table = layer->getTurnTable();
    table->adjustAt(1); // slot 2: empty
    table->onLongTapped(table);
    frames(30);
    EXPECT_FALSE(layer->getIsMovePage());
    table->adjustAt(2);
    table->onLongTapped(table);
    EXPECT_TRUE(layer->getIsMovePage());
    table->onLongTapped(table);
    layer->pressedBack(nullptr);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    frames(60);
    ASSERT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_DETAIL});
    auto* detail = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->targetId, 2) << "the user card of slot 3";
}

// A tap on the table shows the front prince's line, broken after 19 characters only when it is
// longer; a tap while it is open only closes it.
TEST_F(FavoritePrinceTopTest, ATapShowsTheFrontPrincesLineBrokenPastNineteenCharacters) {
    favorites({{1, 1}});
    auto repeat = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += "あ";
        return out;
    };
    struct Case {
        int length;
        bool broken;
    };
    for (const Case& c : {Case{19, false}, Case{20, true}}) {
        SCOPED_TRACE(c.length);
        const std::string line = repeat(c.length);
        testsupport::cardVoice(10001, static_cast<int>(FavoritePrinceTopLayer::kSerifVoiceType), 900, "",
                               line);
        ASSERT_NE(open(), nullptr);
        frames(60);
        TurnTableView* table = layer->getTurnTable();
        if (layer->getNodeVisible("_serifBaseNode")) table->onTapped(table); // the greeting
        ASSERT_FALSE(layer->getNodeVisible("_serifBaseNode"));
        table->onTapped(table);
        EXPECT_TRUE(layer->getNodeVisible("_serifBaseNode"));
        if (c.broken) {
            EXPECT_EQ(serif(), repeat(19) + "\n" + repeat(1));
        } else {
            EXPECT_EQ(serif(), line);
        }
        table->onTapped(table);
        EXPECT_FALSE(layer->getNodeVisible("_serifBaseNode"));
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
}

// The back key closes the theme edit first, keeping the theme shown and sending nothing; only
// then does it leave, once however often it is pressed.
TEST_F(FavoritePrinceTopTest, TheBackKeyClosesTheThemeEditBeforeItLeavesOnce) {
    favorites({{1, 1}});
    ASSERT_NE(open(), nullptr);
    layer->onClickedThemeEditButton(nullptr, 0);
    ASSERT_NE(themePopup(), nullptr);
    themePopup()->setText("Other");
    frames(30);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(themePopup(), nullptr);
    EXPECT_EQ(themeLabel(), "Mine");
    EXPECT_EQ(count("card/favorite-prince/exec"), 0);
    EXPECT_FALSE(layer->getIsMovePage()) << "the screen stays";

    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 5s));
    frames(60);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_PRINCE_TOP});
}

// A swipe hides the menus and the line and stops every picture's blinking; when it ends the
// menus come back and the prince now in front is shown blinking, the others stay still.
TEST_F(FavoritePrinceTopTest, ASwipeHidesTheMenusAndEndsOnTheNewFrontPrince) {
    favorites({{1, 1}, {2, 2}, {3, 3}});
    testsupport::cardVoice(10001, static_cast<int>(FavoritePrinceTopLayer::kSerifVoiceType), 900, "",
                           "Hello");
    ASSERT_NE(open(), nullptr);
    frames(60);
    TurnTableView* table = layer->getTurnTable();
    ASSERT_NE(table, nullptr);
    const std::vector<EmotionalPrince*>& pictures = layer->getEmotionalPrinces();
    ASSERT_EQ(filled(), (std::vector<bool>{true, true, true, false, false}));
    if (!layer->getNodeVisible("_serifBaseNode")) table->onTapped(table);
    ASSERT_TRUE(layer->getNodeVisible("_serifBaseNode"));
    engine::Node* menus = testsupport::TestAccess::uiNodeOf(*layer);
    ASSERT_NE(menus, nullptr);
    ASSERT_TRUE(menus->isVisible());

    table->onSwipeBegan(table);
    EXPECT_FALSE(menus->isVisible());
    EXPECT_FALSE(layer->getNodeVisible("_serifBaseNode"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(testsupport::TestAccess::blinkingOf(*pictures[i])) << i;

    table->adjustAt(1);
    table->onSwipeEnded(table);
    frames(30);
    EXPECT_TRUE(menus->isVisible());
    EXPECT_TRUE(pictures[1]->isVisible());
    EXPECT_TRUE(testsupport::TestAccess::blinkingOf(*pictures[1]));
    EXPECT_FALSE(testsupport::TestAccess::blinkingOf(*pictures[0]));
    EXPECT_FALSE(testsupport::TestAccess::blinkingOf(*pictures[2]));
}

// A menu tapped while the screen still slides in: once it has come in, the caption closes and
// the change runs, rather than the caption opening again over the leave.
TEST_F(FavoritePrinceTopTest, AMenuTappedWhileTheScreenComesInStillLeaves) {
    favorites({{1, 1}});
    layer = dynamic_cast<FavoritePrinceTopLayer*>(PartsBase::loadUI(FavoritePrinceTopLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<engine::Node> holder(engine::Node::create());
    holder->addChild(layer);
    holder->onEnter(); // the screen comes in: entered, its transition not yet over
    frames(5);
    EXPECT_TRUE(layer->menuSelected(SCENE_TOP_PAGE));
    holder->onEnterTransitionDidFinish();
    const bool left = pumpUntil([&] { return !manager->types.empty(); }, 5s);
    holder->onExit();
    layer = nullptr;
    ASSERT_TRUE(left);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
}

// A layout without the turntable's anchor: the screen still holds its turntable and the pictures
// on it past the frame, and a second build replaces it.
TEST_F(FavoritePrinceTopTest, WithoutItsAnchorTheTurntableStaysHeld) {
    struct Exposed : FavoritePrinceTopLayer {
        using FavoritePrinceBase::buildTurnTable;
    };
    favorites({{1, 1}, {2, 2}});
    engine::RefPtr<Exposed> bare(engine::createAutoreleased<Exposed>());
    bare->buildTurnTable();
    frames(2); // the frame's autorelease pool is drained
    ASSERT_NE(bare->getTurnTable(), nullptr);
    EXPECT_EQ(bare->getTurnTable()->getReferenceCount(), 1u);
    ASSERT_NE(bare->getEmotionalPrinces().at(0), nullptr);
    EXPECT_GE(bare->getEmotionalPrinces()[0]->getReferenceCount(), 1u);
    bare->buildTurnTable();
    frames(2);
    ASSERT_NE(bare->getTurnTable(), nullptr);
    EXPECT_EQ(bare->getTurnTable()->getParent(), nullptr);
}

// Back from the selection with changed favourites: the decision effect plays first and the
// pictures come after it, without the greeting line the screen otherwise says once they are in.
TEST_F(FavoritePrinceTopTest, ChangedFavouritesComeAfterTheEffectWithoutTheGreeting) {
    favorites({{1, 1}});
    testsupport::cardVoice(10001, static_cast<int>(FavoritePrinceTopLayer::kSerifVoiceType), 900, "",
                           "Hello");
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        layer = dynamic_cast<FavoritePrinceTopLayer*>(PartsBase::loadUI(FavoritePrinceTopLayer::kLayout));
        ASSERT_NE(layer, nullptr);
        FavoritePrinceTopLayerParameter parameter(changed, false);
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(120);
        ASSERT_NE(testsupport::TestAccess::uiNodeOf(*layer), nullptr);
        EXPECT_EQ(testsupport::TestAccess::uiNodeOf(*layer)->getOpacity(), 255) << "the pictures are in";
        EXPECT_EQ(layer->getNodeVisible("_serifBaseNode"), !changed);
        engine::Node* effect = layer->getObject("nodeEffect");
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getChildrenCount(), changed ? 1u : 0u);
        layer->removeFromParent();
        layer = nullptr;
        frames(1);
    }
}

} // namespace
