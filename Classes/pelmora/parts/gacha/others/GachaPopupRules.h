#pragma once
// What one gacha can give and at which rate: the rarity rates, then each rarity group with
// every reward and its own rate. Shown as the content of the generic gacha popup.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

class GachaPopupRules : public PartsBase, public engine::ScrollViewDelegate {
public:
    using Callback = std::function<void(GachaPopupRules*)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaPopupRules";
    // The tag the hosting popup carries on the running scene: the buttons hide it.
    static constexpr int kHostTag = 100;

    static GachaPopupRules* create();
    ~GachaPopupRules() override;
    const char* getTypeName() const override { return "GachaPopupRules"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual Callback getCallbackOnBack() const { return _callbackOnBack; }
    virtual void setCallbackOnBack(Callback callback) { _callbackOnBack = std::move(callback); }

    // Builds the whole list once. returnData, gachaId and sceneType serve the help pages.
    void setDispDataPrince(std::int64_t gachaId, const engine::ValueMap& gachaData,
                           const engine::ValueMap& returnData, PelmoraSceneType sceneType, bool memoryPiece);

    int getListHeight() const { return _listHeight; }
    SpriteBuilderScrollBar* getScrollBar() const { return _scrollBar; }

private:
    // Adds a row to the list at (x, y).
    void place(engine::Node* row, float x, float y);

    int _listHeight = 0;
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_base"
    Callback _callbackOnBack;
};
