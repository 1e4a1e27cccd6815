// A bitmap font's descriptor.
#include <exception>

#include "fuzz/fuzz_input.h"
#include "toolkit/assets/font_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const FontSheet font(AsText(data, size));
        // A plain letter, a space, an accented letter and the highest code unit cover both present
        // and absent characters.
        for (char16_t code : {u'A', u' ', u'\xe9', u'\xffff'}) font.GetChar(code);
    } catch (const std::exception&) {
    }
    return 0;
}
