// The treasure screen's two chests on their own, from the app's layouts: the picture a
// reward shows, the count, the opening cue and the state a chest enters again in.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestResultHideoutChest.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasureChest.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasurePrince.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/TempDir.h"

namespace fsys = std::filesystem;

namespace {

// The deck and plain princes are used with reward type 1 and the deck piece with type 16. Whether
// a reward belongs to a deck comes from the rows SetUp stores, not from the id.
constexpr std::int64_t kDeckPrince = 20001, kPlainPrince = 20002, kDeckPiece = 30001;

// SetUp stores the master rows and pictures, chest() puts a chest on the scene, and shown(),
// count() and running() read back what it displays. Those three return text even when a part is
// missing, so a broken layout fails a comparison instead of dereferencing null.
class QuestResultChestTest : public AppLayoutPartsFixture {
protected:
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        MCard deck;
        deck.cardId = kDeckPrince;
        deck.deckAssignType = 1;
        deck.rare = 4;
        MCardDao::updateEntity(deck);
        // deckAssignType stays at its default here. That is what makes this the prince of no deck,
        // whose picture is expected at once even when he is new.
        MCard plain;
        plain.cardId = kPlainPrince;
        plain.rare = 3;
        MCardDao::updateEntity(plain);
        MMemoryPiece piece;
        piece.memoryPieceId = kDeckPiece;
        piece.deckAssignType = 1;
        MMemoryPieceDao::updateEntity(piece);
        // The pictures the chests may show, in a folder searched first.
        _folder = std::make_unique<testsupport::TempDir>("chests");
        for (const std::string& path : {std::string("images/ui/ite_90000004.png"), image(1, kDeckPrince),
                                        image(1, kPlainPrince), image(16, kDeckPiece)})
            picture(path);
        engine::FileUtils::getInstance()->addSearchPath(_folder->path() + "/", true);
    }
    // The voice tables are dropped here too, since the prince's test fills them through cardVoice.
    // The folder goes last, so its pictures are still on disk while the base fixture shuts down.
    void TearDown() override {
        MVoiceDao::destroyInstance();
        MCardVoiceDao::destroyInstance();
        MCardDao::destroyInstance();
        MMemoryPieceDao::destroyInstance();
        AppLayoutPartsFixture::TearDown();
        _folder.reset();
    }
    // Builds the expected path with the same helper the app uses, so the tests hold no reward path
    // of their own. The number is cast unchecked, so pass a real GameObjectType value.
    static std::string image(int type, std::int64_t id) {
        return PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(type), id);
    }
    // Each path gets a copy of the same small image, so pictures can be told apart by name but not
    // by content. _folder must exist before this is called. Without PELMORA_SOURCE_DIR the fixture
    // image is looked up from the working directory.
    void picture(const std::string& path) {
        const fsys::path to = fsys::path(_folder->path()) / path;
        // copy_file does not create missing parent folders and would throw without this.
        fsys::create_directories(to.parent_path());
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        fsys::copy_file(std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/images/ui/test_8x4.png",
                        to, fsys::copy_options::overwrite_existing);
    }
    // Returns null when the layout gives no chest, so callers assert before use. The chest is
    // already on the running scene, which its timelines need to advance.
    template <class Chest> Chest* chest() {
        Chest* c = Chest::createFromCcb();
        if (c) scene->addChild(c);
        return c;
    }
    // Relies on the sprite's name being the path of the picture it shows. A missing object and one
    // of another type both end as "(no sprite)", because dynamic_cast gives null for either.
    static std::string shown(PartsBase* chest) {
        auto* sprite = dynamic_cast<engine::Sprite*>(chest->getObject("img_itemImg"));
        return sprite ? sprite->getName() : "(no sprite)";
    }
    static std::string count(PartsBase* chest) {
        auto* label = dynamic_cast<engine::Label*>(chest->getObject("_txtNum"));
        return label ? label->getString() : "(no label)";
    }
    // A null name becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    static std::string running(PartsBase* chest) {
        engine::LayoutAnimationManager* manager = chest->getAnimationManager();
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    std::unique_ptr<testsupport::TempDir> _folder;
};

