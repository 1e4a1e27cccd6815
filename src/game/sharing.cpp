/*
 * Downloads pictures for posts and opens the platform's share dialog for links. The three picture
 * routines share Fetch and differ only in the string they fill and the file they write; Post is
 * independent of them and passes a picture's address, not its bytes.
 */
#include "game/sharing.h"

#include "data/text_handler.h"
#include "engine/files.h"
#include "engine/render/texture.h"
#include "engine/settings.h"
#include "platform/social.h"
#include "support/download.h"
#include "support/file_helper.h"

namespace Twitter {
namespace {

// The url is taken by value because the routine outlives the call. The target of bytes must
// outlive it too, which the namespace's strings do.
engine::Routine Fetch(std::string url, std::string* bytes, const char* fileName) {
    engine::WebRequest request(url, {.kind = engine::Outside::SharedPicture});
    co_await request;
    *bytes = request.TakeBody();
    // The string is overwritten even when the request fails; only the file is protected, by
    // requiring a body that reads as a picture.
    if (!WebRequestExtensions::IsAnyError(request) && engine::PictureSize(*bytes))
        FileHelper::SaveBytes(engine::PersistentFolder() + fileName, *bytes);
}

}  // namespace

engine::Routine getIconBytes(std::string path) {
    return Fetch(std::move(path), &iconImg, "/iconImage.png");
}
engine::Routine getPuzzleImageBytes(std::string path) {
    return Fetch(std::move(path), &puzzleImg, "/puzzleImage.png");
}
engine::Routine getPuzzleImageBytes2(std::string path) {
    return Fetch(std::move(path), &dailydiamondImg, "/dailydiamondImage.png");
}

}  // namespace Twitter

void FacebookZEVK::Post(const std::string& messagetopost, int type) {
    // Indexed by PostType, so the order must match the enumeration: Quest is 1 and gives the
    // second entry. A type outside the range posts without a picture.
    constexpr const char* kPictures[] = {"social.sectionPicture", "social.questPicture",
                                         "social.dailyDiamondPicture"};
    const platform::SharedLink link{
        .url = TextHandler::GetString("facebooklinkURLMess"),
        .title = TextHandler::GetString("facebookimagetextMess"),
        .description = messagetopost,
        .pictureUrl =
            type >= Section && type <= DailyDiamond ? engine::settings::String(kPictures[type]) : "",
    };
    platform::Get<platform::Social>().ShareLink(link, [](const platform::ShareResult& result) {
        // A cancelled share, an error or an empty result all leave the success action uncalled.
        if (result.error.empty() && !result.cancelled && !result.rawResult.empty())
            postSuccessfulAction(true, "");
    });
}
