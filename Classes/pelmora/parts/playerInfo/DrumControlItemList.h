#pragma once
// The drum of the drum-roll picker: one label per text at a fixed row height inside a
// scroll view's container; once the finger lifts, the content snaps to the nearest row.
// No wrap-around: the first and last texts are hard ends.
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class ScrollView;
}
namespace testsupport {
struct TestAccess;
}

class DrumControlItemList : public CoreCCBNode {
public:
    enum SnapState { kIdle = 0, kDragging = 1, kReleased = 2, kSnapping = 3 };

    static DrumControlItemList* create();
    const char* getTypeName() const override { return "DrumControlItemList"; }

    void onExit() override;
    void update(float delta) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void createList(const std::vector<std::string>& texts, float rowHeight);
    void setContentIndexOffset(int index);
    std::string getFocusString();
    void setFocusValue();
    int getFocusIndex() const { return _focusIndex; }
    const std::string& getFocusValue() const { return _focusValue; }

    // The row step d (1 - n ... 0) of an offset between the ends.
    static int rowStep(float y, float r, int n);

private:
    friend struct testsupport::TestAccess;

    // The centred index for a content offset y, with view height v, content height h, row
    // height r and n texts.
    static int centredIndex(float y, float v, float h, float r, int n);
    int centredIndexNow() const;

    engine::RefPtr<engine::Node> _addItemBaseNode;
    engine::ScrollView* _scrollView = nullptr; // the parent, not owned
    int _snapState = kIdle;
    engine::Size _viewSize;
    int _itemCount = 0;
    float _rowHeight = 0;
    float _snapTarget = 0;
    int _focusIndex = 0;
    std::string _focusValue;
};
