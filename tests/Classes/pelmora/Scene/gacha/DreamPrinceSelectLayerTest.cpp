// The dream prince picker: up to ten slots fill from the candidates in order, a prince
// chosen twice leaves its slot, an earlier registration comes back and only a changed,
// complete choice is reviewed and registered, once; the back key and a failed registration
// leave the screen usable and change the scene once.
#include "Classes/pelmora/Scene/gacha/PickupCustom/DreamPrinceSelectLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/pickup/Dream10ConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Eleven princes of the first attribute (101-111) and one of the second (201).
std::vector<long long> firstTab() {
    std::vector<long long> ids;
    for (long long id = 101; id <= 111; ++id)
        ids.push_back(id);
    return ids;
}
// An earlier registration of ten: 101-110.
std::vector<long long> registeredTen() {
    std::vector<long long> ids = firstTab();
    ids.pop_back();
    return ids;
}

class DreamPrinceSelectLayerTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        std::vector<long long> ids = firstTab();
        ids.push_back(201);
        for (long long id : ids) {
            MCard card;
            card.cardId = id;
            card.rare = id % 2 ? 5 : 4;
            card.attr = id > 200 ? 2 : 1;
            card.name = "P" + std::to_string(id);
            MCardDao::updateEntity(card);
        }
    }
    void TearDown() override {
        GachaFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // `registered` empty with `withList` set: a list that is present but empty.
    static ValueMap dream(int selectCount, const std::vector<long long>& registered, bool withList) {
        ValueMap master;
        master["pickupCustomGachaId"] = Value(88);
        master["dreamSelectCnt"] = Value(selectCount);
        master["resetableCnt"] = Value(5);
        master["highRareNeedPlayCnt"] = Value(10);
        master["sRareNeedPlayCnt"] = Value(20);
        ValueVector candidates;
        int seq = 1;
        std::vector<long long> ids = firstTab();
        ids.push_back(201);
        for (long long id : ids) {
            ValueMap m;
            m["pickupCustomGachaId"] = Value(88);
            m["seqNo"] = Value(seq++);
            m["cardId"] = Value(std::to_string(id));
            candidates.push_back(Value(m));
        }
        ValueMap dto;
        dto["mPickupCustomGacha"] = Value(master);
        dto["mPickupCustomGachaPrinceList"] = Value(candidates);
        dto["resetCnt"] = Value(1);
        dto["playCnt"] = Value(4);
        if (withList) {
            ValueVector list;
            for (long long id : registered) {
                ValueMap m;
                m["cardId"] = Value(id);
                list.push_back(Value(m));
            }
            dto["pickupCustomGachaPrinceList"] = Value(list);
        }
        return dto;
    }
    DreamPrinceSelectLayer* open(const ValueMap& dto, bool stamp = false) {
        DreamPrinceSelectLayer* layer = DreamPrinceSelectLayer::createWithSpriteBuilderFile(nullptr);
        if (!layer) return nullptr;
        DreamPrinceSelectLayerParameter parameter(1201, {}, dto, stamp);
        layer->setSceneParameter(&parameter);
        scene->addChild(layer);
        frames(2);
        return layer;
    }
    // The candidate cells: "id" plus "*" when chosen, "-" when greyed.
    static std::string cells(DreamPrinceSelectLayer* layer) {
        std::string out;
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(nullptr); ++i) {
            engine::TableViewCell* cell = layer->tableCellAtIndex(layer->getTableView(), i);
            auto* part = PickupPrinceCell::inRow(cell);
            out += std::to_string(part->getCardId());
            if (part->getNodeVisible("node_select")) out += "*";
            if (part->getNodeVisible("node_grayout")) out += "-";
            out += " ";
        }
        return out;
    }
    static std::vector<std::int64_t> slots(DreamPrinceSelectLayer* layer) {
        const auto& ids = testsupport::TestAccess::selectedCardIdsOf(*layer);
        return {ids.begin(), ids.end()};
    }
    // Touches the candidate cell of the card as a player's tap on the list would.
    static void touch(DreamPrinceSelectLayer* layer, long long cardId) {
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(nullptr); ++i) {
            engine::TableViewCell* cell = layer->tableCellAtIndex(layer->getTableView(), i);
            if (PickupPrinceCell::inRow(cell)->getCardId() == cardId) {
                layer->tableCellTouched(layer->getTableView(), cell);
                return;
            }
        }
        ADD_FAILURE() << "no cell of " << cardId;
    }
    static engine::ControlButton* button(DreamPrinceSelectLayer* layer, const char* name) {
        return dynamic_cast<engine::ControlButton*>(layer->getObject(name));
    }
    // What the OK picture shows: a complete choice that differs from the registered one.
    static bool okLit(DreamPrinceSelectLayer* layer) {
        return layer->allPrincesSelected() && layer->princesReselectedInReselectMode();
    }
    void pressOk(DreamPrinceSelectLayer* layer) {
        layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
        seconds(1);
    }
    Dream10ConfirmPopup* listPopup(DreamPrinceSelectLayer* layer) {
        return dynamic_cast<Dream10ConfirmPopup*>(layer->getChildByName(Dream10ConfirmPopup::getPopupName()));
    }
    void fillTen(DreamPrinceSelectLayer* layer) {
        for (long long id = 101; id <= 110; ++id)
            touch(layer, id);
    }
};

