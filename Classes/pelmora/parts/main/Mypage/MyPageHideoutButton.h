#pragma once
// The hideout button of the home screen, with its "open" and "notOpen" looks and the
// "openEff" press effect the home layer plays before it leaves for the hideout.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class MyPageHideoutButton : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/anim/mypage/topButtons/hideout/mypage_hideout_btn";

    static MyPageHideoutButton* create();
    // Null when the layout is unreadable or its root is of another class.
    static MyPageHideoutButton* createFromCcb();
    const char* getTypeName() const override { return "MyPageHideoutButton"; }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    // Calls done each time "openEff" ends; a later call replaces an earlier done.
    void playEffect(std::function<void()> done);
};
