// A gacha's contents: its rows by rarity from the gacha list, the rates popup opened once
// at a time, the back key's order and the list place kept across a prologue story. Against the
// fixture server, beginner lesson 6: the arrow step points at the first prince's prologue
// button once and reports the step once; a message step with no lines shows and reports nothing.
#include "Classes/pelmora/Scene/gacha/GachaPrinceLayer.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"
#include "tests/engine/2d/WidgetFixture.h"
#include "tests/support/EditedLayout.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The tags the screen gives its popups and list parts, and its beginner lesson.
constexpr int kRatesPopupTag = 100;
constexpr int kPrinceSkillPopupTag = 400;
// The first info row's cell has its own tag, where an ordinary row has 300. The lesson tests find
// that row in the table's container by this tag.
constexpr int kFirstInfoCellTag = 201;
constexpr int kRowCellTag = 300;
constexpr int kFirstInfoPartTag = 103;
constexpr int kRarityHeaderTag = 200;
constexpr int kGuideArrowTag = 102;
constexpr int kBeginnerLessonId = 6;

// Builds a list entry with a single id in it, the least a featured card, style or memory piece
// needs in these tests.
Value withId(const char* key, long long id) {
    ValueMap m;
    m[key] = Value(id);
    return Value(m);
}

// Seeds the card and memory-piece masters, then open() feeds a server-like reply to the gacha list
// and puts the screen on the fixture's scene. Tests that need more master rows must store them
// before open(), because the screen builds its list there.
class GachaPrinceLayerTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        // The tens digit of an id repeats its rarity: 61 is rarity 6, and 51 and 52 share rarity
        // 5, which gives one rarity with two princes.
        for (auto [id, rare] : {std::pair{61, 6}, {51, 5}, {52, 5}, {41, 4}, {31, 3}}) {
            MCard card;
            card.cardId = id;
            card.rare = rare;
            MCardDao::updateEntity(card);
        }
        // Here the hundreds digit is the rarity, so 501 and 502 fall under one header and 401
        // under the next.
        for (auto [id, rare] : {std::pair{501, 5}, {502, 5}, {401, 4}}) {
            MMemoryPiece piece;
            piece.memoryPieceId = id;
            piece.rare = static_cast<MemoryPieceRarityType>(rare);
            MMemoryPieceDao::updateEntity(piece);
        }
        // The offset is static and outlives the layer, so a place left by one test would move the
        // list of the next. The value 1 means no place is kept; a real place in these tests is
        // negative.
        GachaPrinceLayer::_scrollOffsetY = 1;
    }
    void TearDown() override {
        GachaPrinceLayer::_scrollOffsetY = 1;
        GachaFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // The gacha list holding `gacha` in the mode's list, then the screen on the scene.
    GachaPrinceLayer* open(ValueMap gacha, ConfigGacha::GachaMode mode) {
        // The map was taken by value, so these ids go into a copy and a test can open the same
        // gacha twice. The id 1101 must match the one in the scene parameter below.
        gacha["gachaId"] = Value(1101);
        gacha["gachaParentId"] = Value(1100);
        gacha["displayPriority"] = Value(1);
        ValueMap empty;
        empty["gachaList"] = Value(ValueVector{});
        ValueMap filled;
        filled["gachaList"] = Value(ValueVector{Value(gacha)});
        // The order must follow the GachaMode values, since the loop compares the index with the
        // mode. If the two differ, the gacha lands in another mode's list and the opened one stays
        // empty.
        const char* keys[] = {"princeGachaListDto", "memoryPieceGachaListDto", "eventGachaListDto",
                              "friendPointGachaListDto"};
        ValueMap result;
        for (int i = 0; i < 4; ++i)
            result[keys[i]] = Value(i == static_cast<int>(mode) ? filled : empty);
        result["userGachaDto"] = Value(ValueMap{});
        ValueMap reply;
        reply["result"] = Value(result);
        // The list and the mode are set before the layer is created and entered, so the screen
        // finds its gacha when it builds its rows.
        ConfigGachaList::getInstance()->setup(reply);
        ConfigGacha::getInstance()->setGachaMode(mode);
        GachaPrinceLayer* layer = GachaPrinceLayer::createWithSpriteBuilderFile(nullptr);
        if (!layer) return nullptr;
        // The parameter lives on the stack and the layer gets its address, so the layer must be
        // done with that pointer by the time open() returns.
        GachaPrinceLayerParameter parameter(1101, {});
        layer->setSceneParameter(&parameter);
        scene->addChild(layer);
        frames(2);
        return layer;
    }
    // One prince, 52, comes through the pickup-custom list, nested under userCardInfoDto; the
    // other four are plain featured cards. Together they give one prince for each of rarities 6, 4
    // and 3, and two for rarity 5.
    static ValueMap princeGacha() {
        ValueMap custom;
        ValueMap prince;
        prince["userCardInfoDto"] = withId("cardId", 52);
        custom["pickupCustomGachaPrinceList"] = Value(ValueVector{Value(prince)});
        ValueMap gacha;
        gacha["pickupCustomGachaDto"] = Value(custom);
        gacha["gachaPickupCardList"] = Value(ValueVector{withId("cardId", 61), withId("cardId", 51),
                                                         withId("cardId", 41), withId("cardId", 31)});
        return gacha;
    }
    // Each row as "kind height[+header][*notes]".
    static std::vector<std::string> rows(GachaPrinceLayer* layer) {
        std::vector<std::string> out;
        engine::TableView* table = layer->getTableView();
        const ssize_t n = layer->numberOfCellsInTableView(table);
        for (ssize_t i = 0; i < n; ++i) {
            // The names are indexed by the row kind's integer value, so their order has to follow
            // that enum.
            const char* kinds[] = {"banner", "info", "style", "item", "closing", "none"};
            std::string row = kinds[static_cast<int>(testsupport::TestAccess::rowAtOf(*layer, i).kind)];
            // The cast cuts off any fraction, so heights are compared as whole numbers.
            row += " " + std::to_string(static_cast<int>(layer->tableCellSizeForIndex(table, i).height));
            engine::TableViewCell* cell = layer->tableCellAtIndex(table, i);
            // The header is found by tag and type on the cell itself. The star is added when its
            // notes node is visible, which the expected rows have on the first header alone.
            if (auto* header = dynamic_cast<GachaCellRarity*>(cell->getChildByTag(kRarityHeaderTag)))
                row += header->getNodeVisible("node_notes") ? "+header*" : "+header";
            for (engine::Node* child : cell->getChildren())
                if (child->getName() == "GachaCellStyle") row += "+style";
            out.push_back(row);
        }
        return out;
    }
};

