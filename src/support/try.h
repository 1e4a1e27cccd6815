// Index checks whose label says which read went wrong. A bad index is logged as an error and, with `raise`,
// thrown as std::out_of_range. The caller reads the element itself.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace Try {

inline constexpr std::string_view platform = "Device-Android";

namespace detail {
enum class Form { List, Array };
void ReportBadIndex(Form form, std::string_view label, std::size_t size, int index, bool raise);

inline void Check(Form form, std::string_view label, std::size_t size, int index, bool raise) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) ReportBadIndex(form, label, size, index, raise);
}
}  // namespace detail

template <typename List>
void CatchArgumentOutOfRangeException(std::string_view label, const List& list, int index,
                                      bool raise = true) {
    detail::Check(detail::Form::List, label, std::size(list), index, raise);
}

template <typename Array>
void CatchIndexOutOfRangeException(std::string_view label, const Array& array, int index, bool raise = true) {
    detail::Check(detail::Form::Array, label, std::size(array), index, raise);
}

}  // namespace Try
