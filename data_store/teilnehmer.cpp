/*
 * Ties participants and the entry mask's record to their table fields and guards the access to
 * single rounds. The fields of the rounds are generated in loops and lead into the array `runden`,
 * where a round's index is its number less one. `runde` checks numbers that come from callers; the
 * column accessors get theirs from the loops and go without a check. Both column lists are built
 * once, on first use.
 */
#include "data_store/teilnehmer.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/text.h"

using namespace xbase;

namespace {

/// A round as the text "03", blank for none.
struct ZweiZiffern : Text {
    static int get(const Table& table, Cell cell) { return leading_number(table.text(cell)); }
    static void set(Table& table, Cell cell, int runde)
    {
        table.set_text(cell, runde == 0 ? QString() : zero_padded(runde, 2));
    }
};

int index_der_runde(int nummer)
{
    // The array doesn't check its index, so this must come first: 1 becomes 0, 12 becomes 11,
    // while 0 and 13 throw.
    if (nummer < 1 || nummer > hoechste_runde)
        throw Failure(QString("Eine Runde %1 gibt es nicht !  (1 bis %2)").arg(nummer).arg(hoechste_runde));
    return nummer - 1;
}

auto in_runde(int nummer)
{
    // The index is worked out once and held by value, so the accessor stays valid after the loop
    // that made it. It returns a reference, through which the round itself can be changed. A
    // number outside 1 to `hoechste_runde` must not be passed in.
    return [index = nummer - 1](Teilnehmer & teilnehmer) -> auto&
    {
        return teilnehmer.runden[index];
    };
}

void add_gegner(Columns<Teilnehmer>& c)
{
    // Gives "ru_01" to "ru_12". Three digits are enough for `hoechste_lfd_nr`.
    for (int n = 1; n <= hoechste_runde; ++n)
        c.add<Number>("ru_" + zero_padded(n, 2), 3, in_runde(n), &Teilnehmer::Runde::ru);
}

void add_ergebnisse(Columns<Teilnehmer>& c)
{
    // The four fields of a round stand together: pp01, pm01, sd01, bd01, then pp02. The opponents
    // form a block of their own further up. The widths of the differences include the minus sign,
    // as in "-3".
    for (int n = 1; n <= hoechste_runde; ++n) {
        // The display program expects `pp04` to be wider than its siblings.
        c.add<Number>("pp" + zero_padded(n, 2), n == 4 ? 4 : 1, in_runde(n), &Teilnehmer::Runde::pp);
        c.add<Number>("pm" + zero_padded(n, 2), 1, in_runde(n), &Teilnehmer::Runde::pm);
        c.add<Number>("sd" + zero_padded(n, 2), 2, in_runde(n), &Teilnehmer::Runde::sd);
        c.add<Number>("bd" + zero_padded(n, 2), 4, in_runde(n), &Teilnehmer::Runde::bd);
    }
}

} // namespace

Teilnehmer::Runde& Teilnehmer::runde(int nummer)
{
    return runden[index_der_runde(nummer)];
}

const Teilnehmer::Runde& Teilnehmer::runde(int nummer) const
{
    return runden[index_der_runde(nummer)];
}

const Columns<Teilnehmer>& Teilnehmer::columns()
{
    // A field added to this list lengthens the header, and by that `structur_pruef` notices
    // existing tables of the older layout and carries them over.
    static const auto columns = [] {
        Columns<Teilnehmer> c;
        c.add<Number>("lfd_nr", 3, &Teilnehmer::lfd_nr);
        c.add<Text>("name", name_width, &Teilnehmer::name);
        c.add<Text>("verein", verein_width, &Teilnehmer::verein);
        c.add<Text>("geb_jahr", geb_jahr_width, &Teilnehmer::geb_jahr);
        c.add<Code>("ak", ak_width, &Teilnehmer::ak);
        c.add<Text>("ttr", ttr_width, &Teilnehmer::ttr);
        c.add<Flag>("fehlt", 1, &Teilnehmer::fehlt);
        c.add<Text>("bilanz", 5, &Teilnehmer::bilanz);
        c.add<Number>("bhz", 3, &Teilnehmer::bhz);
        c.add<Number>("fbhz", 4, &Teilnehmer::fbhz);
        c.add<ZweiZiffern>("freilos", 2, &Teilnehmer::freilos);
        add_gegner(c);
        c.add<Number>("p_plus", 2, &Teilnehmer::p_plus);
        c.add<Number>("p_minus", 2, &Teilnehmer::p_minus);
        c.add<Number>("s_dif", 4, &Teilnehmer::s_dif);
        c.add<Number>("b_dif", 4, &Teilnehmer::b_dif);
        add_ergebnisse(c);
        c.add<Text>("player", 10, &Teilnehmer::player);
        c.add<Text>("age_group", 20, &Teilnehmer::age_group);
        c.add<Text>("internalnr", 13, &Teilnehmer::internalnr);
        c.add<Text>("marker", 1, &Teilnehmer::marker);
        c.add<Text>("j", 1, &Teilnehmer::j);
        return c;
    }();
    return columns;
}

const Columns<Eingabepuffer>& Eingabepuffer::columns()
{
    static const auto columns = [] {
        Columns<Eingabepuffer> c;
        // The widths are the same as those of the participant's fields, so what fits here fits
        // there. They are written out as numbers and have to be changed together with those.
        c.add<Text>("name", 20, &Eingabepuffer::name);
        c.add<Text>("verein", 14, &Eingabepuffer::verein);
        c.add<Code>("ak", 9, &Eingabepuffer::ak);
        c.add<Number>("lfd_nr", 3, &Eingabepuffer::lfd_nr);
        c.add<Text>("ttr", 4, &Eingabepuffer::ttr);
        c.add<Text>("geb_jahr", 4, &Eingabepuffer::geb_jahr);
        c.add<Text>("j", 1, &Eingabepuffer::j);
        return c;
    }();
    return columns;
}
