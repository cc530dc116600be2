#pragma once

#include <span>
#include <vector>

/// Sort keys of one width, side by side in memory, for lists too long for `order_by`.
class FixedKeys {
public:
    FixedKeys(int count, int width);

    /// The bytes of a key, to be filled in.
    std::span<char> operator[](int position);

    /// The positions in the order of their keys' unsigned bytes. Equal keys keep their order.
    std::vector<int> order() const;

private:
    struct Entry;

    static void distribute(std::span<Entry> entries);
    void sort_from(std::span<Entry> entries, std::size_t offset) const;

    int count_;
    std::size_t width_;
    std::size_t stride_; ///< The width rounded up to whole words.
    std::vector<char> bytes_;
};
