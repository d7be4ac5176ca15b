/*
 * Checks how the enhance icon managers show a base icon and ten material icons, and how they fly
 * them between a thumbnail grid and their slots. The fixture plays the owner: its delegate reads
 * the base id, the material ids and the thumbnails from fixture fields on each call, so a test
 * changes a field and the manager sees the new value. A request queues moves from the ids given at
 * that moment, update() starts them and passing time finishes them. An add is therefore requested
 * first, and the owner's list is extended before the update.
 */
#include "Classes/pelmora/parts/common/MemopiEnhanceIconManager.h"
#include "Classes/pelmora/parts/common/PrinceEnhanceIconManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PrinceThumbnailFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Request = EnhanceIconManager::RequestMoveIcon;

// Icons under a node at (10, 20); the base slot marker at (110, 320), the first
// material slot at (60, 220); pieces 1..6 are owned, each its own memory piece.
class EnhanceIconManagerTest : public PrinceThumbnailFixture {
protected:
    // The base fixture goes first, since the nodes made here hang on its scene. With the icon node
    // away from the origin, local and scene positions differ by (10, 20), so mixing up the two
    // spaces fails a check.
    void SetUp() override {
        PrinceThumbnailFixture::SetUp();
        for (int i = 1; i <= 6; ++i) {
            master(100 + i, 4, 1, i);
            owned(i, 100 + i);
        }
        icons = engine::Node::create();
        icons->setPosition(engine::Vec2(10, 20));
        scene->addChild(icons);
        baseMarker = engine::Node::create();
        baseMarker->setPosition(engine::Vec2(110, 320));
        scene->addChild(baseMarker);
        materialMarker = engine::Node::create();
        materialMarker->setPosition(engine::Vec2(60, 220));
        scene->addChild(materialMarker);
        delegate = EnhanceIconManagerDelegate::create();
        delegate->getBaseId = [this] { return base; };
        delegate->getMaterialIds = [this] { return materials; };
        delegate->getIconNode = [this] { return icons; };
        delegate->getBaseNode = [this] { return baseMarker; };
        delegate->getMaterialNode = [this] { return materialMarker; };
        // A piece missing from the map gives null, which stands for a piece with no thumbnail in
        // the grid and so no place to fly to or from.
        delegate->getThumbnailItem = [this](std::int64_t id) -> ThumbnailViewItem* {
            auto it = thumbnails.find(id);
            return it == thumbnails.end() ? nullptr : it->second;
        };
        delegate->singleMaterialIconTouched = [this](int index) { touchedMaterial = index; };
    }
    void TearDown() override {
        // The manager goes while the scene and its nodes still exist; left to the fixture's
        // destructor, it would live on past the base TearDown.
        manager.reset();
        PrinceThumbnailFixture::TearDown();
    }
    // A grid thumbnail of the piece at a scene position.
    void thumbnail(std::int64_t id, const engine::Vec2& at) {
        // The item is a direct child of the scene, so its position needs no conversion, unlike an
        // icon's.
        ThumbnailViewItem* item = MemopiThumbnailViewItem::createFromFile(nullptr);
        item->setPosition(at);
        scene->addChild(item);
        thumbnails[id] = item;
    }
    // Icons are filled from the delegate during creation, so base and materials must be set before
    // this call.
    void build() { manager.reset(MemopiEnhanceIconManager::create(delegate)); }
    // An icon's position is local to the icon node: (100, 300) there is (110, 320) in the scene.
    engine::Vec2 scenePos(ThumbnailViewItem* icon) const {
        return icons->convertToWorldSpace(icon->getPosition());
    }

    std::int64_t base = 0;
    std::vector<std::int64_t> materials;
    std::map<std::int64_t, ThumbnailViewItem*> thumbnails;
    int touchedMaterial = -1;
    engine::Node* icons = nullptr;
    engine::Node* baseMarker = nullptr;
    engine::Node* materialMarker = nullptr;
    EnhanceIconManagerDelegate* delegate = nullptr;
    std::unique_ptr<EnhanceIconManager> manager;
};

