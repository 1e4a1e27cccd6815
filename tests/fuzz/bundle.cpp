// The downloaded data bundle's container.
#include "fuzz/fuzz_input.h"
#include "support/text_wad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    // The short separator lets small inputs reach the entries.
    if (TakeChoice(text, 2) == 0) {
        TextWad::ParseWad(text);
    } else {
        TextWad::ParseWad(text, "|");
    }
    return 0;
}
