// The pickup prince picker: princes fill the slots of their rarity, a full range greys its
// candidates, an earlier choice comes back, and only a new, complete choice is confirmed and
// registered, once.
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupPrinceSelectLayer.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Each test runs the picker against an in-memory reply: pickup() builds the reply, open() hands it
// to a layer and lets two frames pass, and the test then drives the layer through its own entry
// points (setSelectPrince, btnEvent, keyBackClicked). Results are read from three places: the slot
// map and register call reached through TestAccess, the nodes on screen, and scenes.changes, which
// holds the scene changes asked for. seconds() and frames() advance time, so a check placed before
// such a call sees the state while a popup is still opening or closing.
class PickupPrinceSelectLayerTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        // Registered before any test opens a layer; TearDown purges the shared library again, so
        // one test's registrations do not reach the next.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // Rarity 5: 51, 52; rarity 4: 41, 42, 43 (43 of another attribute).
        for (auto [id, rare, attr] : {std::tuple{51, 5, 1}, {52, 5, 1}, {41, 4, 1}, {42, 4, 1}, {43, 4, 2}}) {
            // The tens digit of each id is its rarity, which makes the expected lists below
            // readable: 51 and 52 compete for rarity-5 slots, 41 to 43 for rarity-4 slots.
            MCard card;
            card.cardId = id;
            card.rare = rare;
            card.attr = attr;
            card.name = "P" + std::to_string(id);
            MCardDao::updateEntity(card);
        }
    }
    void TearDown() override {
        GachaFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // five and four are the slot counts for rarity 5 and rarity 4, and registered holds {seqNo,
    // cardId} pairs of an earlier choice. The pairs reach the reply only when withList is true.
    static ValueMap pickup(int five, int four, std::vector<std::pair<int, long long>> registered,
                           bool withList) {
        ValueMap master;
        master["pickupCustomGachaId"] = Value(77);
        master["sRareNeedSelectCnt"] = Value(five);
        master["highRareNeedSelectCnt"] = Value(four);
        master["resetableCnt"] = Value(3);
        ValueVector candidates;
        // Numbers fall while the ids are listed: 42 gets 10, 41 gets 9, 52 gets 8, 51 gets 7, 43
        // gets 6 and 999 gets 5. Sorting by seqNo therefore reverses the list, so a picker that
        // kept the reply's order would fail. 999 has no stored card and must not appear although
        // it sorts first.
        int seq = 10;
        for (long long id : {42, 41, 52, 51, 43, 999}) {
            ValueMap m;
            m["pickupCustomGachaId"] = Value(77);
            m["seqNo"] = Value(seq--);
            m["cardId"] = Value(std::to_string(id)); // the server may send the id as text
            candidates.push_back(Value(m));
        }
        ValueMap dto;
        dto["mPickupCustomGacha"] = Value(master);
        dto["mPickupCustomGachaPrinceList"] = Value(candidates);
        dto["resetCnt"] = Value(1);
        // Without the list the key is absent altogether, not present with an empty vector; the
        // tests use that form for a first registration.
        if (withList) {
            ValueVector list;
            for (auto [seqNo, cardId] : registered) {
                ValueMap m;
                m["seqNo"] = Value(seqNo);
                m["cardId"] = Value(cardId);
                list.push_back(Value(m));
            }
            dto["pickupCustomGachaPrinceList"] = Value(list);
        }
        return dto;
    }
    PickupPrinceSelectLayer* open(const ValueMap& dto) {
        PickupPrinceSelectLayer* layer = PickupPrinceSelectLayer::createWithSpriteBuilderFile(nullptr);
        if (!layer) return nullptr;
        // The parameter lives on this function's stack and the layer gets only its address. It is
        // set before addChild and stays valid through both frames; after the return nothing may
        // read it through that pointer. 1101 is the gacha id that the back key test expects to
        // find again on leaving.
        PickupPrinceSelectLayerParameter parameter(1101, {}, dto, false);
        layer->setSceneParameter(&parameter);
        scene->addChild(layer);
        frames(2);
        return layer;
    }
    // Slots count from 1. The cast is used unchecked, so call this only for a slot whose part
    // exists in the layout.
    static std::string rareText(PickupPrinceSelectLayer* layer, int slot) {
        return dynamic_cast<PartsBase*>(layer->getObject(("prince_" + std::to_string(slot)).c_str()))
            ->getText("txt_rare");
    }
    // The candidate cells of the list: "id" plus "*" when chosen, "-" when greyed.
    static std::string cells(PickupPrinceSelectLayer* layer) {
        // Cells are requested straight from the layer's data source methods, so rows outside the
        // visible area are included too. Each entry ends with a space: a chosen 52 beside a greyed
        // 51 reads "51- 52* ", and a tab without candidates gives an empty string.
        std::string out;
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(nullptr); ++i) {
            engine::TableViewCell* cell = layer->tableCellAtIndex(layer->getTableView(), i);
            auto* part =
                dynamic_cast<PickupPrinceCell*>(cell->getChildByTag(PickupPrinceSelectLayer::kCellTag));
            out += std::to_string(part->getCardId());
            if (part->getNodeVisible("node_select")) out += "*";
            if (part->getNodeVisible("node_grayout")) out += "-";
            out += " ";
        }
        return out;
    }
    // Yields null when the name is unknown or belongs to something other than a control button.
    engine::ControlButton* button(PickupPrinceSelectLayer* layer, const char* name) {
        return dynamic_cast<engine::ControlButton*>(layer->getObject(name));
    }
};

