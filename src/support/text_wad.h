// The text container that carries the downloaded data bundle: parts joined by a separator, namely a version,
// an entry count, and then a name, a text and that text's checksum for each entry. Empty parts are dropped
// and whatever follows the last entry is ignored. One bad part rejects the whole container.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace TextWad {

inline constexpr std::string_view DefaultSeparator = "\n####\n";

using ChecksumFunc = std::function<std::uint32_t(std::string_view text)>;
// The entries' texts by name, with "version" and "count" beside them.
using Entries = std::map<std::string, std::string, std::less<>>;
// The same as views into the container, the count as it is written there.
using EntryViews = std::map<std::string, std::string_view, std::less<>>;
// A container and the views of its entries, which stay valid as long as the container is shared. A bundle of
// megabytes is then neither copied into its entries nor held twice.
struct Held {
    std::shared_ptr<const std::string> container;
    EntryViews entries;
};

// A positional sum over the text's UTF-16 code units. It detects damage; it is no defence against forgery.
std::uint32_t Checksum(std::string_view text, std::uint32_t p0, std::uint32_t p1, std::uint32_t p2,
                       std::uint32_t p3);
std::uint32_t DefaultChecksumFunc(std::string_view text);

// A malformed container is logged as an error; a wrong checksum is not.
std::optional<Entries> ParseWad(std::string_view container, std::string_view separator = DefaultSeparator,
                                const ChecksumFunc& checksum = DefaultChecksumFunc);
// The same for any thread: a malformed container throws std::runtime_error instead of being logged.
std::optional<Entries> ReadWad(std::string_view container, std::string_view separator = DefaultSeparator,
                               const ChecksumFunc& checksum = DefaultChecksumFunc);
// As ReadWad, with views into the container, which must outlive them.
std::optional<EntryViews> ReadWadViews(std::string_view container,
                                       std::string_view separator = DefaultSeparator,
                                       const ChecksumFunc& checksum = DefaultChecksumFunc);
// As ReadWad, keeping the container.
std::optional<Held> ReadWadInPlace(std::string container, std::string_view separator = DefaultSeparator,
                                   const ChecksumFunc& checksum = DefaultChecksumFunc);

}  // namespace TextWad
