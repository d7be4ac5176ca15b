#pragma once
// The memory-piece mode (238): ten framed pieces on a zoomable wall, five of the normal group
// (rarity 3 and 4) and five of the high group (rarity 5). In my-set mode the wall shows the
// player's saved choice, edited slot by slot from the piece selector; in random mode it shows
// a random draw and swaps one slot after another every five seconds. A tap opens a still
// full screen.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/ScrollView.h"

class MemopiLoader;
class MemopiModeLayerParameter;
class MemopiModeSearchPopup;
class MemopiSelectParts;
class MemopiThumbnailViewItem;
namespace engine {
class ClippingNode;
class Sprite;
} // namespace engine

// The display mode, kept in the settings store.
enum class MemoryModeSelectedType : int { MySet = 1, Random = 2 };

namespace testsupport {
struct TestAccess;
}

class MemopiModeLayer : public PelmoraCoreLayer, public PartsBaseObj, public engine::ScrollViewDelegate {
public:
    // The screen's states; 1 and 2 are the display modes.
    enum MemopiModeState : int {
        Loading = 0,
        MySet = 1,
        Random = 2,
        OpeningFullScreen = 3,
        FullScreen = 4,
        Edit = 5,
        Focusing = 6,
        Focused = 7,
        ChangingSlot = 8,
        Unfocusing = 9,
        Leaving = 10,
    };

    static constexpr const char* kDefaultFrame3 = "ccbi/parts/prince/memopi/MemopiStillFrameDefault3";
    static constexpr const char* kDefaultFrame5 = "ccbi/parts/prince/memopi/MemopiStillFrameDefault5";
    static constexpr const char* kChangeEffectLayout =
        "ccbi/parts/prince/memopi/MemopiStillFrameChangeEffect";
    static constexpr int kSlotCount = 5;
    static constexpr int kScrollViewTag = 100;
    static constexpr double kRefreshInterval = 5.0;
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 1.58f;

    static MemopiModeLayer* create();
    MemopiModeLayer();
    ~MemopiModeLayer() override;
    const char* getTypeName() const override { return "MemopiModeLayer"; }

    // The scene history owns it.
    void setSceneParameter(MemopiModeLayerParameter* parameter) { sceneParameter = parameter; }
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked(engine::Event* event) override;
    void buildViews() override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // --- the screen: modes, buttons, edit ---
    void enableMemopi();
    void changeModeButton(MemoryModeSelectedType mode);
    void refreshMemopiData(MemoryModeSelectedType mode);
    void setUIVisible(bool visible);
    void startScheduleUIDeactive();
    void endScheduleUIDeactive();
    void pressedBack(engine::Ref* sender, unsigned int event);
    void pressedMyset(engine::Ref* sender, unsigned int event);
    void pressedRandom(engine::Ref* sender, unsigned int event);
    void pressedEdit(engine::Ref* sender, unsigned int event);
    void pressedFinish(engine::Ref* sender, unsigned int event);
    void end();
    void showAttention();
    void updateMemopiThumbnailViewItem(MemopiThumbnailViewItem* item, const TUserMemoryPiece& piece);
    void touchedThumbnailMemopi(const TUserMemoryPiece& piece, bool inThisSlot);

    // --- the wall ---
    engine::Node* findParentNode(int i, bool normal) const;
    engine::Node* findDummyParentNode(int i, bool normal) const;
    engine::Node* findParentNode(int i, bool normal, bool twin) const;
    engine::Sprite* findMaskImage(int i, bool normal) const;
    engine::Sprite* findDummyMaskImage(int i, bool normal) const;
    engine::Sprite* findMaskImage(int i, bool normal, bool twin) const;
    void setMemopiNormal(long id, int i);
    void setMemopiHigh(long id, int i);
    void setMemopiDefaultNormal(int i);
    void setMemopiDefaultHigh(int i);
    void dispMemopiImage(engine::Node* slot, long id);
    void enableMemopiImageTouch(engine::Node* slot);
    void dispMemopiDefault(engine::Node* slot, const char* layoutFile);
    void enableMemopiDefaultTouch(engine::Node* slot);
    void dispMemopi(std::vector<std::int64_t> ids, bool normal);
    void refreshMemopiImage();
    void clearMemopiImage();
    void setVisibleMaskImage(bool visible);
    void setFrameColor(engine::Node* slot, const engine::Color3B& colour);
    void setGrayOut();
    void clearGrayOut();
    void initMemopiMode();
    void enableTouchScrollView(bool enabled);
    void stopScrollView();
    bool onTouchMemopiBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMemopiEnded(engine::Touch* touch, engine::Event* event);
    bool onTouchDefaultMemopiBegan(engine::Touch* touch, engine::Event* event);
    void onTouchDefaultMemopiEnded(engine::Touch* touch, engine::Event* event);
    void moveingFocus(float zoom, engine::Vec2 target);
    void adjustFocus();
    void updateFocusIndex(engine::Node* frame);
    void updateFullScreenIndex(engine::Node* frame);

