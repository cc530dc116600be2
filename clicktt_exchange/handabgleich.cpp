/*
 * Keeps two lists of what is still unmatched, persons of the download and participants of the
 * tournament, and pairs one of each on request. The constructor fills them from `Spieler_ttr` and
 * `ch_Teiln`, sorts them and mirrors them into work tables. Each row remembers the record number
 * of its source, by which `uebertragen` finds the real records to change. Matched rows stay in the
 * lists with `erl` set, and `personen` and `teilnehmer` return copies of the open ones.
 */
#include "clicktt_exchange/handabgleich.h"

#include "clicktt_exchange/aktualisierung.h"
#include "clicktt_exchange/korrekturen.h"
#include "clicktt_exchange/runden_schluessel.h"
#include "platform_adapters/collation.h"
#include "platform_adapters/failure.h"

#include <QHash>

#include <algorithm>
#include <iterator>

using namespace xbase;

namespace {

/// What the tables hold for a letter that they lack and that has no base letter.
constexpr QChar unbekannter_buchstabe = u'_';

/// By internal number, of every person of the download.
QHash<QString, QString> eigene_namen(std::span<const SpielerTtr> spieler)
{
    QHash<QString, QString> namen;
    // Persons without an internal number are left out, as they would all share the empty key. If a
    // number occurs several times, the last person's name stays.
    for (const Person& p : spieler) {
        if (!p.internalnr.isEmpty())
            namen.insert(p.internalnr, eigener_name(p));
    }
    return namen;
}

QByteArray namensfolge(const Uebrig& zeile)
{
    return german_key(zeile.name);
}

// The rows are copied as plain `Uebrig`, so a caller's list doesn't change when rows are ticked
// off later.
std::vector<Uebrig> offene(const auto& zeilen)
{
    std::vector<Uebrig> offen;
    std::ranges::remove_copy_if(zeilen, std::back_inserter(offen), &Uebrig::erl);
    return offen;
}

// Rows are compared by record number alone, which identifies a row only within one list.
// `erledigt` must therefore come from the same list as `zeilen`. Rows ticked earlier stay ticked.
void abhaken(auto& zeilen, const Uebrig& erledigt)
{
    for (Uebrig& zeile : zeilen)
        zeile.erl = zeile.erl || zeile.x_recno == erledigt.x_recno;
}

// The table may have changed since the list was built, so the record number alone isn't trusted.
// If the row says record 7 is "Huber" and record 7 now holds "Maier", this throws instead of
// changing the wrong person. The reference points into `tabelle`, which has to outlive it.
template <class R>
R& satz_von(TableOf<R>& tabelle, const Uebrig& zeile)
{
    R* satz = tabelle.find(&R::recno, zeile.x_recno);
    if (!satz || satz->name != zeile.name)
        throw FileError(tabelle.table().path(), "wurde inzwischen geändert");
    return *satz;
}

} // namespace

// `leftJustified` pads but doesn't cut, so a value longer than its column pushes the rest of the
// line to the right.
QString Uebrig::beschreibung() const
{
    return anzeigename().leftJustified(Teilnehmer::name_width) + ' ' +
           verein.leftJustified(Teilnehmer::verein_width) + ' ' + ak.leftJustified(Teilnehmer::ak_width) +
           "  (" + geb_jahr.leftJustified(Teilnehmer::geb_jahr_width) + ')';
}

bool gleicher_name(const Uebrig& eine, const Uebrig& andere)
{
    // Only as many characters count as the name field of a participant holds. Two names that
    // differ only after that are alike.
    if (!eine.eigener_name.isEmpty() && !andere.eigener_name.isEmpty())
        return eine.eigener_name.left(Teilnehmer::name_width) ==
               andere.eigener_name.left(Teilnehmer::name_width);
    // "_" can stand for different letters, so two equal names with it prove nothing. As the names
    // are equal at this point, looking at one of them is enough.
    return eine.name == andere.name && !eine.name.contains(unbekannter_buchstabe);
}

// The columns are built once, on the first call. `eigener_name` and `player` have no column, so
// they exist only in memory.
const Columns<UebrigePerson>& UebrigePerson::columns()
{
    static const auto columns = [] {
        Columns<UebrigePerson> c;
        c.add<Text>("Name", Teilnehmer::name_width, &Uebrig::name);
        c.add<Text>("Verein0", Teilnehmer::verein_width, &Uebrig::verein);
        c.add<Code>("Ak", Teilnehmer::ak_width, &Uebrig::ak);
        c.add<Text>("geb_Jahr", Teilnehmer::geb_jahr_width, &Uebrig::geb_jahr);
        c.add<Number>("x_Recno", 10, &Uebrig::x_recno);
        c.add<Flag>("erl", 1, &Uebrig::erl);
        return c;
    }();
    return columns;
}

