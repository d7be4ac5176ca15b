// The facility investment on a running director: the add buttons never let the amount pass
// the stock, one confirmed investment spends what its reply shows, and a lost reply is not
// sent again: the screen stays busy until it is left.
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestParts.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/FolderFirst.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Facility 1 starts at level 0 with no points, and the one member is the account whose stock SetUp
// stores. The top level test replaces the facilityLevel and investPoint text literally, so their
// order and spacing must stay as they are.
const char* const kGuild =
    R"({"status":0,"result":{"joinedGuild":true,"basisDto":{"guildId":301,"guildName":"Rose",
    "facilityList":[{"guildId":301,"facilityId":1,"facilityLevel":0,"investPoint":0}]},
    "memberList":[{"accountId":"100001","guildRole":0,"joinedDate":"2026-05-06 12:00:00"}]}})";

// Answers an investment of 10: the facility goes from level 0 to level 1, whose row asks for 10
// points. The level-up list is what brings up the popup.
const char* const kInvested = R"({"status":0,"result":{"investResult":{"beforeLevel":0,"beforeInvestPoint":0,
    "afterFacility":{"guildId":301,"facilityId":1,"facilityLevel":1,"investPoint":10}},
    "facilityLevelupList":[{"facilityId":1,"beforeLevel":0,"afterLevel":1}]}})";

// The same investment with no level-up to show.
const char* const kInvestedQuietly =
    R"({"status":0,"result":{"investResult":{"beforeLevel":0,"beforeInvestPoint":0,
    "afterFacility":{"guildId":301,"facilityId":1,"facilityLevel":1,"investPoint":10}},
    "facilityLevelupList":[]}})";

// Writes one level of facility 1. Tests call it again for a level SetUp already stored, to give
// that level other points or a picture before the screen opens.
void levelRow(int level, int point, const std::string& image = "") {
    MFacilityLevel row;
    row.facilityId = 1;
    row.facilityLevel = level;
    row.investPoint = point;
    row.imageName = image;
    MFacilityLevelDao::updateEntity(row);
}

void writePicture(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Eight by eight pixels of four bytes each, 256 bytes in all, every one 255: an opaque white
    // square. The tests compare paths, so the content does not matter.
    std::vector<unsigned char> rgba(8 * 8 * 4, 255);
    engine::Image image;
    image.initWithRawData(rgba.data(), 8, 8);
    image.saveToFile(path);
}

class FacilityInvestLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The base fixture comes first, then the data the screen reads when it opens: the facility,
    // its levels, the stock and the guild. The facility's investItemId must equal the itemId of
    // the stock row, or the screen would count another item.
    void SetUp() override {
        ScreenRequestTest::SetUp();
        MFacility facility;
        facility.facilityId = 1;
        facility.investItemId = 9101;
        MFacilityDao::updateEntity(facility);
        // Level 1 needs 10 points and level 2, the top one, needs 100. The expected gauges and
        // remaining points below are worked out from these rows.
        for (auto [level, point] : {std::pair{0, 0}, std::pair{1, 10}, std::pair{2, 100}})
            levelRow(level, point);
        TUserItem item;
        item.accountId = 100001;
        item.itemId = 9101;
        item.num = 50;
        TUserItemDao::updateEntity(item);
        // The object is local, yet the screens opened later show this guild: setup() stores state
        // that outlasts it. Tests use the same two lines to put the guild back or to change it.
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(kGuild));
    }
    void TearDown() override {
        // The screen leaves the running scene, and two frames pass, before the base fixture takes
        // down what the screen was running on.
        if (layer) layer->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    FacilityInvestLayer* open() {
        layer = dynamic_cast<FacilityInvestLayer*>(PartsBase::loadUI(FacilityInvestLayer::kLayout));
        if (!layer) return nullptr;
        // The parameter has to be set before addChild, because joining a running scene enters the
        // layer. It lives on the stack, so the layer must not read it after open() has returned.
        FacilityInvestLayerParameter parameter(1);
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(20);
        return layer;
    }
    // Invest, then OK on the confirmation.
    void investConfirmed() {
        layer->onClickedInvestButton(nullptr, 32);
        // Looked up with no frame in between: the click itself must add the confirmation. If it is
        // missing, the assertion leaves this helper but the test goes on.
        auto* confirm = dynamic_cast<FacilityInvestConfirmPopup*>(
            layer->getChildByName(FacilityInvestLayer::kConfirmPopupName));
        ASSERT_NE(confirm, nullptr);
        confirm->onClickedOkButton(nullptr, 32);
    }
    std::vector<std::string> guildPaths() {
        // Keeps order and repeats, so comparing with a list of one path also proves that the
        // request went out once.
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (p.rfind("guild/", 0) == 0) out.push_back(p);
        return out;
    }
    int items() { return TUserItemDao::selectById(100001, 9101).num; }
    // This and model() dereference the layer, so they may be called only between open() and the
    // removal of the screen.
    bool busy() const { return testsupport::TestAccess::busyOf(*layer); }
    FacilityMaterialCounterModel* model() const { return testsupport::TestAccess::modelOf(*layer); }
    // Index 0 is +10, 1 to 4 are the larger steps up to +100,000, and 5 is the All button. The
    // result is null if the layout has no such button.
    FacilityInvestAddButton* addButton(std::size_t i) const {
        return dynamic_cast<FacilityInvestAddButton*>(
            guildscreen::find(layer, "_addButton[" + std::to_string(i) + "]"));
    }

    // A plain pointer that does not keep the screen alive. A test that removes the screen itself
    // must set it to null, or TearDown would remove it a second time.
    FacilityInvestLayer* layer = nullptr;
};

