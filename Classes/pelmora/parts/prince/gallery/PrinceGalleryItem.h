#pragma once
// One still thumbnail: the still's small picture when the player has it, a grey placeholder
// otherwise. A tap (released inside its button) is reported with the item.
#include <functional>

#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace testsupport {
struct TestAccess;
}

class PrinceGalleryItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGalleryItem";
    static constexpr const char* kPlaceholder = "images/prince/pri_00000_still_s.png";
    using Callback = std::function<void(PrinceGalleryItem*)>;

    static PrinceGalleryItem* create();
    const char* getTypeName() const override { return "PrinceGalleryItem"; }

    void setDispData(const MStill& still, bool acquired);
    // The same, with whether the player has the still looked up.
    void setDispData(const MStill& still);
    void setStillImg();
    const MStill& getMStill() const { return _still; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }

private:
    friend struct testsupport::TestAccess;

    bool _acquired = false;
    MStill _still;
    Callback _onClick;
};