    // --- change effect and automatic refresh ---
    engine::ClippingNode* createEffectClip(engine::Node* slot, engine::Sprite* stencil,
                                           std::function<void()> onCue);
    void addChangeEffect(engine::Node* slot, engine::Sprite* mask, long oldId, bool normal,
                         std::function<void()> onEnd, std::function<void()> onCue);
    bool changeEffect(long newId, int i, bool normal, std::function<void()> onEnd,
                      std::function<void()> onCue, bool withTwin);
    void clearMemopiEffect();
    void startScheduleRefresh();
    void resumeScheduleRefresh();
    void endScheduleRefresh();
    void checkRefresh();
    void refreshMemopiFromTime();
    bool changeEffectFromAutoRefresh(int i, bool normal, long newId);
    bool isAutoRefresh(engine::Node* frame) const;

    // --- search ---
    void createSearchPopup();

    int getState() const { return state; }
    int getFocusIndex() const { return focusIndex; }
    int getFullScreenIndex() const { return fullScreenIndex; }
    bool isAttentionShown() const { return attentionShown; }

private:
    void returnFullScreen();
    void dropPendingRefresh();
    static bool isShown(int s) { return s == MySet || s == Random; }
    // Known ids of both sets, normal first: what the loader fetches.
    std::vector<std::int64_t> loadList() const;
    void reloadForMode(MemoryModeSelectedType mode);
    void onLoadedAfterEnter();
    void closeFirstPopup();
    void saveSetsIfFull();
    void focusSlot(engine::Node* frame);
    void openFullScreen(engine::Node* frame);
    void backFromFullScreen();
    void releaseFocus();
    void prepareSelector();
    void wireSelector();
    // Moves the wall linearly over 0.2 s of the app's clock, zoom first; zoom < 0 keeps it.
    void moveWall(const char* key, float zoom, engine::Vec2 target);
    std::vector<std::int64_t>& setOf(bool normal) { return normal ? normalPieceIds : highPieceIds; }
    // The "frame" holding the tapped image when the tap counts, else null.
    engine::Node* armedTapFrame(engine::Touch* touch, engine::Event* event, bool checkRefresh);
    void refreshSlot(bool normal);
    bool slotChangeStarted(bool started);

    MemopiModeLayerParameter* sceneParameter = nullptr; // not owned
    MemopiLoader* loader = nullptr;                     // owned
    // Kept: loaded on enter but put into the scroll view only after the images load, so a plain
    // pointer would dangle until then.
    engine::RefPtr<PartsBase> wallPart;
    int state = Loading;
    std::vector<std::int64_t> normalPieceIds;
    std::vector<std::int64_t> highPieceIds;
    bool touchArmed = false;
    int fullScreenIndex = -1;
    int refreshingIndex = -1;
    int refreshGeneration =
        0; // else a random piece still loading at a mode change would land in the player's own set
    double lastRefreshTime = 0;
    int refreshCursor = 0;
    bool attentionShown = false;
    int focusIndex = -1;
    MemopiSelectParts* selectParts = nullptr; // the layout member "node_ui"
    bool forceSearchRefresh = false;

    friend struct testsupport::TestAccess;
    static MemoryModeSelectedType storedMode();
    void confirmSearch(MemopiModeSearchPopup* popup);
};
