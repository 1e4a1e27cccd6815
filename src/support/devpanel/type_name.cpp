/*
 * Turns a type's mangled name into a readable one without anonymous-namespace qualifiers.
 */
#include "support/devpanel/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/text.h"

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure it gives null and the
    // mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return engine::ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}
