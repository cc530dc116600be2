#pragma once

#include "platform_adapters/xbase/table.h"

#include <QHash>
#include <QSet>

#include <array>

class Arbeitsordner;

/// The federation's rating list. It comes from outside, is only read and may hold several hundred thousand
/// persons, so a value is decoded only when it is asked for.
class TtrTabelle {
public:
    enum Feld { Nachname, Vorname, Verein, Bezirk, Sex, Geb_Jahr, TTR, InternalNr };

    /// Throws a `FileError` when the list is damaged or lacks one of the fields needed; others read as empty.
    TtrTabelle(const Arbeitsordner& ordner, std::initializer_list<Feld> needed);

    /// Only the persons with these internal numbers, which spares the memory for all the others.
    TtrTabelle(const Arbeitsordner& ordner, std::initializer_list<Feld> needed,
               const QSet<QString>& internal_numbers);

    /// Hands over the whole list part by part, so that it never lies in memory at once. `expect` first
    /// learns how many persons there are.
    static void read_in_pieces(const Arbeitsordner& ordner, std::initializer_list<Feld> needed,
                               const std::function<void(int persons)>& expect,
                               const std::function<void(const TtrTabelle& piece)>& take);

    int size() const { return table_.size(); }
    int width(Feld feld) const;

    /// Without blanks on either side.
    QString text(int row, Feld feld) const;

    /// The same in the code page of the tables, which spares the decoding. It points into the table, or
    /// into `room` for a field that doesn't hold text.
    QByteArrayView bytes(int row, Feld feld, QByteArray& room) const;

    /// The rows of each of these internal numbers that occurs, in record order.
    QHash<QString, std::vector<int>> rows_of(const QSet<QString>& internal_numbers) const;

private:
    TtrTabelle(xbase::Table table, std::initializer_list<Feld> needed);

    xbase::Table table_;
    std::array<std::optional<int>, InternalNr + 1> fields_;
    std::array<int, InternalNr + 1> text_fields_{}; ///< The same of those that hold text, or -1.
};
