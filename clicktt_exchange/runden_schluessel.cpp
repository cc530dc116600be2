#include "clicktt_exchange/runden_schluessel.h"

#include <functional>

namespace {

constexpr int bereit = 3;

/// `finden` gives the participant of a side of a game, or null.
void umschluesseln(std::span<Spiel> runde,
                   const std::function<const Teilnehmer*(const Spiel&, const Seite&)>& finden)
{
    for (Spiel& spiel : runde) {
        for (Seite* seite : {&spiel.a, &spiel.b}) {
            if (const Teilnehmer* teilnehmer = finden(spiel, *seite)) {
                seite->player = teilnehmer->player;
                seite->ak_group = teilnehmer->age_group;
                seite->internr = teilnehmer->internalnr;
                spiel.ok = spiel.a.ak_group == spiel.b.ak_group ? bereit : 0;
            }
        }
    }
}

bool gleiche_person(const Seite& seite, const Teilnehmer& teilnehmer)
{
    return !seite.internr.isEmpty() && seite.internr == teilnehmer.internalnr;
}

/// 0 stands both for the empty side of a bye and for a participant who has no number yet.
bool gleiche_startnummer(const Seite& seite, const Teilnehmer& teilnehmer)
{
    return seite.nr != 0 && seite.nr == teilnehmer.lfd_nr;
}

/// His record names the other side as his opponent of that round, or that round as his bye. Whoever took
/// the number over later has no such game.
bool hat_gespielt(const Spiel& spiel, const Seite& seite, const Teilnehmer& teilnehmer)
{
    if (spiel.runde < 1 || spiel.runde > hoechste_runde)
        return false;
    const Seite& gegner = &seite == &spiel.a ? spiel.b : spiel.a;
    if (gegner.nr == 0)
        return teilnehmer.freilos == spiel.runde;
    return teilnehmer.runde(spiel.runde).ru == gegner.nr;
}

/// Start numbers pass on: a deleted participant's number goes to the next one typed in or added. So the
/// number tells who played only where the side names the same person, or names none and the holder of
/// the number played that game.
bool gleiche_startnummer_derselben_person(const Spiel& spiel, const Seite& seite,
                                          const Teilnehmer& teilnehmer)
{
    if (!gleiche_startnummer(seite, teilnehmer))
        return false;
    return seite.internr.isEmpty() ? hat_gespielt(spiel, seite, teilnehmer)
                                   : seite.internr == teilnehmer.internalnr;
}

const Teilnehmer* teilnehmer_der_seite(const Spiel& spiel, const Seite& seite, const QString& ak,
                                       std::span<const Teilnehmer> teilnehmer)
{
    const Teilnehmer* nach_person = nullptr;
    const Teilnehmer* nach_startnummer = nullptr;
    for (const Teilnehmer& t : teilnehmer) {
        // A class that was merged may hold a person twice; then the start number decides.
        if (gleiche_person(seite, t) && t.ak == ak && (!nach_person || gleiche_startnummer(seite, t)))
            nach_person = &t;
        if (!nach_startnummer && gleiche_startnummer(seite, t))
            nach_startnummer = &t;
    }
    if (nach_person)
        return nach_person;
    // Whoever holds the number now: a side whose person has left keeps its keys.
    return nach_startnummer && gleiche_startnummer_derselben_person(spiel, seite, *nach_startnummer)
               ? nach_startnummer
               : nullptr;
}

void jede_runde_aendern(const Arbeitsordner& ordner, const Altersklasse& klasse,
                        const std::function<void(std::span<Spiel>)>& aendern)
{
    for (int nummer = 1; nummer <= klasse.akt_runde; ++nummer) {
        if (!ordner.hat_runde(klasse.ak, nummer))
            continue;
        auto runde = ordner.runde(klasse.ak, nummer);
        aendern(runde);
        runde.save();
    }
}

} // namespace

void aktual_runden(std::span<Spiel> runde, const QString& ak, std::span<const Teilnehmer> teilnehmer)
{
    umschluesseln(runde, [&](const Spiel& spiel, const Seite& seite) {
        return teilnehmer_der_seite(spiel, seite, ak, teilnehmer);
    });
}

void gruppe_sp_tausch(std::span<Spiel> runde, const Teilnehmer& teilnehmer,
                      const QString& fruehere_internalnr)
{
    const auto seine_seite = [&](const Spiel& spiel, const Seite& seite) {
        return gleiche_person(seite, teilnehmer) ||
               gleiche_startnummer_derselben_person(spiel, seite, teilnehmer) ||
               (gleiche_startnummer(seite, teilnehmer) && !seite.internr.isEmpty() &&
                seite.internr == fruehere_internalnr);
    };
    umschluesseln(runde, [&](const Spiel& spiel, const Seite& seite) {
        return seine_seite(spiel, seite) ? &teilnehmer : nullptr;
    });
}

void runden_aktualisieren(const Arbeitsordner& ordner)
{
    const auto teilnehmer = ordner.ch_Teiln();
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw())
        jede_runde_aendern(ordner, klasse, [&](auto runde) { aktual_runden(runde, klasse.ak, teilnehmer); });
}

void spiele_aktualisieren(const Arbeitsordner& ordner, const Teilnehmer& teilnehmer,
                          const QString& fruehere_internalnr)
{
    if (const auto klasse = ordner.klasse(teilnehmer.ak); klasse && !klasse->ak.isEmpty()) {
        jede_runde_aendern(ordner, *klasse,
                           [&](auto runde) { gruppe_sp_tausch(runde, teilnehmer, fruehere_internalnr); });
    }
}
