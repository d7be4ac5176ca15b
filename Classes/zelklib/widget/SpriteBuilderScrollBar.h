#pragma once
// The vertical scroll indicator of the lists, read from "ccbi/parts/ScrollBar": a
// track and a knob that follows the scroll view's offset. The screen's scroll-view
// delegate forwards each scroll to scrollViewDidScroll.
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class Scale9Sprite;
class ScrollView;
class TableView;
} // namespace engine

class SpriteBuilderScrollBar : public engine::Node,
                               public engine::LayoutSelectorResolver,
                               public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ccbi/parts/ScrollBar";

    static SpriteBuilderScrollBar* create();
    static SpriteBuilderScrollBar* createFromFile();
    static SpriteBuilderScrollBar* createFromFileWithInit(engine::ScrollView* scrollView);
    ~SpriteBuilderScrollBar() override;
    const char* getTypeName() const override { return "SpriteBuilderScrollBar"; }

    using engine::Node::init;
    void init(engine::ScrollView* scrollView, float margin);
    void scrollViewDidScroll(engine::ScrollView* scrollView);
    // Follows the list without margin, standing 5 points inside its right edge.
    void attachBeside(engine::ScrollView* list);
    // Reloads the list's cells and stops its scrolling; the bar (may be null) shows, attached
    // again, only while the content is taller than the view.
    static void reloadList(engine::TableView* list, SpriteBuilderScrollBar* bar);
    float calcKnobPositionY(float offsetY) const;
    float getKnobPositionY(engine::ScrollView* scrollView) const;
    static engine::Vec2 calcHierarchicalPoint(engine::Node* node);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    engine::Scale9Sprite* getTrack() const { return m_track; }
    engine::Scale9Sprite* getKnob() const { return m_knob; }
    float getKnobHeight() const { return m_knobHeight; }
    float getKnobTopY() const { return m_knobTopY; }
    float getKnobBottomY() const { return m_knobBottomY; }

private:
    bool m_initialised = false;
    float m_viewHeight = 0;
    float m_contentHeight = 0;
    float m_trackHeight = 0;
    float m_insetTop = 0;
    float m_insetBottom = 0;
    float m_knobHeight = 0;
    float m_knobTopY = 0;
    float m_knobBottomY = 0;
    engine::Scale9Sprite* m_track = nullptr; // retained
    engine::Scale9Sprite* m_knob = nullptr;  // retained
};

class SpriteBuilderScrollBarLoader : public engine::NodeLoader {
public:
    static SpriteBuilderScrollBarLoader* loader();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
