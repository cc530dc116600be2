/*
 * Creates one round of a class, from the checks to the stored tables and the display.
 * runde_erstellen builds an Erstellung, which loads the class and participant tables, stores the
 * way of counting and then runs ausfuehren. That checks, asks for confirmation where results would
 * be lost, pairs on the tables in memory, checks the outcome and only then writes. A refusal on
 * the way returns an Absage and drops the changed participants unsaved. The display gets its
 * tables only after everything is stored.
 */
#include "swiss_rounds/runde_erstellen.h"

#include "data_store/desk.h"
#include "platform_adapters/failure.h"
#include "platform_adapters/undo.h"
#include "swiss_rounds/bilanz.h"
#include "swiss_rounds/paarung/paarung.h"

#include <algorithm>
#include <iterator>

namespace {

const QString ch_Spiele = "ch_Spiele.dbf";

// Gives a reference into `klassen`, so that table must outlive it. With akt_runde 3 only rounds 3
// and 4 pass; anything else throws, as does an unknown class.
Altersklasse& klasse_zum_auftrag(TableOf<Altersklasse>& klassen, const Rundenauftrag& auftrag)
{
    Altersklasse* klasse = klassen.find(&Altersklasse::ak, auftrag.ak);
    if (!klasse || (auftrag.runde != klasse->akt_runde && auftrag.runde != klasse->akt_runde + 1))
        throw Failure(runden_titel(auftrag.runde) + " für " + auftrag.ak + " ist nicht an der Reihe !");
    return *klasse;
}

/// One run, on tables that stay in memory until there is a round to store.
class Erstellung {
public:
    // The members are initialised in the order of their declaration, and later ones read earlier
    // ones: klasse_ points into klassen_, and letzte_spielnummer_davor() needs klasse_ and
    // wiederholung_. Keep that order when adding or moving a member.
    Erstellung(const Arbeitsordner& ordner, const Rundenauftrag& auftrag)
        : ordner_(ordner), ak_(auftrag.ak), runde_(auftrag.runde), klassen_(ordner.ch_Ak_ausw()),
          klasse_(klasse_zum_auftrag(klassen_, auftrag)), teilnehmer_(ordner.ch_Teiln()),
          wiederholung_(runde_ == klasse_.akt_runde), spiel_vor_(letzte_spielnummer_davor())
    {}

    void zaehlweise_speichern(int gewinnsaetze, bool click_ball)
    {
        klasse_.t2_5satz = gewinnsaetze;
        klasse_.click_ball = click_ball && gewinnsaetze == 2;
        klassen_.save();
    }

    std::optional<Absage> ausfuehren(const std::function<bool()>& bestaetigen)
    {
        if (auto absage = vorher_pruefen())
            return absage;
        // Asked only after the checks, so nobody confirms a loss of results for a round that would
        // be refused anyway.
        if ((wiederholung_ || ersetzt_ergebnisse()) && !bestaetigen())
            return Absage{Absage::Grund::nicht_bestaetigt};

        // From here teilnehmer_ differs from its file: the round's old entries are cleared.
        // Returning without a save leaves the file as it was.
        const auto spiele = paaren();
        if (!spiele)
            return Absage{Absage::Grund::keine_paarung,
                          "ABBRUCH:  Keine Paarungen für eine volle Runde gefunden !"};
        if (auto absage = spiele_pruefen(*spiele, anzahl_anwesende()))
            return absage;

        ordner_.write_work_table<Spiel>(ch_Spiele, *spiele);
        // Has to come before speichern(), which writes teilnehmer_ with the new opponents and
        // byes.
        gegner_eintragen(*spiele);
        // The list names the three files that speichern() writes; a further file written there
        // belongs here too.
        undo_on_failure({ordner_.path_of(datei::ch_Teiln), ordner_.path_of(Runden_Dateiname(ak_, runde_)),
                         ordner_.path_of(datei::ch_Ak_ausw)},
                        [&] { speichern(*spiele); });
        return std::nullopt;
    }

private:
    // After two rounds of 5 games spiel_akt is 10, so round 3 is numbered from 11. If round 2 is
    // created again, spiel_akt already counts its games; the table of round 1 ends with 5, and the
    // numbers start at 6 once more.
    int letzte_spielnummer_davor() const
    {
        if (!wiederholung_)
            return klasse_.spiel_akt;
        if (runde_ == 1)
            return 0;
        return ordner_.hat_runde(ak_, runde_ - 1) ? letzte_spielnummer(ordner_.runde(ak_, runde_ - 1))
                                                  : klasse_.spiel_vor;
    }

    /// A merge, a rename or a step back leaves the class's later round tables in place, with their results.
    bool ersetzt_ergebnisse() const
    {
        // A repetition is confirmed in any case, so its results need no look here.
        if (wiederholung_ || !ordner_.hat_runde(ak_, runde_))
            return false;
        bool gespielt = true; // What can't be read may hold results.
        attempt_each({[&] {
            const auto spiele = ordner_.runde(ak_, runde_);
            gespielt =
                std::ranges::any_of(spiele, [](const Spiel& s) { return !s.ist_freilos() && s.saetze != 0; });
        }});
        return gespielt;
    }

    std::optional<Absage> vorher_pruefen() const
    {
        if (klasse_.ak_anz == 1)
            return Absage{Absage::Grund::ein_teilnehmer, "Mit nur einem Teilnehmer keine Paarung möglich !"};
        // Must pass before any pairing, because spieler() finds participants by start number
        // alone, over all classes.
        if (auto absage = startnummern_pruefen(teilnehmer_, ak_))
            return absage;
        if (auto absage = dateinamen_pruefen(klassen_, ak_))
            return absage;
        return spielnummern_pruefen(spiel_vor_, anzahl_anwesende());
    }

