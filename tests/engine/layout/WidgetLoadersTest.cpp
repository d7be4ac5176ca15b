#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/LayerGradient.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Members : Ref, LayoutMemberVariableAssigner {
    std::map<std::string, Node*> nodes;
    bool onAssignCCBMemberVariable(Ref*, const char* name, Node* node) override {
        nodes[name] = node;
        return true;
    }
};

const char* kLayout = R"({
  "pelmoraLayout": 1,
  "root": {"class": "Node", "children": [
    {"class": "Sprite", "member": {"name": "sprite"},
     "properties": {"spriteFrame": {"sheet": "sheet.plist", "frame": "btn_on.png"}, "flip": [true, false],
                    "blendFunc": [770, 1]}},
    {"class": "Scale9Sprite", "member": {"name": "nine"},
     "properties": {"spriteFrame": "trim.png", "preferredSize": [100, 40], "insetLeft": 4}},
    {"class": "LabelTTF", "member": {"name": "label"},
     "properties": {"fontName": "Arial", "fontSize": 20, "string": "Hello", "dimensions": [200, 0],
                    "horizontalAlignment": 1}},
    {"class": "LayerGradient", "member": {"name": "gradient"},
     "properties": {"startColor": [255, 0, 0], "endColor": [0, 0, 255], "endOpacity": 128, "vector": [0, -1]}},
    {"class": "ParticleSystemQuad", "member": {"name": "particles"},
     "properties": {"texture": "trim.png", "duration": 2}},
    {"class": "ParticleSystemQuad", "member": {"name": "fileParticles"},
     "properties": {"texture": "sheet.png", "blendFunc": [1, 771]}},
    {"class": "Sprite", "id": 7, "member": {"name": "animated"}, "properties": {"spriteFrame": "btn_on.png"}}
  ]},
  "sequences": [{"name": "swap", "duration": 0.1, "tracks": [
    {"node": 7, "property": "spriteFrame", "keyframes": [{"time": 0, "value": "btn_on.png"},
                                                         {"time": 0.1, "value": "trim.png"}]}]}]
})";

} // namespace

class WidgetLoadersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-widget-loaders");
        dir = _tmp->path();
        fs::create_directories(dir / "ccbi");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        fs::copy_file(fs::path(src ? src : ".") / "tests/fixtures/engine/sheet.plist", dir / "sheet.plist",
                      fs::copy_options::overwrite_existing);
        std::vector<unsigned char> rgba(64 * 32 * 4, 255);
        Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 64, 32));
        ASSERT_TRUE(image.saveToFile((dir / "sheet.png").string()));
        std::ofstream(dir / "ccbi/Widgets.ccbi") << kLayout;
        FileUtils::getInstance()->setSearchPaths({dir.string()});
        members = new Members();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        NodeLoaderLibrary::destroyInstance();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        members->release();
        FileUtils::destroyInstance();
        _tmp.reset();
    }
    Node* read() {
        auto* reader = new LayoutReader(NodeLoaderLibrary::getInstance(), members);
        Node* root = reader->readNodeGraphFromFile("ccbi/Widgets", members);
        reader->release();
        return root;
    }
    template <class T> T* member(const std::string& name) { return dynamic_cast<T*>(members->nodes[name]); }

    std::unique_ptr<testsupport::TempDir> _tmp;
    fs::path dir;
    Members* members = nullptr;
};

TEST_F(WidgetLoadersTest, StockWidgetPropertiesReachTheirNodes) {
    Node* root = read();
    ASSERT_NE(root, nullptr);

    auto* sprite = member<Sprite>("sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "btn_on.png");
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{770, 1}));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));

    auto* nine = member<Scale9Sprite>("nine");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getPreferredSize(), Size(100, 40));
    EXPECT_FLOAT_EQ(nine->getInsetLeft(), 4.f);

    auto* label = member<Label>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");

    auto* gradient = member<LayerGradient>("gradient");
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartColor(), Color3B(255, 0, 0));
    EXPECT_EQ(gradient->getEndColor(), Color3B(0, 0, 255));
    EXPECT_EQ(gradient->getEndOpacity(), 128);
    EXPECT_EQ(gradient->getVector(), Vec2(0, -1));
}

TEST_F(WidgetLoadersTest, ParticleTextureFromASheetFrameRecordsItsRectAndGoesAdditive) {
    ASSERT_NE(read(), nullptr);
    auto* fromFrame = member<ParticleSystemQuad>("particles");
    ASSERT_NE(fromFrame, nullptr);
    ASSERT_NE(fromFrame->getTexture(), nullptr);
    EXPECT_TRUE(fromFrame->getTextureRect().equals(Rect(2, -3, 24, 24)))
        << "offset and untrimmed size of the frame";
    EXPECT_EQ(fromFrame->getBlendFunc(), BlendFunc::ADDITIVE);

    auto* fromFile = member<ParticleSystemQuad>("fileParticles");
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFile->getTexture(), nullptr);
    EXPECT_EQ(fromFile->getBlendFunc(), (BlendFunc{1, 771})) << "a blend written after the texture wins";
}

TEST_F(WidgetLoadersTest, SpriteFrameKeyframesChangeTheFrameInSteps) {
    Node* root = read();
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    auto* sprite = member<Sprite>("animated");
    auto* manager = dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
    ASSERT_NE(manager, nullptr);
    manager->runAnimationsForSequenceNamed("swap");
    frames(2);
    EXPECT_EQ(sprite->getSpriteFrameName(), "btn_on.png");
    frames(1); // 0.1 s
    EXPECT_EQ(sprite->getSpriteFrameName(), "trim.png");
}
