/*
 * Recounts the participants of each class and adjusts the class table to the result.
 * anwesende_je_klasse does the counting, and anzahl_eintragen sets count and planned rounds
 * together, so that they match. Ak_Ausw_abgleichen runs the whole chain on the folder's tables and
 * saves once at the end, while the functions that are handed a table or span change it in memory
 * only.
 */
#include "participants/klassen_pflege.h"

#include "data_store/desk.h"
#include "platform_adapters/collation.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

constexpr int uebliche_gewinnsaetze = 3;
constexpr char16_t erster_code = u'A';
constexpr char16_t letzter_code = u'c';

QHash<QString, int> anwesende_je_klasse(std::span<const Teilnehmer> teilnehmer, bool mit_markierten)
{
    QHash<QString, int> anzahl;
    for (const Teilnehmer& t : teilnehmer) {
        if (!t.ak.isEmpty() && !t.fehlt && (mit_markierten || !t.deleted))
            ++anzahl[t.ak];
    }
    return anzahl;
}

void anzahl_eintragen(Altersklasse& klasse, int anzahl)
{
    klasse.ak_anz = anzahl;
    klasse.max_runden = max_Runden_berechnen(anzahl);
}

void leere_klassen_entfernen(TableOf<Altersklasse>& klassen, std::span<const Teilnehmer> teilnehmer)
{
    bool eine_ist_leer = false;
    for (Altersklasse& klasse : klassen) {
        klasse.pruefe.clear();
        // One record naming the class is enough to keep it, even if that participant is absent.
        if (std::ranges::find(teilnehmer, klasse.ak, &Teilnehmer::ak) == teilnehmer.end())
            klasse.deleted = eine_ist_leer = true;
    }
    if (eine_ist_leer)
        klassen.pack();
}

} // namespace

int max_Runden_berechnen(int anzahl)
{
    // Doubles the field until it holds everyone; from 8 places on, two rounds are added. 4
    // participants give 2 rounds, 5 give 3 + 2 = 5, 9 give 4 + 2 = 6, and 0 or 1 give 0.
    int runden = 0;
    int feld = 1;
    for (; feld < anzahl; feld *= 2)
        ++runden;
    return feld >= 8 ? runden + 2 : runden;
}

Altersklasse neue_klasse(const QString& ak, int anzahl)
{
    Altersklasse klasse{.ak = ak, .t2_5satz = uebliche_gewinnsaetze};
    anzahl_eintragen(klasse, anzahl);
    return klasse;
}

void Ak_Anz_neu_zaehlen(TableOf<Altersklasse>& klassen, std::span<const Teilnehmer> teilnehmer,
                        Zaehlanlass anlass)
{
    // The loop below reaches only classes with counted participants, so one that has lost them all
    // would otherwise keep its old count.
    if (anlass == Zaehlanlass::zusammenlegen) {
        for (Altersklasse& klasse : klassen)
            anzahl_eintragen(klasse, 0);
    }

    const bool im_teilnehmerfenster = anlass == Zaehlanlass::teilnehmerfenster;
    const QHash<QString, int> anzahl = anwesende_je_klasse(teilnehmer, !im_teilnehmerfenster);
    // Sorted because QHash has no fixed order: new classes are appended in this one.
    for (const QString& ak : sorted_by(anzahl.keys(), german_key)) {
        Altersklasse* klasse = klassen.find(&Altersklasse::ak, ak);
        if (!klasse)
            klassen.append(neue_klasse(ak, anzahl[ak]));
        else if (!im_teilnehmerfenster || klasse->ak_anz != anzahl[ak])
            anzahl_eintragen(*klasse, anzahl[ak]);
    }
}

void Ak_Anz_neu_zaehlen(const Arbeitsordner& ordner, Zaehlanlass anlass)
{
    auto klassen = ordner.ch_Ak_ausw();
    Ak_Anz_neu_zaehlen(klassen, ordner.ch_Teiln().records(), anlass);
    klassen.save();
}

void code_namen_vergeben(std::span<Altersklasse> klassen)
{
    QSet<QChar> vergeben;
    for (const Altersklasse& klasse : klassen) {
        if (!klasse.code_name.isEmpty())
            vergeben += klasse.code_name.back();
    }

    char16_t code = erster_code;
    for (Altersklasse& klasse : klassen) {
        // code only moves forward; once it is past letzter_code, the remaining classes without a
        // code stay so.
        while (vergeben.contains(code))
            ++code;
        if (klasse.code_name.isEmpty() && code <= letzter_code)
            klasse.code_name = QString("#") + QChar(code++);
    }
}

void Ak_Ausw_abgleichen(const Desk& desk)
{
    const auto teilnehmer = desk.ordner.ch_Teiln();
    auto klassen = desk.ordner.ch_Ak_ausw();
    // The recount comes first, since it may append classes, which then get a code in the next
    // step.
    Ak_Anz_neu_zaehlen(klassen, teilnehmer, Zaehlanlass::teilnehmerfenster);
    code_namen_vergeben(klassen);
    leere_klassen_entfernen(klassen, teilnehmer);
    klassen.save();
    desk.anzeige.klassen_kopieren();
}
