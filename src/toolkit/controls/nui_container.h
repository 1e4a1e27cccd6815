// Controls that draw nothing and only group others.
#pragma once

#include "toolkit/controls/nui_base_control.h"

class NuiContainer : public NuiBaseControl {
public:
    static NuiContainer* Create(std::string_view id, Vec2 localPosition = {}) {
        return NuiBaseControl::Create<NuiContainer>(id, nullptr, localPosition);
    }

protected:
    std::string_view typeName() const override { return "NuiContainer"; }
};

// The top of the control tree. It hangs under a plain node and never has a parent control.
class NuiRoot : public NuiBaseControl {
public:
    static NuiRoot* Create(std::string_view id, Vec2 worldPosition, engine::Node* under) {
        NuiRoot* root = NuiBaseControl::Create<NuiRoot>(id, nullptr, worldPosition);
        root->node().SetParent(under);
        return root;
    }
    static NuiRoot* Create(std::string_view id, engine::Node* under) { return Create(id, {0, 0}, under); }

    void SetParent(NuiBaseControl*) override {}

protected:
    std::string_view typeName() const override { return "NuiRoot"; }
};
