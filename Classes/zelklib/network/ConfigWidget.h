#pragma once
// JSON descriptions of simple screens and bars: a widget tree that builds engine
// nodes, a view layout (status bar), a global menu, and a shop item record.
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

namespace engine {
class Node;
}

class ConfigWidgetOptions : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::string className;
    std::string name;
    float x = 0, y = 0, w = 0, h = 0;
    float anchorX = 0.5f, anchorY = 0.5f;
    float scaleX = 1, scaleY = 1;
    unsigned char colorR = 0, colorG = 0, colorB = 0, colorA = 255;
    int tag = 0;
    int zOrder = 0;
    int menuKind = 0;
    std::string img, himg, dimg;
    std::string label;
    std::string fontName;
    float fontSize = 28;
    int fontKind = 0;   // 1 TrueType, 2 bitmap font, otherwise system font
    int hAlignment = 0; // 0 left, 1 centre, 2 right
    int vAlignment = 0; // 0 top, 1 centre, 2 bottom
    float blinkingTime = 0;
    float fadeInTime = 0;
};

class ConfigWidgetCmd : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::string cmdName;
    int cmdID = 0;
};

class ConfigWidget : public ConfigBase {
public:
    static ConfigWidget* create();
    // Null only for an empty path; an unreadable file gives an empty description.
    static ConfigWidget* createWithFile(const std::string& path);

    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;
    // Builds this node under the parent, and the children under it; the node or null.
    engine::Node* createNode(engine::Node* parent);

    const std::string& getName() const { return m_name; }
    const std::vector<engine::RefPtr<ConfigWidget>>& getChildren() const { return m_children; }
    ConfigWidgetOptions* getOptions() const { return m_options.get(); }
    ConfigWidgetCmd* getCmd() const { return m_cmd.get(); }

private:
    std::string m_className;
    std::string m_name;
    std::vector<engine::RefPtr<ConfigWidget>> m_children;
    engine::RefPtr<ConfigWidgetOptions> m_options;
    engine::RefPtr<ConfigWidgetCmd> m_cmd;
};

class ConfigViewItem : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::string label, img, hImg, cmd;
    int cmdID = 0;
    int type = 0;
    float x = 0, y = 0, w = 0, h = 0;
};

class ConfigViewLayout : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;
    const std::vector<engine::RefPtr<ConfigViewItem>>& getItems() const { return m_items; }

private:
    std::vector<engine::RefPtr<ConfigViewItem>> m_items;
};

class ConfigMenuItem : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    std::string label, img, hImg, cmd;
    int cmdID = 0;
};

class ConfigGlobalMenu : public ConfigBase {
public:
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;
    const std::string& getBackground() const { return m_background; }
    const std::vector<engine::RefPtr<ConfigMenuItem>>& getEntries() const { return m_entries; }

private:
    std::string m_background;
    std::vector<engine::RefPtr<ConfigMenuItem>> m_entries;
};

// A shop item as fourteen short keys.
class ConfigShopItem {
public:
    ConfigShopItem() = default;
    explicit ConfigShopItem(const engine::ValueMap& map);
    virtual ~ConfigShopItem() = default;
    bool init();
    virtual void setup(const engine::ValueMap& map);
    virtual engine::ValueMap putBack();

    std::string i, gn, gt, gf;
    float gp = 0;
    int s = 0;
    std::string f, n, t;
    int p = 0;
    int gc = 0;
    int gl = 50000;
    std::string gu, hu;
};
