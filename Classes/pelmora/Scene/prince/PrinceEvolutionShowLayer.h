#pragma once
// The evolution screen (SCENE_PRINCE_EVOLUTION_SHOW): one owned prince, its one or two evolution forms, the
// material princes and the gold each costs; the evolve button explains the first thing
// missing, or asks for the form and sends the evolution once.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/prince/evolution/PrinceEvolutionPopup.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/base/Ref.h"

class ConfigBeginnerLesson;
class MStoryTextLoader;
class PrinceEvolutionShowLayerParameter;
class PrinceTrainingListItem;
namespace testsupport {
struct TestAccess;
}

// The material status of one copy, or of a whole target (the worst of its copies).
enum class EvolutionMaterialStatus : int { Usable = 0, Protected = 1, Missing = 2 };

struct EvolutionMaterialInfo {
    std::int64_t cardId = 0;
    EvolutionMaterialStatus status = EvolutionMaterialStatus::Usable;
    std::int64_t userCardId = -1;
    int possessionCount = 0;
};

struct EvolutionPrinceInfo {
    CharacterType characterType = CharacterType::None;
    std::int64_t evoAfterCardId = 0;
    int balancePoint = 0;
    bool isPossession = false;
    bool isSecret = false;
    std::vector<EvolutionMaterialInfo> materialInfos;
    int needGold = -1;
};

class PrinceEvolutionAnimLayerParameter : public SceneParameter {
public:
    std::int64_t baseCardId = 0;
    std::int64_t cardId = 0;
    CharacterType characterType = CharacterType::None;
    int rare = 0;
    int hp = 0, attack = 0, heal = 0, cost = 0, rarity = 0;
    std::string name, shortDetail;
};

namespace princeevolution {
// What stops the evolve button, in the order it is checked.
enum class Blocker : int { None = 0, LimitedStory, WrongBalance, Level, Stories, Gold, Materials };
struct Check {
    bool limitedStoryRead = true;
    bool wrongBalance = false;
    int level = 0, maxLevel = 0;
    int storyTotal = 0, storiesRead = 0;
    std::int64_t gold = 0;
    int needGold = 0;
    EvolutionMaterialStatus materials = EvolutionMaterialStatus::Usable;
};
Blocker firstBlocker(const Check& check);
// The copies each sacrifice card of the form needs, in material order.
std::vector<EvolutionMaterialInfo> buildMaterials(std::int64_t baseCardId, CharacterType type);
EvolutionMaterialStatus statusOf(const std::vector<EvolutionMaterialInfo>& materials);
} // namespace princeevolution