TEST_F(EnhanceIconManagerTest, RequestsQueueTheirMoves) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> materials;
        std::function<void(EnhanceIconManager&)> request;
        // A row reads as piece id, icon index, source slot and target slot. Icon -1 is the base
        // icon, and slot -1 is the grid: {2, 1, -1, 1} flies piece 2 with material icon 1 from the
        // grid to slot 1.
        std::vector<Request> queued;
    };
    // Removals work on the list as it was before the piece left. Taking slot 2 out of {1, 2, 3, 4,
    // 5} moves 4 and 5 one slot down with icons 2 and 3, and 3 leaves with icon 4. The pieces that
    // stay are queued first and take the low icons, so icon and slot numbers agree again once the
    // moves end.
    const std::vector<Case> cases = {
        {"set base", {}, [](EnhanceIconManager& m) { m.requestMoveIconBySetBase(4); }, {{4, -1, -1, 0}}},
        {"add two",
         {1},
         [](EnhanceIconManager& m) { m.requestMoveIconByAddMaterial(2, 2); },
         {{2, 1, -1, 1}, {2, 2, -1, 2}}},
        {"add none", {1}, [](EnhanceIconManager& m) { m.requestMoveIconByAddMaterial(2, 0); }, {}},
        {"remove material 2 of 5",
         {1, 2, 3, 4, 5},
         [](EnhanceIconManager& m) { m.requestMoveIconByRemoveMaterial(2); },
         {{4, 2, 3, 2}, {5, 3, 4, 3}, {3, 4, 2, -1}}},
        {"remove every copy in slots 0 and 2 of 4",
         {6, 2, 6, 3},
         [](EnhanceIconManager& m) { m.requestMoveIconByRemoveSameMaterial(6); },
         {{2, 0, 1, 0}, {3, 1, 3, 1}, {6, 2, 0, -1}, {6, 3, 2, -1}}},
        {"remove a slot past the end",
         {1, 2},
         [](EnhanceIconManager& m) { m.requestMoveIconByRemoveMaterial(2); },
         {}},
        {"remove slot -1", {1, 2}, [](EnhanceIconManager& m) { m.requestMoveIconByRemoveMaterial(-1); }, {}},
        {"remove base",
         {1, 2},
         [](EnhanceIconManager& m) { m.requestMoveIconByRemoveBase(); },
         {{1, 0, 0, -1}, {2, 1, 1, -1}, {5, -1, 0, -1}}},
    };
    base = 5;
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        materials = c.materials;
        manager->update(); // empties the queue
        c.request(*manager);
        EXPECT_EQ(testsupport::TestAccess::requestsOf(*manager), c.queued);
        // The empty cases make no claim here: no time passes between cases, so a move started by
        // an earlier update may still be running.
        if (!c.queued.empty()) {
            EXPECT_TRUE(manager->isMoving()); // before any animation starts
        }
    }
}