TEST_F(FacilityInvestLayerTest, TheAddButtonsFollowTheStock) {
    ASSERT_NE(open(), nullptr);
    struct Case {
        int counted;
        std::vector<bool> enabled; // +10, +100, ..., all
    };
    // The stock is 50. From 0, +10 fits but +100 does not; from 45, +10 would reach 55, while All
    // can still add 5; at 50 nothing is left, so All goes off too.
    const Case cases[] = {{0, {true, false, false, false, false, true}},
                          {45, {false, false, false, false, false, true}},
                          {50, {false, false, false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counted);
        // addMaterial adds to what is already chosen, so the amount is cleared first to make it
        // exactly the case's number.
        model()->clear();
        model()->addMaterial(c.counted);
        std::vector<bool> enabled, controls;
        for (std::size_t i = 0; i < 6; ++i) {
            enabled.push_back(addButton(i)->isAddEnabled());
            auto* control =
                dynamic_cast<engine::ControlButton*>(guildscreen::find(addButton(i), "_addButton"));
            // A button without its inner control counts as disabled, which shows up as a mismatch
            // wherever the case expects it enabled.
            controls.push_back(control && control->isEnabled());
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(controls, c.enabled); // the button itself follows
    }
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < 6; ++i) {
        auto* label = dynamic_cast<engine::Label*>(guildscreen::find(addButton(i), "_buttonLabel"));
        labels.push_back(label ? label->getString() : "<none>");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"+10", "+100", "+1,000", "+10,000", "+100,000", "All"}));
    // All adds the rest, not the whole stock: 45 chosen of 50 leaves 5, so the amount ends at 50
    // and not at 95.
    model()->clear();
    model()->addMaterial(45);
    addButton(5)->onClickedAddButton(nullptr, 32); // all that is left
    EXPECT_EQ(model()->getCurrentInvestPoint(), 50);
}