// Hiding takes both conditions: the reward is new and its master row assigns it to a deck. The
// second and third cases drop one condition each and expect the real picture from the start.
TEST_F(QuestResultChestTest, ANewDeckRewardHidesItsPictureUntilTheChestFinishes) {
    const struct {
        const char* what;
        int type;
        std::int64_t id;
        bool isNew;
        bool hidden;
    } cases[] = {
        {"new deck prince", 1, kDeckPrince, true, true},
        {"deck prince already owned", 1, kDeckPrince, false, false},
        {"new prince of no deck", 1, kPlainPrince, true, false},
        {"new deck memory piece", 16, kDeckPiece, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* treasure = chest<QuestResultTreasureChest>();
        ASSERT_NE(treasure, nullptr);
        treasure->setDispData(c.type, c.id, 1, c.isNew);
        EXPECT_EQ(shown(treasure), c.hidden ? "images/ui/ite_90000004.png" : image(c.type, c.id));
        // Finishing reveals a hidden picture. For the cases that were never hidden it must leave
        // the same picture in place.
        treasure->startFinishAnimation();
        EXPECT_EQ(shown(treasure), image(c.type, c.id));
        treasure->removeFromParent();
    }
    // The hideout chest never hides its reward.
    auto* hideout = chest<QuestResultHideoutChest>();
    ASSERT_NE(hideout, nullptr);
    // These are the arguments of the first case above, which the treasure chest hides.
    hideout->setDispData(1, kDeckPrince, 1, true);
    EXPECT_EQ(shown(hideout), image(1, kDeckPrince));
}

// Zero is written without a sign, while 1200 gets a plus and a thousands separator.
TEST_F(QuestResultChestTest, BothChestsCountSignedAndOpenWithTheirOwnCue) {
    SoundCues sound({{1, "13014", 500, false, 1, 0}, {2, "13019", 500, false, 1, 0}});
    auto* treasure = chest<QuestResultTreasureChest>();
    auto* hideout = chest<QuestResultHideoutChest>();
    ASSERT_TRUE(treasure && hideout);
    const struct {
        int count;
        const char* text;
    } counts[] = {{0, "0"}, {1200, "+1,200"}};
    for (const auto& c : counts) {
        treasure->setDispData(1, kPlainPrince, c.count, false);
        hideout->setDispData(1, kPlainPrince, c.count, false);
        EXPECT_EQ(count(treasure), c.text);
        EXPECT_EQ(count(hideout), c.text);
    }
    // Reading the list also empties it, so this discards cues from the set-up. For the same reason
    // the hideout check below sees its own cue without the treasure chest's.
    sound.started();
    treasure->startOpenAnimation();
    EXPECT_EQ(sound.started(), std::vector<std::string>{"13014"});
    hideout->startOpenAnimation();
    EXPECT_EQ(sound.started(), std::vector<std::string>{"13019"});
}

TEST_F(QuestResultChestTest, TheEndOfOpenIsToldOnceAndAFinishedChestEntersFinished) {
    auto* treasure = chest<QuestResultTreasureChest>();
    ASSERT_NE(treasure, nullptr);
    // A chest that has just entered rests in "close"; the check after re-entry below depends on
    // this differing from "finish".
    EXPECT_EQ(running(treasure), "close");
    int opened = 0;
    treasure->setCallbackOnOpened([&opened] { ++opened; });
    treasure->setDispData(1, kPlainPrince, 1, false);
    treasure->startOpenAnimation();
    // Long enough for the "open" timeline to run out, which is when the callback fires.
    seconds(5);
    EXPECT_EQ(opened, 1);
    treasure->startFinishAnimation();
    // Leaving the parent drops the scene's reference, so this extra one keeps the chest alive
    // until it is added again. The release afterwards hands ownership back to the scene.
    treasure->retain();
    treasure->removeFromParent();
    scene->addChild(treasure);
    treasure->release();
    EXPECT_EQ(running(treasure), "finish");
    // Without a callback the end of "open" tells nobody.
    auto* other = chest<QuestResultTreasureChest>();
    ASSERT_NE(other, nullptr);
    other->setDispData(1, kPlainPrince, 1, false);
    other->startOpenAnimation();
    seconds(5);
    // The counter still holds the first chest's single call, so the second chest did not reach
    // that callback either.
    EXPECT_EQ(opened, 1);
}

TEST_F(QuestResultChestTest, APictureThatDoesNotLoadLeavesTheShownOne) {
    auto* hideout = chest<QuestResultHideoutChest>();
    ASSERT_NE(hideout, nullptr);
    hideout->setDispData(1, kPlainPrince, 1, false);
    auto* sprite = dynamic_cast<engine::Sprite*>(hideout->getObject("img_itemImg"));
    ASSERT_NE(sprite, nullptr);
    // Scale and texture are noted after the first picture is in place, so a repeated call that
    // fitted the sprite again would show up as a changed scale.
    const float scaleX = sprite->getScaleX();
    engine::Texture2D* texture = sprite->getTexture();
    hideout->setDispData(1, kPlainPrince, 1, false); // the same path: nothing loads again
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), scaleX);
    hideout->setDispData(1, 99999, 1, false); // no such picture
    // The name has to stay with the old picture as well, or shown() would report one that is not
    // on screen.
    EXPECT_EQ(shown(hideout), image(1, kPlainPrince));
    EXPECT_EQ(sprite->getTexture(), texture);
}