    // The order matters. The candidates are collected first, while the bye of a round to be
    // repeated is still entered, so its holder isn't a candidate again. Then the old entries are
    // cleared, so that the records are computed without them. anwesende() copies the participants
    // and so has to come last, to take the computed records along.
    std::optional<std::vector<Spiel>> paaren()
    {
        const Paarungsauftrag auftrag{runde_, spiel_vor_, freilos_kandidaten()};
        runden_leeren();
        Bilanz_Berechnen(teilnehmer_, ak_, runde_);
        return runde_paaren(anwesende(), auftrag);
    }

    /// Those without a bye in the rounds that the class has, the one that is created again among them.
    std::vector<int> freilos_kandidaten() const
    {
        std::vector<int> nummern;
        for (const Teilnehmer& t : teilnehmer_) {
            // `freilos` holds the round of the bye, 0 for none. In a class at round 3 a bye in
            // round 2 or 3 rules a player out, while one in round 4 is a leftover and doesn't
            // count.
            if (spielt_mit(t) && (t.freilos == 0 || t.freilos > klasse_.akt_runde))
                nummern.push_back(t.lfd_nr);
        }
        return nummern;
    }

    /// The later rounds too: a merge of classes or a step back leaves them filled.
    void runden_leeren()
    {
        for (Teilnehmer& t : teilnehmer_) {
            // Absent players of the class are cleared as well.
            if (t.ak != ak_)
                continue;
            for (int runde = runde_; runde <= hoechste_runde; ++runde)
                t.runde(runde) = {};
            // A bye from an earlier round stays, since it still bars the player from a second one.
            if (t.freilos >= runde_)
                t.freilos = 0;
        }
    }

    void gegner_eintragen(std::span<const Spiel> spiele)
    {
        for (const Spiel& spiel : spiele) {
            // A bye has only side A; looking up side B would find no participant.
            if (spiel.ist_freilos()) {
                spieler(spiel.a).freilos = runde_;
            } else {
                spieler(spiel.a).runde(runde_).ru = spiel.b.nr;
                spieler(spiel.b).runde(runde_).ru = spiel.a.nr;
            }
        }
    }

    /// Until the last write the class stands at the round before, so a crash in between leaves this round
    /// to be created anew, and never a current round whose table and participants disagree.
    void speichern(std::span<const Spiel> spiele)
    {
        // A repetition first takes the class back one round, before its table is overwritten.
        // After that both cases write in the same order: round table, participants and, last, the
        // class, whose entry makes the round count.
        if (wiederholung_)
            stand_speichern(runde_ - 1, spiel_vor_);
        ordner_.create<Spiel>(Runden_Dateiname(ak_, runde_), spiele).save_whole();
        teilnehmer_.save_whole();
        // The division drops the odd player, whose bye takes no number: 11 present after game 10
        // give 15.
        stand_speichern(runde_, spiel_vor_ + anzahl_anwesende() / 2);
    }

    // spiel_vor_ was fixed in the constructor, so it still holds the number before this round
    // although spiel_akt is overwritten here.
    void stand_speichern(int akt_runde, int spiel_akt)
    {
        klasse_.akt_runde = akt_runde;
        klasse_.spiel_vor = spiel_vor_;
        klasse_.spiel_akt = spiel_akt;
        klassen_.save();
    }

    bool spielt_mit(const Teilnehmer& t) const { return t.ak == ak_ && !t.fehlt; }

    std::vector<Teilnehmer> anwesende() const
    {
        std::vector<Teilnehmer> anwesende;
        std::ranges::copy_if(teilnehmer_, std::back_inserter(anwesende),
                             [this](const Teilnehmer& t) { return spielt_mit(t); });
        return anwesende;
    }

    int anzahl_anwesende() const { return static_cast<int>(anwesende().size()); }
    // The result of the search is used unchecked: the numbers come from teilnehmer_ itself by way
    // of the pairing.
    Teilnehmer& spieler(const Seite& seite) { return *teilnehmer_.find(&Teilnehmer::lfd_nr, seite.nr); }

    const Arbeitsordner& ordner_;
    const QString ak_;
    const int runde_;
    TableOf<Altersklasse> klassen_;
    // Refers into klassen_, so changes made through it are stored by klassen_.save().
    Altersklasse& klasse_;
    TableOf<Teilnehmer> teilnehmer_; ///< Of all classes.
    const bool wiederholung_;
    const int spiel_vor_; ///< The last game number before this round.
};

// dx_gruppe is set anew before each call, first for the class table and then for the round's.
void an_die_anzeige_geben(FormExtSpeichern& kopierer, const Rundenauftrag& auftrag)
{
    kopierer.dx_gruppe = "ch_Ak_ausw";
    kopierer.ch_ausw_speichern();
    kopierer.dx_gruppe = Runden_Dateiname(auftrag.ak, auftrag.runde);
    kopierer.ch_speichern();
}

} // namespace

std::optional<Absage> runde_erstellen(Desk& desk, const Rundenauftrag& auftrag,
                                      const std::function<bool()>& bestaetigen)
{
    // Throws for a round that isn't due, before the way of counting is stored.
    Erstellung erstellung(desk.ordner, auftrag);
    erstellung.zaehlweise_speichern(auftrag.gewinnsaetze, auftrag.click_ball);
    if (auto absage = erstellung.ausfuehren(bestaetigen))
        return absage;
    an_die_anzeige_geben(desk.Ext_xy_Speichern, auftrag);
    return std::nullopt;
}
