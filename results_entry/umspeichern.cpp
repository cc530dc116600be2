/*
 * Carries game results over into the participants' fields for the round. umspeichern() does this
 * for one game, ergebnisse_abgleichen() goes through the rounds of all classes and corrects only
 * what disagrees. Both work out the credit of side A and give side B its negation.
 */
#include "results_entry/umspeichern.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/failure.h"
#include "results_entry/ergebnis.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// Counted from side A: 11:8, 7:11 and 11:9 give 3 - 4 + 2 = 1.
int balldifferenz(const Spiel& spiel)
{
    int differenz = 0;
    for (const Satz& satz : gespielte_saetze(spiel))
        differenz += satz.a - satz.b;
    return differenz;
}

/// What a game gives one side in its fields of the round.
struct Gutschrift {
    // Both values are signed; above zero means this side is ahead.
    int saetze = 0;
    int baelle = 0;

    Gutschrift gegenseite() const { return {-saetze, -baelle}; }

    // A 3:1 with 5 balls more gives this side pp 1, pm 0, sd 2 and bd 5, and the other side 0, 1,
    // -2 and -5. With equal sets neither pp nor pm is set.
    void eintragen(Teilnehmer::Runde& runde) const
    {
        runde.pp = saetze > 0 ? 1 : 0;
        runde.pm = saetze < 0 ? 1 : 0;
        runde.sd = saetze;
        runde.bd = baelle;
    }
};

// Without a result the balls count as 0, even if single sets are filled in.
Gutschrift fuer_seite_a(const Spiel& spiel)
{
    return {spiel.saetze_a() - spiel.saetze_b(), spiel.saetze == 0 ? 0 : balldifferenz(spiel)};
}

/// One side of a game, with the participant's fields of its round when they belong to this game.
struct Beteiligter {
    // Null when this side has nothing to compare; it then counts as agreeing and is not written.
    Teilnehmer::Runde* felder = nullptr;
    Teilnehmer::Runde soll;
};

// The fields belong to this game only if they name the same opponent, so a game cannot overwrite
// another pairing. soll starts as a copy of the present fields, so whatever the credit does not
// set survives when it is written back whole.
Beteiligter beteiligter(Teilnehmer* teilnehmer, int runde, int gegner, const Gutschrift& gutschrift)
{
    if (!teilnehmer || teilnehmer->runde(runde).ru != gegner)
        return {};
    Beteiligter seite{&teilnehmer->runde(runde), teilnehmer->runde(runde)};
    gutschrift.eintragen(seite.soll);
    return seite;
}

// The sets must match on each side. The balls may match on both sides or be 0 on both: for an
// expected 5 and -5, the stored pairs 5/-5 and 0/0 agree, 5/0 does not.
bool stimmen_ueberein(std::span<const Beteiligter> seiten)
{
    const auto gleich = [](const Beteiligter& s) {
        return !s.felder ||
               (s.felder->pp == s.soll.pp && s.felder->pm == s.soll.pm && s.felder->sd == s.soll.sd);
    };
    const auto gleiche_baelle = [](const Beteiligter& s) { return !s.felder || s.felder->bd == s.soll.bd; };
    const auto ohne_baelle = [](const Beteiligter& s) { return !s.felder || s.felder->bd == 0; };
    return std::ranges::all_of(seiten, gleich) &&
           (std::ranges::all_of(seiten, gleiche_baelle) || std::ranges::all_of(seiten, ohne_baelle));
}

/// The columns of a record whose names the pattern matches, all that the repair compares.
template <class Teil, class Ganz>
const xbase::Columns<Teil>& nur_die_felder(const QString& muster)
{
    // Built once for each pair of types. The pattern of the first call stays in force, so a type
    // must not be used with two patterns.
    static const xbase::Columns<Teil> columns = [&] {
        const QRegularExpression namen(muster);
        return xbase::Columns<Teil>(Ganz::columns(),
                                    [&](const xbase::Field& f) { return namen.match(f.name).hasMatch(); });
    }();
    return columns;
}

/// Of a participant only the start number and the fields of the rounds.
struct Rundenfelder : Teilnehmer {
    static const xbase::Columns<Rundenfelder>& columns()
    {
        return nur_die_felder<Rundenfelder, Teilnehmer>("^(lfd_nr|ru_..|pp..|pm..|sd..|bd..)$");
    }
};

/// Of a game only what its result gives the two sides.
struct Spielstand : Spiel {
    static const xbase::Columns<Spielstand>& columns()
    {
        // A further field of the game that the comparison reads has to be added to this pattern.
        return nur_die_felder<Spielstand, Spiel>("^(runde|nr_a|nr_b|SÄTZE|spiel|sperr|satz_[1-9])$");
    }
};

void abgleichen(const Spiel& spiel, const QHash<int, Teilnehmer*>& nach_nummer)
{
    // Locked games are passed over, except byes.
    if (spiel.sperr && !spiel.ist_freilos())
        return;
    const Gutschrift fuer_a = fuer_seite_a(spiel);
    const std::array seiten{
        beteiligter(nach_nummer.value(spiel.a.nr), spiel.runde, spiel.b.nr, fuer_a),
        beteiligter(nach_nummer.value(spiel.b.nr), spiel.runde, spiel.a.nr, fuer_a.gegenseite()),
    };
    if (stimmen_ueberein(seiten))
        return;
    // If one side disagrees, both are rewritten, so that their values mirror each other again.
    for (const Beteiligter& seite : seiten) {
        if (seite.felder)
            *seite.felder = seite.soll;
    }
}

} // namespace

// Unlike the repair, this writes without comparing the opponent in the round's fields. A side
// whose number is not found is left out, and the other still gets its credit.
void umspeichern(const Arbeitsordner& ordner, const Spiel& spiel)
{
    const Gutschrift fuer_a = fuer_seite_a(spiel);
    auto teilnehmer = ordner.teilnehmer_mit_nummern(spiel.a.nr, spiel.b.nr);
    if (Teilnehmer* a = teilnehmer.find(&Teilnehmer::lfd_nr, spiel.a.nr))
        fuer_a.eintragen(a->runde(spiel.runde));
    if (Teilnehmer* b = teilnehmer.find(&Teilnehmer::lfd_nr, spiel.b.nr))
        fuer_a.gegenseite().eintragen(b->runde(spiel.runde));
    teilnehmer.save();
}

void ergebnisse_abgleichen(const Arbeitsordner& ordner)
{
    auto teilnehmer = ordner.open<Rundenfelder>(datei::ch_Teiln);
    QHash<int, Teilnehmer*> nach_nummer;
    for (Teilnehmer& t : teilnehmer) {
        // Number 0 is never looked up, and of several records with the same number the first one
        // counts. The pointers lead into teilnehmer, which must not gain or lose records while
        // they are in use.
        if (t.lfd_nr != 0 && !nach_nummer.contains(t.lfd_nr))
            nach_nummer.insert(t.lfd_nr, &t);
    }
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
        for (int runde = 1; runde <= std::min(klasse.akt_runde, hoechste_runde); ++runde) {
            attempt_each({[&] {
                // The return leaves only the lambda, so a missing round does not end the loop.
                if (!ordner.hat_runde(klasse.ak, runde))
                    return;
                for (const Spiel& spiel : ordner.open<Spielstand>(Runden_Dateiname(klasse.ak, runde))) {
                    // Records that carry another round's number than their file are ignored.
                    if (spiel.runde == runde)
                        abgleichen(spiel, nach_nummer);
                }
            }});
        }
    }
    // Saved once, after all classes have been compared in memory.
    teilnehmer.save();
}
