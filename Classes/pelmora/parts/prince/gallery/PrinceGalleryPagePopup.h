#pragma once
// The page-jump popup of the paged prince screens: the page numbers, three to a row; a
// chosen page is reported by its index (0 first) and the popup hides itself.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceGalleryPagePopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGalleryPagePopup";
    static constexpr int kColumns = 3;
    static constexpr float kCellWidth = 70.0f;
    static constexpr float kCellHeight = 40.0f;
    static constexpr int kPageButtonTagBase = 1000;
    using Callback = std::function<void(int page)>;

    static PrinceGalleryPagePopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceGalleryPagePopup* createFromFile();
    const char* getTypeName() const override { return "PrinceGalleryPagePopup"; }

    void setDispData(int pageCount);
    void setCallbackOnClick(Callback f) { _onClick = std::move(f); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void onClickPage(engine::Ref* sender, unsigned int event);
    void hide(float delay) override;
    int getPageCount() const { return _pageCount; }

private:
    Callback _onClick;
    int _pageCount = 0;
};