// The same rows are compared as text for several gachas, so one mismatch shows the kind, height
// and header of the whole list. The heights include the header: an info row of 281 becomes 336
// with one, and a memory-piece row of 223 becomes 278, 55 more in both.
TEST_F(GachaPrinceLayerTest, RowsByModeAndRarity) {
    ValueMap styles;
    styles["gachaPickupStyleList"] =
        Value(ValueVector{withId("princeStyleId", 7), withId("princeStyleId", 8)});
    // The card list is present but empty, so the styles alone must be enough to give the list its
    // banner and closing rows.
    styles["gachaPickupCardList"] = Value(ValueVector{});
    ValueMap memory;
    memory["gachaPickupMemoryPieceList"] = Value(ValueVector{
        withId("memoryPieceId", 501), withId("memoryPieceId", 502), withId("memoryPieceId", 401)});
    // With nothing featured the list has no rows at all, not even banner and closing. For
    // princeGacha() in prince mode, 61 gives the first info row with a header, 52 the second with
    // a header, 51 a bare one, and 41 and 31 an item row each. In event mode 52 drops out, so
    // rarity 5 has one row.
    struct Case {
        const char* name;
        ValueMap gacha;
        ConfigGacha::GachaMode mode;
        std::vector<std::string> rows;
    } cases[] = {
        {"nothing featured", ValueMap{}, ConfigGacha::GACHA_MODE_PRINCE, {}},
        {"styles only",
         styles,
         ConfigGacha::GACHA_MODE_PRINCE,
         {"banner 280", "style 130+style", "style 85", "closing 70"}},
        {"every rarity",
         princeGacha(),
         ConfigGacha::GACHA_MODE_PRINCE,
         {"banner 280", "info 336+header*", "info 336+header", "info 281", "item 130+header",
          "item 130+header", "closing 70"}},
        // The event list has no pickup-custom princes and no styles.
        {"event",
         princeGacha(),
         ConfigGacha::GACHA_MODE_EVENT,
         {"banner 280", "info 336+header*", "info 336+header", "item 130+header", "item 130+header",
          "closing 70"}},
        {"memory pieces",
         memory,
         ConfigGacha::GACHA_MODE_MEMORY_PIECE,
         {"banner 280", "info 278+header*", "info 223", "item 130+header", "closing 70"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaPrinceLayer* layer = open(c.gacha, c.mode);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getTableView(), nullptr);
        EXPECT_EQ(rows(layer), c.rows);
        // The old layer leaves the scene and the gacha state is destroyed, so the next case starts
        // without the mode and gacha of this one; open() creates the state again through
        // getInstance().
        layer->removeFromParent();
        ConfigGacha::destroyInstance();
    }
}

TEST_F(GachaPrinceLayerTest, PickupCustomPrincesComeFirstAndTheFirstInfoRowIsTagged) {
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    // Rarity 5 has one prince from each source. 52 must come first although its id is larger, and
    // its cardId must be readable at the top level, without the userCardInfoDto wrapper it arrived
    // in.
    const ValueVector five = layer->getRarityData(5, 5);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(five[0].asValueMap().at("cardId").asInt(), 52);
    EXPECT_EQ(five[1].asValueMap().at("cardId").asInt(), 51);
    // Index 0 is the banner, so 1 is the first info row. The lesson's arrow step depends on this
    // cell tag and on the part tag inside it.
    engine::TableViewCell* first = layer->tableCellAtIndex(layer->getTableView(), 1);
    EXPECT_EQ(first->getTag(), kFirstInfoCellTag);
    EXPECT_NE(dynamic_cast<GachaPrinceInfo*>(first->getChildByTag(kFirstInfoPartTag)), nullptr);
    EXPECT_EQ(layer->tableCellAtIndex(layer->getTableView(), 2)->getTag(), kRowCellTag);
}

// The banner and its frame stand on the banner row, each at half its own height.
TEST_F(GachaPrinceLayerTest, TheBannerPicturesStandOnTheirRow) {
    testsupport::TempDir dir("pelmora-banner");
    std::filesystem::create_directories(dir.file("images/ui"));
    const auto paint = [](int, int) { return widgets_test::Rgba{10, 20, 30, 255}; };
    // The heights 200 and 60 are what the check rests on: half of them, 100 and 30, are the
    // expected positions.
    ASSERT_TRUE(widgets_test::writePng(dir.file("images/ui/hdr_test.png"), 426, 200, paint));
    ASSERT_TRUE(widgets_test::writePng(dir.file("images/ui/dec_00003.png"), 320, 60, paint));
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    // The test's folder goes to the front so that its pictures are found before any others of the
    // same name.
    paths.insert(paths.begin(), dir.path() + "/");
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    MGacha row;
    row.gachaId = 1101;
    // The banner picture is named by the gacha's master row, which therefore has to be stored
    // before open(). The other picture is named nowhere in the test's data; the screen asks for it
    // by itself.
    row.headerImageId = "hdr_test.png";
    MGachaDao::updateEntity(row);
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    engine::TableViewCell* banner = layer->tableCellAtIndex(layer->getTableView(), 0);
    // Positions are gathered in child order, so the comparison also fixes that the banner comes
    // before its frame. Children that are not sprites are passed over.
    std::vector<float> heights;
    for (engine::Node* child : banner->getChildren())
        if (dynamic_cast<engine::Sprite*>(child)) heights.push_back(child->getPositionY());
    EXPECT_EQ(heights, (std::vector<float>{100, 30}));
    // The local list still has the added folder in front, so erasing its first entry gives back
    // the earlier search paths before the temporary folder goes away.
    paths.erase(paths.begin());
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    MGachaDao::deleteEntity(row);
}

TEST_F(GachaPrinceLayerTest, RatesOpenOnceAtATimeAndAgainAfterClosing) {
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(layer->getObject("btn_content"));
    ASSERT_NE(button, nullptr);
    // Counts the rates popups by node name among the layer's direct children, so a second one
    // stacked on the first would show as 2.
    auto count = [layer] {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            n += child->getName() == "GachaPopupConfirm";
        return n;
    };
    layer->btnEvent(button, PartsBase::kTouchUpOutside);
    layer->btnEvent(button, PartsBase::kTouchUpInside);
    EXPECT_EQ(count(), 1);
    // The rules are blocked while the rates are open, and must be available again once the popup
    // has closed.
    EXPECT_FALSE(layer->canOpenRules());
    auto* popup = dynamic_cast<GachaPopupBase*>(layer->getChildByName("GachaPopupConfirm"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), kRatesPopupTag);
    // The back key closes the rates before anything else it could close.
    layer->showMemopiSkillPopup(501);
    // Two popups are open at this point. One press must take the rates and leave the memory-piece
    // skill popup standing, without a scene change.
    layer->keyBackClicked(nullptr);
    seconds(1);
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(layer->canOpenRules());
    EXPECT_NE(layer->getChildByName(MemopiSkillPopup::kNodeName), nullptr);
    EXPECT_TRUE(scenes.changes.empty());
    // Opening again after the close shows that the once-at-a-time guard is released and does not
    // last for the whole visit.
    layer->btnEvent(button, PartsBase::kTouchUpInside);
    EXPECT_EQ(count(), 1);
}

// The memory-piece detail closes through its own timeline and leaves the screen; the popup
// outlives the closing callback it runs (the sanitizer build sees a use after free otherwise).
TEST_F(GachaPrinceLayerTest, TheMemoryPieceDetailClosesByItsTimelineAndLeaves) {
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    layer->showMemopiDetailPopup(501);
    auto* popup = dynamic_cast<MemopiDetailPopup*>(layer->getChildByName(MemopiDetailPopup::kNodeName));
    ASSERT_NE(popup, nullptr);
    // Lets the opening run out before the close button is touched.
    seconds(1);
    auto* close = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_close"));
    ASSERT_NE(close, nullptr);
    popup->btnEvent(close, PartsBase::kTouchUpInside);
    // The popup goes when its closing timeline ends, not on the touch, so time has to pass before
    // the lookup by name can come back empty.
    seconds(2);
    EXPECT_EQ(layer->getChildByName(MemopiDetailPopup::kNodeName), nullptr);
}

TEST_F(GachaPrinceLayerTest, TheProfileHandsItsSkillsToTheScreensSkillPopupAndTheBackKeyClosesIt) {
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    // Looks the popup up anew on each call, because it is removed during the test and a kept
    // pointer would then dangle.
    auto profile = [layer] {
        return dynamic_cast<ProfilePopup*>(layer->getChildByName(GachaPrinceLayer::kProfilePopupName));
    };
    // This is a copy of the seeded row, so the new name takes effect only once updateEntity writes
    // it back, and that has to happen before the profile opens.
    MCard named = MCardDao::selectById(51);
    named.cardId = 51;
    named.name = "Prince 51";
    MCardDao::updateEntity(named);
    layer->showProfilePopup(51);
    ASSERT_NE(profile(), nullptr);
    auto* name = dynamic_cast<engine::Label*>(profile()->getObject("txt_prince_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Prince 51"); // the profile of the prince asked for
    seconds(1);
    layer->keyBackClicked(nullptr);
    seconds(1);
    EXPECT_EQ(profile(), nullptr);
    EXPECT_TRUE(scenes.changes.empty()) << "the back key took the profile, not the screen";

    layer->showProfilePopup(51);
    seconds(1);
    // Both taps come with no frame between them. The profile is still on the layer for the second
    // one, since it leaves over the following second, so the screen itself has to refuse a second
    // skill popup.
    profile()->btnEvent(profile()->getObject("btn_skill_detail"), PartsBase::kTouchUpInside);
    profile()->btnEvent(profile()->getObject("btn_skill_detail"), PartsBase::kTouchUpInside);
    // The skill popup is looked for on the layer, not inside the profile, so it can stay when the
    // profile closes.
    EXPECT_NE(dynamic_cast<PrinceSkillPopup*>(layer->getChildByTag(kPrinceSkillPopupTag)), nullptr);
    int skillPopups = 0;
    for (engine::Node* child : layer->getChildren())
        skillPopups += dynamic_cast<PrinceSkillPopup*>(child) != nullptr;
    EXPECT_EQ(skillPopups, 1) << "a double tap opens one skill popup";
    seconds(1);
    EXPECT_EQ(profile(), nullptr) << "the profile gives way to the skills";
}

TEST_F(GachaPrinceLayerTest, BackWithoutPopupsReturnsToTheSameGachaOnTheTop) {
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    // Cleared first, so that the 1101 checked at the end can only have been set by leaving the
    // screen.
    ConfigGacha::getInstance()->setReturnGachaId(0);
    layer->keyBackClicked(nullptr);
    // The second press arrives before any time has passed, while the first leave is still pending,
    // and must not add a second scene change.
    layer->keyBackClicked(nullptr);
    seconds(2);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_GACHA_TOP}) << "one leave, after the caption hid";
    EXPECT_EQ(ConfigGacha::getInstance()->getReturnGachaId(), 1101);
}

