#include "platform_adapters/fixed_keys.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr std::size_t word_size = sizeof(quint64);

} // namespace

struct FixedKeys::Entry {
    quint64 word = 0;
    int position = 0;
};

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
    if (!std::ranges::is_sorted(entries, {}, &Entry::word))
        std::ranges::stable_sort(entries, {}, &Entry::word);

    for (auto first = entries.begin(); first != entries.end();) {
        const auto last =
            std::find_if(first, entries.end(), [&](const Entry& e) { return e.word != first->word; });
        sort_from({first, last}, offset + word_size);
        first = last;
    }
}