TEST_F(PickupPrinceSelectLayerTest, PrincesTakeTheSlotsOfTheirRarityAndAFullRangeGreysItsCandidates) {
    PickupPrinceSelectLayer* layer = open(pickup(1, 2, {}, false));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->multiTouchAllowed) << "the screen-wide catcher leaves further fingers alone";
    EXPECT_EQ(rareText(layer, 1), "\u2605 5");
    EXPECT_EQ(rareText(layer, 2), "\u2605 4");
    EXPECT_EQ(rareText(layer, 3), "\u2605 4");
    // The first tab lists its attribute's known candidates by seqNo; 43 is on the second tab.
    EXPECT_EQ(cells(layer), "51 52 41 42 ");
    // The return value says whether the prince now holds a slot. It is false both for a refused
    // prince, as with 51 here, and for one that was just released, as with 42 further down.
    EXPECT_TRUE(layer->setSelectPrince(52));
    EXPECT_FALSE(layer->setSelectPrince(51)) << "the one rarity-5 slot is taken";
    EXPECT_TRUE(layer->setSelectPrince(42));
    EXPECT_TRUE(layer->setSelectPrince(41));
    // Slot 1 is the rarity-5 range, slots 2 and 3 the rarity-4 range. Within a range the first
    // free slot is taken, so 42 lands before 41 because it was picked first, regardless of their
    // seqNo.
    EXPECT_EQ(testsupport::TestAccess::selectPrinceMapOf(*layer),
              (std::map<int, std::int64_t>{{1, 52}, {2, 42}, {3, 41}}));
    layer->tableViewReload();
    // Both ranges are full now, yet only 51 is greyed: a chosen prince stays lit so that it can be
    // touched again to leave.
    EXPECT_EQ(cells(layer), "51- 52* 41* 42* ");
    // A chosen prince touched again leaves its slot, which the next one of its rarity takes.
    EXPECT_FALSE(layer->setSelectPrince(42));
    // An emptied slot keeps its key with card id 0 instead of being erased; at(2) would throw on a
    // missing key.
    EXPECT_EQ(testsupport::TestAccess::selectPrinceMapOf(*layer).at(2), 0);
    layer->setAttrButton(button(layer, "btn_attr_cool"));
    EXPECT_EQ(testsupport::TestAccess::currentAttrOf(*layer), CardAttr::Cool);
    EXPECT_FALSE(layer->getBtnEnable("btn_attr_cool")) << "the current tab cannot be pressed again";
    EXPECT_EQ(cells(layer), "43 ");
    // Slots belong to a rarity, not to a tab: 43 comes from the second attribute and takes slot 2,
    // while 41 still holds slot 3.
    EXPECT_TRUE(layer->setSelectPrince(43));
    EXPECT_EQ(testsupport::TestAccess::selectPrinceMapOf(*layer).at(2), 43);
}