class PrinceEvolutionShowLayer : public PelmoraCoreLayer,
                                 public PartsBaseObj,
                                 public IPrinceEvolutionPopupDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceEvolutionShowLayer";
    static constexpr int kPopupZOrder = 2147483647;
    static constexpr int kLessonTag = 201;
    static constexpr int kLessonId = 10;
    static constexpr const char* kLessonSceneName = "SCENE_PRINCE_EVOLUTION_SHOW";
    static constexpr const char* kDistributionName = "beginnerDistribution";
    static constexpr const char* kDistributionReceivedName = "beginnerDistributionReceived";

    static PrinceEvolutionShowLayer* createScene(PrinceEvolutionShowLayerParameter* parameter);
    static PrinceEvolutionShowLayer* create();
    PrinceEvolutionShowLayer();
    ~PrinceEvolutionShowLayer() override;
    const char* getTypeName() const override { return "PrinceEvolutionShowLayer"; }

    void setParameter(PrinceEvolutionShowLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialFinishError();
    void lessonStepError();
    void keyBackClicked(engine::Event* event) override;
    void popupCompleteClose() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void selectEvolution(CharacterType type) override;
    void changeBalance() override;
    void executeEvolution() override;

    void updateMaterials(int index, bool force);
    EvolutionMaterialStatus getMaterialStatus(int index) const;
    void updateEvolutionButton(int index);
    bool isWrongBalance(int index) const;
    void changeScene(PelmoraSceneType sceneType);

    void onClickEvolution(engine::Ref* sender, unsigned int event);

    int getSelectedIndex() const { return _selectedIndex; }
    bool isSending() const { return _isSending; }
    // After the evolution the shown prince is no more: the way on is the prince menu.
    int sceneAfterDroppedChange() const override { return _evolved ? SCENE_PRINCE_TOP : 0; }

    // --- guides: the screen's one-time explanation and beginner lesson 10's steps ---
    // The lesson is guided now, and (n not negative) its guided step is still below n.
    bool checkBeginnerLesson(int n) const;
    void setupBeginnerLesson();
    void setupSectionTutorial(float elapsed);
    ConfigBeginnerLesson* getConfigBeginnerLesson();
    MStoryTextLoader* getBeginnerLessonTextLoader();

private:
    friend struct testsupport::TestAccess;
    void evolutionError();
    void onClickInfoDoubleBase(engine::Ref* sender, unsigned int event);
    void onClickDoubleBalanceChange(engine::Ref* sender, unsigned int event);
    void onClickInfoDoubleEvolved1(engine::Ref* sender, unsigned int event);
    void onClickInfoDoubleEvolved2(engine::Ref* sender, unsigned int event);
    void onClickInfoSingleBase(engine::Ref* sender, unsigned int event);
    void onClickInfoSingleEvolved(engine::Ref* sender, unsigned int event);
    void onClickHint(engine::Ref* sender, unsigned int event);
    void onClickDoubleEvolved1(engine::Ref* sender, unsigned int event);
    void onClickDoubleEvolved2(engine::Ref* sender, unsigned int event);
    static bool isAllowInput(unsigned int event) { return event == 32 || event == 64; }
    void fillTarget(const EvolutionPrinceInfo& target, const std::string& suffix);
    void selectTarget(int index);
    void showBasicPopup(const std::string& title, const std::string& message, const std::string& actionLabel,
                        std::function<void()> action);
    void showMaterialShotagePopup(EvolutionMaterialStatus status);
    // A material's guide: its card's story, and a way to the area that drops it.
    void showMaterialGuidePopup(PrinceTrainingListItem* item);
    void openMaterialArea();
    void showMoneyShotagePopup();
    void showLimitedStoryDetailPopup();
    void openEvolutionPopup(CharacterType type, bool bothForms);
    void openTending(int returnScene);
    void openTraining();
    void openStoryList();
    void openDetail(int dispType, std::int64_t targetId);
    void receiveEvolution();
    void leaveBroken(const char* why);
    void resumeBeginnerLesson();
    void showLessonDistribution();

    TUserCard _baseCard;
    PelmoraSceneType _returnSceneType = SCENE_LAST;
    PelmoraSceneType _nextSceneType = SCENE_LAST;
    std::vector<EvolutionPrinceInfo> _targets;
    int _selectedIndex = 0;
    int _gold = 0;
    // The cost label's colour as laid out, put back when the gold of the chosen target suffices.
    bool _hasCostColour = false;
    engine::Color3B _costColour;
    int _maxLevel = 0;
    int _storyTotal = 0;
    int _storiesRead = 0;
    // An evolution is on its way: the evolve button, the popup's confirm and back wait for it.
    bool _isSending = false;
    bool _evolved = false;               // the evolution is done: this screen's data is gone
    bool _lessonAfterPopupClose = false; // a check's popup is shown; its close resumes the lesson
    engine::RefPtr<ConfigBeginnerLesson> _beginnerLesson; // made on first use; this screen is its delegate
    engine::RefPtr<MStoryTextLoader> _lessonTextLoader;   // made on first use
    std::function<void()> _afterLessonRecord;             // runs once the lesson step's record is answered

    // Replies, one member per request path.
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();
};