TEST_F(EnhanceIconManagerTest, SlotsIconsAndMoves) {
    base = 1;
    materials = {2, 3};
    build();
    ThumbnailViewItem* baseIcon = manager->getBaseIcon();
    ASSERT_NE(baseIcon, nullptr);
    EXPECT_TRUE(baseIcon->isVisible());
    EXPECT_EQ(scenePos(baseIcon), engine::Vec2(110, 320));
    EXPECT_EQ(manager->getIconId(baseIcon), 1);
    // The ten icons exist from the start; a slot past the end of the list has a hidden icon, not a
    // null one.
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(manager->getMaterialIcon(i), nullptr);
    EXPECT_TRUE(manager->getMaterialIcon(1)->isVisible());
    EXPECT_FALSE(manager->getMaterialIcon(2)->isVisible());
    EXPECT_FLOAT_EQ(manager->getMaterialIcon(0)->getScale(), 0.63f);
    // Slot 0 lies 36 above the marker and columns are 33 apart, so slot 4 is 4 * 33 = 132 to the
    // right and slot 5 begins a second row.
    EXPECT_EQ(scenePos(manager->getMaterialIcon(0)), engine::Vec2(60, 256));
    EXPECT_EQ(scenePos(manager->getMaterialIcon(4)), engine::Vec2(60 + 132, 256));
    EXPECT_EQ(scenePos(manager->getMaterialIcon(5)), engine::Vec2(60, 222)); // 34 lower, below slot 0

    // A new material flies from its thumbnail into slot 2.
    thumbnail(4, engine::Vec2(200, 100));
    // Two materials are listed at this point, so the new one gets slot 2. With the list extended
    // first, it would get slot 3.
    manager->requestMoveIconByAddMaterial(4, 1);
    materials.push_back(4);
    frames(1);
    manager->update();
    ThumbnailViewItem* third = manager->getMaterialIcon(2);
    EXPECT_EQ(scenePos(third), engine::Vec2(200, 100));
    EXPECT_TRUE(manager->isMoving());
    seconds(0.3f);
    EXPECT_FALSE(manager->isMoving());
    EXPECT_EQ(scenePos(third), engine::Vec2(60 + 66, 256));
    EXPECT_FLOAT_EQ(third->getScale(), 0.63f);
    EXPECT_EQ(manager->getIconId(third), 4);

    // A base whose thumbnail is not in the grid comes from its slot; one that leaves
    // with no thumbnail (or one at the icon node's origin) vanishes at once.
    manager->requestMoveIconBySetBase(5);
    base = 5;
    manager->update();
    EXPECT_EQ(scenePos(baseIcon), engine::Vec2(110, 320));
    seconds(0.3f);
    // Scene (10, 20) is (0, 0) under the icon node, which counts as having no thumbnail. Piece 2
    // gets a real target, while piece 3 has none.
    thumbnail(5, engine::Vec2(10, 20));
    thumbnail(2, engine::Vec2(40, 40));
    manager->requestMoveIconByRemoveBase();
    manager->update();
    EXPECT_FALSE(baseIcon->isVisible());
    // Materials going back to the grid hide when they arrive; one without a thumbnail at once.
    EXPECT_TRUE(manager->getMaterialIcon(0)->isVisible());
    EXPECT_FALSE(manager->getMaterialIcon(1)->isVisible());
    seconds(0.3f);
    // The delegate still lists piece 2, so it is the finished move that hides the icon, not a
    // change in the list.
    EXPECT_FALSE(manager->getMaterialIcon(0)->isVisible());
}

TEST_F(EnhanceIconManagerTest, ResetSwapAndNoDelegate) {
    base = 1;
    materials = {2, 3, 4};
    build();
    // The list shrinks from three entries to two, so slot 2 must lose the icon it showed before.
    materials = {3, 0};
    manager->reset();
    EXPECT_TRUE(manager->getMaterialIcon(0)->isVisible());
    EXPECT_FALSE(manager->getMaterialIcon(1)->isVisible()); // id 0 stays hidden
    EXPECT_FALSE(manager->getMaterialIcon(2)->isVisible());
    materials = {2, 3};
    manager->reset();
    const engine::Vec2 first = manager->getMaterialIcon(0)->getPosition();
    // The swap exchanges the two entries but leaves the nodes in place: the icon of piece 2
    // becomes index 1 and still stands where slot 0 was.
    manager->swapMaterialIcon(0, 1);
    EXPECT_EQ(manager->getIconId(manager->getMaterialIcon(0)), 3);
    EXPECT_EQ(manager->getIconId(manager->getMaterialIcon(1)), 2);
    EXPECT_EQ(manager->getMaterialIcon(1)->getPosition(), first);

    // Without a delegate there is no base icon, and the getters fall back to null, 0, an empty
    // list or a zero position.
    auto none = std::unique_ptr<EnhanceIconManager>(MemopiEnhanceIconManager::create(nullptr));
    EXPECT_EQ(none->getBaseIcon(), nullptr);
    EXPECT_EQ(none->getBaseId(), 0);
    EXPECT_TRUE(none->getMaterialIds().empty());
    EXPECT_EQ(none->getThumbnailItem(1), nullptr);
    EXPECT_EQ(none->getBaseIconDispPosition(), engine::Vec2::ZERO);
}

