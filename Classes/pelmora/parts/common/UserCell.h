#pragma once
// The common picture of a player's list row: the leader prince cut out by a mask,
// an optional outfit picture and a background. It fetches the prince's card archive
// by itself.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ResourcePreloader;

class UserCell : public PartsBase {
public:
    static UserCell* create();
    UserCell();
    ~UserCell() override;
    const char* getTypeName() const override { return "UserCell"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setCardId(std::int64_t cardId);
    void setStyle(std::int64_t styleId);
    void setBackgroundImage(const std::string& path);
    // The base cell has no info button: these keep and change nothing.
    void setCallbackOnInfoButton(std::function<void()> action);
    void setInfoButtonVisible(bool visible);

private:
    void showPicture(std::int64_t imageId);

    ResourcePreloader* preloader = nullptr; // owned
    // The picture "_imgChara" is meant to show (0: hidden). A card's archive that arrives late
    // shows its card again only while that is still the one: otherwise a leader in a style
    // would lose the style's picture, and a row reused for another player would get the
    // former player's prince back.
    std::int64_t _shownImageId = 0;
};
