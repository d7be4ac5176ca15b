/*
 * Tests the widget configuration from JSON text to scene nodes and back. widget() parses a
 * description, getOptions() and getCmd() expose what was read, putBack() and toJSON() write it out
 * again, and createNode() builds the node with its children and attaches it to a parent. The last
 * test covers the related layout, menu and shop item configurations. Much of it pins down the
 * difference between a value that is absent, zero or out of range and one that was never read.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/zelklib/network/ConfigWidget.h"
#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"

namespace {

class ConfigWidgetTest : public ::testing::Test {
protected:
    // Tests that ask for the Director bring up shared engine state, which is shut down here so
    // that the next test starts afresh.
    void TearDown() override { engine::shutdownEngine(); }
};

engine::RefPtr<ConfigWidget> widget(const std::string& json) {
    engine::RefPtr<ConfigWidget> w(new ConfigWidget());
    // A new object starts with one reference and RefPtr adds its own; dropping the first leaves
    // the RefPtr as sole owner.
    w->release();
    w->fromJSON(json);
    return w;
}

TEST_F(ConfigWidgetTest, OptionRulesAndFallbacks) {
    auto w = widget(R"({"classname":"Label","options":{"colorA":0,"colorR":300,"colorG":7.9,"fontSize":-3,)"
                    R"("hAlignment":3,"vAlignment":2,"x":1.5}})");
    ConfigWidgetOptions* o = w->getOptions();
    ASSERT_NE(o, nullptr);
    // An alpha of 0 is read as opaque, 255.
    EXPECT_EQ(o->colorA, 255);
    // Colours keep their low 8 bits: 300 - 256 = 44. A fraction is cut off, so 7.9 becomes 7.
    EXPECT_EQ(o->colorR, 44);
    EXPECT_EQ(o->colorG, 7);
    // A negative font size falls back to 28, and an alignment of 3 to 0, while 2 is accepted.
    EXPECT_EQ(o->fontSize, 28);
    EXPECT_EQ(o->hAlignment, 0);
    EXPECT_EQ(o->vAlignment, 2);
    EXPECT_EQ(o->scaleX, 0); // absent: read as 0, not the default
    EXPECT_FLOAT_EQ(o->x, 1.5f);
    // 256 also ends as 255: its low 8 bits are 0, and an alpha of 0 becomes opaque.
    EXPECT_EQ(widget(R"({"classname":"Label","options":{"colorA":256}})")->getOptions()->colorA, 255);
    // An empty options object is not read: the defaults stay.
    auto image = widget(R"({"classname":"Image","options":{}})");
    ConfigWidgetOptions* empty = image->getOptions();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->scaleX, 1);
    EXPECT_EQ(empty->anchorX, 0.5f);
}

TEST_F(ConfigWidgetTest, WritingBack) {
    auto w =
        widget(R"({"classname":"Label","name":"n","options":{"x":3,"label":"hi","colorR":9,"fontKind":1},)"
               R"("cmd":{"cmdName":"go","cmdID":4}})");
    engine::ValueMap m = w->putBack();
    // A widget without children writes no "children" key at all, whereas the options are written
    // in full: 28 entries, though the JSON above set only four.
    EXPECT_EQ(m.count("children"), 0u);
    EXPECT_EQ(m.at("options").asValueMap().size(), 28u);
    auto back = widget(w->toJSON());
    EXPECT_EQ(back->getName(), "n");
    EXPECT_EQ(back->getOptions()->label, "hi");
    EXPECT_EQ(back->getOptions()->x, 3);
    EXPECT_EQ(back->getOptions()->fontKind, 1);
    EXPECT_EQ(back->getOptions()->colorR, 0);   // colours are not written to JSON
    EXPECT_EQ(back->getOptions()->colorA, 255); // and read back as opaque black
    EXPECT_EQ(back->getCmd()->cmdID, 4);
    EXPECT_EQ(back->getCmd()->cmdName, "go");
}

TEST_F(ConfigWidgetTest, BuildsNodes) {
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // The widget is gone at the end of this statement; the node lives on because createNode() has
    // added it to the parent.
    engine::Node* plain = widget(R"({"classname":"Layer"})")->createNode(parent.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize().width, visible.width);
    EXPECT_EQ(plain->getPosition().x, visible.width / 2);

    engine::Node* sized = widget(R"({"classname":"LayerColor","options":{"w":100,"tag":5,"ZOrder":3}})")
                              ->createNode(parent.get());
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getContentSize().height, visible.height); // h is 0: the visible size
    EXPECT_EQ(sized->getTag(), 5);
    EXPECT_EQ(sized->getLocalZOrder(), 3);

    auto tree =
        widget(R"({"classname":"Layer","options":{"w":10,"h":20},"children":[)"
               R"({"classname":"Label","options":{"label":"hello","colorR":200,"x":4}},)"
               R"({"classname":"Image","options":{"img":"missing.png"},"children":[{"classname":"Layer"}]},)"
               R"({"classname":"Unknown"}]})");
    engine::Node* root = tree->createNode(parent.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize().width, 10);
    // Of the four descendants only the label is built: the image has no picture, its child has no
    // parent to go into, and "Unknown" names no class.
    ASSERT_EQ(root->getChildren().size(), 1u); // the image cannot be made, so nor can its child
    auto* label = dynamic_cast<engine::Label*>(root->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "hello");
    EXPECT_EQ(label->getTextColor().r, 200);
    // The two layers from above and this root; the nodes inside the tree hang below the root and
    // do not count.
    EXPECT_EQ(parent->getChildren().size(), 3u);
    // A label without options gives no node, although a layer without options does.
    EXPECT_EQ(widget(R"({"classname":"Label"})")->createNode(parent.get()), nullptr);
}

TEST_F(ConfigWidgetTest, ButtonsBecomeAMenuOfOneItemByMenuKind) {
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    EXPECT_EQ(widget(R"({"classname":"Button"})")->createNode(parent.get()), nullptr)
        << "no options, no node";

    struct Case {
        const char* json;
        const char* itemType;
    };
    const Case cases[] = {
        {R"({"classname":"Button","options":{"menuKind":1,"label":"Go","x":10,"y":20,"tag":7,"ZOrder":2},)"
         R"("children":[{"classname":"Label","options":{"label":"inside"}}]})",
         "MenuItemLabel"},
        {R"({"classname":"Button","options":{"menuKind":2,"label":"Font","x":10,"y":20,"tag":7,"ZOrder":2}})",
         "MenuItemFont"},
        {R"({"classname":"Button","options":{"img":"a.png","himg":"b.png","x":10,"y":20,"tag":7,"ZOrder":2}})",
         "MenuItemImage"},
    };
    // In each case the menu itself sits at the origin and takes the tag and z-order, while its
    // item takes x and y. The third case gives no menuKind, which selects the image item.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemType);
        auto* menu = dynamic_cast<engine::Menu*>(widget(c.json)->createNode(parent.get()));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(menu->getTag(), 7);
        EXPECT_EQ(menu->getLocalZOrder(), 2);
        ASSERT_GE(menu->getChildren().size(), 1u);
        // The item must be the first child; the button's own children follow it in the menu.
        engine::Node* item = menu->getChildren()[0];
        EXPECT_STREQ(item->getTypeName(), c.itemType);
        EXPECT_EQ(item->getPosition(), engine::Vec2(10, 20));
    }
    // The children of a button go into its menu.
    auto* first = dynamic_cast<engine::Menu*>(widget(cases[0].json)->createNode(parent.get()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getChildren().size(), 2u);
}

TEST_F(ConfigWidgetTest, ViewLayoutGlobalMenuAndShopItem) {
    engine::RefPtr<ConfigViewLayout> layout(new ConfigViewLayout());
    layout->release();
    // Nothing has been loaded yet, so the text is empty rather than an empty JSON object.
    EXPECT_EQ(layout->toJSON(), "");
    ASSERT_TRUE(
        layout->fromJSON(R"({"viewLayout":[{"img":"a.png","hImg":"b.png","w":640,"h":80,"cmdID":2}]})"));
    ASSERT_EQ(layout->getItems().size(), 1u);
    EXPECT_EQ(layout->getItems()[0]->hImg, "b.png");
    EXPECT_EQ(layout->getItems()[0]->w, 640);
    EXPECT_EQ(layout->putBack().at("viewLayout").asValueVector().size(), 1u);

    engine::RefPtr<ConfigGlobalMenu> menu(new ConfigGlobalMenu());
    menu->release();
    EXPECT_EQ(menu->putBack().size(), 1u);
    ASSERT_TRUE(menu->fromJSON(
        R"({"mainMenuBackground":"bg.png","mainMenuList":[{"img":"1.png","cmdID":7},{"label":"x"}]})"));
    EXPECT_EQ(menu->getBackground(), "bg.png");
    // The second entry has neither image nor command and still counts.
    ASSERT_EQ(menu->getEntries().size(), 2u);
    EXPECT_EQ(menu->getEntries()[0]->cmdID, 7);

    ConfigShopItem fromEmpty{engine::ValueMap{}};
    // An empty map is not read, so the default 50000 stays; the same rule holds for empty widget
    // options.
    EXPECT_EQ(fromEmpty.gl, 50000);
    ConfigShopItem item;
    item.setup({{"i", engine::Value("x")}, {"gp", engine::Value(1.5)}});
    EXPECT_EQ(item.i, "x");
    // This map is not empty but lacks the key, so gl is read as 0.
    EXPECT_EQ(item.gl, 0);
    EXPECT_EQ(item.putBack().size(), 14u);
    EXPECT_TRUE(item.init());
    // init() brings the default back over the 0 that setup() left.
    EXPECT_EQ(item.gl, 50000);
}

} // namespace
