#pragma once
// The photo studio's arrangement of princes, stamps, frame and background: kept in memory,
// saved to the settings store under "studio_" keys shared by every account, and read back
// with withdrawn frames, backgrounds and stamps replaced or dropped. Also its gates.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/math/Geometry.h"

class PelmoraCoreLayer;
namespace testsupport {
struct TestAccess;
}

// The studio screen's parameter: the scene it returns to.
class FavoritePrinceStudioLayerParameter : public SceneParameter {
public:
    explicit FavoritePrinceStudioLayerParameter(int returnScene = SCENE_TOP_PAGE)
        : returnScene(returnScene) {}
    int returnScene;
};

class FavoritePrinceStudioLogic {
public:
    static FavoritePrinceStudioLogic* getInstance();
    virtual ~FavoritePrinceStudioLogic() = default;

    // Prince slots are entries 1 to 5; entry 0 is never stored.
    std::vector<int> princeVisibleList;
    std::vector<engine::Vec2> princePositionList;
    std::vector<float> princeScaleList;
    std::vector<int> princeOrderList; // 1 is frontmost
    std::vector<long> princeFaceIndexList;
    std::vector<float> princeRotationList;
    std::vector<int> stampIdList;
    std::vector<engine::Vec2> stampPositionList;
    std::vector<float> stampScaleList;
    std::vector<float> stampRotationList;
    std::vector<int> stampOrderList;
    // Ranks of stored stamps dropped at the last load.
    std::vector<int> removedStampOrderList;
    int foregroundId = 0;
    int backgroundId = 0;
    int princeCount = 5;
    int stampCount = 0;
    bool playerInfoFlag = false;

    int getForegroundIdNothing() const { return -1; }
    int getForegroundIdPlayerInformation() const { return 0; }
    int getDefaultForegroundId() const { return 0; }
    int getBackgroundIdCamera() const { return -1; }
    // The first background of sequence 1; 0 when none.
    int getDefaultBackgroundId() const;

    void resetSetting();
    void reset();
    void save() const;
    void load();
    bool hasSavedData() const;
    // The stored id, or the default once its row has expired.
    int loadForegroundId() const;
    int loadBackgroundId() const;
    // Empty for a slot or stamp that some list does not hold.
    std::string makePrinceInfoString(int slot) const;
    void parsePrinceInfo(const std::string& text, int slot);
    std::string makeStampInfoString(int index) const;
    void parseStampInfo(const std::string& text, int index);
    void reorderStampOrder();
    bool isAvailablePhotoStamp(int photoStampId);

    bool isAvailablePrinceStudio() const;
    bool isSelectedFavoritePrince() const;
    // Open once the prince top's favourite section tutorial (option 2) is finished.
    bool isAvailableFavoritePrinceChangeButton() const;
    // Turns the device to the studio's orientation and, once turned, opens the studio
    // (SCENE_FAVORITE_PRINCE_STUDIO) returning to returnScene.
    std::function<void()> getTransitionFunc(PelmoraCoreLayer* layer, PelmoraSceneType returnScene) const;
    // Covers the screen the studio returns to while the device turns back.
    std::function<void()> getReturnLoaderFunc(PelmoraCoreLayer* layer) const;

private:
    friend struct testsupport::TestAccess;
    FavoritePrinceStudioLogic();
    static void destroyInstance();
};
