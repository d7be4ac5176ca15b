#pragma once
// A prince's story page (SCENE_PRINCE_PRINCE_STORY_DETAIL): the full picture, names and background story, and
// one thumbnail per form (the base and the forms it evolves into) with its read count and marks. A
// thumbnail's story button opens that form's card story list, its prince button the prince detail.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PrinceStoryDetailLayer;
namespace engine {
class ControlButton;
class Label;
class Node;
class Sprite;
} // namespace engine

// The layout members of one thumbnail: a name prefix followed by the thumbnail's suffix, looked
// up once; a member the layout lacks is null.
namespace testsupport {
struct TestAccess;
}

class PrinceStoryDetailLayerThumbnail {
public:
    PrinceStoryDetailLayerThumbnail(PrinceStoryDetailLayer* layer, std::string suffix);
    virtual ~PrinceStoryDetailLayerThumbnail() = default;

    void loadCardStatus(std::int64_t cardId);
    void setCard(std::int64_t cardId);
    void setBaseCard(std::int64_t cardId);
    void setEvolvedCard(std::int64_t cardId, CharacterType type);
    // Empty (and logged) for a type outside 1 to 4.
    static std::string getFramePath(CharacterType type);
    static std::string getCharmPath(CharacterType type);
    void disable();

private:
    friend struct testsupport::TestAccess;

    bool _inBook = false;
    bool _artHidden = false;
    int _storyCount = 0;
    int _readCount = 0;
    int _secretCount = 0;
    int _secretReadCount = 0;
    // The screen's layout members, held by its node tree.
    engine::Sprite* _frame = nullptr;
    engine::Node* _frameComplete = nullptr;
    engine::Sprite* _prince = nullptr;
    engine::Sprite* _charm = nullptr;
    engine::ControlButton* _buttonStory = nullptr;
    engine::Label* _labelStory = nullptr;
    engine::Node* _iconSecretStory = nullptr;
    engine::Node* _iconSecretStoryRead = nullptr;
    engine::Node* _nodeSecret = nullptr;
    engine::Node* _mask = nullptr;
    engine::Node* _complete = nullptr;
    engine::ControlButton* _buttonPrince = nullptr;
};

class PrinceStoryDetailLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceStoryDetailLayer";
    static constexpr int kFullImageSituation = 1105;
    enum Thumb : int {
        DOUBLE_BASE = 0,
        DOUBLE_EVOLVED1,
        DOUBLE_EVOLVED2,
        SINGLE_BASE,
        SINGLE_EVOLVED,
        kThumbs
    };

    static PrinceStoryDetailLayer* create();
    // Null when the layout cannot be read or its root is another class; else the screen of
    // the prince the story pages picked.
    static PrinceStoryDetailLayer* createFromFile();
    ~PrinceStoryDetailLayer() override;
    const char* getTypeName() const override { return "PrinceStoryDetailLayer"; }
    void initialize(std::int64_t cardId) { _cardId = cardId; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    static bool isAllowInput(unsigned int event);
    void gotoPrinceDetail(std::int64_t cardId);
    void gotoPrinceStoryList(std::int64_t cardId);

    std::int64_t getCardId() const { return _cardId; }

private:
    // The card of a button: -1 the base, else the index of the evolution; -1 when it has none.
    std::int64_t cardOf(int evolution) const;
    void press(unsigned int event, bool story, int evolution);
    void onClickPrinceDoubleBase(engine::Ref* sender, unsigned int event);
    void onClickStoryDoubleBase(engine::Ref* sender, unsigned int event);
    void onClickPrinceDoubleEvolved1(engine::Ref* sender, unsigned int event);
    void onClickStoryDoubleEvolved1(engine::Ref* sender, unsigned int event);
    void onClickPrinceDoubleEvolved2(engine::Ref* sender, unsigned int event);
    void onClickStoryDoubleEvolved2(engine::Ref* sender, unsigned int event);
    void onClickPrinceSingleBase(engine::Ref* sender, unsigned int event);
    void onClickStorySingleBase(engine::Ref* sender, unsigned int event);
    void onClickPrinceSingleEvolved(engine::Ref* sender, unsigned int event);
    void onClickStorySingleEvolved(engine::Ref* sender, unsigned int event);

    std::int64_t _cardId = -1;
    std::vector<std::pair<int, std::int64_t>> _evolutions; // character type, card, by type
    int _nextSceneType = 271;                              // SCENE_LAST
    std::unique_ptr<PrinceStoryDetailLayerThumbnail> _thumbnails[kThumbs];
};
