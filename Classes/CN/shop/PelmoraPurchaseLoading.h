#pragma once
// The putting cover: shown while a paid purchase waits for the server to confirm the
// payment, with a countdown of seconds from (30s) to (0s).
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Label;
}
namespace testsupport {
struct TestAccess;
}

class PelmoraPurchaseLoading : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/PelmoraPurchaseLoading";
    static constexpr int kSeconds = 30;

    static PelmoraPurchaseLoading* create();
    ~PelmoraPurchaseLoading() override;
    const char* getTypeName() const override { return "PelmoraPurchaseLoading"; }

    void onEnter() override;
    void onExit() override;
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void startCD(const std::string&);
    void endCD(const std::string&);
    void exeCD(float);

private:
    friend struct testsupport::TestAccess;
    void showCount();

    int _countdown = kSeconds;
    engine::Label* _putcd = nullptr; // retained
};
