#pragma once
// A stamp placed on the studio photo: its large picture and the frame shown while selected.
#include "Classes/pelmora/parts/common/PartsBase.h"

class FavoritePrinceStudioStamp : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/favorite/FavoritePrinceStudioStamp";

    static FavoritePrinceStudioStamp* create();
    static FavoritePrinceStudioStamp* createFromFile();
    const char* getTypeName() const override { return "FavoritePrinceStudioStamp"; }

    // The stamp's large picture from the download cache; an unknown stamp, or a file name
    // that would leave the stamp folder, changes nothing.
    void setDispData(int stampId);
    void showFrameVisible(bool visible);
    void setStampScale(float scale);
};
