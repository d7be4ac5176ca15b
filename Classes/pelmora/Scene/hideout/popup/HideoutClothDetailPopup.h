#pragma once
// One clothes entry: its name, the levels it adds to the prince's cap, whether it adds gifts
// and actions, its picture and its description, which scrolls when it is long.
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;
struct HideoutClothesTableViewItemData;

namespace testsupport {
struct TestAccess;
}

class HideoutClothDetailPopup : public AbstractPopupBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutClothDetailPopup";
    static HideoutClothDetailPopup* create();
    static HideoutClothDetailPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutClothDetailPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    void onTouchedOutOfFrame() override { closePopup(); }
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event*) override { closePopup(); }
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void setData(const std::shared_ptr<const HideoutClothesTableViewItemData>& data);
    void setClothText(const std::string& text);
    void closePopup();

    std::function<void()> callbackOnClose;

private:
    friend struct testsupport::TestAccess;

    SpriteBuilderScrollBar* _scrollBar = nullptr; // owned by the tree
};
