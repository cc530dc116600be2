/*
 * Derives the standings fields of a class in three passes over its present participants: first
 * their own sums, then the sum of their opponents' `p_plus` as `bhz`, then the sum of the
 * opponents' `bhz` as `fbhz`. The version for a span changes records in memory only; the two that
 * take the folder open a table, run it, save and hand the records on.
 */
#include "swiss_rounds/bilanz.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/text.h"

#include <map>

namespace {

using NachNummer = std::map<int, const Teilnehmer*>;

int summe(const Teilnehmer& t, int Teilnehmer::Runde::*wert, int bis_runde)
{
    int summe = 0;
    for (int runde = 1; runde <= bis_runde; ++runde)
        summe += t.runde(runde).*wert;
    return summe;
}

void summen_bilden(Teilnehmer& t, int bis_runde)
{
    t.p_plus = summe(t, &Teilnehmer::Runde::pp, bis_runde);
    t.p_minus = summe(t, &Teilnehmer::Runde::pm, bis_runde);
    t.s_dif = summe(t, &Teilnehmer::Runde::sd, bis_runde);
    t.b_dif = summe(t, &Teilnehmer::Runde::bd, bis_runde);
    t.bilanz = bilanz_text(t.p_plus, t.p_minus);
}

// Someone met in two rounds counts twice, and a round with opponent 0 adds nothing. Opponents with
// a `p_plus` of 3, 2 and 1 give a `bhz` of 6.
int summe_der_gegner(const Teilnehmer& t, int Teilnehmer::*wert, int bis_runde, const NachNummer& anwesende)
{
    int summe = 0;
    for (int runde = 1; runde <= bis_runde; ++runde) {
        const int nr = t.runde(runde).ru;
        if (nr != 0 && anwesende.contains(nr))
            summe += anwesende.at(nr)->*wert;
    }
    return summe;
}

} // namespace

QString bilanz_text(int siege, int niederlagen)
{
    return right_aligned(siege, 2) + ':' + QString::number(niederlagen);
}

void Bilanz_Berechnen(std::span<Teilnehmer> teilnehmer, const QString& ak, int bis_runde)
{
    if (bis_runde < 1)
        return;

    std::vector<Teilnehmer*> anwesende;
    // Points into the caller's span, so the records must not move while the passes run.
    NachNummer nach_nummer;
    for (Teilnehmer& t : teilnehmer) {
        if (t.ak == ak && !t.fehlt) {
            anwesende.push_back(&t);
            nach_nummer.emplace(t.lfd_nr, &t);
        }
    }

    // Each step needs the one before it finished for everyone.
    for (Teilnehmer* t : anwesende)
        summen_bilden(*t, bis_runde);
    for (Teilnehmer* t : anwesende)
        t->bhz = summe_der_gegner(*t, &Teilnehmer::p_plus, bis_runde, nach_nummer);
    for (Teilnehmer* t : anwesende)
        t->fbhz = summe_der_gegner(*t, &Teilnehmer::bhz, bis_runde, nach_nummer);
}

std::vector<Teilnehmer> Bilanz_Berechnen(const Arbeitsordner& ordner, const QString& ak, int bis_runde)
{
    auto teilnehmer = ordner.teilnehmer_der_klasse(ak);
    Bilanz_Berechnen(teilnehmer, ak, bis_runde);
    teilnehmer.save();
    return std::move(teilnehmer).records();
}

std::vector<Teilnehmer> bilanzen_auffrischen(const Arbeitsordner& ordner)
{
    // One table serves all classes and is saved once; a class at round 0 keeps its stored fields.
    auto teilnehmer = ordner.ch_Teiln();
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw())
        Bilanz_Berechnen(teilnehmer, klasse.ak, klasse.akt_runde);
    teilnehmer.save();
    return std::move(teilnehmer).records();
}