// The redraw of the amount: no amount is no investment, an amount over two levels shows the
// higher one, a facility at its top level takes nothing more.
TEST_F(FacilityInvestLayerTest, TheRedrawFollowsTheAmountAndTheTopLevel) {
    TUserItem item;
    item.accountId = 100001;
    item.itemId = 9101;
    // Large enough that an amount of 150 stays within the stock, and long enough to show two
    // thousands separators in the label.
    item.num = 1234567;
    TUserItemDao::updateEntity(item);
    ASSERT_NE(open(), nullptr);
    auto label = [&](const char* name) {
        return dynamic_cast<engine::Label*>(guildscreen::find(layer, name));
    };
    auto scaleOf = [&](const char* name) { return guildscreen::find(layer, name)->getScaleX(); };
    auto* invest = dynamic_cast<engine::ControlButton*>(guildscreen::find(layer, "_investButton"));
    ASSERT_NE(invest, nullptr);
    ASSERT_NE(label("_afterLevelLabel"), nullptr);
    EXPECT_EQ(label("_maxInvestPointLabel")->getString(), "/1,234,567");

    struct Case {
        int amount;
        std::string afterLevel;
        bool green;
        float afterGauge;
        std::string remain;
        bool enabled;
    };
    // With 5, the level stays 0, the gauge is 5 of 10 and 5 points remain. With 150, the amount
    // passes both 10 and 100, so level 2 is shown in green with a full gauge and nothing
    // remaining.
    const Case cases[] = {
        {0, "--", false, 0.f, "10", false},
        {5, "0", false, 0.5f, "5", true},
        {150, "2", true, 1.f, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        model()->clear();
        // Nothing is added for 0, so that case checks the redraw that clear() itself causes.
        if (c.amount) model()->addMaterial(c.amount);
        EXPECT_EQ(label("_afterLevelLabel")->getString(), c.afterLevel);
        EXPECT_EQ(label("_afterLevelLabel")->getColor() == PartsBaseObj::_color3BGreen, c.green);
        EXPECT_FLOAT_EQ(scaleOf("_afterGaugeImage"), c.afterGauge);
        EXPECT_EQ(label("_remainPointLabel")->getString(), c.remain);
        EXPECT_EQ(invest->isEnabled(), c.enabled);
    }

    // At the top level nothing more can be invested.
    layer->removeFromParent();
    layer = nullptr;
    frames(2);
    std::string top = kGuild;
    const std::string bottom = R"("facilityLevel":0,"investPoint":0)";
    // The searched text must occur in kGuild exactly as written: if find() came back empty-handed,
    // replace() would throw. The facility now stands at level 2 with 100 points, the last level
    // row there is.
    top.replace(top.find(bottom), bottom.size(), R"("facilityLevel":2,"investPoint":100)");
    ConfigGuildInclusive state;
    state.setup(CCJSONConverter::getInstance()->dictionaryFrom(top.c_str()));
    ASSERT_NE(open(), nullptr);
    model()->addMaterial(10);
    // Looked up again because the earlier pointer belonged to the screen that was removed.
    invest = dynamic_cast<engine::ControlButton*>(guildscreen::find(layer, "_investButton"));
    ASSERT_NE(invest, nullptr);
    EXPECT_FALSE(invest->isEnabled());
    EXPECT_EQ(label("_investButtonLabel")->getString(),
              CCINIParserManager::getInstance()->getCNLang("00563"));
    // With no next level there is no span to take a share of, so both gauges are expected full.
    EXPECT_FLOAT_EQ(scaleOf("_beforeGaugeImage"), 1.f);
    EXPECT_FLOAT_EQ(scaleOf("_afterGaugeImage"), 1.f);
}

// The gauge is the point's share between its level's points and the next's, also for levels
// whose points lie further apart than an int can count.
TEST_F(FacilityInvestLayerTest, TheGaugeOfLevelsFarApart) {
    const struct {
        int low, high;
        // The share is (0 - low) / (high - low). For -10 and 10 that is 10 / 20. For the two
        // billions the span is 4,000,000,000, above the int maximum of 2,147,483,647, so a
        // subtraction in int would overflow.
        float share; // of the facility's point 0
    } cases[] = {{0, 10, 0.f}, {-10, 10, 0.5f}, {-2000000000, 2000000000, 0.5f}, {INT_MIN, INT_MAX, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        // The rows change while no screen is open, and each case opens a new one, so its gauge is
        // drawn from these points.
        levelRow(0, c.low);
        levelRow(1, c.high);
        ASSERT_NE(open(), nullptr);
        EXPECT_FLOAT_EQ(guildscreen::find(layer, "_beforeGaugeImage")->getScaleX(), c.share);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// After a level-up the picture is the new level's, as its row names it; a level without one,
// or naming a place outside the resources, shows none rather than the old level's.
TEST_F(FacilityInvestLayerTest, ALevelUpShowsTheNewLevelsPictureOrNone) {
    testsupport::TempDir tmp{"pelmora-facility-picture"};
    writePicture(tmp.file("images/guild/lv0.png"));
    writePicture(tmp.file("images/guild/lv1.png"));
    writePicture(tmp.file("lv1.png"));
    // Puts the temporary folder first in the resource search. It is declared after tmp and so
    // destroyed before it: the search path is restored while the folder still exists.
    const testsupport::FolderFirst first{tmp.path()};
    auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // The absolute path and the one through "images/.." lead to a picture that was really written,
    // so a hidden sprite there comes from the refusal of such a name and not from a missing file.
    const struct {
        std::string image;
        bool shown;
    } cases[] = {{"images/guild/lv1.png", true},
                 {"lv1.png", true},
                 {"", false},
                 {tmp.file("images/guild/lv1.png"), false},
                 {"images/../images/guild/lv1.png", false},
                 {"../lv1.png", false},
                 {"images\\guild\\lv1.png", false}};
    // The reply without level-ups leaves no popup to answer, so the screen becomes free by itself
    // and the wait for !busy() can succeed.
    server->setReply("guild/facility/invest", kInvestedQuietly);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        // Each case starts over: the one before spent 10 items and raised the stored facility to
        // level 1, so the level rows, the stock and the guild are all written again before the
        // screen opens.
        levelRow(0, 0, "images/guild/lv0.png");
        levelRow(1, 10, c.image);
        TUserItem item;
        item.accountId = 100001;
        item.itemId = 9101;
        item.num = 50;
        TUserItemDao::updateEntity(item);
        ConfigGuildInclusive state;
        state.setup(CCJSONConverter::getInstance()->dictionaryFrom(kGuild));
        ASSERT_NE(open(), nullptr);
        auto* picture = dynamic_cast<engine::Sprite*>(guildscreen::find(layer, "_facilityImage"));
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->isVisible());
        ASSERT_NE(picture->getTexture(), nullptr);
        // Checked before investing, so that the later check proves a change of picture. Just the
        // end of the path is compared, because it begins with the temporary folder.
        EXPECT_TRUE(endsWith(picture->getTexture()->getPath(), "lv0.png"));
        addButton(0)->onClickedAddButton(nullptr, 32);
        investConfirmed();
        ASSERT_TRUE(pumpUntil([&] { return !busy(); }, 5s));
        EXPECT_EQ(picture->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(endsWith(picture->getTexture()->getPath(), "lv1.png"));
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The app closed on the screen: the screen goes without onExit, its model before its add
// buttons, which must not reach the model on their way.
TEST_F(FacilityInvestLayerTest, TornDownWithoutLeavingTheButtonsLetGoOfTheModel) {
    // The scene is never run by the director, which is why onEnter is called by hand and no onExit
    // follows. The fixture's layer stays null, so TearDown leaves this screen alone. There is no
    // expectation at the end: the test passes if the teardown touches no freed model.
    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    auto* torn = dynamic_cast<FacilityInvestLayer*>(PartsBase::loadUI(FacilityInvestLayer::kLayout));
    ASSERT_NE(torn, nullptr);
    FacilityInvestLayerParameter parameter(1);
    torn->setSceneParameter(&parameter);
    scene->addChild(torn);
    torn->onEnter(); // as a running scene's child: the buttons attached to the model
    frames(2);
    scene = nullptr; // released with the scene, never told to exit
    frames(2);
}

TEST_F(FacilityInvestLayerTest, OneInvestmentSpendsWhatItsReplyShows) {
    server->setReply("guild/facility/invest", kInvested);
    ASSERT_NE(open(), nullptr);
    addButton(0)->onClickedAddButton(nullptr, 32);
    investConfirmed();
    EXPECT_TRUE(busy());
    layer->onClickedInvestButton(nullptr, 32); // busy: no second confirmation
    pumpUntil([&] { return !busy(); }, 5s);
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/facility/invest"});
    // The body is compared as exact text, so key order counts as well. The amount 10 is the one
    // press of +10, which also takes the stock from 50 to 40 in the next check.
    EXPECT_EQ(lastBody(), R"({"amount":10,"facilityId":1})");
    EXPECT_EQ(items(), 40);
    EXPECT_EQ(model()->getBeforeLevel(), 1); // redrawn from the stored guild
    EXPECT_EQ(model()->getCurrentInvestPoint(), 0);
}

TEST_F(FacilityInvestLayerTest, ALostReplyIsNotSentAgainAndLeadsToTheTitle) {
    fixture::Fault drop;
    drop.kind = fixture::FaultKind::Drop;
    // The fault is set before the screen opens and applies to this path, so the investment gets no
    // answer at all.
    server->setFault("guild/facility/invest", drop);
    ASSERT_NE(open(), nullptr);
    addButton(0)->onClickedAddButton(nullptr, 32);
    investConfirmed();
    pumpUntil(
        [&] {
            PelmoraPopupBase* p = layer->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        20s);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    ASSERT_NE(error, nullptr);
    // No retry of a spending request, and no close: the server may have counted the items.
    EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"To title"});
    // The screen is still held while the error shows, so no second investment can start behind it.
    EXPECT_TRUE(busy());
    error->pressButton(0);
    frames(30);
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(manager->types.empty());
    EXPECT_EQ(manager->types.back(), SCENE_APP_TOP);
    const std::vector<std::string> sent = guildPaths();
    // Counted after the way to the title has run for 30 frames, so a request sent again on leaving
    // would show as 2. Without a reply the local stock stays at 50.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "guild/facility/invest"), 1);
    EXPECT_EQ(items(), 50);
}

// An error status on the investment: the layer's popup, never a retry; once it is closed
// nothing goes again by itself and the screen stays busy (invest, clear and back inert, the
// amount kept), while the global menu still leads away.
TEST_F(FacilityInvestLayerTest, AnErrorStatusLeavesTheScreenBusyButTheMenuLeadsAway) {
    server->setReply("guild/facility/invest",
                     R"({"status":2,"result":{"errorCode":7,"errorMsg":"no","closeAble":true}})");
    ASSERT_NE(open(), nullptr);
    addButton(0)->onClickedAddButton(nullptr, 32);
    investConfirmed();
    pumpUntil(
        [&] {
            PelmoraPopupBase* p = layer->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        },
        20s);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    ASSERT_NE(error, nullptr);
    const std::vector<std::string> labels = error->getButtonLabels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Retry"), 0);
    // The button is found by its label, and the distance from begin() is its index. The assertion
    // has to come first, since end() would give an index past the last button.
    const auto close = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(close, labels.end());
    error->pressButton(static_cast<std::size_t>(close - labels.begin()));
    // Gives a request that repeats itself time to go out and be answered before the paths are
    // counted.
    frames(60);
    waitIdle();
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/facility/invest"});
    EXPECT_TRUE(busy());
    // Three inputs that a busy screen must ignore: no confirmation appears, the 10 chosen items
    // are not cleared, and back asks for no scene.
    layer->onClickedInvestButton(nullptr, 32);
    EXPECT_EQ(layer->getChildByName(FacilityInvestLayer::kConfirmPopupName), nullptr);
    layer->onClickedClearButton(nullptr, 32);
    EXPECT_EQ(model()->getCurrentInvestPoint(), 10);
    layer->pressedBack(nullptr);
    frames(30);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_EQ(items(), 50);

    ASSERT_NE(layer->getGlobalMenu(), nullptr);
    layer->getGlobalMenu()->changeScene(SCENE_TOP_PAGE);
    pumpUntil([&] { return !manager->types.empty(); }, 5s);
    // Compares the whole list, so a late scene change from the back press above would fail here as
    // well.
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_TOP_PAGE});
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/facility/invest"});
}

// The back key on the confirmation is its cancel: the back cue, the popup closed, nothing sent
// and nothing spent; the next investment asks again.
TEST_F(FacilityInvestLayerTest, TheBackKeyOnTheConfirmationCancelsWithoutSending) {
    SoundCues sound;
    server->setReply("guild/facility/invest", kInvested);
    ASSERT_NE(open(), nullptr);
    addButton(0)->onClickedAddButton(nullptr, 32);
    layer->onClickedInvestButton(nullptr, 32);
    // The result is dropped on purpose: it takes away the cues up to the opening of the
    // confirmation, so the check after the back key sees just the key's own cue.
    sound.started();
    auto* confirm = dynamic_cast<FacilityInvestConfirmPopup*>(
        layer->getChildByName(FacilityInvestLayer::kConfirmPopupName));
    ASSERT_NE(confirm, nullptr);
    // The back key is sent once the confirmation is fully open; the lookup above finds it while it
    // may still be opening.
    ASSERT_TRUE(pumpUntil([&] { return confirm->getState() == PelmoraPopupBase::kOpen; }, 5s));
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
    // The closing popup needs some frames before it is gone from the layer's children.
    frames(30);
    EXPECT_EQ(layer->getChildByName(FacilityInvestLayer::kConfirmPopupName), nullptr);
    EXPECT_TRUE(guildPaths().empty());
    EXPECT_FALSE(busy());
    EXPECT_EQ(items(), 50);
    EXPECT_EQ(model()->getCurrentInvestPoint(), 10) << "the amount chosen stays";

    // No add button is pressed again, because the cancel kept the amount of 10 that this second
    // confirmation sends.
    investConfirmed(); // asked again, and this time taken
    pumpUntil([&] { return !busy(); }, 5s);
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/facility/invest"});
}

TEST_F(FacilityInvestLayerTest, LevelUpsAreShownOneAfterAnother) {
    // A visitor for level 1 of facility 1, the level that kInvested reaches. This row is what puts
    // the visitor popup after the level-up popup.
    MFacilityVisitCard visitor;
    visitor.facilityId = 1;
    visitor.facilityLevel = 1;
    visitor.seq = 1;
    visitor.cardId = 2001;
    MFacilityVisitCardDao::updateEntity(visitor);
    server->setReply("guild/facility/invest", kInvested);
    ASSERT_NE(open(), nullptr);
    addButton(0)->onClickedAddButton(nullptr, 32);
    investConfirmed();
    // The level-up popup, then the new visitor, each after the previous one's OK.
    for (const char* name : {FacilityLevelupPopup::kName, NewVisitorPopup::kName}) {
        // The wait is asserted in each round: if the first popup's OK did not lead on to the
        // second, the test would stop here under that popup's name.
        SCOPED_TRACE(name);
        ASSERT_TRUE(pumpUntil(
            [&] {
                auto* p = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName(name));
                return p && p->isOpen();
            },
            5s));
        EXPECT_TRUE(busy());
        layer->keyBackClicked(nullptr); // acts as its OK
        frames(20);
    }
    EXPECT_FALSE(busy());
    EXPECT_EQ(layer->getChildByName(NewVisitorPopup::kName), nullptr);
}

// A screen destroyed in the frame its last level-up popup is answered still deletes the
// finished level-up logic (a leak the leak checker reports otherwise).
TEST_F(FacilityInvestLayerTest, AScreenGoneAsItsLevelUpsEndLeavesNothingBehind) {
    // No visitor row is stored in this test, so the level-up popup is the last one and its OK ends
    // the chain.
    server->setReply("guild/facility/invest", kInvested);
    ASSERT_NE(open(), nullptr);
    addButton(0)->onClickedAddButton(nullptr, 32);
    investConfirmed();
    ASSERT_TRUE(pumpUntil(
        [&] {
            auto* p = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName(FacilityLevelupPopup::kName));
            return p && p->isOpen();
        },
        5s));
    layer->keyBackClicked(nullptr); // its OK: the last of the chain
    // No frame has run since the key, so the end of the chain frees the screen within the key's
    // own call. The layer is then removed in that same frame.
    EXPECT_FALSE(busy());
    layer->removeFromParent();
    layer = nullptr;
    // Carries out the pending releases at once instead of at the end of a frame, so whatever they
    // held is gone before the two frames run.
    engine::AutoreleasePool::getInstance()->clear();
    frames(2);
}