TEST_F(PickupPrinceSelectLayerTest, TwoSlotsAreCentredAndAnEarlierChoiceComesBack) {
    // The earlier choice arrives out of order, and its seqNo 9 lies beyond the two slots, so the
    // layer can rely on neither the order nor the range of the list.
    PickupPrinceSelectLayer* layer = open(pickup(1, 1, {{2, 41}, {1, 51}, {9, 42}}, true));
    ASSERT_NE(layer, nullptr);
    const float d = 80; // the layout's slot spacing
    // Two shown slots stand symmetrically about zero, at -40 and 40, instead of keeping the places
    // of a three-slot row.
    EXPECT_FLOAT_EQ(layer->getNodePositionX("prince_1"), -d / 2);
    EXPECT_FLOAT_EQ(layer->getNodePositionX("prince_2"), d / 2);
    EXPECT_FALSE(layer->getNodeVisible("prince_3"));
    // Entries are placed by rarity; one outside the slots is left out.
    EXPECT_EQ(testsupport::TestAccess::selectPrinceMapOf(*layer),
              (std::map<int, std::int64_t>{{1, 51}, {2, 41}}));
    // The same choice again: OK warns instead of confirming; nothing is sent.
    layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "prince-select-warning-popup");
    EXPECT_NE(allTexts(layer->getCurrentPopup()).find(text("00288")), std::string::npos);
    // OK is off while the warning is up, so a second tap cannot stack another popup; closing the
    // warning has to turn it on again.
    EXPECT_FALSE(layer->getBtnEnable("btn_ok"));
    seconds(1);
    layer->keyBackClicked(nullptr);
    seconds(1);
    EXPECT_TRUE(layer->getBtnEnable("btn_ok")) << "closing the warning gives OK back";
    // putBack() is the body prepared for the register call, and an empty map means no registration
    // was filled in.
    EXPECT_TRUE(testsupport::TestAccess::registerApiOf(*layer)->putBack().empty());
}

TEST_F(PickupPrinceSelectLayerTest, AnIncompleteChoiceWarnsACompleteOneIsConfirmedAndSentOnce) {
    PickupPrinceSelectLayer* layer = open(pickup(1, 2, {}, false));
    ASSERT_NE(layer, nullptr);
    // One of three slots is filled, so OK has to warn. The 3 in the message is the sum of both
    // slot counts, 1 + 2.
    layer->setSelectPrince(51);
    layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_NE(allTexts(layer->getCurrentPopup()).find("Choose all 3 princes"), std::string::npos);
    layer->keyBackClicked(nullptr);
    seconds(1);
    // 42 goes before 41 on purpose: the body checked below must follow the slots, not the ids or
    // the candidates' seqNo.
    layer->setSelectPrince(42);
    layer->setSelectPrince(41);
    layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
    auto* confirm = dynamic_cast<PickupPrinceConfirmPopup*>(
        layer->getChildByName(PickupPrinceConfirmPopup::getPopupName()));
    ASSERT_NE(confirm, nullptr);
    seconds(1);
    // A first registration: resetableCnt 3 - resetCnt 1 left.
    EXPECT_NE(allTexts(confirm).find("2 resets left"), std::string::npos);
    // Two taps with no frame between them: the second one arrives before any closing could have
    // finished and must not disturb the registration.
    confirm->onClickYes(nullptr, PartsBase::kTouchUpInside);
    confirm->onClickYes(nullptr, PartsBase::kTouchUpInside);
    const ValueMap body = testsupport::TestAccess::registerApiOf(*layer)->putBack();
    ASSERT_TRUE(body.count("princeList"));
    EXPECT_EQ(body.at("pickupCustomGachaId").asString(), "77");
    const ValueVector& princes = body.at("princeList").asValueVector();
    ASSERT_EQ(princes.size(), 3u);
    const long long expected[] = {51, 42, 41};
    for (int i = 0; i < 3; ++i) {
        const ValueMap& p = princes[static_cast<std::size_t>(i)].asValueMap();
        // Types are checked apart from the values because asInt() and asString() may convert. The
        // body carries seqNo as a number starting at 1 and cardId as text, so the first entry is 1
        // with "51".
        EXPECT_EQ(p.at("seqNo").getType(), Value::Type::INTEGER);
        EXPECT_EQ(p.at("seqNo").asInt(), i + 1);
        EXPECT_EQ(p.at("cardId").getType(), Value::Type::STRING);
        EXPECT_EQ(p.at("cardId").asString(), std::to_string(expected[i]));
    }
    EXPECT_TRUE(layer->isLeaving());
    EXPECT_FALSE(layer->getBtnEnable("btn_ok")) << "a sent registration keeps OK off";
    // The caption's back does nothing while the registration is on its way.
    layer->pressedBack(nullptr);
    EXPECT_TRUE(scenes.changes.empty());
}

