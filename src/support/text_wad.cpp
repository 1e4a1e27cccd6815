#include "support/text_wad.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/text.h"
#include "support/exception_extensions.h"

namespace TextWad {
namespace {

// Part of the format: whatever produces a bundle uses the same four.
constexpr std::uint32_t kLengthMultiplier = 7919;
constexpr std::uint32_t kCharacterModulus = 65521;
constexpr std::uint32_t kIndexModulus = 251;
constexpr std::uint32_t kFinalMultiplier = 40503;
// A text at least this long is summed on several threads.
constexpr std::size_t kSummedInPieces = 4 << 20;

// Hands out the parts one by one, so that no number in the container decides how much memory is taken.
class PartReader {
public:
    PartReader(std::string_view container, std::string_view separator)
        : rest_(container), separator_(separator) {}

    std::string_view Next() {
        while (!rest_.empty()) {
            const size_t end = separator_.empty() ? rest_.npos : rest_.find(separator_);
            const std::string_view part = rest_.substr(0, end);
            rest_.remove_prefix(end == rest_.npos ? rest_.size() : end + separator_.size());
            if (!part.empty()) return part;
        }
        throw std::runtime_error("The text container ends too early");
    }

    std::int64_t NextNumber(std::int64_t maximum) { return Number(Next(), maximum); }

