#pragma once
// One page of the archive's still grid: up to 25 still thumbnails, the rest hidden. A tap on
// a thumbnail is reported with the item.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MStill;
class PrinceGalleryItem;

class PrinceGallerySelectPage : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGallerySelectPage";
    static constexpr int kItemCount = 25;
    using Callback = std::function<void(PrinceGalleryItem*)>;

    static PrinceGallerySelectPage* create();
    const char* getTypeName() const override { return "PrinceGallerySelectPage"; }

    // At most the first 25 are shown.
    void setStillInfo(const std::vector<const MStill*>& stills);
    void setStillInfo(const std::vector<MStill>& stills);
    void setCallbackOnClicked(Callback f) { _onClick = std::move(f); }

    // The layout name of the page's thumbnail i ("_pageItem[i]"); the memory-piece page
    // names its own the same way.
    static std::string itemName(int i);

private:
    Callback _onClick;
};
