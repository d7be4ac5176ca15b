#pragma once
// The title's server line and resource menu: one of three lines, the download mode
// (full or light), repair, cache deletion and back. The opener's callbacks decide
// what repair, deletion and back do; a button without a callback does nothing.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
}

class CN_GGMenuPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(CN_GGMenuPopup*)>;
    static constexpr const char* kLayout = "ccbi/cn/CN_GGMenuPopup";
    static constexpr int kZOrder = 2147483645;
    enum DownloadMode { FULL = 0, LIGHT = 1 };

    static CN_GGMenuPopup* createPopup();
    const char* getTypeName() const override { return "CN_GGMenuPopup"; }

    // Fills the display from the stored line and mode and adds the popup to parent.
    void showGGPopup(engine::Node* parent);
    static int getDownloadMode();

    void setCallbackOnSelFinish(Callback callback) { _onSelFinish = std::move(callback); }
    void setCallbackOnRecover(Callback callback) { _onRecover = std::move(callback); }
    void setCallbackOnDeleteCache(Callback callback) { _onDeleteCache = std::move(callback); }
    void setCallbackOnBack(Callback callback) { _onBack = std::move(callback); }

    void execBackKey() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedBack(engine::Ref* sender, unsigned int event);

private:
    void refreshDisplay();
    static int getSelectedLine();
    void onClickedLine1(engine::Ref* sender, unsigned int event);
    void onClickedLine2(engine::Ref* sender, unsigned int event);
    void onClickedLine3(engine::Ref* sender, unsigned int event);
    void onClickedModeFull(engine::Ref* sender, unsigned int event);
    void onClickedModeLight(engine::Ref* sender, unsigned int event);
    void onClickedRecover(engine::Ref* sender, unsigned int event);
    void onClickedDeleteCache(engine::Ref* sender, unsigned int event);
    void selectLine(int line);
    void selectMode(int mode);
    // The callback may take the popup off its parent: it is kept alive until it returns.
    void run(const Callback& callback);

    Callback _onSelFinish;
    Callback _onRecover;
    Callback _onDeleteCache;
    Callback _onBack;
};