    static std::int64_t Number(std::string_view part, std::int64_t maximum) {
        const std::optional<std::int64_t> number = engine::ParseInt64(part);
        if (!number || *number < 0 || *number > maximum) {
            throw std::runtime_error("The text container has an unreadable count or checksum");
        }
        return *number;
    }

private:
    std::string_view rest_;
    std::string_view separator_;
};

std::uint32_t Reduce(std::uint32_t value, std::uint32_t modulus) {
    return modulus == 0 ? value : value % modulus;
}

// The sum of the checksum over a text's UTF-16 units, written without a division for each unit, since a
// bundle may be large: the units go in runs as long as the index's modulus, along which the index's remainder
// simply counts up, and where the character modulus is above half the largest unit a unit's remainder is one
// subtraction at most. The runs let the compiler work on several units at once.
// The same sum over bytes, where the character modulus leaves every byte as it is: along a run, the sum of
// (unit + p2) * (place + p1) is the sum of unit * place, p1 times the sum of the units, and p2 times the sum
// of (place + p1), all of which wrap as the unit-by-unit sum does. Four sums side by side let the processor
// work on four bytes at once.
std::uint32_t PlainByteSum(std::span<const unsigned char> units, std::uint32_t p1, std::uint32_t p2) {
    const std::size_t run = p2 == 0 ? units.size() : p2;
    std::uint32_t total = 0;
    for (std::size_t start = 0; start < units.size(); start += run) {
        const std::size_t length = std::min(run, units.size() - start);
        const unsigned char* part = units.data() + start;
        std::uint32_t weighted0 = 0, weighted1 = 0, weighted2 = 0, weighted3 = 0;
        std::uint32_t plain0 = 0, plain1 = 0, plain2 = 0, plain3 = 0;
        std::uint32_t place = 0;
        for (; place + 4 <= length; place += 4) {
            weighted0 += part[place] * place;
            weighted1 += part[place + 1] * (place + 1);
            weighted2 += part[place + 2] * (place + 2);
            weighted3 += part[place + 3] * (place + 3);
            plain0 += part[place];
            plain1 += part[place + 1];
            plain2 += part[place + 2];
            plain3 += part[place + 3];
        }
        for (; place < length; ++place) {
            weighted0 += part[place] * place;
            plain0 += part[place];
        }
        const auto places = static_cast<std::uint32_t>(length * (length - 1) / 2 + length * p1);
        total += weighted0 + weighted1 + weighted2 + weighted3 + p1 * (plain0 + plain1 + plain2 + plain3) +
                 p2 * places;
    }
    return total;
}

// A text of megabytes is summed in pieces side by side. Each piece is a whole number of runs, so that its
// sum is its share of the text's.
std::uint32_t PlainByteSumInPieces(std::span<const unsigned char> units, std::uint32_t p1, std::uint32_t p2) {
    constexpr std::size_t kPieces = 4;
    const std::size_t piece = (units.size() / kPieces / p2 + 1) * p2;
    std::vector<std::future<std::uint32_t>> sums;
    std::uint32_t total = 0;
    std::size_t start = piece;
    try {
        for (; start < units.size(); start += piece) {
            const auto part = units.subspan(start, std::min(piece, units.size() - start));
            sums.push_back(std::async(std::launch::async, [=] { return PlainByteSum(part, p1, p2); }));
        }
    } catch (const std::system_error&) {
        // No thread to spare: the rest is this thread's.
        total += PlainByteSum(units.subspan(start), p1, p2);
    }
    total += PlainByteSum(units.first(std::min(piece, units.size())), p1, p2);
    for (std::future<std::uint32_t>& sum : sums) total += sum.get();
    return total;
}

template <typename Unit>
std::uint32_t PositionalSum(std::span<const Unit> units, std::uint32_t p1, std::uint32_t p2) {
    const std::size_t run = p2 == 0 ? units.size() : p2;
    const auto sum = [&](auto reduceUnit) {
        std::uint32_t total = 0;
        for (std::size_t start = 0; start < units.size(); start += run) {
            const std::span<const Unit> part = units.subspan(start, std::min(run, units.size() - start));
            for (std::uint32_t place = 0; place < part.size(); ++place) {
                total += (reduceUnit(static_cast<std::uint32_t>(part[place])) + p2) * (place + p1);
            }
        }
        return total;
    };
    if (p1 > 0xFFFF / 2) return sum([p1](std::uint32_t unit) { return unit >= p1 ? unit - p1 : unit; });
    return sum([p1](std::uint32_t unit) { return Reduce(unit, p1); });
}

// Eight letters at a time, a block at a time, so that a long text is looked at quickly and a text that is
// not ASCII is found out early.
bool IsAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    constexpr std::size_t kBlock = 4096;
    std::size_t at = 0;
    while (text.size() - at >= sizeof(std::uint64_t)) {
        const std::size_t end = at + std::min(kBlock, (text.size() - at) & ~(sizeof(std::uint64_t) - 1));
        std::uint64_t seen = 0;
        for (; at < end; at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            seen |= word;
        }
        if (seen & kHighBits) return false;
    }
    return std::ranges::all_of(text.substr(at), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::uint32_t Checksum(std::string_view text, std::uint32_t p0, std::uint32_t p1, std::uint32_t p2,
                       std::uint32_t p3) {
    // Each byte of ASCII text is one unit.
    if (IsAscii(text)) {
        const std::span bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        std::uint32_t sum = 0;
        if (p1 > 0 && p1 <= 0xFF) {
            sum = PositionalSum(bytes, p1, p2);
        } else if (p2 > 0 && bytes.size() >= kSummedInPieces) {
            sum = PlainByteSumInPieces(bytes, p1, p2);
        } else {
            sum = PlainByteSum(bytes, p1, p2);
        }
        return (static_cast<std::uint32_t>(text.size()) * p0 + sum) * p3;
    }
    const std::u16string units = engine::ToUtf16(text);
    return (static_cast<std::uint32_t>(units.size()) * p0 + PositionalSum(std::span(units), p1, p2)) * p3;
}

std::uint32_t DefaultChecksumFunc(std::string_view text) {
    return Checksum(text, kLengthMultiplier, kCharacterModulus, kIndexModulus, kFinalMultiplier);
}

std::optional<EntryViews> ReadWadViews(std::string_view container, std::string_view separator,
                                       const ChecksumFunc& checksum) {
    PartReader parts(container, separator);
    EntryViews entries;
    entries["version"] = parts.Next();
    const std::string_view countPart = parts.Next();
    const std::int64_t count = PartReader::Number(countPart, INT32_MAX);
    entries["count"] = countPart;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string_view name = parts.Next();
        const std::string_view text = parts.Next();
        if (parts.NextNumber(UINT32_MAX) != checksum(text)) return std::nullopt;
        if (!entries.emplace(name, text).second) {
            throw std::runtime_error("The text container has two entries named " + std::string(name));
        }
    }
    return entries;
}

std::optional<Held> ReadWadInPlace(std::string container, std::string_view separator,
                                   const ChecksumFunc& checksum) {
    Held held{.container = std::make_shared<const std::string>(std::move(container))};
    std::optional<EntryViews> entries = ReadWadViews(*held.container, separator, checksum);
    if (!entries) return std::nullopt;
    held.entries = std::move(*entries);
    return held;
}

std::optional<Entries> ReadWad(std::string_view container, std::string_view separator,
                               const ChecksumFunc& checksum) {
    const std::optional<EntryViews> views = ReadWadViews(container, separator, checksum);
    if (!views) return std::nullopt;
    Entries entries(views->begin(), views->end());
    entries["count"] = std::to_string(views->size() - 2);
    return entries;
}

std::optional<Entries> ParseWad(std::string_view container, std::string_view separator,
                                const ChecksumFunc& checksum) try {
    return ReadWad(container, separator, checksum);
} catch (const std::exception& failure) {
    ExceptionExtensions::Log(failure);
    return std::nullopt;
}

}  // namespace TextWad
