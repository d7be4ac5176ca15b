#pragma once
// The archive entry of the prince screens: one button whose click the owner takes.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ArchiveButton : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/ArchiveButton";
    static constexpr const char* kButton = "btn_archive";

    static ArchiveButton* create();
    const char* getTypeName() const override { return "ArchiveButton"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void setCallbackOnClick(std::function<void()> callback) { _onClick = std::move(callback); }

private:
    std::function<void()> _onClick;
};
