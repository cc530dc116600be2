/*
 * Ties the members of a game to the fields of a round table and answers small questions about a
 * round. The column list is built on first use and shared by later calls. The points of a set pass
 * through a converter of their own, which packs both sides into four characters. The set score is
 * a single number with side A in the tens and side B in the units, and `satzstand` takes it apart
 * again.
 */
#include "data_store/spiel.h"

#include "platform_adapters/failure.h"
#include "platform_adapters/text.h"

#include <algorithm>

using namespace xbase;

namespace {

/// 11:8 is kept as "11 8".
struct Punkte : Text {
    static std::optional<Satz> get(const Table& table, Cell cell)
    {
        const QString text = table.text(cell);
        if (text.isEmpty())
            return std::nullopt;
        // There is no separator, so the place decides: the first two characters belong to A, the
        // next two to B. " 911" is 9:11.
        return Satz{leading_number(text.left(2)), leading_number(text.mid(2, 2))};
    }

    static void set(Table& table, Cell cell, const std::optional<Satz>& satz)
    {
        // A set that wasn't played becomes an empty text, which `get` turns back into no value;
        // that keeps it apart from a set of 0:0.
        const QString text = satz ? right_aligned(satz->a, 2) + right_aligned(satz->b, 2) : QString();
        // The field has four characters. 100:98 would give "10098", five of them, and is refused
        // before the cell is touched.
        if (text.size() > 4)
            throw FileError(table.path(), "kann nicht geschrieben werden",
                            "Ein Satz hat mehr als 99 Punkte.");
        table.set_text(cell, text);
    }
};

void add_saetze(Columns<Spiel>& c, int erster, int letzter)
{
    // Both bounds are included. Each accessor captures `n` by value, so it keeps its own set after
    // the loop has ended: "satz_6" leads to `satz[5]`.
    for (int n = erster; n <= letzter; ++n)
        c.add_at<Punkte>(
            QString("satz_%1").arg(n), 4, [n](Spiel & spiel) -> auto& { return spiel.satz[n - 1]; });
}

} // namespace

const Columns<Spiel>& Spiel::columns()
{
    static const auto columns = [] {
        Columns<Spiel> c;
        c.add<Number>("runde", 2, &Spiel::runde);
        c.add<Number>("nr_a", 3, &Spiel::a, &Seite::nr);
        c.add<Text>("name_a", 20, &Spiel::a, &Seite::name);
        c.add<Number>("nr_b", 3, &Spiel::b, &Seite::nr);
        c.add<Text>("name_b", 20, &Spiel::b, &Seite::name);
        c.add<Number>("SÄTZE", 2, &Spiel::saetze);
        c.add<Number>("spiel", 3, &Spiel::spiel);
        c.add<Code>("ak", 9, &Spiel::ak);
        c.add<Text>("verein_a", 14, &Spiel::a, &Seite::verein);
        c.add<Text>("verein_b", 14, &Spiel::b, &Seite::verein);
        c.add<Number>("satz_a", 2, &Spiel::a, &Seite::satz);
        c.add<Number>("satz_b", 2, &Spiel::b, &Seite::satz);
        c.add<Number>("punkt_a", 2, &Spiel::a, &Seite::punkt);
        c.add<Number>("punkt_b", 2, &Spiel::b, &Seite::punkt);
        c.add<Number>("satz_diff", 3, &Spiel::satz_diff);
        c.add<Flag>("sperr", 1, &Spiel::sperr);
        c.add<Text>("tisch", 2, &Spiel::tisch);
        c.add<Text>("zeit", 5, &Spiel::zeit);
        // The sets are added in two runs because `m_satz` stands between the fifth and the sixth
        // in the table.
        add_saetze(c, 1, 5);
        c.add<Flag>("m_satz", 1, &Spiel::m_satz);
        add_saetze(c, 6, 9);
        c.add<Number>("SÄTZE_ALT", 2, &Spiel::saetze_alt);
        c.add<Text>("ttr_a", 4, &Spiel::a, &Seite::ttr);
        c.add<Text>("ttr_b", 4, &Spiel::b, &Seite::ttr);
        c.add<Text>("ak_group_a", 20, &Spiel::a, &Seite::ak_group);
        c.add<Text>("ak_group_b", 20, &Spiel::b, &Seite::ak_group);
        c.add<Text>("player_a", 10, &Spiel::a, &Seite::player);
        c.add<Text>("internr_a", 13, &Spiel::a, &Seite::internr);
        c.add<Text>("player_b", 10, &Spiel::b, &Seite::player);
        c.add<Text>("internr_b", 13, &Spiel::b, &Seite::internr);
        c.add<Text>("geb_jahr_a", 4, &Spiel::a, &Seite::geb_jahr);
        c.add<Text>("geb_jahr_b", 4, &Spiel::b, &Seite::geb_jahr);
        c.add<Number>("ok", 1, &Spiel::ok);
        c.add<Text>("type0", 20, &Spiel::type0);
        c.add<Text>("barcode", 10, &Spiel::barcode);
        c.add<Flag>("vorrunde", 1, &Spiel::vorrunde);
        return c;
    }();
    return columns;
}

QString satzpunkte(const Satz& satz)
{
    return right_aligned(satz.a, 2) + ':' + right_aligned(satz.b, 2);
}

QString satzstand(int saetze)
{
    // 31 / 10 is 3 and 31 % 10 is 1, hence "3:1"; 0 gives "0:0". This holds while B has at most 9
    // sets, since a tenth would carry over into A's digit.
    return QString("%1:%2").arg(saetze / 10).arg(saetze % 10);
}

bool ist_vollstaendig(std::span<const Spiel> runde)
{
    // A round without rows counts as complete. A bye that isn't scored yet keeps its round
    // incomplete.
    return std::ranges::none_of(runde, &Spiel::ist_offen);
}

int letzte_spielnummer(std::span<const Spiel> runde)
{
    // The search runs from the back and skips byes, whose number is 0: 4, 5, 6, 0 gives 6. It
    // takes the last numbered row, not the highest number, so it relies on rows in game order.
    const auto letztes =
        std::find_if(runde.rbegin(), runde.rend(), [](const Spiel& s) { return s.spiel > 0; });
    return letztes == runde.rend() ? 0 : letztes->spiel;
}

QString runden_titel(int runde)
{
    return "Runde " + zero_padded(runde, 2);
}