// A menu pick while the caption hides after the back button is where the screen goes.
TEST_F(GachaPrinceLayerTest, ALaterWayOutWhileTheCaptionHidesIsTheOneTaken) {
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    layer->keyBackClicked(nullptr);
    // The back key has already chosen the gacha top, but the change has not gone out yet. The
    // menu's pick is accepted and replaces that destination.
    EXPECT_TRUE(layer->menuCallback()(SCENE_TOP_PAGE));
    seconds(2);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_TOP_PAGE}) << "one leave, to the last pick";
    // Once the change is sent the choice is closed: a further back press must neither add a scene
    // nor replace the one taken.
    layer->keyBackClicked(nullptr);
    seconds(2);
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_TOP_PAGE}) << "nothing once the change went out";
}

TEST_F(GachaPrinceLayerTest, PrologueNeedsATouchInTheListAndKeepsTheListPlace) {
    MStory story;
    story.storyId = 900;
    MStoryDao::updateEntity(story);
    ValueMap gacha = princeGacha();
    // The vector is a copy, so the edited list has to be put back into the gacha. Entry 0 is
    // prince 61, who stands in the first info row, the one whose button is used below.
    ValueVector cards = gacha.at("gachaPickupCardList").asValueVector();
    cards[0].asValueMap()["storyId"] = Value(900);
    gacha["gachaPickupCardList"] = Value(cards);
    GachaPrinceLayer* layer = open(gacha, ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* table = layer->getTableView();
    // The list's top is its most negative offset, so adding 40 scrolls 40 down from there. The
    // offset then differs from the starting one, and a restored place can be told from a fresh
    // list.
    table->setContentOffset(engine::Vec2(0, table->getContentOffset().y + 40), false);
    const float kept = table->getContentOffset().y;
    // The offset must be negative, because the positive value 1 is taken as no place kept.
    ASSERT_LT(kept, 0);
    // This cell is built for the test and not held by the list, so its parts are used without
    // letting a frame run in between.
    engine::TableViewCell* cell = layer->tableCellAtIndex(table, 1);
    auto* info = dynamic_cast<GachaPrinceInfo*>(cell->getChildByTag(kFirstInfoPartTag));
    ASSERT_NE(info, nullptr);
    testsupport::TestAccess::setTouchInList(*layer, false);
    info->getCallbackOnPrologue()(info);
    EXPECT_TRUE(scenes.changes.empty()) << "a touch begun outside the list plays no story";
    testsupport::TestAccess::setTouchInList(*layer, true);
    info->getCallbackOnPrologue()(info);
    // No time passes before this check: the story is requested at once, unlike the back key's
    // leave, which waits for the caption to hide.
    EXPECT_EQ(scenes.changes, std::vector<int>{SCENE_SCENARIO_PLAY_TOP});
    EXPECT_EQ(GachaPrinceLayer::_scrollOffsetY, kept);
    layer->removeFromParent();

    // Back from the story the list opens where it was, once.
    GachaPrinceLayer* again = open(gacha, ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTableView()->getContentOffset().y, kept);
    // Restoring uses the place up, so a later visit does not jump to it again.
    EXPECT_EQ(GachaPrinceLayer::_scrollOffsetY, 1);
}

// A prince's voice needs the touch to have begun in the list, as his prologue does.
TEST_F(GachaPrinceLayerTest, APrincesVoicePlaysOnlyForATouchBegunInTheList) {
    SoundCues cues({{1, "11001", 500, false, 1, 0}, {2, "v061", 500, false, 2, 0}});
    MCardVoice voice;
    // The voice is reached in steps: card 61 has voice id 7, and voice 7 has the file id v061,
    // which is the cue counted below. Both rows must agree on the 7.
    voice.cardId = 61;
    voice.voiceType = static_cast<CardVoiceType>(16);
    voice.voiceId = 7;
    MCardVoiceDao::updateEntity(voice);
    MVoice file;
    file.voiceId = 7;
    file.voiceFileId = "v061";
    MVoiceDao::updateEntity(file);
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    // Kept while frames run: a cell asked for outside the list's own filling is the test's.
    engine::RefPtr<engine::TableViewCell> cell(layer->tableCellAtIndex(layer->getTableView(), 1));
    auto* info = dynamic_cast<GachaPrinceInfo*>(cell->getChildByTag(kFirstInfoPartTag));
    ASSERT_NE(info, nullptr);
    // Without its master row the card has no voice banks to fetch: the voice follows at once.
    MCardDao::deleteEntity(MCardDao::selectById(61));
    cues.started();
    // The refused case runs first, so the voice has not yet played when its count of 0 is checked.
    for (const bool inList : {false, true}) {
        SCOPED_TRACE(inList ? "begun in the list" : "begun outside the list");
        testsupport::TestAccess::setTouchInList(*layer, inList);
        info->getCallbackOnVoice()(info);
        frames(5);
        const std::vector<std::string> started = cues.started();
        EXPECT_EQ(std::count(started.begin(), started.end(), "v061"), inList ? 1 : 0);
    }
    layer->removeFromParent();
    // These voice rows were added by this test and not in SetUp, so the test resets both tables
    // itself.
    MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
    MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
}

// ---- beginner lesson 6 against the fixture server

using namespace std::chrono_literals;

constexpr const char* kGuideSeq = "mission/beginner-lesson/guideSeq";

// Runs the screen against the fixture server to count what it reports. A test calls lesson() first
// and open() after it, since the step must be current when the screen enters.
class GachaPrinceLessonTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GachaPrinceNormal", BaseNodeLoader<GachaPrinceNormal>::loader());
        library->registerNodeLoader("GachaPrinceAnimationHeader",
                                    BaseNodeLoader<GachaPrinceAnimationHeader>::loader());
        // Just the three princes that this fixture's gacha lists; 61 has the highest rarity and so
        // stands in the first info row, where the arrow goes.
        for (auto [id, rare] : {std::pair{61, 6}, {51, 5}, {41, 4}}) {
            MCard card;
            card.cardId = id;
            card.rare = rare;
            MCardDao::updateEntity(card);
        }
        // Set before the screen opens, because an arrow step sends its report while open() is
        // still running.
        server->setReply(kGuideSeq, R"({"status":0,"result":{}})");
        GachaPrinceLayer::_scrollOffsetY = 1;
    }
    void TearDown() override {
        // The pointer is null when a test has already removed the layer or open() failed to create
        // it. The layer goes before the base fixture and the singletons it uses are taken down.
        if (layer) layer->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        MCardDao::destroyInstance();
        GachaPrinceLayer::_scrollOffsetY = 1;
    }
    static void lesson(const MBeginnerLessonGuide& step) {
        // The step is copied, so a test fills in only its type and parameter, and the keys that
        // tie it to this lesson and screen are added here.
        MBeginnerLessonGuide row = step;
        row.beginnerLessonId = kBeginnerLessonId;
        row.seq = 1;
        row.sceneId = GachaPrinceLayer::kGuideSceneName;
        MBeginnerLessonGuideDao::updateEntity(row);
        BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*repository, kBeginnerLessonId, 0);
        // Runs after the row is stored and the lesson is set, as it works out the current step
        // from them. The guiding flag is raised last, once there is a step to guide.
        repository->updateGuideInfo();
        repository->setNowGuidingFlg(true);
    }
    // Returns nothing because ASSERT_NE can only be used in a void function; the tests take the
    // screen from the layer member.
    void open() {
        ValueMap gacha;
        gacha["gachaId"] = Value(1101);
        gacha["gachaParentId"] = Value(1100);
        gacha["displayPriority"] = Value(1);
        gacha["gachaPickupCardList"] =
            Value(ValueVector{withId("cardId", 61), withId("cardId", 51), withId("cardId", 41)});
        ValueMap empty;
        empty["gachaList"] = Value(ValueVector{});
        ValueMap filled;
        filled["gachaList"] = Value(ValueVector{Value(gacha)});
        ValueMap result;
        result["princeGachaListDto"] = Value(filled);
        for (const char* key : {"memoryPieceGachaListDto", "eventGachaListDto", "friendPointGachaListDto"})
            result[key] = Value(empty);
        result["userGachaDto"] = Value(ValueMap{});
        ValueMap reply;
        reply["result"] = Value(result);
        ConfigGachaList::getInstance()->setup(reply);
        ConfigGacha::getInstance()->setGachaMode(ConfigGacha::GACHA_MODE_PRINCE);
        layer = GachaPrinceLayer::createWithSpriteBuilderFile(nullptr);
        ASSERT_NE(layer, nullptr);
        GachaPrinceLayerParameter parameter(1101, {});
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        // The first frames let the screen start its requests, this waits for the server's replies,
        // and the frames after it let the screen act on them.
        waitIdle();
        frames(5);
    }
    // Counts the requests for exactly this path among all that the server has received since its
    // last reset.
    long sentTo(const char* path) const {
        const auto paths = server->apiPaths();
        return std::count(paths.begin(), paths.end(), std::string(path));
    }
    // The arrows on the first prince's prologue button.
    int arrows() const {
        // Searches the cells now standing in the table's container. Asking the layer for row 1
        // would build another cell, and its arrows would say nothing about the one on screen.
        auto* cell = dynamic_cast<engine::TableViewCell*>(
            layer->getTableView()->getContainer()->getChildByTag(kFirstInfoCellTag));
        auto* info = cell ? dynamic_cast<GachaPrinceInfo*>(cell->getChildByTag(kFirstInfoPartTag)) : nullptr;
        engine::Node* button = info ? info->getObject("btn_prologue") : nullptr;
        // -1 keeps a missing button apart from a button without arrows, so an expected 0 also
        // proves that the button was there.
        if (!button) return -1;
        int n = 0;
        for (engine::Node* child : button->getChildren())
            n += child->getTag() == kGuideArrowTag ? 1 : 0;
        return n;
    }
    GachaPrinceLayer* layer = nullptr;
};

