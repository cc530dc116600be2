/*
 * Ties the members of an age class record to the names, types and widths of its table's fields, in
 * a description built once and shared.
 */
#include "data_store/altersklasse.h"

using namespace xbase;

const Columns<Altersklasse>& Altersklasse::columns()
{
    static const auto columns = [] {
        Columns<Altersklasse> c;
        c.add<Code>("ak", 9, &Altersklasse::ak);
        c.add<Number>("ak_anz", 4, &Altersklasse::ak_anz);
        c.add<Number>("akt_runde", 2, &Altersklasse::akt_runde);
        c.add<Number>("max_runden", 2, &Altersklasse::max_runden);
        // The field's name in the file has an umlaut, unlike the member's, and must keep it to
        // match existing tables.
        c.add<Number>("MAX_GEÄ", 2, &Altersklasse::max_geae);
        c.add<Flag>("gr_sp", 1, &Altersklasse::gr_sp);
        c.add<Flag>("add", 1, &Altersklasse::add);
        c.add<Number>("t2_5satz", 1, &Altersklasse::t2_5satz);
        // Three digits, so game numbers end at 999.
        c.add<Number>("spiel_vor", 3, &Altersklasse::spiel_vor);
        c.add<Number>("spiel_akt", 3, &Altersklasse::spiel_akt);
        c.add<Text>("code_name", 2, &Altersklasse::code_name);
        c.add<Text>("sort", 3, &Altersklasse::sort);
        c.add<Flag>("click_ball", 1, &Altersklasse::click_ball);
        c.add<Text>("pruefe", 1, &Altersklasse::pruefe);
        return c;
    }();
    return columns;
}
