#pragma once

#include "platform_adapters/xlsx/sheet.h"

#include <QJsonObject>
#include <QStringList>

/// A workbook as the Python package openpyxl sees it.
class SeenSheet {
public:
    explicit SeenSheet(const QString& path);

    /// Goes through a real file too.
    explicit SeenSheet(const xlsx::Sheet& sheet);

    /// The cells of each row joined by "|", without the empty ones at its end. A number has a "#" in front.
    QStringList rows() const { return seen_["rows"].toVariant().toStringList(); }

    /// One column from this row down, its cells trimmed.
    QStringList column(int column, int first_row) const;

    /// "9 bold italic Wingdings center FFFFE1 right:thin bottom:medium", as far as it applies.
    QString style(const QString& cell) const { return seen_["styles"][cell].toString(); }

    /// 0 where none is set.
    double height(int row) const { return seen_["heights"][QString::number(row)].toDouble(); }
    double width(const QString& column) const { return seen_["widths"][column].toDouble(); }

    /// "portrait centred grid", as far as it applies.
    QString page() const { return seen_["page"].toString(); }

    /// Left, right, top and bottom.
    QString margins() const { return seen_["margins"].toString(); }

    /// The right-hand parts, with their codes.
    QString header() const { return seen_["header"].toString(); }
    QString footer() const { return seen_["footer"].toString(); }

private:
    const QJsonObject seen_;
};
