// A closable dialog of scrolling paragraphs and choices, with a row of buttons beneath. It lives on a node of
// its own, which outlasts scene loads, until it is closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/canvas.h"

namespace platform {

class ReadingPage : public engine::Component {
public:
    using Action = std::function<void()>;

    struct Choice {
        std::string name;
        std::string caption;
        Action action;
    };

    static ReadingPage& Open(Action onClosed);
    void Close();

    // Empties the page. Without `back`, the back key closes it.
    void Begin(const std::string& title, const std::vector<Choice>& footer, Action back = {});
    void AddHeading(const std::string& text);
    void AddParagraph(const std::string& text);
    void AddChoice(const Choice& choice);

    ReadingPage();

private:
    engine::ui::Layout NextRow(float gap, float height);

    // Above the consent pages, whose links open notices.
    engine::ui::Canvas canvas{{.order = 150}};
    engine::ui::Image* dialog = nullptr;
    engine::ui::ScrollArea* scrollArea = nullptr;
    float filledHeight = 0;
    Action onBack;
    Action onClosed;
};

}  // namespace platform
