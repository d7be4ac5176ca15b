// The training question from its layout: the sections by rarity, the title blocks of each
// display type, and one answer per popup.
#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The user card id tells apart several copies of one master card.
TUserCard owned(std::int64_t userCardId, std::int64_t cardId) {
    TUserCard c;
    c.userCardId = userCardId;
    c.cardId = cardId;
    c.cardLevel = 1;
    c.maxCardLevel = 10;
    return c;
}

class PrinceTraningPopupTest : public PrincePartsFixture {
protected:
    // Master cards 1001 to 1008 get the rarities 1 to 8, so a card id is 1000 plus its rarity
    // throughout these tests.
    void SetUp() override {
        PrincePartsFixture::SetUp();
        for (int rare = 1; rare <= 8; ++rare)
            iconstest::card(1000 + rare, rare);
    }
    // The popup is loaded straight from its layout and filled before it joins the scene. Only the
    // parameters 0, 5 and 6 are passed; the others are left out of the map. The name is set by
    // hand because a later test looks the popup up by it. Null means the layout did not load.
    PrinceTraningPopup* show(int dispType, const std::vector<TUserCard>& cards, bool showEducation = false,
                             bool hasEducation = false) {
        auto* popup = dynamic_cast<PrinceTraningPopup*>(PartsBase::loadUI(PrinceTraningPopup::kLayout));
        if (!popup) return nullptr;
        popup->setName(PrinceTraningPopup::kNodeName);
        engine::ValueMap params{{paramPrinceTraningPopup[0], engine::Value(dispType)},
                                {paramPrinceTraningPopup[5], engine::Value(showEducation)},
                                {paramPrinceTraningPopup[6], engine::Value(hasEducation)}};
        popup->setDispData(params, cards);
        scene->addChild(popup);
        return popup;
    }
    // User card ids count up from 1 in list order, so a rarity given twice makes two separate
    // princes of the same card.
    static std::vector<TUserCard> ofRarities(std::initializer_list<int> rarities) {
        std::vector<TUserCard> out;
        std::int64_t id = 1;
        for (int rare : rarities)
            out.push_back(owned(id++, 1000 + rare));
        return out;
    }
    static bool shown(PrinceTraningPopup* p, const char* member) { return p->getNodeVisible(member); }
};

TEST_F(PrinceTraningPopupTest, SectionsByRarityThreeToSeven) {
    // The rarities 1, 2 and 8 fall outside the listed range and are dropped. The two 3s and the
    // two 5s remain, which makes two sections in rising order, and the rarities 4, 6 and 7 without
    // cards get none.
    PrinceTraningPopup* popup = show(0, ofRarities({5, 1, 3, 8, 2, 5, 3}));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getSections().size(), 2u);
    EXPECT_EQ(popup->getSections()[0].first, 3);
    EXPECT_EQ(popup->getSections()[1].first, 5);
    EXPECT_EQ(popup->getSections()[1].second.size(), 2u);

    // Five cards make one row, six two; every section but the first is 5 higher.
    struct Case {
        int cards;
        float height;
    };
    for (const Case& c : {Case{5, 80}, Case{6, 135}, Case{12, 190}}) {
        SCOPED_TRACE(c.cards);
        // One card of rarity 3 takes section 0, which pushes the cards of rarity 4 to section 1,
        // where the extra 5 applies. A first row is 80 high and each further one adds 55: 12 cards
        // need three rows, so 80 + 2 * 55 = 190, and 195 with the extra.
        std::vector<TUserCard> cards = ofRarities({3});
        // Ids from 100 up keep clear of the id 1 that the card of rarity 3 already has.
        for (int i = 0; i < c.cards; ++i)
            cards.push_back(owned(100 + i, 1004));
        PrinceTraningPopup* p = show(0, cards);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->tableCellSizeForIndex(p->getTableView(), 0).height, 80);
        EXPECT_FLOAT_EQ(p->tableCellSizeForIndex(p->getTableView(), 1).height, c.height + 5);
        p->removeFromParent();
    }
}