TEST_F(FacilityInvestLayerTest, ASecondTapOnAClosingPopupShowsTheNextOneOnce) {
    MFacilityVisitCard visitor;
    visitor.facilityId = 1;
    visitor.facilityLevel = 1;
    visitor.seq = 1;
    visitor.cardId = 2001;
    MFacilityVisitCardDao::updateEntity(visitor);
    server->setReply("guild/facility/invest", kInvested);
    ASSERT_NE(open(), nullptr);
    addButton(0)->onClickedAddButton(nullptr, 32);
    investConfirmed();
    auto openPopup = [&](const char* name) {
        PelmoraPopupBase* popup = nullptr;
        pumpUntil(
            [&] {
                // The pointer is read anew on every poll, because the popup is added only after
                // the reply or after the previous popup's OK.
                popup = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName(name));
                return popup && popup->isOpen();
            },
            5s);
        return popup && popup->isOpen() ? popup : nullptr;
    };
    auto* levelup = dynamic_cast<FacilityLevelupPopup*>(openPopup(FacilityLevelupPopup::kName));
    ASSERT_NE(levelup, nullptr);
    levelup->onClickedOkButton(nullptr, 32);
    // No frame runs between the two calls, so the second OK reaches a popup that is already
    // closing. It must neither skip the next popup nor add it twice.
    levelup->onClickedOkButton(nullptr, 32);
    auto* visitors = dynamic_cast<NewVisitorPopup*>(openPopup(NewVisitorPopup::kName));
    ASSERT_NE(visitors, nullptr);
    EXPECT_TRUE(busy()) << "the chain ended while its last popup shows";
    int shown = 0;
    // getChildByName would stop at the first match, so the children are counted by name to notice
    // a second copy.
    for (engine::Node* child : layer->getChildren())
        if (child->getName() == NewVisitorPopup::kName) ++shown;
    EXPECT_EQ(shown, 1);
    visitors->onClickedOkButton(nullptr, 32);
    // The same double press on the last popup: the chain must end once and leave the screen free.
    visitors->onClickedOkButton(nullptr, 32);
    frames(20);
    EXPECT_FALSE(busy());
    EXPECT_EQ(layer->getChildByName(NewVisitorPopup::kName), nullptr);
}

