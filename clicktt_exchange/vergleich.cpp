/*
 * Describes the table of compared games, with the columns of a plain game first; the list is built
 * on the first call and shared by later ones.
 */
#include "clicktt_exchange/vergleich.h"

using namespace xbase;

const Columns<Vergleichsspiel>& Vergleichsspiel::columns()
{
    static const auto columns = [] {
        Columns<Vergleichsspiel> c(Spiel::columns());
        c.add<Text>("gruppe", 9, &Vergleichsspiel::gruppe);
        // One digit is enough, as the writer sets only 0 or 3.
        c.add<Number>("Ak_tour", 1, &Vergleichsspiel::ak_tour);
        c.add<Text>("GrSort", 4, &Vergleichsspiel::gr_sort);
        c.add<Text>("InterNr_a2", 13, &Vergleichsspiel::internr_a2);
        c.add<Text>("InterNr_b2", 13, &Vergleichsspiel::internr_b2);
        return c;
    }();
    return columns;
}
