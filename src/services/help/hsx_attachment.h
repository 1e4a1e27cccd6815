// Files that support staff attach to a conversation. A link "scheme://host/hsxa/ID", followed while the
// support screens are open, names a file in the support bucket. Each file is accepted once, and only by the
// installation that it names, if it names one.
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/subscriptions.h"
#include "services/module.h"
#include "support/dev_logger.h"
#include "support/devpanel/control_panel_drawer.h"

class HSXAttachment : public services::Module<HSXAttachment>, public IControlPanelDrawer {
public:
    static constexpr const char* PrefsKey = "Common.HSXAttachment.SaveData";

    struct Settings {
        std::string extension = ".json";
    };
    struct SaveData {
        std::string installId;
        std::vector<std::string> fileIds;
    };
    struct OnAttachmentEventParameters {
        bool success = false;
        std::string json;     // on success
        std::string message;  // on failure
    };

    // Raised once for each link that is handled.
    static inline engine::Event<const OnAttachmentEventParameters&> OnAttachmentEvent;

    static std::string Bucket();

    void Draw(const engine::Rect& rect) override;

    Settings settings;
    SaveData saveData;

protected:
    void OnCreate() override;

private:
    void LoadOrCreate();
    void Save() const;
    bool RefuseIfUsed(const std::string& fileId) const;
    engine::Routine HandleLink(std::string link);
    // The file was read and is meant for this installation.
    void Accept(const std::string& fileId, std::string text);

    static inline const DevLogger DL{"HSXAttachment"};
    engine::Subscriptions subscriptions;
};
