/*
 * Sorts participants by keys worked out from their records. `reihenfolge` picks key and direction
 * and yields positions; `geordnet` turns these into records, `index_schreiben` into the lines of
 * the index file. Nothing is kept between calls, so the file matches the table only if it is
 * written again after a change.
 */
#include "data_store/ordnung.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/code_page.h"
#include "platform_adapters/collation.h"

#include <tuple>

namespace {

using T = const Teilnehmer&;

QByteArray caseless_key(const QString& text)
{
    return german_key(cp1252::upper(text));
}

QByteArray verein_key(T t)
{
    // Only the club is upper-cased first; the name goes into the key as it is written.
    return caseless_key(t.verein) + german_key(t.name);
}

QByteArray ttr_key(T t)
{
    // Padding on the left makes the text sort as a number: "987" becomes " 987" and stays below
    // "1234".
    return german_key(t.ttr.rightJustified(Teilnehmer::ttr_width)) + german_key(t.ak);
}

auto bilanz_key(T t)
{
    // A tuple compares from left to right, so a number counts only when everything before it is
    // equal.
    return std::tuple(german_key(t.ak) + german_key(t.bilanz), t.bhz, t.fbhz, t.s_dif, t.b_dif);
}

// The order here is the order of the lines in the index file. `unsortiert` has no tag.
constexpr std::pair<const char*, Ordnung> tags[] = {
    {"lfd_nr", Ordnung::lfd_nr},
    {"name", Ordnung::name},
    {"verein", Ordnung::verein},
    {"ak", Ordnung::ak},
    {"ttr", Ordnung::ttr},
    {"geb_jahr", Ordnung::geb_jahr},
    {"internalnr", Ordnung::internalnr},
    {"bilanz", Ordnung::bilanz},
};

} // namespace

std::vector<int> reihenfolge(std::span<const Teilnehmer> teilnehmer, Ordnung ordnung)
{
    switch (ordnung) {
    case Ordnung::lfd_nr:
        return order_by(teilnehmer, &Teilnehmer::lfd_nr);
    case Ordnung::name:
        return order_by(teilnehmer, [](T t) { return caseless_key(t.name); });
    case Ordnung::verein:
        return order_by(teilnehmer, verein_key);
    case Ordnung::ak:
        return order_by(teilnehmer, [](T t) { return caseless_key(t.ak) + verein_key(t); });
    case Ordnung::ttr:
        return order_by(teilnehmer, ttr_key, Direction::descending);
    case Ordnung::geb_jahr:
        return order_by(teilnehmer, [](T t) { return german_key(t.geb_jahr); });
    case Ordnung::internalnr:
        return order_by(teilnehmer, [](T t) { return german_key(t.internalnr); });
    case Ordnung::bilanz:
        return order_by(teilnehmer, bilanz_key, Direction::descending);
    case Ordnung::unsortiert:
        break;
    }
    return order_by(teilnehmer, &Teilnehmer::recno);
}

std::vector<Teilnehmer> geordnet(std::span<const Teilnehmer> teilnehmer, Ordnung ordnung)
{
    return picked(teilnehmer, reihenfolge(teilnehmer, ordnung));
}

void index_schreiben(const QString& path, std::span<const Teilnehmer> teilnehmer)
{
    QByteArray index;
    for (const auto& [tag, ordnung] : tags) {
        index += tag;
        // Positions count from 0, record numbers from 1: positions 2, 0, 1 are written as " 3 1
        // 2". The sum is a record number only if the span holds the whole table in record order.
        for (const int position : reihenfolge(teilnehmer, ordnung))
            index += ' ' + QByteArray::number(position + 1);
        index += '\n';
    }
    files::replace(path, index, files::Flush::no);
}

void i_tt_alle(const Arbeitsordner& ordner)
{
    index_schreiben(ordner.path_of(datei::ch_Teiln_index), ordner.ch_Teiln());
}
