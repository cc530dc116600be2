/*
 * Opens the rating list whole, as an excerpt or in pieces. All three ways end in the private
 * constructor, which finds out once where each field stands in this particular file. The accessors
 * then go by these positions and need no further search by name.
 */
#include "data_store/ttr_tabelle.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/code_page.h"
#include "platform_adapters/xbase/excerpt.h"

namespace {

// Indexed by `Feld`, so the names must stand in the order of that enumeration.
constexpr std::array field_names{"Nachname", "Vorname",  "Verein", "Bezirk",
                                 "Sex",      "Geb_Jahr", "TTR",    "InternalNr"};

} // namespace

TtrTabelle::TtrTabelle(const Arbeitsordner& ordner, std::initializer_list<Feld> needed)
    : TtrTabelle(ordner.read(datei::ttr_tabelle), needed)
{}

// Row numbers of such an object count within the excerpt, not within the whole list.
TtrTabelle::TtrTabelle(const Arbeitsordner& ordner, std::initializer_list<Feld> needed,
                       const QSet<QString>& internal_numbers)
    : TtrTabelle(
          xbase::read_excerpt(ordner.path_of(datei::ttr_tabelle), field_names[InternalNr], internal_numbers),
          needed)
{}

TtrTabelle::TtrTabelle(xbase::Table table, std::initializer_list<Feld> needed) : table_(std::move(table))
{
    for (std::size_t feld = 0; feld < fields_.size(); ++feld)
        fields_[feld] = table_.layout().find(QString(field_names[feld]));
    // The first pass accepts a missing field and leaves it empty. This one looks up the needed
    // fields again with the call that throws when there is none.
    for (const Feld feld : needed)
        fields_[feld] = table_.field(field_names[feld]);
    for (std::size_t feld = 0; feld < fields_.size(); ++feld) {
        const bool text = fields_[feld] && table_.layout()[*fields_[feld]].type == xbase::Type::text;
        text_fields_[feld] = text ? *fields_[feld] : -1;
    }
}

void TtrTabelle::read_in_pieces(const Arbeitsordner& ordner, std::initializer_list<Feld> needed,
                                const std::function<void(int)>& expect,
                                const std::function<void(const TtrTabelle&)>& take)
{
    // Each piece is a temporary that ends when `take` returns. Views from `bytes` must not be kept
    // beyond that, and rows start at 0 again in the next piece.
    xbase::read_in_pieces(ordner.path_of(datei::ttr_tabelle), expect,
                          [&](xbase::Table piece) { take(TtrTabelle(std::move(piece), needed)); });
}

int TtrTabelle::width(Feld feld) const
{
    return fields_[feld] ? table_.layout()[*fields_[feld]].width : 0;
}

QString TtrTabelle::text(int row, Feld feld) const
{
    return fields_[feld] ? table_.text({row, *fields_[feld]}).trimmed() : QString();
}

QByteArrayView TtrTabelle::bytes(int row, Feld feld, QByteArray& room) const
{
    if (text_fields_[feld] >= 0)
        return table_.trimmed({row, text_fields_[feld]});
    // Reached for fields of another type and for missing ones, which give an empty result. The
    // next call with the same `room` overwrites what an earlier view points to.
    room = cp1252::encode(text(row, feld));
    return room;
}

QHash<QString, std::vector<int>> TtrTabelle::rows_of(const QSet<QString>& internal_numbers) const
{
    QHash<QString, std::vector<int>> rows;
    for (int row = 0; row < size(); ++row) {
        // Persons without a number are left out, even if the set contains an empty text. A number
        // may have several rows; one that doesn't occur gets no entry.
        if (const QString number = text(row, InternalNr);
            !number.isEmpty() && internal_numbers.contains(number))
            rows[number].push_back(row);
    }
    return rows;
}