// A failed registration keeps OK off and the choice as sent, but the caption's back still leaves,
// once, as a leave without a registration.
TEST_F(PickupPrinceSelectLayerTest, AFailedRegistrationKeepsOkOffAndTheBackLeavesOnce) {
    PickupPrinceSelectLayer* layer = open(pickup(1, 2, {}, false));
    ASSERT_NE(layer, nullptr);
    for (long long id : {51, 42, 41})
        layer->setSelectPrince(id);
    layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
    auto* confirm = dynamic_cast<PickupPrinceConfirmPopup*>(
        layer->getChildByName(PickupPrinceConfirmPopup::getPopupName()));
    ASSERT_NE(confirm, nullptr);
    seconds(1);
    confirm->onClickYes(nullptr, PartsBase::kTouchUpInside);
    // No server answers here: the request fails on every line; its error popups are closed.
    ASSERT_TRUE(settleFailure(layer));
    EXPECT_FALSE(layer->getBtnEnable("btn_ok"));
    EXPECT_TRUE(scenes.changes.empty());
    // Starts as true so that the final check passes only if the hook really saw a
    // GachaLayerParameter with the flag cleared. If no such parameter came by, the variable would
    // stay true and the test would fail.
    bool registered = true;
    scenes.seen = [&](int, SceneParameter* p) {
        if (auto* top = dynamic_cast<GachaLayerParameter*>(p)) registered = top->isPickupRegistered;
    };
    // Both ways back are used in the same frame, and only one scene change may result.
    layer->pressedBack(nullptr);
    layer->keyBackClicked(nullptr);
    seconds(2);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_GACHA_TOP});
    EXPECT_FALSE(registered);
    // The hook captures a local variable by reference, so it is removed before that variable goes
    // out of scope.
    scenes.seen = nullptr;
}

// A gacha without rarity-4 slots: a rarity-4 candidate takes no slot, and the registration
// carries the two slots only.
TEST_F(PickupPrinceSelectLayerTest, ARarityWithoutSlotsTakesNoneAndSendsNoStrayEntry) {
    // Both slots belong to rarity 5 and the rarity-4 range is empty. 41 and 42 must be turned away
    // even though slot 2 is still free when 41 is tried.
    PickupPrinceSelectLayer* layer = open(pickup(2, 0, {}, false));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->setSelectPrince(51));
    EXPECT_FALSE(layer->setSelectPrince(41)) << "no rarity-4 slot";
    EXPECT_TRUE(layer->setSelectPrince(52));
    EXPECT_FALSE(layer->setSelectPrince(42));
    // Slot 3 may be missing from the map or present with 0; either counts as unused. A card id
    // there would be the stray entry.
    EXPECT_EQ(testsupport::TestAccess::selectPrinceMapOf(*layer).count(3)
                  ? testsupport::TestAccess::selectPrinceMapOf(*layer).at(3)
                  : 0,
              0);
    layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
    auto* confirm = dynamic_cast<PickupPrinceConfirmPopup*>(
        layer->getChildByName(PickupPrinceConfirmPopup::getPopupName()));
    ASSERT_NE(confirm, nullptr);
    seconds(1);
    confirm->onClickYes(nullptr, PartsBase::kTouchUpInside);
    const ValueMap body = testsupport::TestAccess::registerApiOf(*layer)->putBack();
    ASSERT_TRUE(body.count("princeList"));
    const ValueVector& princes = body.at("princeList").asValueVector();
    // Two filled slots make this choice complete, so the number of princes required follows the
    // reply's counts and is not fixed at three.
    ASSERT_EQ(princes.size(), 2u);
    EXPECT_EQ(princes[0].asValueMap().at("cardId").asString(), "51");
    EXPECT_EQ(princes[1].asValueMap().at("cardId").asString(), "52");
}

