#pragma once
// One row of the condition lists: a text on a background whose first and last rows are
// clipped round, lighter when chosen.
#include <functional>
#include <string>
#include <utility>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceGallerySelectItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGallerySelectItem";

    static PrinceGallerySelectItem* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceGallerySelectItem* createFromFile();
    const char* getTypeName() const override { return "PrinceGallerySelectItem"; }

    void setDispData(const std::string& text, bool isTop, bool isLast);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    // A release of "btn_select", inside or outside, runs the click callback when one is set.
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual const std::string& getDispText() const { return _dispText; }
    // The text alone; the label shows it on the next setDispData.
    virtual void setDispText(const std::string& text) { _dispText = text; }
    virtual std::function<void()> getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(std::function<void()> callback) { _onClick = std::move(callback); }

private:
    std::string _dispText;
    std::function<void()> _onClick;
    bool _selected = false;
};