// The prince beside the chests: smaller for several plays, his timeline by the play count,
// the balloon's own picture hidden under his line, which is spoken when it has a voice.
TEST_F(QuestResultChestTest, ThePrinceBesideTheChestsSpeaksHisTreasureLine) {
    SoundCues sound({{1, "v20001", 500, false, 2, 0}});
    const struct {
        bool multiple;
        const char* file;
        float scale;
        const char* timeline;
        std::vector<std::string> voices;
    } cases[] = {
        {false, "v20001", 0.5f, "once", {"v20001"}},
        {true, "", 0.4f, "multiple times", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeline);
        // Both cases store a voice row for the same card, so the earlier row is dropped first.
        MCardVoiceDao::destroyInstance();
        testsupport::cardVoice(kDeckPrince, QuestResultTreasurePrince::kVoiceType, 9001, c.file, "Treasure!");
        auto* prince = dynamic_cast<QuestResultTreasurePrince*>(
            PartsBase::loadUI("ccbi/parts/quest/resultTreasure/QuestResultTreasurePrince"));
        ASSERT_NE(prince, nullptr);
        scene->addChild(prince);
        // Empties the list, so the comparison below covers just the cues setDispData starts.
        sound.started();
        prince->setDispData(kDeckPrince, c.multiple);
        EXPECT_EQ(sound.started(), c.voices);
        EXPECT_FALSE(prince->getNodeVisible("node_baloon"));
        EXPECT_EQ(running(prince), c.timeline);
        // The scale check sits inside the walk and would never run if no EmotionalPrince were
        // found; this flag turns that into a failure.
        bool scaled = false;
        // The picture's depth in the layout is not fixed here, so the whole tree is searched. A
        // std::function is used because the lambda has to call itself by name.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (engine::Node* child : node->getChildren()) {
                if (dynamic_cast<EmotionalPrince*>(child)) {
                    EXPECT_FLOAT_EQ(child->getScale(), c.scale);
                    scaled = true;
                }
                walk(child);
            }
        };
        walk(prince);
        EXPECT_TRUE(scaled) << "the prince's picture is there";
        prince->removeFromParent();
    }
}

} // namespace