// The slot counts come with the reply: whatever they say, the screen has its three slots.
TEST_F(PickupPrinceSelectLayerTest, TheReplysSlotCountsAreBoundedByTheThreeSlots) {
    // Rarity 5 is served first and rarity 4 gets what is left of three: {1, INT_MAX} gives one and
    // two. A negative count acts as zero, so {-3, 2} shows two rarity-4 slots starting at slot 1,
    // and two negative counts show none. The extremes also catch a sum of the counts that
    // overflows.
    struct Case {
        int five, four;
        std::vector<std::string> rares; // of the shown slots
    } cases[] = {{INT_MAX, INT_MAX, {"\u2605 5", "\u2605 5", "\u2605 5"}},
                 {1, INT_MAX, {"\u2605 5", "\u2605 4", "\u2605 4"}},
                 {-3, 2, {"\u2605 4", "\u2605 4"}},
                 {INT_MIN, INT_MIN, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.five << " " << c.four);
        PickupPrinceSelectLayer* layer = open(pickup(c.five, c.four, {}, false));
        ASSERT_NE(layer, nullptr);
        std::vector<std::string> shown;
        // Hidden slots are skipped, so the comparison covers both how many slots are shown and
        // which rarity each one has.
        for (int slot = 1; slot <= 3; ++slot)
            if (layer->getNodeVisible("prince_" + std::to_string(slot)))
                shown.push_back(rareText(layer, slot));
        EXPECT_EQ(shown, c.rares);
        // Selecting and pressing OK run even when no slot exists. Whether the choice is complete
        // does not matter here, only that no key outside 1 to 3 enters the map.
        layer->setSelectPrince(51);
        layer->setSelectPrince(41);
        layer->pressedOk();
        for (const auto& [slot, cardId] : testsupport::TestAccess::selectPrinceMapOf(*layer))
            EXPECT_TRUE(slot >= 1 && slot <= 3) << slot;
        // All cases share one scene, so each layer is taken out before the next one opens.
        layer->removeFromParent();
        frames(2);
    }
}

// "img_bk": a later sprite replaces the earlier one; anything but a sprite is refused, and said.
TEST_F(PickupPrinceSelectLayerTest, ALaterBackgroundSpriteReplacesTheEarlierOne) {
    PickupPrinceSelectLayer* layer = open(pickup(1, 2, {}, false));
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> errors;
    // The sink writes into a local vector and must be removed before the test returns. That
    // happens ahead of the ASSERT on the error count, which could leave the function early.
    const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    engine::Sprite* later = engine::Sprite::create();
    EXPECT_TRUE(layer->onAssignCCBMemberVariable(nullptr, "img_bk", later));
    EXPECT_EQ(testsupport::TestAccess::imgBkOf(*layer), later);
    // A plain node under the same name is refused by its type and leaves the earlier sprite in
    // place. This refusal accounts for the single error expected below; replacing one sprite with
    // another logs none.
    EXPECT_FALSE(layer->onAssignCCBMemberVariable(nullptr, "img_bk", engine::Node::create()));
    EXPECT_EQ(testsupport::TestAccess::imgBkOf(*layer), later);
    EXPECT_EQ(layer->getObject("img_bk"), nullptr) << "the background is the screen's own, not the map's";
    engine::removeLogSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PickupPrinceSelectLayer"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("line:149"), std::string::npos) << errors[0];
}

// The resets left come from two counts of the reply: their difference saturates.
TEST_F(PickupPrinceSelectLayerTest, TheResetsLeftSaturate) {
    struct Case {
        int resetable, done;
        bool warnsCount;
    } cases[] = {{3, 1, true}, {2, 1, false}, {INT_MIN, 1, false}, {INT_MAX, -2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.resetable << " " << c.done);
        ValueMap dto = pickup(1, 2, {{1, 52}, {2, 41}, {3, 42}}, true);
        // The nested map is copied, changed and stored back, so the reply handed to open() carries
        // the new count.
        ValueMap master = dto.at("mPickupCustomGacha").asValueMap();
        master["resetableCnt"] = Value(c.resetable);
        dto["mPickupCustomGacha"] = Value(master);
        dto["resetCnt"] = Value(c.done);
        PickupPrinceSelectLayer* layer = open(dto);
        ASSERT_NE(layer, nullptr);
        // Touching 52 releases slot 1 and 51 takes it. The choice now differs from the registered
        // one; unchanged, OK would warn and no confirm popup would appear.
        layer->setSelectPrince(52);
        layer->setSelectPrince(51);
        layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
        auto* confirm = dynamic_cast<PickupPrinceConfirmPopup*>(
            layer->getChildByName(PickupPrinceConfirmPopup::getPopupName()));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->getNodeVisible("textWarningResetCount"), c.warnsCount);
        EXPECT_EQ(confirm->getNodeVisible("textWarningNoReset"), !c.warnsCount);
        layer->removeFromParent();
        frames(2);
    }
}