// An investment that did not go through (refused, or taken without effect) frees the screen
// once its popup has gone, whether by its button or by the back key.
TEST_F(FacilityInvestLayerTest, AnInvestmentThatDidNotGoThroughFreesTheScreenByButtonOrBackKey) {
    // The first two replies refuse the investment. The third reports success, but its level and
    // points after are the same as before, 0 and 0, so nothing was taken.
    const struct {
        const char* reply;
        bool byBackKey;
    } cases[] = {
        {R"({"status":10,"result":{"errorCode":3}})", false},
        {R"({"status":10,"result":{"errorCode":3}})", true},
        {R"({"status":0,"result":{"investResult":{"beforeLevel":0,"beforeInvestPoint":0,
            "afterFacility":{"guildId":301,"facilityId":1,"facilityLevel":0,"investPoint":0}}}})",
         true},
    };
    ASSERT_NE(open(), nullptr);
    // One screen and one server record serve all the cases, so the expected number of requests
    // grows by one with each case.
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + (c.byBackKey ? " back key" : " button"));
        server->setReply("guild/facility/invest", c.reply);
        addButton(0)->onClickedAddButton(nullptr, 32);
        investConfirmed();
        ++sent;
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        // The popup holds the screen, however the investment failed, until it has been answered
        // and had its frames to close.
        EXPECT_TRUE(busy()) << "while the popup shows";
        if (c.byBackKey)
            layer->keyBackClicked(nullptr);
        else
            layer->getCurrentPopup()->pressButton(0);
        frames(20);
        EXPECT_FALSE(busy());
        EXPECT_EQ(items(), 50) << "nothing spent";
        const std::vector<std::string> paths = guildPaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "guild/facility/invest"), sent);
        // Takes the amount back to 0, which works because the screen is free again. Otherwise the
        // next case's +10 would make it 20.
        layer->onClickedClearButton(nullptr, 32);
    }
}

} // namespace
