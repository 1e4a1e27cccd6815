// The title picture, shown from the boot scene until the controller has built the screens.
#pragma once

#include "engine/component.h"

class Splash : public engine::Component {
public:
    static inline Splash* instance = nullptr;

    // The picture laid out for each shape of screen. All start inactive.
    struct Variants {
        engine::Node* _1_1 = nullptr;
        engine::Node* _3_4 = nullptr;
        engine::Node* _2_3 = nullptr;
        engine::Node* _9_16 = nullptr;
    };

    explicit Splash(Variants variants) : Component(engine::StepPhase::Never), variants_(variants) {}

    // Does nothing when there is no splash.
    static void Destroy();
    // The name of the variant laid out for a screen of that width over height: "_1_1", "_3_4", "_2_3" or
    // "_9_16".
    static const char* VariantFor(float aspect);

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override { instance = nullptr; }

private:
    Variants variants_;
};