TEST_F(DreamPrinceSelectLayerTest, TenSlotsFillInOrderAChosenPrinceLeavesAndAFullSetTakesNoMore) {
    DreamPrinceSelectLayer* layer = open(dream(12, {}, false));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSlotCount(), 10) << "a gacha of twelve still has ten slots";
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(layer->getNodeVisible("prince_" + std::to_string(k))) << k;
    EXPECT_EQ(cells(layer), "101 102 103 104 105 106 107 108 109 110 111 ");
    EXPECT_FALSE(okLit(layer));

    touch(layer, 103);
    touch(layer, 101);
    EXPECT_EQ(slots(layer), (std::vector<std::int64_t>{103, 101, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dynamic_cast<PartsBase*>(layer->getObject("prince_1"))->getText("txt_rare"), "\u2605 5");
    // The list taken out of a slot from the list, then from the slot itself; an empty slot
    // tapped does nothing.
    touch(layer, 103);
    EXPECT_EQ(slots(layer)[0], 0);
    auto* second = dynamic_cast<PartsBase*>(layer->getObject("prince_2"));
    auto* third = dynamic_cast<PartsBase*>(layer->getObject("prince_3"));
    second->btnEvent(second->getObject("btn_slot"), PartsBase::kTouchUpInside);
    third->btnEvent(third->getObject("btn_slot"), PartsBase::kTouchUpInside);
    EXPECT_EQ(slots(layer), std::vector<std::int64_t>(10, 0));
    EXPECT_FALSE(second->getNodeVisible("node_lab"));

    fillTen(layer);
    EXPECT_TRUE(okLit(layer));
    touch(layer, 111);
    const std::vector<std::int64_t> full = slots(layer);
    EXPECT_EQ(std::count(full.begin(), full.end(), 111), 0) << "no eleventh prince";
    // Every candidate stays touchable, none greyed; the chosen ones are marked.
    EXPECT_EQ(cells(layer), "101* 102* 103* 104* 105* 106* 107* 108* 109* 110* 111 ");
    layer->setAttrButton(button(layer, "btn_attr_cool"));
    EXPECT_EQ(cells(layer), "201 ");
    layer->setAttrButton(button(layer, "btn_attr_cute"));
    EXPECT_EQ(cells(layer), "");
    EXPECT_TRUE(layer->getNodeVisible("node_no_prince"));
}

// The search popup comes from the search button only, over the list; a call without a button
// opens none, and one that cannot be read gives the button back.
// The dream picker hands every member to the name map, "img_bk" of any kind included: the
// pickup picker's check is its own.
TEST_F(DreamPrinceSelectLayerTest, EveryMemberGoesToTheNameMap) {
    DreamPrinceSelectLayer* layer = DreamPrinceSelectLayer::createWithSpriteBuilderFile(nullptr);
    ASSERT_NE(layer, nullptr);
    int errors = 0;
    const int sink = engine::addLogSink(
        [&](engine::LogLevel level, const std::string&) { errors += level == engine::LogLevel::Error; });
    engine::Node* plain = engine::Node::create();
    layer->onAssignCCBMemberVariable(nullptr, "img_bk", plain);
    layer->onAssignCCBMemberVariable(nullptr, "node_extra_test", plain);
    engine::removeLogSink(sink);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(layer->getObject("node_extra_test"), plain);
}

TEST_F(DreamPrinceSelectLayerTest, TheSearchOpensFromItsButtonOnly) {
    DreamPrinceSelectLayer* layer = open(dream(10, {}, false));
    ASSERT_NE(layer, nullptr);
    // A press without a button (the button press's own guard) opens nothing.
    layer->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(layer->getChildByName("popup-search"), nullptr);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->setSearchPaths({"/nonexistent/"});
    layer->btnEvent(button(layer, "btn_search"), PartsBase::kTouchUpInside);
    files->setSearchPaths(paths);
    EXPECT_EQ(layer->getChildByName("popup-search"), nullptr);
    EXPECT_TRUE(layer->getBtnEnable("btn_search")) << "a search that cannot open gives its button back";
    layer->btnEvent(button(layer, "btn_search"), PartsBase::kTouchUpInside);
    engine::Node* search = layer->getChildByName("popup-search");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getLocalZOrder(), 2147483645);
    EXPECT_FALSE(layer->getBtnEnable("btn_search"));
}

