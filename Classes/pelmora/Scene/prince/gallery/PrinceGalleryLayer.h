#pragma once
// A prince's stills gallery (SCENE_PRINCE_GALLERY): the stills of the prince and of his other forms,
// five to a row on horizontal pages, obtained ones in colour, with a counter of those the
// player has. Any still opens the viewer with the whole list; the page shown is kept for
// the way back from the viewer and forgotten on every other way out.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/PrincePagedGridLayer.h"
#include "Classes/pelmora/data/story/MStill.h"
#include "engine/base/Ref.h"

class PrinceGalleryItem;
class PrinceGalleryLayerParameter;
namespace testsupport {
struct TestAccess;
}

class PrinceGalleryLayer : public PrincePagedGridLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/gallery/PrinceGalleryLayer";
    static constexpr float kItemHeight = 50.0f;
    static constexpr std::int64_t kNaviVoiceId = 6666;
    using Entry = std::pair<bool, MStill>; // obtained, the still

    static PrinceGalleryLayer* create();
    PrinceGalleryLayer();
    ~PrinceGalleryLayer() override;
    const char* getTypeName() const override { return "PrinceGalleryLayer"; }
    // The scene history entry owns it.
    void setSceneParameter(PrinceGalleryLayerParameter* parameter) { _sceneParameter = parameter; }

    // The released stills of those forms by seqNo, each with whether the player has it.
    static std::vector<Entry> listEntries(const std::vector<std::int64_t>& forms, std::int64_t now);

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void createTableViewData();
    void createTableView();
    void createGalleryItemNodeByPage(int page) { fillPage(page); }
    PrinceGalleryItem* createPageNode(int index, int row, int column);
    PrinceGalleryItem* reusePrinceGalleryItem();
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    const std::vector<Entry>& getEntries() const { return _entries; }
    std::int64_t getBaseCardId() const { return _baseCardId; }

    // The page memory, shared by every gallery of the run.
    static SearchParameter _serchParamGallery;

protected:
    int entryCount() const override { return static_cast<int>(_entries.size()); }
    engine::Node* pageNodeAt(int index, int row, int column) override;
    PartsBase* backKeyPopup(engine::Node* holder) override;

private:
    friend struct testsupport::TestAccess;
    void onTouchStill(PrinceGalleryItem* item);

    // The forms whose stills are listed, in listing order, and the form they were collected
    // from (`base`).
    static std::vector<std::int64_t> listForms(std::int64_t cardId, std::int64_t& base);

    std::vector<Entry> _entries;
    unsigned int _acquiredCount = 0;
    std::int64_t _baseCardId = 0;
    std::vector<engine::RefPtr<PrinceGalleryItem>> _itemPool;
    std::function<void()> _pendingAction;
    bool _resetPageOnExit = true;
    PrinceGalleryLayerParameter* _sceneParameter = nullptr; // not owned
};