TEST_F(GachaPrinceLessonTest, TheArrowStepPointsAtThePrologueOnceAndIsReportedOnce) {
    MBeginnerLessonGuide arrow;
    arrow.guideType = BeginnerLessonInfoRepository::kGuideTypeArrow;
    lesson(arrow);
    open();
    EXPECT_EQ(arrows(), 1);
    EXPECT_EQ(sentTo(kGuideSeq), 1);
    // The first prince's row built again, as scrolling does.
    layer->getTableView()->reloadData();
    frames(2);
    EXPECT_EQ(arrows(), 1) << "one arrow on the rebuilt row";
    waitIdle();
    EXPECT_EQ(sentTo(kGuideSeq), 1) << "the step is reported once";
}

// A layout without the list's place has no table view: the arrow step skips its scroll and arrow
// but is still reported, so the lesson goes on.
TEST_F(GachaPrinceLessonTest, TheArrowStepWithoutAListIsStillReported) {
    // The edited layout has to be in place before open(), which is when the layer reads its
    // layout, and it stays until the test ends.
    testsupport::EditedLayout older(GachaPrinceLayer::kLayout,
                                    testsupport::EditedLayout::withoutMember("node_scroll"));
    ASSERT_TRUE(older.ok());
    MBeginnerLessonGuide arrow;
    arrow.guideType = BeginnerLessonInfoRepository::kGuideTypeArrow;
    lesson(arrow);
    open();
    // With no table view arrows() cannot be called here, as it goes through the table's container,
    // so the report is all that is checked.
    ASSERT_EQ(layer->getTableView(), nullptr);
    waitIdle();
    EXPECT_EQ(sentTo(kGuideSeq), 1);
}