// Choosing and removing princes marks the cells where they are: the list neither moves nor
// refills.
TEST_F(DreamPrinceSelectLayerTest, ChoosingKeepsTheListInPlace) {
    DreamPrinceSelectLayer* layer = open(dream(10, {}, false));
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* list = layer->getTableView();
    const engine::Vec2 offset(0, list->getContentOffset().y + 30);
    list->setContentOffset(offset, false);
    touch(layer, 103);
    touch(layer, 104);
    touch(layer, 103);
    EXPECT_EQ(list->getContentOffset(), offset);
    EXPECT_EQ(cells(layer), "101 102 103 104* 105 106 107 108 109 110 111 ");
}

TEST_F(DreamPrinceSelectLayerTest, AnIncompleteOrUnchangedChoiceWarnsAndGivesOkBack) {
    const struct {
        const char* name;
        ValueMap dto;
        bool fill;
        const char* message;
    } cases[] = {
        {"not all chosen", dream(10, {}, false), false, "10442"},
        {"the registered ten again", dream(10, registeredTen(), true), false, "10445"},
        // A list that is present but empty never counts as changed.
        {"an empty earlier list", dream(10, {}, true), true, "10445"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DreamPrinceSelectLayer* layer = open(c.dto);
        ASSERT_NE(layer, nullptr);
        if (c.fill) fillTen(layer);
        EXPECT_FALSE(okLit(layer));
        pressOk(layer);
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        EXPECT_EQ(layer->getCurrentPopup()->getName(), "prince-select-warning-popup");
        EXPECT_NE(allTexts(layer->getCurrentPopup()).find(text(c.message)), std::string::npos);
        EXPECT_FALSE(layer->getBtnEnable("btn_ok"));
        layer->keyBackClicked(nullptr);
        seconds(1);
        EXPECT_TRUE(layer->getBtnEnable("btn_ok"));
        EXPECT_EQ(listPopup(layer), nullptr);
        EXPECT_TRUE(testsupport::TestAccess::registerApiOf(*layer)->putBack().empty());
        layer->removeFromParent();
    }
}

TEST_F(DreamPrinceSelectLayerTest, AnEarlierChoiceComesBackAndAChangedOneAsksOnceMoreUnlessAStampCardRuns) {
    for (bool stamp : {false, true}) {
        SCOPED_TRACE(stamp);
        DreamPrinceSelectLayer* layer = open(dream(10, registeredTen(), true), stamp);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(slots(layer),
                  (std::vector<std::int64_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
        EXPECT_FALSE(okLit(layer)) << "the same ten: nothing to register";
        touch(layer, 104);
        EXPECT_FALSE(okLit(layer)) << "a slot is empty";
        touch(layer, 111);
        EXPECT_EQ(slots(layer)[3], 111) << "the freed slot takes the new prince";
        EXPECT_TRUE(okLit(layer));
        pressOk(layer);
        Dream10ConfirmPopup* review = listPopup(layer);
        ASSERT_NE(review, nullptr);
        // resetableCnt 5 - resetCnt 1 - 1.
        EXPECT_EQ(review->getText("textWarningCount"), "3");
        review->onClickYes(nullptr, PartsBase::kTouchUpInside);
        auto* reset = dynamic_cast<PickupCustomGachaPopup*>(
            layer->getChildByName("PickupPrinceReselectionConfirmPopup"));
        EXPECT_EQ(reset != nullptr, !stamp);
        EXPECT_EQ(layer->isLeaving(), stamp) << "a stamp card's gacha registers at once";
        if (reset) {
            EXPECT_TRUE(layer->getBtnEnable("btn_ok"));
            EXPECT_TRUE(testsupport::TestAccess::registerApiOf(*layer)->putBack().empty());
            reset->callbackConfirm();
            EXPECT_TRUE(layer->isLeaving());
        }
        layer->removeFromParent();
    }
    // An earlier list longer than the slots: what finds no slot is left out.
    DreamPrinceSelectLayer* layer = open(dream(10, firstTab(), true));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(slots(layer).back(), 110);
}

TEST_F(DreamPrinceSelectLayerTest, TheChoiceIsSentOnceInSlotOrderAndTheBackKeyMeanwhileOnlyAsks) {
    DreamPrinceSelectLayer* layer = open(dream(12, {}, false));
    ASSERT_NE(layer, nullptr);
    for (long long id = 110; id >= 101; --id)
        touch(layer, id);
    pressOk(layer);
    Dream10ConfirmPopup* review = listPopup(layer);
    ASSERT_NE(review, nullptr);
    EXPECT_FALSE(review->getNodeVisible("nodeWarningCount")) << "a first choice uses up no reset";
    engine::RefPtr<Dream10ConfirmPopup> keep(review);
    review->onClickYes(nullptr, PartsBase::kTouchUpInside);
    review->onClickYes(nullptr, PartsBase::kTouchUpInside); // a double tap
    layer->sendToRegisterDream();                           // or any second way in
    const ValueMap body = testsupport::TestAccess::registerApiOf(*layer)->putBack();
    EXPECT_EQ(body.at("pickupCustomGachaId").getType(), Value::Type::STRING);
    EXPECT_EQ(body.at("pickupCustomGachaId").asString(), "88");
    const ValueVector& princes = body.at("princeList").asValueVector();
    ASSERT_EQ(princes.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const ValueMap& p = princes[static_cast<std::size_t>(i)].asValueMap();
        EXPECT_EQ(p.at("seqNo").getType(), Value::Type::INTEGER);
        EXPECT_EQ(p.at("seqNo").asInt(), i + 1);
        EXPECT_EQ(p.at("cardId").asString(), std::to_string(110 - i));
    }
    EXPECT_TRUE(layer->isLeaving());
    EXPECT_FALSE(layer->getBtnEnable("btn_ok")) << "a sent choice keeps OK off";
    touch(layer, 101);
    EXPECT_EQ(slots(layer)[9], 101) << "the slots stay as they were sent";
    // The back key while the request is out asks first; it leaves nothing by itself.
    layer->keyBackClicked(nullptr);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_NE(allTexts(layer->getCurrentPopup()).find(text("10447")), std::string::npos);
    EXPECT_TRUE(scenes.changes.empty());
}

// A failed registration keeps OK off and the choice as sent, but the back still leaves, once.
TEST_F(DreamPrinceSelectLayerTest, AFailedRegistrationKeepsOkOffAndBackLeavesOnce) {
    DreamPrinceSelectLayer* layer = open(dream(10, {}, false));
    ASSERT_NE(layer, nullptr);
    fillTen(layer);
    pressOk(layer);
    ASSERT_NE(listPopup(layer), nullptr);
    listPopup(layer)->onClickYes(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(layer->isLeaving());
    // No server answers here: the request fails on every line; its error popups are closed.
    ASSERT_TRUE(settleFailure(layer));
    EXPECT_FALSE(layer->getBtnEnable("btn_ok")) << "the failed choice is not sent again from here";
    const std::vector<std::int64_t> sent = slots(layer);
    touch(layer, sent[0]);
    EXPECT_EQ(slots(layer), sent) << "the slots stay as they were sent";
    EXPECT_TRUE(scenes.changes.empty());
    layer->pressedBack(nullptr);
    testsupport::runFrames(testsupport::framesIn(1));
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_NE(allTexts(layer->getCurrentPopup()).find(text("10447")), std::string::npos);
    layer->getCurrentPopup()->pressButton(1); // "leave"
    // The leave comes once the caption has hidden.
    testsupport::runFramesUntil([&] { return !scenes.changes.empty(); }, testsupport::framesIn(10));
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_GACHA_TOP});
    EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 1201);
}

// The back question's "leave" is pending (its caption still hiding) when a choice is confirmed:
// the choice is still sent, and its leave takes the place of the back one.
TEST_F(DreamPrinceSelectLayerTest, AChoiceConfirmedWhileTheBackLeaveIsPendingIsStillSent) {
    DreamPrinceSelectLayer* layer = open(dream(10, {}, false));
    ASSERT_NE(layer, nullptr);
    fillTen(layer);
    layer->pressedBack(nullptr);
    testsupport::runFrames(testsupport::framesIn(1));
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    layer->getCurrentPopup()->pressButton(1); // "leave"
    testsupport::runFramesUntil([&] { return layer->isLeaving(); }, testsupport::framesIn(1));
    ASSERT_TRUE(layer->isLeaving());
    ASSERT_TRUE(scenes.changes.empty()) << "the caption is still hiding";
    layer->sendToRegisterDream();
    const ValueMap body = testsupport::TestAccess::registerApiOf(*layer)->putBack();
    ASSERT_TRUE(body.count("princeList")) << "the choice was sent";
    EXPECT_EQ(body.at("princeList").asValueVector().size(), 10u);
    testsupport::TestAccess::registerApiOf(*layer)->setDelegate(nullptr);
}

// The back leave's caption ends while the registration is out: nothing leaves before the
// answer. A failure brings the caption back and changes no scene; a success leaves as registered.
TEST_F(DreamPrinceSelectLayerTest, TheCaptionsEndWaitsForTheRegistrationsAnswer) {
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered" : "failed");
        scenes.changes.clear();
        bool registered = false;
        scenes.seen = [&](int, SceneParameter* p) {
            if (auto* top = dynamic_cast<GachaLayerParameter*>(p)) registered = top->isPickupRegistered;
        };
        DreamPrinceSelectLayer* layer = open(dream(10, {}, false));
        ASSERT_NE(layer, nullptr);
        fillTen(layer);
        layer->pressedBack(nullptr);
        testsupport::runFrames(testsupport::framesIn(1));
        ASSERT_NE(layer->getCurrentPopup(), nullptr);
        layer->getCurrentPopup()->pressButton(1); // "leave"
        layer->sendToRegisterDream();
        // No screen holds a change asked for while the request is out: it would happen at once.
        ApplicationManager::getInstance()->setWaitManager(nullptr);
        layer->notifyCaptionEndComplete(nullptr); // the caption has hidden
        EXPECT_TRUE(scenes.changes.empty()) << "nothing leaves before the answer";
        if (answered) {
            // The answer, as the request ends: the layer hears this one only.
            ConfigCommonSimpleApi* api = testsupport::TestAccess::registerApiOf(*layer);
            api->setDelegate(nullptr);
            ApplicationManager::getInstance()->unLock();
            api->setup(ValueMap{{"status", Value(0)}, {"result", Value(ValueMap{})}});
            EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_GACHA_TOP});
            EXPECT_TRUE(registered);
        } else {
            // No server answers here: the request fails.
            ASSERT_TRUE(settleFailure(layer));
            // The caption that hid before the answer may end after it: still no leave.
            testsupport::runFrames(testsupport::framesIn(1));
            layer->notifyCaptionEndComplete(nullptr);
            EXPECT_TRUE(scenes.changes.empty()) << "a failed registration does not reach the gacha top";
            ASSERT_NE(layer->caption, nullptr);
            EXPECT_TRUE(layer->caption->isVisible()) << "its back works again";
        }
        scenes.seen = nullptr;
        layer->removeFromParent();
        frames(2);
    }
}

} // namespace