TEST_F(PrinceTraningPopupTest, EachDisplayTypeShowsItsTitles) {
    struct Case {
        const char* what;
        int dispType;
        std::vector<TUserCard> cards;
        // Passed on as parameter 6, while parameter 5 stays false in every row. The one row with
        // true is also the one that expects the fifth title.
        bool hasEducation;
        // Entry 0 belongs to node_title1, hence the i + 1 when the name is built below.
        std::vector<bool> titles; // node_title1 .. node_title5
        bool bars;
    };
    const Case cases[] = {
        {"0: notable materials", 0, ofRarities({4}), false, {true, true, true, false, false}, true},
        {"0: some left out", 0, ofRarities({4}), true, {true, true, true, false, true}, true},
        {"0: nothing listed", 0, {}, false, {true, false, true, false, false}, false},
        {"1: none listed", 1, {}, false, {true, false, true, false, false}, false},
        {"2: gold short", 2, ofRarities({4}), false, {true, false, false, true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrinceTraningPopup* popup = show(c.dispType, c.cards, false, c.hasEducation);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getDispType(), c.dispType);
        // The built name is a temporary string. It lives until the visibility has been read, so
        // the pointer into it is still good during the call.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shown(popup, ("node_title" + std::to_string(i + 1)).c_str()),
                      c.titles[static_cast<size_t>(i)])
                << "node_title" << i + 1;
        EXPECT_EQ(shown(popup, "img_top_bar"), c.bars);
        popup->removeFromParent();
    }
    // Gold short: the buttons say so.
    PrinceTraningPopup* gold = show(2, {});
    // The expected texts come from the language table by id, so rewording them there does not
    // break the test.
    EXPECT_EQ(gold->getText("txt_right"), CCINIParserManager::getInstance()->getCNLang("02393"));
    EXPECT_EQ(gold->getText("txt_left"), CCINIParserManager::getInstance()->getCNLang("02394"));
}

TEST_F(PrinceTraningPopupTest, OneAnswerPerPopup) {
    startSound();
    std::vector<std::string> calls;
    PrinceTraningPopup* popup = show(0, ofRarities({4}));
    ASSERT_NE(popup, nullptr);
    // Both callbacks write into one list, which shows the order as well as the number of answers.
    popup->setCallbackOnRight([&](PrinceTraningPopup*) { calls.push_back("right"); });
    popup->setCallbackOnLeft([&](PrinceTraningPopup*) { calls.push_back("left"); });
    seconds(0.3f);
    engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // The tag 100 is how the list item is found inside its table cell.
    auto* item = dynamic_cast<PrinceTrainingListItem*>(cell->getChildByTag(100));
    ASSERT_NE(item, nullptr);
    popup->invokeButtonEvent("btn_right");
    popup->invokeButtonEvent("btn_left"); // during the closing: no second answer
    popup->invokeButtonEvent("btn_right");
    popup->btnLongClick(item); // nor a way to a prince's detail
    seconds(0.5f);
    // The first press won. The presses after it left neither an answer nor a sound cue.
    EXPECT_EQ(calls, (std::vector<std::string>{"right"}));
    EXPECT_EQ(cues(), (std::vector<std::string>{"11001"}));
    EXPECT_EQ(scene->getChildByName(PrinceTraningPopup::kNodeName), nullptr);
}

TEST_F(PrinceTraningPopupTest, ALongPressOpensThePrincesDetailOnce) {
    // The test owns the reference that comes with new and gives it up at the end. This manager
    // notes the requested scene types and parameters, which the checks below read.
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    // This is static state shared beyond the popup, so it is cleared again at the end. With 2
    // chosen, the prince with user card id 2 counts as a picked material and the one with id 1
    // does not, and that decides the open reason.
    ConfigCardEnhance::s_onMemorySaveData.materialUserCardIds = {2};
    struct Case {
        const char* what;
        std::int64_t userCardId;
        int openReason;
    };
    for (const Case& c :
         {Case{"a chosen material", 2, PrinceDetailLayerParameter::kOpenReasonTrainingMaterial},
          Case{"a card not chosen", 1, PrinceDetailLayerParameter::kOpenReasonTraining}}) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that exactly one entry is expected every time.
        manager->types.clear();
        manager->parameters.clear();
        PrinceTraningPopup* popup = show(0, {owned(c.userCardId, 1004)});
        ASSERT_NE(popup, nullptr);
        engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        auto* item = dynamic_cast<PrinceTrainingListItem*>(cell->getChildByTag(100));
        ASSERT_NE(item, nullptr);
        popup->btnLongClick(item);
        popup->btnLongClick(item); // the second press of an impatient player
        // A fatal check, because the next line takes the front of the parameters, which must not
        // be done on an empty list.
        ASSERT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
        // The recorded list keeps the parameter alive; the pointer is good only until the list is
        // cleared for the next case.
        auto* parameter = dynamic_cast<PrinceDetailLayerParameter*>(manager->parameters.front().get());
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->targetId, c.userCardId);
        EXPECT_EQ(parameter->openReason, c.openReason);
        popup->removeFromParent();
    }
    ConfigCardEnhance::s_onMemorySaveData.materialUserCardIds.clear();
    // The manager is detached before the test lets go of it, so the application never points at a
    // freed one. Destroying the singleton afterwards keeps this instance from reaching a later
    // test.
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
    testsupport::TestAccess::destroy<ApplicationManager>();
}

} // namespace
