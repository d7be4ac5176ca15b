#pragma once
// One granted compensation over the home screen: title, the granted object with its
// name and amount, a scrollable explanation and OK. Removes itself after its "end"
// timeline and then calls its on-closed function.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/ScrollView.h"

class CompensationDto;
class SpriteBuilderScrollBar;

class CompensationPopup : public PartsBase, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/anim/mypage/compensation/CompensationPopup";
    static constexpr const char* kName = "CompensationPopup";
    static constexpr const char* kFallbackIcon = "images/ui/ico_00126.png";

    static CompensationPopup* create();
    // Null when the layout cannot be read or its root is of another class.
    static CompensationPopup* createPopup(const CompensationDto& dto, const std::function<void()>& onClosed);
    ~CompensationPopup() override;
    const char* getTypeName() const override { return "CompensationPopup"; }
    bool init() override;

    void setup(const CompensationDto& dto, const std::function<void()>& onClosed);
    void setupItem(const CompensationDto& dto);
    void setupScrollContent(const CompensationDto& dto);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void close();
    void completedAnimationSequenceNamed(const char* sequence) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    SpriteBuilderScrollBar* getScrollBar() const { return m_scrollBar; }

private:
    // "\n" written as two characters becomes a line feed.
    static std::string applyLineBreaks(std::string text);
    std::function<void()> m_onClosed;
    SpriteBuilderScrollBar* m_scrollBar = nullptr; // in the layout tree
    bool m_closing = false;
};
