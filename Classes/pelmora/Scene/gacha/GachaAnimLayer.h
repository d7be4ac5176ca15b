#pragma once
// The draw animation (SCENE_GACHA_ANIM): plays what a draw or an exchange produced, as ConfigGacha
// holds it. An opening by mode and best rarity, then each result worth a show; taps end an
// opening or go on, the skip button jumps to the next result worth a stop. When the show is
// over it leads to the result list, a new prince's detail, the party animation, a story,
// the choice gacha or the dream animation, and picks up again when the player comes back.
#include <cstddef>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class MemoryResultStar;
namespace testsupport {
struct TestAccess;
}

class GachaAnimLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    // The draw is over: its results wait on the server.
    int sceneAfterDroppedChange() const override { return SCENE_GACHA_TOP; }
    static constexpr const char* kLayout = "ccbi/scene/gacha/GachaAnimLayer";
    static constexpr int kAnimTag = 100;

    static GachaAnimLayer* createWithSpriteBuilderFile(const char* file);
    GachaAnimLayer();
    ~GachaAnimLayer() override;
    const char* getTypeName() const override { return "GachaAnimLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void setupAnimCcb(int mode, int rarity, int memoryRarity);
    void showMemopiResultStar(std::int64_t memoryPieceId, MemoryResultStar* star);
    void runAnimation();
    void endAnimation();
    void removeAnimation();
    void stopVoiceIfPlaying();
    bool isCardExistInGachaResult() const;
    bool isStyleExistInGachaResult() const;
    bool isMemoryExistInGachaResult() const;

    void skipScene();
    void setPresentBox();
    void moveScene();
    void setNextSceneGacha();
    void finishGachaAnim(float);
    void moveNextScene();
    void moveNextSceneFromPrevious();
    bool isSingleGachaResult() const;
    bool hasAfterGachaStory() const;
    bool isUserCardExistInGachaResult() const;
    void execAfterGachaStory();
    void changeSceneToScenarioSecondTop(std::int64_t storyId, std::int64_t userCardId);
    void changeSceneToPrinceDetail(const engine::ValueMap& result);
    void changeSceneToPartyAnim();

    // One tile of the memory-piece wall of modes 15 and 16.
    struct MemopiAnimInfo {
        int type = 0; // 0 a drawn memory piece, 1 a background picture
        std::string imagePath;
        float scale = 1.0f;
    };
    // The pictures that fill the wall where the drawn pieces do not.
    static const std::vector<std::string>& memoryWallBackgroundList();

    // --- read by tests ---
    bool isMemoryWallReady() const { return _isMemoryWallReady; }
    int getNextSceneType() const { return _nextSceneType; }
    bool isAnimating() const { return _isAnimating; }

private:
    void changeTo(int sceneType, SceneParameter* parameter);
    void changeToResult(int returnSceneType);
    void revealPrince(PartsBase* part);
    void revealMemory(PartsBase* part);
    bool isWorthStop(const engine::ValueMap& result) const;
    void collectMemoryWall(int mode);
    void buildMemoryWall(PartsBase* opening);
    void endShowWithoutLayouts();

    int _nextSceneType = 54;
    int _animStep = 0;
    std::vector<std::string> _animLayoutList;
    int _animCount = 0;
    engine::ValueMap _currentResult;
    bool _isAnimating = false;
    bool _hasStyleResult = false;
    bool _isMemoryMode = false;
    bool _isMemoryWallReady = false;
    bool _hasNoLayouts = false; // setupAnimCcb chose none for the results there are
    int _shownIndex = -1;
    engine::ValueVector _animResultList;
    std::string _playingLayout;
    std::vector<MemopiAnimInfo> _memopiAnimInfoList;

    friend struct testsupport::TestAccess;

    // The results shown, in draw order: every card, new styles, animated memory pieces. A card
    // or style naming no row (the master may be older than the server) is kept and shown with
    // the style layout.
    static engine::ValueVector collectShownResults(const engine::ValueVector& results);

    // Backgrounds from the front of a copy shuffled with `seed` until the wall has its 18 tiles.
    static void fillMemoryWall(std::vector<MemopiAnimInfo>& tiles, unsigned seed);
};
