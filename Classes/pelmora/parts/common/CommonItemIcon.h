#pragma once
// The generic icon of one game object (item, prince, style, memory piece, clothes or
// any other reward): picture, amount with an optional unit word and a style label.
// Princes and memory pieces sit on a tab under a frame, two sprites the icon adds
// beside its picture once its layout is loaded.
#include <string>

#include "Classes/pelmora/data/GameObjectDto.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class CommonItemIcon : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/CommonItemIcon";

    struct Parameter {
        GameObjectDto gameObject;
        std::string imageName; // under "images/ui/"; empty for the object's own picture
        bool isAmountVisible = false;
        bool isUnitVisible = false;
        bool isGrayOut = false;
        bool isUnitSpecified = false;
    };

    static CommonItemIcon* create();
    static CommonItemIcon* createFromCcb();
    ~CommonItemIcon() override;
    const char* getTypeName() const override { return "CommonItemIcon"; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setData(const Parameter& parameter);
    void setIconImage(const GameObjectDto& object, const std::string& imageName, bool isGrayOut);
    void setAmountLabel(const GameObjectDto& object, bool visible);
    void setAmountLabel(const GameObjectDto& object, bool visible, bool withUnit);
    void setStyleLabel(const GameObjectDto& object);
    void presetIconImageNodes();
};
