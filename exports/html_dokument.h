#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

/// What the HTML pages have in common: head and end, the frame of a class's block and the form of a cell.
namespace html {

/// So many fixed blanks.
QString blanks(int count = 1);

/// A stored text, filled up to its field's width and made safe to publish.
QString escaped(const QString& text, int width = 0);

QString bold(const QString& content);

/// `attributes` follow the tag's name as they are given.
QString heading_cell(const QString& attributes, int font_size, const QString& content);
QString cell(const QString& opening_tag, const QString& content, int font_size = 1);

/// The blue tournament name above the first class; empty without a name.
QString turnier_titel(const QString& turniername);

struct Block {
    QString title_line; ///< Left out when it is empty.
    QString heading;
    int border = 0;
    std::vector<QStringList> rows; ///< Their cells, the heading row first.
};

/// The whole file, in the code page of the tables.
QByteArray page(const std::vector<Block>& blocks);

} // namespace html
