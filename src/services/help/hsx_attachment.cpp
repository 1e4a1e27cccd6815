/*
 * Turns a link followed in a support conversation into a downloaded file that is handed to
 * listeners once. OnCreate loads the saved record before it subscribes to links, and HandleLink
 * then checks the link, fetches the file, reads whom it is for and passes it to Accept. The record
 * holds this installation's id, which is also shown to staff as metadata, and the ids of the files
 * already accepted. A link that HandleLink takes up ends in one OnAttachmentEvent, as a success or
 * as a failure with its reason, and a failure leaves the record as it was.
 */
#include "services/help/hsx_attachment.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "services/endpoints.h"
#include "services/help/hsx.h"
#include "services/help/support.h"
#include "support/devpanel/cp.h"
#include "support/download.h"
#include "support/json_helper.h"

namespace {

// A link splits into "scheme", "host", "hsxa" and the file id.
enum LinkPiece { Scheme, Host, Marker, FileId, LinkPieceCount };

struct AttachmentFile {
    // Empty for a file that any installation may use.
    std::string installId;
};

// Reads just the part that decides who may use the file. The rest is left to the listeners, who
// get the whole text.
void from_json(const engine::Json& json, AttachmentFile& file) {
    std::map<std::string, engine::Json> info;
    engine::ReadMember(json, "hsxAttachmentInfo", info);
    engine::ReadMember(engine::Json(info), "installId", file.installId);
}

std::vector<std::string> SplitLink(const std::string& link) {
    const std::string slashed = engine::ReplaceAll(link, ":", "/");
    const auto pieces = engine::Split(slashed, '/', engine::Empties::Drop);
    return {pieces.begin(), pieces.end()};
}

// Percent encoding leaves dots as they are, so these two names need a check of their own: as path
// segments they mean "this folder" and "the folder above".
bool IsDotSegment(std::string_view piece) {
    return piece == "." || piece == "..";
}

void Fail(std::string message) {
    HSXAttachment::OnAttachmentEvent.Raise({.message = std::move(message)});
}

void FailToDownload(std::string_view address, std::string_view error) {
    Fail(fmt::format(R"(Unable to download from "{}" due to error "{}")", address, error));
}

}  // namespace

void to_json(engine::OrderedJson& json, const HSXAttachment::SaveData& data) {
    json = {{"installId", data.installId}, {"fileIds", data.fileIds}};
}

void from_json(const engine::Json& json, HSXAttachment::SaveData& data) {
    engine::ReadMember(json, "installId", data.installId);
    engine::ReadMember(json, "fileIds", data.fileIds);
}

std::string HSXAttachment::Bucket() {
    return services::GiftBucket();
}

void HSXAttachment::OnCreate() {
    Module::OnCreate();
    LoadOrCreate();
    subscriptions.Add(engine::application::DeepLinkActivated(), [this](const std::string& link) {
        // The link is passed on by value, because the routine goes on after this callback has
        // returned. A link followed outside a support session is ignored without an event.
        if (HSX::Instance && HSX::Instance->IsSessionActive) StartRoutine(HandleLink(link));
    });
    subscriptions.Add(HSX::OnCustomMetadataEvent, [this](HSX::TextMap& metadata) {
        // HandleLink compares this same id with the one that a file names.
        metadata.emplace("HSXAttachment Install id", saveData.installId);
    });
}

void HSXAttachment::LoadOrCreate() {
    const std::string text = engine::prefs::GetString(PrefsKey);
    if (const auto stored = text.empty() ? std::nullopt : JsonHelper::DeserializeJson<SaveData>(text)) {
        saveData = *stored;
    } else {
        // A missing or unreadable record gets a new id from the UTC clock and an empty list of
        // used files. It is saved at once, so that the id is the same at the next start.
        saveData = {.installId = std::to_string(engine::UtcNow().ticks())};
        Save();
    }
}

void HSXAttachment::Save() const {
    if (const auto text = JsonHelper::SerializeObject(saveData)) engine::prefs::SetString(PrefsKey, *text);
    engine::prefs::Flush();
}

// Raises the failure itself, so a caller that gets true just returns.
bool HSXAttachment::RefuseIfUsed(const std::string& fileId) const {
    const bool used = std::ranges::find(saveData.fileIds, fileId) != saveData.fileIds.end();
    if (used) Fail(fmt::format(R"(File id "{}" already used)", fileId));
    return used;
}

engine::Routine HSXAttachment::HandleLink(std::string link) {
    const std::vector<std::string> pieces = SplitLink(link);
    if (pieces.size() != LinkPieceCount)
        co_return Fail(fmt::format(R"(Unable to extract 4 tokens from "{}")", link));
    if (pieces[Marker] != "hsxa") co_return Fail(R"(Token 3 is not "hsxa")");
    // Checked before the download to spare the request, and again in Accept.
    if (RefuseIfUsed(pieces[FileId])) co_return;

    // Each piece must stay one path segment, or one file could be fetched under many ids.
    const std::string address = Bucket() + "/" + engine::PercentEncode(pieces[Scheme]) + "/" +
                                engine::PercentEncode(pieces[FileId]) + settings.extension;
    // Checked after the address is built, because the failure message quotes it, but before
    // anything is requested.
    if (IsDotSegment(pieces[Scheme]) || IsDotSegment(pieces[FileId]))
        co_return FailToDownload(address, "Invalid path");

    engine::WebRequest request(address, {.kind = engine::Outside::Gift});
    co_await request;
    if (WebRequestExtensions::IsAnyError(request)) co_return FailToDownload(address, request.error());
    // Kept whole beside the parsed `file`, since listeners receive the original text.
    std::string text = WebRequestExtensions::TakeText(request);
    std::optional<AttachmentFile> file;
    engine::Routine reading = JsonHelper::DeserializeAnswerAside(text, address, &file);
    co_await std::move(reading);
    // `file` is still empty when the answer could not be read.
    if (!file) co_return Fail("Unable to deserialise json");
    if (!file->installId.empty() && file->installId != saveData.installId) {
        co_return Fail(fmt::format("Local install id ({}) does not match file install id ({})",
                                   saveData.installId, file->installId));
    }
    Accept(pieces[FileId], std::move(text));
}

void HSXAttachment::Accept(const std::string& fileId, std::string text) {
    // The same link may have been followed again while this download ran.
    if (RefuseIfUsed(fileId)) return;
    // Left unused, so that the link can be followed again once the waiting gifts have been given.
    if (Support::Instance && !Support::Instance->HasRoomForGift())
        return Fail(
            fmt::format(R"(No room for the gift of file id "{}": too many gifts are waiting)", fileId));

    // The id is recorded after the listeners have run. If the game is killed in between, the link
    // can still be followed again.
    OnAttachmentEvent.Raise({.success = true, .json = std::move(text)});
    saveData.fileIds.push_back(fileId);
    Save();
}

void HSXAttachment::Draw(const engine::Rect&) {
    const engine::gui::Row row;
    if (CP::ButtonIf(engine::prefs::HasKey(PrefsKey), "Reset saved data", CP::LO(0.48f, 0.06f))) {
        engine::prefs::DeleteKey(PrefsKey);
        // Creates a new installation id as well, so files that name the old one are refused from
        // then on. The other button keeps the id and just lets used links work again.
        LoadOrCreate();
    }
    if (engine::gui::Button("Clear fileIds", CP::LO(0.48f, 0.06f))) {
        saveData.fileIds.clear();
        Save();
    }
}
