#pragma once
// The voice archive of one prince (212): its picture, names and voice actor, and its voices,
// one tab per evolution form. Which voices are open comes partly from "card/archive/info",
// so the first tab is filled once that reply is in. A played voice gives the picture its face.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/navigation/ArchivePrinceDetailParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigCardArchiveInfo;
class EmotionalPrince;
class VoiceArchiveDetailLayerParameter;
class VoiceArchiveTableView;
namespace testsupport {
struct TestAccess;
}

class VoiceArchiveDetailLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/archive/voice/VoiceArchiveDetailLayer";
    static constexpr CardViewSituationType kPictureSituation = CardViewSituationType(2701);
    struct TabEntry {
        CharacterType characterType = CharacterType::None;
        std::int64_t cardId = 0;
        bool met = false;
        bool secret = false;
    };

    static VoiceArchiveDetailLayer* create();
    // The scene factory's maker; null when the layout cannot be read.
    static VoiceArchiveDetailLayer* createFromParameter(VoiceArchiveDetailLayerParameter* parameter);
    ~VoiceArchiveDetailLayer() override;
    const char* getTypeName() const override { return "VoiceArchiveDetailLayer"; }

    void setParameter(VoiceArchiveDetailLayerParameter* parameter);
    void setupTab();
    void changeTab(int tab);
    void updateInfo(ArchiveType type, int tab);
    void playCardVoice(long voiceId);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    int getCurrentTab() const { return _currentTab; }
    VoiceArchiveTableView* getVoiceList() const { return _voiceList; }
    EmotionalPrince* getPicture() const { return _picture; }

private:
    // The tab selectors, one per tab number: nothing for the tab shown, else "11001" and the tab.
    void selectTab(int tab);
    void onClickTab0(engine::Ref*, unsigned int) { selectTab(0); }
    void onClickTab1(engine::Ref*, unsigned int) { selectTab(1); }
    void onClickTab2(engine::Ref*, unsigned int) { selectTab(2); }
    void onClickTab3(engine::Ref*, unsigned int) { selectTab(3); }
    ArchiveType _archiveType = ArchiveType::Card;
    std::int64_t _styleId = 0;
    std::vector<TabEntry> _tabEntries;
    int _currentTab = 0;
    EmotionalPrince* _picture = nullptr;                  // child of "nodePrince"
    VoiceArchiveTableView* _voiceList = nullptr;          // child of "scrollArea"
    ConfigCardArchiveInfo* _archiveInfo = nullptr;        // owned
    std::optional<std::pair<float, float>> _savedVolumes; // the player's voice and SE volumes
    std::function<void()> _pendingSceneChange;

    friend struct testsupport::TestAccess;
    std::int64_t getShownId() const;
};
