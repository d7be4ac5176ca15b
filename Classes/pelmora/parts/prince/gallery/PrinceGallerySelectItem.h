#pragma once
// One row of the condition lists: a text on a background whose first and last rows are
// clipped round, lighter when chosen.
#include <string>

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
    const std::string& getDispText() const { return _dispText; }
    bool isSelected() const { return _selected; }

private:
    std::string _dispText;
    bool _selected = false;
};
