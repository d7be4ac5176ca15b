#pragma once
// What the hideout prince says, over his head, with the player's name put in.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class HideoutCharacterMessageBalloon : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutCharacterMessageBalloon";
    static HideoutCharacterMessageBalloon* create();
    // Null when the layout's root is not a balloon.
    static HideoutCharacterMessageBalloon* createFromCcb(bool visible);
    ~HideoutCharacterMessageBalloon() override = default;
    const char* getTypeName() const override { return "HideoutCharacterMessageBalloon"; }

    // Without a "_message" label the balloon hides instead of showing empty text.
    void setDispData(const std::string& message, const engine::Rect& rect);
};