TEST_F(EnhanceIconManagerTest, TapsOnIconsReachTheOwner) {
    base = 1;
    materials = {2, 3};
    std::vector<std::string> heard;
    delegate->singleBaseIconTouched = [&heard] { heard.push_back("base"); };
    delegate->singleMaterialIconTouched = [&heard](int i) {
        heard.push_back("material " + std::to_string(i));
    };
    delegate->longTouched = [&heard](std::int64_t id) { heard.push_back("long " + std::to_string(id)); };
    build();
    frames(1);
    // The centre is found in the icon's own space and then converted, so the icon's scale and its
    // parent's offset are counted in.
    auto centre = [](ThumbnailViewItem* icon) {
        const engine::Size size = icon->getContentSize();
        return icon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    };
    const engine::Vec2 atBase = centre(manager->getBaseIcon());
    engine::input::tap(atBase.x, atBase.y);
    const engine::Vec2 atSecond = centre(manager->getMaterialIcon(1));
    engine::input::tap(atSecond.x, atSecond.y);
    // A touch held for 0.6 seconds is a long press. It reports the piece id, 2, not the slot
    // index, 0, and letting go adds no single tap to the list.
    const engine::Vec2 atFirst = centre(manager->getMaterialIcon(0));
    engine::input::touchBegan(1, atFirst.x, atFirst.y);
    seconds(0.6f);
    engine::input::touchEnded(1, atFirst.x, atFirst.y);
    EXPECT_EQ(heard, (std::vector<std::string>{"base", "material 1", "long 2"}));
}

TEST_F(EnhanceIconManagerTest, IconsOutliveTheirManager) {
    base = 1;
    materials = {2};
    int heard = 0;
    delegate->singleBaseIconTouched = [&heard] { ++heard; };
    build();
    thumbnail(4, engine::Vec2(200, 100));
    manager->requestMoveIconByAddMaterial(4, 1);
    materials.push_back(4);
    manager->update();
    manager.reset(); // the owner leaves while the icon still flies
    seconds(0.3f);
    // With the manager gone, icons are found by tag: 1 for the base and i + 2 for material slot i,
    // so slot 1 has tag 3. The flight must still end there, one column to the right of slot 0.
    auto* icon = dynamic_cast<ThumbnailViewItem*>(icons->getChildByTag(3));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(scenePos(icon), engine::Vec2(60 + 33, 256));
    // A tap on an icon left behind reaches no one.
    auto* baseIcon = dynamic_cast<ThumbnailViewItem*>(icons->getChildByTag(1));
    ASSERT_NE(baseIcon, nullptr);
    const engine::Size size = baseIcon->getContentSize();
    const engine::Vec2 at = baseIcon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::input::tap(at.x, at.y);
    // The callback is still set on the delegate, so a count of 0 means the icon no longer reaches
    // it once the manager is gone.
    EXPECT_EQ(heard, 0);
}

TEST_F(EnhanceIconManagerTest, PrinceIconsAreTrainingPrinceItems) {
    card(1, 42, 4);
    card(2, 43, 8);
    base = 1;
    // The same id twice gives two separate icons with that id, one in each slot.
    materials = {2, 2};
    manager.reset(PrinceEnhanceIconManager::create(delegate));
    auto* baseIcon = dynamic_cast<PrinceThumbnailViewItem*>(manager->getBaseIcon());
    ASSERT_NE(baseIcon, nullptr);
    EXPECT_TRUE(baseIcon->isVisible());
    EXPECT_EQ(manager->getIconId(baseIcon), 1);
    // The icons show the training status without counts.
    EXPECT_EQ(baseIcon->getStatus().statusCount, -1);
    EXPECT_FALSE(baseIcon->getStatus().baseSelectedIcon);
    EXPECT_EQ(manager->getIconId(manager->getMaterialIcon(0)), 2);
    EXPECT_EQ(manager->getIconId(manager->getMaterialIcon(1)), 2);
    EXPECT_FALSE(manager->getMaterialIcon(2)->isVisible());
    // An item of the other kind is not the manager's.
    EXPECT_EQ(manager->getIconId(MemopiThumbnailViewItem::createFromFile(nullptr)), 0);
}

} // namespace
