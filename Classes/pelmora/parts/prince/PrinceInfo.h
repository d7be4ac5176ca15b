#pragma once
// The small block of one prince in the gacha choice: attribute, name, short detail, rarity,
// a "new" mark for a prince the player has not met, and an info button.
#include <cstdint>
#include <functional>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class PrinceRarityStars;

class PrinceInfo : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceInfo";

    static PrinceInfo* create();
    // Null when the layout's root is not this class.
    static PrinceInfo* createFromFile();
    ~PrinceInfo() override;
    const char* getTypeName() const override { return "PrinceInfo"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual long getCardId() const { return static_cast<long>(_cardId); }

    void setupPrinceInfo(long cardId);
    void setCallbackInfoButton(std::function<void()> callback) { _callbackInfoButton = std::move(callback); }
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

    engine::Label* getNameLabel() const { return _nameLabel; }
    PrinceRarityStars* getRarityStars() const { return _rarityStars; }

private:
    engine::Sprite* _attrImage = nullptr;       // retained
    engine::Label* _nameLabel = nullptr;        // retained
    engine::Label* _shortDetailLabel = nullptr; // retained
    PrinceRarityStars* _rarityStars = nullptr;  // retained
    engine::Sprite* _newIcon = nullptr;         // retained
    std::function<void()> _callbackInfoButton;
    std::int64_t _cardId = 0;
};
