#pragma once
// A room object sorted in depth: the lower it stands, the further in front it is drawn.

class IHideoutObjectZOrder {
public:
    // baseHeight is the height of the room content.
    virtual void updateZOrder(float baseHeight) = 0;

protected:
    // Never deleted through the interface.
    ~IHideoutObjectZOrder() = default;
};
