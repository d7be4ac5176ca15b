#pragma once
// Asks once more before an answer is taken: the answer's text and, for answers with
// points, what it gives. Yes saves the answer on the device and, for a prince card's
// story, shows the points rising before the asker is told.
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/layout/StockLoaders.h"
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/renderer/Texture2D.h"

class ConfigScenario;
class ScenarioChoiceConfirmation;
namespace engine {
class Label;
class Sprite;
} // namespace engine

class ScenarioChoiceConfirmationDelegate {
public:
    virtual void touchUpRightBtn(ScenarioChoiceConfirmation*) {}
    virtual void touchUpLeftBtn(ScenarioChoiceConfirmation*) {}

protected:
    ~ScenarioChoiceConfirmationDelegate() = default;
};

class ScenarioChoiceConfirmation : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/ScenarioChoiceConfirmation";

    static ScenarioChoiceConfirmation* create();
    const char* getTypeName() const override { return "ScenarioChoiceConfirmation"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual void buildViews();
    virtual ScenarioChoiceConfirmationDelegate* getScenarioChoiceConfirmationDelegate() const {
        return _delegate;
    }
    virtual void setScenarioChoiceConfirmationDelegate(ScenarioChoiceConfirmationDelegate* d) {
        _delegate = d;
    }

    // A null choice text reads as the empty one.
    void setDispData(const char* choiceText, engine::Sprite* resultSprite, const std::string& resultText,
                     bool showResult);
    void setPopupButtonEnable(bool enable);
    void setIsDateSpot(bool dateSpot) { _isDateSpot = dateSpot; }
    void close();
    void timerDell(float);

private:
    engine::RefPtr<engine::Texture2D> _resultTexture;
    // The result animation's nodes, taken on entering; children of the popup, not owned.
    engine::Node* _animResultNode = nullptr;
    engine::Sprite* _animResultSprite = nullptr;
    engine::Label* _animResultLabel = nullptr;
    ConfigScenario* _configScenario = nullptr;               // the shared choice state, not owned
    ScenarioChoiceConfirmationDelegate* _delegate = nullptr; // not owned
    bool _isDateSpot = false;
    bool _answered = false;
};

PELMORA_NAMED_NODE_LOADER(ScenarioChoiceConfirmationLoader, ScenarioChoiceConfirmation, engine::NodeLoader);
