// The developer panel's layout and search switches. The bounds are advice: nothing enforces them.
#pragma once

// Holds the panel's layout numbers and search switches, and derives button widths and gaps from
// them on each call, so a changed setting counts at once. With the default scroll bar of 0.075,
// the narrowest button is (1 - 0.075 - 0.02) / 3, about 0.302 of the screen's width.
struct ControlPanelSettings {
    static constexpr int MinNumColumns = 1, MaxNumColumns = 3, DefaultNumColumns = 2;
    static constexpr float MinTopPadding = 0, MaxTopPadding = 0.15f, DefaultTopPadding = 0;
    static constexpr float MinBottomPadding = 0, MaxBottomPadding = 0.15f, DefaultBottomPadding = 0;
    static constexpr float MinNavigationButtonHeight = 0.04f, MaxNavigationButtonHeight = 0.1f,
                           DefaultNavigationButtonHeight = 0.07f;
    static constexpr float MinButtonHeight = 0.03f, MaxButtonHeight = 0.1f, DefaultButtonHeight = 0.065f;
    static constexpr float MinVerticalSpace = 0, MaxVerticalSpace = 0.02f, DefaultVerticalSpace = 0.01f;
    static constexpr float MinFontSize = 0.008f, MaxFontSize = 0.025f, DefaultFontSize = 0.0165f;
    static constexpr float MinScrollBarSize = 0.05f, MaxScrollBarSize = 0.1f, DefaultScrollBarSize = 0.075f;

    int NumColumns = DefaultNumColumns;

    // Fractions of the screen's height.
    float TopPadding = DefaultTopPadding;
    float BottomPadding = DefaultBottomPadding;
    float NavigationButtonHeight = DefaultNavigationButtonHeight;
    float ButtonHeight = DefaultButtonHeight;
    float VerticalSpace = DefaultVerticalSpace;
    float FontSize = DefaultFontSize;
    // The default height of 0.07 gives a font size of 0.0455.
    float NavigationFontSize() const { return NavigationButtonHeight * 0.65f; }

    // Fractions of the screen's width.
    float ScrollBarSize = DefaultScrollBarSize;
    static constexpr float NavigationButtonWidth = 0.497f;
    float MinButtonWidth() const { return (1 - ScrollBarSize - 0.02f) / 3; }
    float ButtonWidth() const {
        // The buttons of a row add up to three narrowest widths: two columns take 1.5 each, about
        // 0.4525. Values other than 1 and 2 get the width for three columns.
        return MinButtonWidth() * (NumColumns == 1 ? 3 : NumColumns == 2 ? 1.5f : 1);
    }
    // The gaps come out of the 0.02 held back in MinButtonWidth: one of 0.005, or two of 0.001.
    float HorizontalSpace() const { return NumColumns == 1 ? 0 : NumColumns == 2 ? 0.005f : 0.001f; }

    bool searchOnSceneLoad = true;
    bool showGroups = false;
    bool searchInactiveObjects = false;
};
