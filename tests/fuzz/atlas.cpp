// A texture atlas's JSON description.
#include <exception>

#include "fuzz/fuzz_input.h"
#include "toolkit/assets/texture_atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bad input may be refused with a std::exception. Anything else that escapes, or a bad memory
    // access, ends the run as a failure.
    try {
        const TextureAtlas atlas(AsText(data, size));
        for (int index = 0; index < atlas.GetNumSubTextures(); ++index)
            atlas.GetSubTexture(index)->ToString();
        atlas.GetSubTexture("a");
    } catch (const std::exception&) {
    }
    return 0;
}
