#pragma once

#include "platform_adapters/report/document.h"

#include <QStringList>

#include <functional>

namespace report {

struct Column {
    QString heading;
    double width = 10; ///< The columns share the page in these proportions; think of characters.
    Align align = Align::left;
    bool bold = false;
};

/// Rows under a common heading; with an empty heading, plain rows. A cell may hold line breaks.
struct Group {
    QString heading;
    std::vector<QStringList> rows;
};

/// The layout of every printed list.
struct List {
    QString name;
    QString title;
    QString subtitle;
    Orientation orientation = Orientation::portrait;
    std::vector<Column> columns;
    std::vector<Group> groups;
};

/// Every page repeats the title, the column headings and the heading of a group that goes on. No row is
/// split, and no group heading is left alone at the foot of a page.
Document lay_out(const List& list);

/// A row for each item, in their order; a new group begins wherever the heading changes.
template <class Items, class HeadingOf, class CellsOf>
std::vector<Group> grouped(const Items& items, HeadingOf heading_of, CellsOf cells_of)
{
    std::vector<Group> groups;
    for (const auto& item : items) {
        const QString heading = std::invoke(heading_of, item);
        if (groups.empty() || groups.back().heading != heading)
            groups.push_back({heading, {}});
        groups.back().rows.push_back(std::invoke(cells_of, item));
    }
    return groups;
}

/// A row for each item, without group headings.
template <class Items, class CellsOf>
std::vector<Group> ungrouped(const Items& items, CellsOf cells_of)
{
    return grouped(
        items, [](const auto&) { return QString(); }, cells_of);
}

} // namespace report
