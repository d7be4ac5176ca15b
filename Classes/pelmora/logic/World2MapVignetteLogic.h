#pragma once
// The picture of a country on the country map: the image of its highest vignette effect
// whose trigger quest the player has cleared, else the country's icon.
#include <string>

class MAreaGroup;

class World2MapVignetteLogic {
public:
    World2MapVignetteLogic() = delete;
    static std::string getVignetteImagePath(const MAreaGroup& group);
};
