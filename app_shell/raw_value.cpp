/*
 * Turns a table cell into editable text and typed text back into a cell, choosing the conversion
 * by the field's type. Each converter returns a value that fits or leaves through refuse, which
 * throws a Failure naming the text, the field and what is allowed. set_raw_value converts before
 * it calls the table's setter, so a refused text never reaches the cell.
 */
#include "app_shell/raw_value.h"

#include "platform_adapters/code_page.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/wall_clock.h"

#include <QRegularExpression>

#include <algorithm>

using xbase::Field;
using xbase::Type;

namespace {

[[noreturn]] void refuse(const QString& text, const Field& field, const QString& allowed)
{
    throw Failure("'" + text + "' passt nicht in das Feld '" + field.name + "' !\n\nErlaubt: " + allowed);
}

// Empty text counts as 0. The width is measured on the number written out again, sign included: in
// a field of width 2, "-10" is refused, while "007" passes as 7.
int number_from(const QString& text, const Field& field)
{
    bool is_number = true;
    const int number = text.isEmpty() ? 0 : text.toInt(&is_number);
    if (!is_number || QString::number(number).size() > field.width)
        refuse(text, field,
               QString("eine ganze Zahl, höchstens %1-stellig (mit Vorzeichen).").arg(field.width));
    return number;
}

bool flag_from(const QString& text, const Field& field)
{
    static const QStringList yes{"T", "J", "Y"}, no{"F", "N", ""};
    if (!(yes + no).contains(text, Qt::CaseInsensitive))
        refuse(text, field, "T (ja) oder F (nein).");
    return yes.contains(text, Qt::CaseInsensitive);
}

QDate date_from(const QString& text, const Field& field)
{
    // Only a two-digit year at the end is widened: 26.04.25 becomes 26.04.2025, and a four-digit
    // year stays as typed. Empty text passes on as an invalid date.
    static const QRegularExpression short_year(R"(\.(\d\d)$)");
    const QDate date = QDate::fromString(QString(text).replace(short_year, R"(.20\1)"), u"d.M.yyyy");
    if (!date.isValid() && !text.isEmpty())
        refuse(text, field, "ein Datum wie 26.04.25.");
    return date;
}

QString text_from(const QString& text, const Field& field)
{
    if (!std::ranges::all_of(text, cp1252::holds))
        refuse(text, field, "nur westeuropäische Schriftzeichen.");
    if (!field.is_memo() && text.size() > field.width)
        refuse(text, field, QString("höchstens %1 Zeichen.").arg(field.width));
    return text;
}

} // namespace

QString raw_value(const xbase::Table& table, xbase::Cell cell)
{
    const Type type = table.layout()[cell.field].type;
    if (type == Type::flag)
        return table.flag(cell) ? "T" : "F";
    // An invalid date falls through to the cell's text below.
    if (type == Type::date && table.date(cell).isValid())
        return german_date(table.date(cell));
    try {
        return table.text(cell);
    } catch (const Failure&) {
        return "?";
    }
}

void set_raw_value(xbase::Table& table, xbase::Cell cell, const QString& text)
{
    const Field& field = table.layout()[cell.field];
    switch (field.type) {
    case Type::number:
        return table.set_number(cell, number_from(text.trimmed(), field));
    case Type::flag:
        return table.set_flag(cell, flag_from(text.trimmed(), field));
    case Type::date:
        return table.set_date(cell, date_from(text.trimmed(), field));
    default:
        // Not trimmed, unlike the other types: blanks at the ends are kept and count towards the
        // width.
        return table.set_text(cell, text_from(text, field));
    }
}
