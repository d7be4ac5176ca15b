/*
 * Checks the nodes that the game's loaders make from a layout: particles, masks,
 * platform-dependent nodes and the fallback for an unknown class. The fixture fills a temporary
 * directory with a layout and its image sheet and registers the real class table. Reading the
 * layout then reports each named node to a Members object, where the tests look it up by name and
 * type. Further tests call single loaders directly to see how a node is created, or rebind a class
 * and read the same layout again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/loader/AndroidNode.h"
#include "Classes/pelmora/loader/IOSNode.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/loader/PelmoraMaskNode.h"
#include "Classes/pelmora/loader/PelmoraParticle.h"
#include "Classes/pelmora/loader/PelmoraParticleLoader.h"
#include "Classes/pelmora/loader/ScrollButtonLoader.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Acts as the owner of the layout and records its named nodes. The pointers are not retained, so
// they are good just as long as the node graph lives.
struct Members : Ref, LayoutMemberVariableAssigner {
    std::map<std::string, Node*> nodes;
    bool onAssignCCBMemberVariable(Ref*, const char* name, Node* node) override {
        nodes[name] = node;
        return true;
    }
};

class LoaderNodesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-loader-nodes");
        dir = _tmp->path();
        fs::create_directories(dir / "ccbi");
        const char* env = std::getenv("PELMORA_SOURCE_DIR");
        fs::path src = env ? env : ".";
        fs::copy_file(src / "tests/fixtures/engine/sheet.plist", dir / "sheet.plist",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(src / "tests/fixtures/Classes/loader/ccbi/LoaderNodes.ccbi",
                      dir / "ccbi/LoaderNodes.ccbi", fs::copy_options::overwrite_existing);
        // An opaque white sheet of 64 x 32 pixels with four bytes each. The particle test expects
        // this size as the full texture rectangle.
        std::vector<unsigned char> rgba(64 * 32 * 4, 255);
        Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 64, 32));
        ASSERT_TRUE(image.saveToFile((dir / "sheet.png").string()));
        // The temporary directory becomes the whole search path, so the layout, the sheet and
        // files written by a test are all found there by their short names.
        FileUtils::getInstance()->setSearchPaths({dir.string()});
        members = new Members();
        // As at launch: build and register the table in one frame.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    // The base fixture is torn down before the loaders, frames and members that its nodes came
    // from. The directory goes last, after the file utilities that search in it.
    void TearDown() override {
        EngineFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        NodeLoaderLibrary::destroyInstance();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        members->release();
        FileUtils::destroyInstance();
        _tmp.reset();
    }
    // Reads the shared layout and fills the members. The caller does not own the root: a test that
    // takes it in and out of a scene has to retain it.
    Node* read() {
        frames(1); // the table's loaders must outlive the frame that made them
        auto* reader = new LayoutReader(NodeLoaderLibrary::getInstance(), members);
        Node* root = reader->readNodeGraphFromFile("ccbi/LoaderNodes", members);
        reader->release();
        return root;
    }
    // Gives null both for an unknown name and for a node of another type. Looking up an unknown
    // name also adds an empty entry to the map.
    template <class T> T* member(const std::string& name) { return dynamic_cast<T*>(members->nodes[name]); }

    std::unique_ptr<testsupport::TempDir> _tmp;
    fs::path dir;
    Members* members = nullptr;
};

} // namespace

TEST_F(LoaderNodesTest, ParticlesKeepTheirBlendAndFollowTheEmitterWhenAskedTo) {
    ASSERT_NE(read(), nullptr);
    auto* fromFile = member<PelmoraParticle>("fromFile");
    ASSERT_NE(fromFile, nullptr);
    // member() accepts derived types as well, so this cast is what proves that the particle is the
    // plain one.
    EXPECT_EQ(dynamic_cast<PelmoraFollowingParticle*>(fromFile), nullptr);
    EXPECT_EQ(fromFile->getPositionType(), ParticleSystem::PositionType::FREE);
    ASSERT_NE(fromFile->getTexture(), nullptr);
    EXPECT_TRUE(fromFile->getTextureRect().equals(Rect(0, 0, 64, 32))) << "an image file: the whole texture";
    EXPECT_EQ(fromFile->getBlendFunc(), (BlendFunc{770, 771})) << "the file's blend, not additive";
    EXPECT_FLOAT_EQ(fromFile->getDuration(), 2.f) << "other particle properties come from the stock loader";

    auto* fromFrame = member<PelmoraFollowingParticle>("fromFrame");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getPositionType(), ParticleSystem::PositionType::RELATIVE);
    ASSERT_NE(fromFrame->getTexture(), nullptr);
    EXPECT_TRUE(fromFrame->getTextureRect().equals(Rect(2, -3, 24, 24)))
        << "the rectangle recorded for the frame";
    EXPECT_NE(fromFrame->getBlendFunc(), BlendFunc::ADDITIVE);
}

// A particle file named by the layout initialises the node again: the following particle still
// follows its emitter, the plain one takes the file's free type.
TEST_F(LoaderNodesTest, AFollowingParticleStaysRelativeAfterItsParticleFile) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the layout is read.
    std::ofstream(dir / "burst.plist")
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
        << "<key>maxParticles</key><integer>10</integer><key>duration</key><real>1</real>"
        << "<key>positionType</key><integer>0</integer><key>textureFileName</key><string>sheet.png</string>"
        << "</dict></plist>";
    // This test does not go through read(), so it has to let the frame that made the loaders end
    // by itself.
    frames(1);
    // Both particles name the same file, so any difference in their position type comes from the
    // class alone.
    const std::string doc = R"({"pelmoraLayout": 1, "root": {"class": "Node", "id": 1, "children": [
        {"class": "PelmoraFollowingParticle", "id": 2, "member": {"name": "following"},
         "properties": {"particleFile": "burst.plist"}},
        {"class": "PelmoraParticle", "id": 3, "member": {"name": "plain"},
         "properties": {"particleFile": "burst.plist"}}]}})";
    auto* reader = new LayoutReader(NodeLoaderLibrary::getInstance(), members);
    Node* root = reader->readNodeGraphFromData(doc, members, Size::ZERO);
    reader->release();
    ASSERT_NE(root, nullptr);
    auto* following = member<PelmoraFollowingParticle>("following");
    auto* plain = member<PelmoraParticle>("plain");
    ASSERT_NE(following, nullptr);
    ASSERT_NE(plain, nullptr);
    // The duration of 1 comes from burst.plist. Without this check the relative type could pass
    // merely because the file was never applied.
    EXPECT_FLOAT_EQ(following->getDuration(), 1.f) << "the file was read";
    EXPECT_EQ(following->getPositionType(), ParticleSystem::PositionType::RELATIVE);
    EXPECT_EQ(plain->getPositionType(), ParticleSystem::PositionType::FREE);
}

TEST_F(LoaderNodesTest, MaskNodeTakesItsFirstChildAsStencil) {
    ASSERT_NE(read(), nullptr);
    auto* mask = member<PelmoraMaskNode>("mask");
    ASSERT_NE(mask, nullptr);
    Node* stencil = members->nodes["stencil"];
    EXPECT_EQ(mask->getStencil(), stencil);
    // The stencil is taken out of the ordinary children, which leaves the two shown nodes in their
    // order.
    EXPECT_EQ(mask->getChildren(), (std::vector<Node*>{members->nodes["shownA"], members->nodes["shownB"]}));
    EXPECT_FLOAT_EQ(mask->getAlphaThreshold(), 0.1f);
    EXPECT_FALSE(mask->isInverted());

    auto* empty = member<PelmoraMaskNode>("emptyMask");
    ASSERT_NE(empty, nullptr);
    // A mask without children has nothing to cut with. It keeps a null stencil and a threshold of
    // 1 instead of the 0.1 seen above.
    EXPECT_EQ(empty->getStencil(), nullptr);
    EXPECT_FLOAT_EQ(empty->getAlphaThreshold(), 1.f);
}

TEST_F(LoaderNodesTest, AndroidContentShowsAndIOSContentHidesOnEveryEntry) {
    Node* root = read();
    ASSERT_NE(root, nullptr);
    auto* android = member<AndroidNode>("android");
    auto* ios = member<IOSNode>("ios");
    ASSERT_NE(android, nullptr);
    ASSERT_NE(ios, nullptr);
    // Not yet in a running scene: as the file stores them.
    EXPECT_FALSE(android->isVisible());
    EXPECT_TRUE(ios->isVisible());

    // Taking the root out of the scene below would otherwise drop its last reference. The release
    // at the end of the test is the counterpart.
    root->retain();
    scene->addChild(root);
    // Adding to the running scene enters the node at once, so no frame is needed before the check.
    EXPECT_TRUE(android->isVisible());
    EXPECT_FALSE(ios->isVisible());
    EXPECT_FALSE(members->nodes["androidChild"]->isVisible()) << "children keep their own flag";
    EXPECT_TRUE(members->nodes["iosChild"]->isVisible());

    // Shown or hidden by code in between, set again on the next entry.
    android->setVisible(false);
    ios->setVisible(true);
    frames(1);
    // A passing frame does not correct the flag; the node has to enter the scene again.
    EXPECT_FALSE(android->isVisible());
    root->removeFromParent();
    scene->addChild(root);
    EXPECT_TRUE(android->isVisible());
    EXPECT_FALSE(ios->isVisible());
    root->release();
}

// The layout holds a class that the table does not register. The reader falls back to the base
// class stored with it, here a Layer, instead of dropping the node.
TEST_F(LoaderNodesTest, AnUnregisteredClassIsReadAsItsBase) {
    ASSERT_NE(read(), nullptr);
    Node* node = members->nodes["unregistered"];
    ASSERT_NE(node, nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(node), nullptr);
}

namespace {

// Its init() fails without exception, and the counter shows whether the loader destroyed the
// rejected node.
struct FailingNode : Node {
    static int s_alive;
    FailingNode() { ++s_alive; }
    ~FailingNode() override { --s_alive; }
    bool init() override { return false; }
};
int FailingNode::s_alive = 0;

// init() succeeds only if the loader creates the node with empty parentheses. A constructor
// written out here would end the zeroing and make the test meaningless.
struct ZeroedNode : Node {
    int m_count; // no initialiser: value-initialisation zeroes it
    bool init() override { return Node::init() && m_count == 0; }
};

// Marks nodes made through its own create(), so the test can tell this path from a plain new.
struct MadeByCreate : Node {
    static MadeByCreate* create() {
        auto* n = new MadeByCreate();
        n->m_viaCreate = true;
        n->init();
        n->autorelease();
        return n;
    }
    bool m_viaCreate = false;
};

// Its create() is inherited and returns a MadeByCreate. A loader that called it would build the
// wrong class, so the loader has to notice whose create() it is.
struct InheritsCreate : MadeByCreate {};

struct TestScrollButton : ControlButton {};

} // namespace

TEST_F(LoaderNodesTest, CreationRunsInitAndDropsANodeThatFails) {
    Node* made = BaseNodeLoader<FailingNode>::loader()->createNode(nullptr, nullptr);
    EXPECT_EQ(made, nullptr);
    // Checked before any frame has passed: a rejected node is destroyed at once and does not wait
    // for the pool.
    EXPECT_EQ(FailingNode::s_alive, 0);

    EXPECT_NE(BaseNodeLoader<ZeroedNode>::loader()->createNode(nullptr, nullptr), nullptr);

    auto* own =
        dynamic_cast<MadeByCreate*>(BaseNodeLoader<MadeByCreate>::loader()->createNode(nullptr, nullptr));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->m_viaCreate) << "a class's own create() is used";
    Node* derived = BaseNodeLoader<InheritsCreate>::loader()->createNode(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<InheritsCreate*>(derived), nullptr) << "an inherited create() would make the base";

    Node* button = ScrollButtonLoader<TestScrollButton>::loader()->createNode(nullptr, nullptr);
    EXPECT_NE(dynamic_cast<TestScrollButton*>(button), nullptr);
    frames(1);
}

TEST_F(LoaderNodesTest, ARebindingChangesWhatTheSameLayoutBuildsUntilUndone) {
    auto* registry = LayoutClassLoaderLibrary::getInstance();
    // The loader is swapped under an unchanged class name, so the same layout file now yields the
    // following particle.
    registry->changeRegisterCustomClassLoader("PelmoraParticle",
                                              PelmoraParticleLoader<PelmoraFollowingParticle>::loader());
    ASSERT_NE(read(), nullptr);
    EXPECT_NE(member<PelmoraFollowingParticle>("fromFile"), nullptr);

    registry->changeRegisterCustomClassLoader("PelmoraParticle",
                                              PelmoraParticleLoader<PelmoraParticle>::loader());
    // Forgets the nodes of the first read, so the lookup below cannot be answered by an old
    // pointer.
    members->nodes.clear();
    ASSERT_NE(read(), nullptr);
    auto* particle = member<PelmoraParticle>("fromFile");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(dynamic_cast<PelmoraFollowingParticle*>(particle), nullptr);
}
