#pragma once
// One still at full width on a page of the still viewer: the large picture from the cache
// (fetched on demand and faded in), a cover and a note over stills the player lacks, a
// loading mark while the picture or the voice is on its way, and the still's voice.
#include <cstdint>
#include <memory>

#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ScenarioStillLoader;
class ScenarioVoiceLoader;
namespace testsupport {
struct TestAccess;
}

class PrinceGalleryImage : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGalleryImage2";

    static PrinceGalleryImage* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceGalleryImage* createFromFile();
    PrinceGalleryImage();
    ~PrinceGalleryImage() override;
    const char* getTypeName() const override { return "PrinceGalleryImage"; }

    void onEnter() override;
    void onExit() override;

    // The size of a still on screen: the cover's scaled size.
    engine::Size getImageSize();
    // `download`: a picture not in the cache may be fetched now; else the mark waits.
    void setDispData(const MStill& still, bool acquired, bool download);
    void releaseStillImg();
    void playStillVoice();
    void showLoading(int reasons);
    void hideLoading(int reasons);

    virtual MStill getMStill() const { return _still; }
    virtual bool getIsAcquired() const { return _acquired; }
    virtual void setIsAcquired(bool acquired) { _acquired = acquired; }

private:
    friend struct testsupport::TestAccess;

    // Sets the picture on "img1" at the part's width (a missing file draws as missing art);
    // false when the layout has no "img1".
    bool showPicture(const std::string& path, bool fade);

    MStill _still;
    bool _acquired = false;
    std::unique_ptr<ScenarioStillLoader> _stillLoader;
    std::unique_ptr<ScenarioVoiceLoader> _voiceLoader;
    bool _pictureLoading = false;
    int _loadingReasons = 0;
};