// There are two ways to have nothing to say: unit 0 must not even ask for the text, while unit
// 7001 asks once and gets an empty list. In both the step stays unreported.
TEST_F(GachaPrinceLessonTest, AMessageStepWithoutLinesShowsAndReportsNothing) {
    const struct {
        const char* name;
        std::int64_t unit;
        const char* lines; // the story text reply; null: none asked
    } cases[] = {
        {"no text unit", 0, nullptr},
        {"a unit without lines", 7001, R"({"status":0,"result":{"storyTextList":[]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        // The reset comes first in each case so that requests of the case before are not counted;
        // the guide reply is then set again.
        server->setReply(kGuideSeq, R"({"status":0,"result":{}})");
        if (c.lines) server->setReply("load/data/storyText", c.lines);
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        // Dropped together with the guide rows, so that lesson() starts from a new repository and
        // not from the step of the previous case.
        BeginnerLessonInfoRepository::destroyInstance();
        MBeginnerLessonGuide message;
        message.guideType = BeginnerLessonInfoRepository::kGuideTypeText;
        message.guideParam = c.unit;
        lesson(message);
        open();
        // The checks below expect that nothing appears, so the screen first gets extra frames in
        // which a message or a late report could still show up.
        frames(10);
        EXPECT_EQ(sentTo("load/data/storyText"), c.lines ? 1 : 0);
        EXPECT_EQ(dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(GachaPrinceLayer::kLessonTag)),
                  nullptr);
        EXPECT_EQ(sentTo(kGuideSeq), 0);
        EXPECT_EQ(arrows(), 0);
        layer->removeFromParent();
        // Cleared by hand, since TearDown removes whatever layer is still set and would otherwise
        // use a pointer to a removed one.
        layer = nullptr;
        frames(2);
    }
}

} // namespace