const Columns<UebrigerTeilnehmer>& UebrigerTeilnehmer::columns()
{
    static const auto columns = [] {
        Columns<UebrigerTeilnehmer> c;
        c.add<Text>("Name", Teilnehmer::name_width, &Uebrig::name);
        c.add<Text>("Verein", Teilnehmer::verein_width, &Uebrig::verein);
        c.add<Code>("Ak", Teilnehmer::ak_width, &Uebrig::ak);
        c.add<Number>("Lfd_Nr", 3, &Uebrig::lfd_nr);
        c.add<Text>("geb_Jahr", Teilnehmer::geb_jahr_width, &Uebrig::geb_jahr);
        c.add<Number>("x_Recno", 10, &Uebrig::x_recno);
        c.add<Flag>("erl", 1, &Uebrig::erl);
        return c;
    }();
    return columns;
}

Handabgleich::Handabgleich(Arbeitsordner ordner) : ordner_(std::move(ordner))
{
    const auto spieler = ordner_.Spieler_ttr();
    for (const Person& p : spieler) {
        if (!ist_erledigt(p)) {
            // The values follow the order of the fields in `Uebrig`: the empty braces are the
            // `Record` base, 0 is `lfd_nr` and `false` is `erl`. Many fields are strings, so
            // reordering them there would fill the wrong ones here without a compile error.
            curTTR_.push_back({{{},
                                p.name,
                                p.verein.left(Teilnehmer::verein_width),
                                p.ak,
                                0,
                                p.geb_jahr,
                                p.recno,
                                false,
                                eigener_name(p),
                                p.player}});
        }
    }
    // Takes all persons, not just the open ones in `curTTR_`, so that a participant's number is
    // also resolved when its person is already done.
    const QHash<QString, QString> namen = eigene_namen(spieler.records());
    for (const Teilnehmer& t : ordner_.ch_Teiln()) {
        if (!ist_zugeordnet(t)) {
            curAlle_.push_back({{{},
                                 t.name,
                                 t.verein,
                                 t.ak,
                                 t.lfd_nr,
                                 t.geb_jahr,
                                 t.recno,
                                 false,
                                 t.internalnr.isEmpty() ? QString() : namen.value(t.internalnr)}});
        }
    }
    // The order goes by the stored name, even where `anzeigename` shows the spelling of the
    // download.
    curTTR_ = sorted_by(curTTR_, namensfolge);
    curAlle_ = sorted_by(curAlle_, namensfolge);
    arbeitstabellen_schreiben();
}

std::vector<Uebrig> Handabgleich::personen() const
{
    return offene(curTTR_);
}

std::vector<Uebrig> Handabgleich::teilnehmer() const
{
    return offene(curAlle_);
}

void Handabgleich::uebertragen(const Uebrig& person, const Uebrig& teilnehmer)
{
    auto Spieler_ttr = ordner_.Spieler_ttr();
    auto ch_Teiln = ordner_.ch_Teiln();
    Teilnehmer& zugeordnet = satz_von(ch_Teiln, teilnehmer);
    // Copied before `zuordnen` changes the record, because re-keying the games needs the number
    // the participant had until now. Both records are looked up before the change, so a stale row
    // throws while nothing is altered yet.
    const QString fruehere_internalnr = zugeordnet.internalnr;
    zuordnen(zugeordnet, satz_von(Spieler_ttr, person));

    // The person's mark first: without it, the end of the matching would add the person a second time.
    Spieler_ttr.save();
    ch_Teiln.save();
    // Ticked off only after both tables are saved. If a save throws, the two stay on their lists;
    // if updating the games throws, they are already off.
    abhaken(curTTR_, person);
    abhaken(curAlle_, teilnehmer);

    spiele_aktualisieren(ordner_, zugeordnet, fruehere_internalnr);
    arbeitstabellen_schreiben();
}

// Writes all rows, including the matched ones, which carry their mark in `erl`.
void Handabgleich::arbeitstabellen_schreiben() const
{
    ordner_.write_work_table<UebrigePerson>("curTTR.dbf", curTTR_);
    ordner_.write_work_table<UebrigerTeilnehmer>("curAlle.dbf", curAlle_);
}