TEST_F(PickupPrinceSelectLayerTest, ARegistrationAgainAsksOnceMoreWithTheGaugeAndTheBackKeySendsNothing) {
    ValueMap dto = pickup(1, 2, {{1, 52}, {2, 41}, {3, 42}}, true);
    dto["playCnt"] = Value(30);
    PickupPrinceSelectLayer* layer = open(dto);
    ASSERT_NE(layer, nullptr);
    layer->setSelectPrince(52);
    layer->setSelectPrince(51);
    // Walks from OK through the first yes to the second question, which is asked here because the
    // reply holds an earlier choice. Null comes back if either popup is missing. It is run twice,
    // so the choice must survive a cancelled attempt.
    auto confirmYes = [&] {
        layer->btnEvent(button(layer, "btn_ok"), PartsBase::kTouchUpInside);
        auto* confirm = dynamic_cast<PickupPrinceConfirmPopup*>(
            layer->getChildByName(PickupPrinceConfirmPopup::getPopupName()));
        if (!confirm) return static_cast<PickupCustomGachaPopup*>(nullptr);
        seconds(1);
        confirm->onClickYes(nullptr, PartsBase::kTouchUpInside);
        seconds(1);
        return dynamic_cast<PickupCustomGachaPopup*>(
            layer->getChildByName("PickupPrinceReselectionConfirmPopup"));
    };
    PickupCustomGachaPopup* reset = confirmYes();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->getMode(), PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM);
    auto* gauge = dynamic_cast<PartsBase*>(reset->getObject("PickupCustomGage"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getText("txt"), "30 draws");
    EXPECT_TRUE(testsupport::TestAccess::registerApiOf(*layer)->putBack().empty())
        << "nothing is sent before the last yes";
    EXPECT_TRUE(layer->getBtnEnable("btn_ok"));
    layer->keyBackClicked(nullptr);
    // The popup is marked closed at once but stays a child of the layer until its closing ends. A
    // back key in that gap must neither open the back question nor leave the screen.
    ASSERT_TRUE(reset->isClosed());
    ASSERT_EQ(layer->getChildByName("PickupPrinceReselectionConfirmPopup"), reset) << "still closing";
    layer->keyBackClicked(nullptr); // the closing popup still takes the key
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen()) << "no back question";
    seconds(1);
    EXPECT_EQ(layer->getChildByName("PickupPrinceReselectionConfirmPopup"), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::registerApiOf(*layer)->putBack().empty());
    EXPECT_TRUE(scenes.changes.empty()) << "the back key closed the popup, not the screen";
    reset = confirmYes();
    ASSERT_NE(reset, nullptr);
    // Closing takes the popup off the layer, which could free it; the reference keeps it valid for
    // the second tap and the isClosed() check.
    engine::RefPtr<PickupCustomGachaPopup> keep(reset);
    auto* right = dynamic_cast<engine::ControlButton*>(reset->getObject("btn_right"));
    reset->btnEvent(right, PartsBase::kTouchUpInside);
    // The repeated tap must leave a single registration of three princes.
    reset->btnEvent(right, PartsBase::kTouchUpInside);
    const ValueMap body = testsupport::TestAccess::registerApiOf(*layer)->putBack();
    ASSERT_TRUE(body.count("princeList"));
    EXPECT_EQ(body.at("princeList").asValueVector().size(), 3u);
    EXPECT_TRUE(reset->isClosed()) << "the second tap reaches a closing popup";
    EXPECT_TRUE(layer->isLeaving());
}