// A place kept from a prologue is restored once; the next visit starts at the list's top.
TEST_F(GachaPrinceLayerTest, AKeptListPlaceIsRestoredOnce) {
    // Stands in for a visit that ended in a prologue, without playing the story.
    GachaPrinceLayer::_scrollOffsetY = -100;
    GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getTableView()->getContentOffset().y, -100);
    EXPECT_EQ(GachaPrinceLayer::_scrollOffsetY, 1);
    layer->removeFromParent();
    GachaPrinceLayer* again = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
    ASSERT_NE(again, nullptr);
    engine::TableView* table = again->getTableView();
    // The top of the list is the view's height less the content's: a view of 800 over a content of
    // 2000 would start at -1200. Any kept place used a second time would differ from it.
    EXPECT_FLOAT_EQ(table->getContentOffset().y,
                    table->getViewSize().height - table->getContainer()->getContentSize().height);
}

// The rates note shows unless the gacha says its rates are not shown.
TEST_F(GachaPrinceLayerTest, TheRatesNoteFollowsTheGachasFlag) {
    // The sense is the reverse of what the flag's name suggests: 0 shows the note and 1 hides it.
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        MGacha gacha;
        gacha.gachaId = 1101;
        gacha.showPercentageFlg = flag;
        // Both rounds write the same id, so the second replaces the first row's flag. The row must
        // be stored before open(), where the screen reads it.
        MGachaDao::updateEntity(gacha);
        GachaPrinceLayer* layer = open(princeGacha(), ConfigGacha::GACHA_MODE_PRINCE);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getNodeVisible("_gachaProbNode"), flag == 0);
        layer->removeFromParent();
    }
}
