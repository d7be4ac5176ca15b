#pragma once
// A section of a popup's body whose buttons all open the gacha rules help page in a
// web view popup above the screen that shows the section.
#include "Classes/pelmora/parts/common/PartsBase.h"

class ASCTPopupSection : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/ASCTPopupSection";

    static ASCTPopupSection* create();
    // Null when the layout cannot be read or its root is another class.
    static ASCTPopupSection* createFromCcb();
    ~ASCTPopupSection() override = default;
    const char* getTypeName() const override { return "ASCTPopupSection"; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void openHelpPage();
};