// A skill popup over the picker: the back key closes it and leaves the screen alone, and no
// profile opens over it.
TEST_F(PickupPrinceSelectLayerTest, TheBackKeyClosesASkillPopupAndNoProfileOpensOverIt) {
    PickupPrinceSelectLayer* layer = open(pickup(1, 2, {}, false));
    ASSERT_NE(layer, nullptr);
    PrinceSkillPopup* skill = PrinceSkillPopup::createPopup();
    ASSERT_NE(skill, nullptr);
    // The test adds the popup itself, under the name the layer looks for; without that name the
    // back key would not be matched to it.
    skill->setName(PickupPrinceSelectLayer::kSkillPopupName);
    layer->addChild(skill);
    skill->open();
    seconds(1);
    // openProfile() is called directly, as no cell is touched here. It has to refuse while the
    // skill popup is open, hence no profile child afterwards.
    layer->openProfile(51);
    EXPECT_EQ(layer->getChildByName(PrinceEvolutionProfilePopup::getPopupName()), nullptr);
    // Held because the popup is still asked isOpen() after the back key has begun to close it.
    engine::RefPtr<PrinceSkillPopup> keep(skill);
    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(skill->isOpen()) << "the key closes the skill popup";
    seconds(2);
    EXPECT_TRUE(scenes.changes.empty()) << "and leaves the screen alone";
}

TEST_F(PickupPrinceSelectLayerTest, BackKeyClosesTheRulesFirstThenLeavesOnce) {
    PickupPrinceSelectLayer* layer = open(pickup(1, 2, {}, false));
    ASSERT_NE(layer, nullptr);
    layer->btnEvent(button(layer, "btn_prob"), PartsBase::kTouchUpInside);
    ASSERT_NE(layer->getChildByName("GachaPopupRules"), nullptr);
    layer->keyBackClicked(nullptr);
    seconds(1);
    EXPECT_EQ(layer->getChildByName("GachaPopupRules"), nullptr);
    EXPECT_TRUE(layer->getBtnEnable("btn_prob"));
    EXPECT_TRUE(scenes.changes.empty());
    // With the rules gone the key now means leaving. It is pressed twice without a frame between,
    // and one scene change is allowed.
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr);
    seconds(2);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_GACHA_TOP});
    // The id given in open() is passed on as the gacha to return to.
    EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 1101);
}

TEST_F(PickupPrinceSelectLayerTest, ASearchThatEmptiesTheTabMovesToTheFirstTabWithPrinces) {
    PickupPrinceSelectLayer* layer = open(pickup(1, 2, {}, false));
    ASSERT_NE(layer, nullptr);
    layer->setSelectPrince(51);
    layer->btnEvent(button(layer, "btn_serch"), PartsBase::kTouchUpInside);
    auto* search = dynamic_cast<PrinceGallerySerchPopup*>(layer->getChildByName("popup-search"));
    ASSERT_NE(search, nullptr);
    // Only the rarity-4 prince of the second attribute is left.
    search->getSearchParameter().rarityCondition.predicate = [](const MCard& card) {
        return card.cardId == 43;
    };
    search->getCallbackOnClick()(search);
    EXPECT_EQ(testsupport::TestAccess::currentAttrOf(*layer), CardAttr::Cool);
    EXPECT_EQ(cells(layer), "43 ");
    EXPECT_FALSE(layer->getNodeVisible("node_no_prince"));
    // 51 is filtered out of the list but keeps slot 1: the filter decides what is listed, not what
    // is chosen.
    EXPECT_EQ(testsupport::TestAccess::selectPrinceMapOf(*layer).at(1), 51)
        << "a search leaves the choice alone";
    // Nothing left anywhere: the tab stays and says so.
    search->getSearchParameter().rarityCondition.predicate = [](const MCard&) { return false; };
    search->getCallbackOnClick()(search);
    EXPECT_EQ(testsupport::TestAccess::currentAttrOf(*layer), CardAttr::Cool);
    EXPECT_EQ(cells(layer), "");
    EXPECT_TRUE(layer->getNodeVisible("node_no_prince"));
    // The back key closes the search before it would leave the screen.
    layer->keyBackClicked(nullptr);
    seconds(1);
    EXPECT_EQ(layer->getChildByName("popup-search"), nullptr);
    EXPECT_TRUE(layer->getBtnEnable("btn_serch"));
    EXPECT_TRUE(scenes.changes.empty());
}

} // namespace
