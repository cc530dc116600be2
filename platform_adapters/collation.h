#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <functional>
#include <numeric>
#include <type_traits>
#include <vector>

/// A key whose byte order is the German order of the text, the same on every system: blank, then signs,
/// digits and letters, an umlaut with its base letter and "ß" as "ss". Umlaut and case only decide between
/// texts that are otherwise equal. Trailing blanks don't count. Keys can be joined to sort by several texts.
QByteArray german_key(QStringView text);

/// The German order as a comparison, for maps and sets.
struct GermanLess {
    bool operator()(QStringView a, QStringView b) const { return german_key(a) < german_key(b); }
};

enum class Direction { ascending, descending };

/// The positions of the items in the order of their keys. Equal keys keep their order, in both directions.
template <class Items, class KeyOf>
std::vector<int> order_by(const Items& items, KeyOf key_of, Direction direction = Direction::ascending)
{
    std::vector<std::decay_t<decltype(std::invoke(key_of, *items.begin()))>> keys;
    keys.reserve(items.size());
    for (const auto& item : items)
        keys.push_back(std::invoke(key_of, item));

    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::ranges::stable_sort(positions, [&](int a, int b) {
        return direction == Direction::ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    return positions;
}

/// Copies of the items at these positions.
template <class Items>
auto picked(const Items& items, const std::vector<int>& positions)
{
    std::vector<std::decay_t<decltype(*items.begin())>> result;
    result.reserve(positions.size());
    for (const int position : positions)
        result.push_back(items.begin()[position]);
    return result;
}

/// Copies of the items in the order of `order_by`.
template <class Items, class KeyOf>
auto sorted_by(const Items& items, KeyOf key_of, Direction direction = Direction::ascending)
{
    return picked(items, order_by(items, key_of, direction));
}
