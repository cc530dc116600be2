#include "platform_adapters/fixed_keys.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr std::size_t word_size = sizeof(quint64);

/// Below this many, comparing is quicker than distributing.
constexpr std::size_t few_entries = 1024;

} // namespace

struct FixedKeys::Entry {
    quint64 word = 0;
    int position = 0;
};

/// Sorts by the words without comparing them: a byte at a time from the last, each pass keeping the order of
/// the one before. A byte that all words share takes no pass.
void FixedKeys::distribute(std::span<Entry> entries)
{
    std::array<std::array<std::size_t, 256>, word_size> counts{};
    for (const auto& entry : entries) {
        for (std::size_t byte = 0; byte < word_size; ++byte)
            ++counts[byte][entry.word >> (8 * byte) & 0xFF];
    }
    std::vector<Entry> room(entries.size());
    std::span<Entry> from = entries, to = room;
    for (std::size_t byte = 0; byte < word_size; ++byte) {
        auto& starts = counts[byte];
        if (std::ranges::find(starts, entries.size()) != starts.end())
            continue;
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), std::size_t{0});
        for (const auto& entry : from)
            to[starts[entry.word >> (8 * byte) & 0xFF]++] = entry;
        std::swap(from, to);
    }
    if (from.data() != entries.data())
        std::ranges::copy(from, entries.begin());
}

FixedKeys::FixedKeys(int count, int width)
    : count_(count), width_(width), stride_((width_ + word_size - 1) / word_size * word_size),
      bytes_(count * stride_)
{}

std::span<char> FixedKeys::operator[](int position)
{
    return std::span(bytes_).subspan(position * stride_, width_);
}

std::vector<int> FixedKeys::order() const
{
    std::vector<Entry> entries(count_);
    for (int position = 0; position < count_; ++position)
        entries[position].position = position;
    sort_from(entries, 0);

    std::vector<int> positions(count_);
    std::ranges::transform(entries, positions.begin(), &Entry::position);
    return positions;
}

/// Sorts by one word of the keys, then each run of ties by the next. A comparison thus never has to fetch
/// a key, which is what makes sorting a long list slow.
void FixedKeys::sort_from(std::span<Entry> entries, std::size_t offset) const
{
    if (entries.size() < 2 || offset >= width_)
        return;
    for (Entry& entry : entries)
        entry.word = qFromBigEndian<quint64>(&bytes_[entry.position * stride_ + offset]);
    if (std::ranges::is_sorted(entries, {}, &Entry::word))
        ; // nothing to move
    else if (entries.size() >= few_entries)
        distribute(entries);
    else
        std::ranges::stable_sort(entries, {}, &Entry::word);

    for (auto first = entries.begin(); first != entries.end();) {
        const auto last =
            std::find_if(first, entries.end(), [&](const Entry& e) { return e.word != first->word; });
        sort_from({first, last}, offset + word_size);
        first = last;
    }
}
