#include "tests/support/sample_data.h"

#include <bit>

namespace {

Seite seite_von(const Teilnehmer& t)
{
    return {t.lfd_nr, t.name, t.verein, t.ttr, t.geb_jahr, t.age_group, t.player, t.internalnr};
}

} // namespace

Teilnehmer sample_teilnehmer(int lfd_nr, const QString& ak)
{
    static const QStringList nachnamen{"Adler", "Öztal", "Birke", "Weiß",  "Dachs", "Müller", "Esche",
                                       "Falke", "Zeder", "Häher", "Linde", "Iltis", "Kranich"};
    static const QStringList vornamen{"Anna",  "Jörg", "Cleo",  "René", "Emil",
                                      "Frida", "Gero", "Hanna", "Ingo"};
    static const QStringList vereine{"TTC Ahorntal", "SV Bergblick", "TSV Überlauf", "DJK Moorbach",
                                     "TV Eichfeld"};
    return {.lfd_nr = lfd_nr,
            .name = nachnamen[lfd_nr % nachnamen.size()] + ' ' + vornamen[lfd_nr % vornamen.size()],
            .verein = vereine[lfd_nr % vereine.size()],
            .geb_jahr = QString::number(1960 + lfd_nr % 50),
            .ak = ak,
            .ttr = QString::number(2000 - lfd_nr)};
}

void add_sample_class(const Arbeitsordner& ordner, const QString& ak, int count, int gewinnsaetze)
{
    auto teilnehmer = ordner.ch_Teiln();
    for (int i = 0; i < count; ++i)
        teilnehmer.append(sample_teilnehmer(teilnehmer.size() + 1, ak));
    teilnehmer.save();

    auto klassen = ordner.ch_Ak_ausw();
    klassen.append({.ak = ak,
                    .ak_anz = count,
                    .max_runden = static_cast<int>(std::bit_width(count - 1U)) + (count > 4 ? 2 : 0),
                    .t2_5satz = gewinnsaetze,
                    .code_name = QString("#") + QChar(u'A' + klassen.size())});
    klassen.save();
}

void add_sample_round(const Arbeitsordner& ordner, const QString& ak)
{
    auto klassen = ordner.ch_Ak_ausw();
    Altersklasse& klasse = *klassen.find(&Altersklasse::ak, ak);
    const int runde = ++klasse.akt_runde;
    klasse.spiel_vor = klasse.spiel_akt;

    auto teilnehmer = ordner.teilnehmer_der_klasse(ak);
    auto spiele = ordner.create<Spiel>(Runden_Dateiname(ak, runde));
    const int half = teilnehmer.size() / 2;
    for (int i = 0; i < half; ++i) {
        Teilnehmer& a = teilnehmer[i];
        Teilnehmer& b = teilnehmer[half + (i + runde - 1) % half];
        a.runde(runde).ru = b.lfd_nr;
        b.runde(runde).ru = a.lfd_nr;
        spiele.append(
            {.runde = runde, .spiel = ++klasse.spiel_akt, .ak = ak, .a = seite_von(a), .b = seite_von(b)});
    }
    if (teilnehmer.size() % 2 == 1) {
        Teilnehmer& letzter = teilnehmer[2 * half];
        letzter.freilos = runde;
        spiele.append({.runde = runde, .a = {letzter.lfd_nr, letzter.name, letzter.verein, letzter.ttr}});
    }
    teilnehmer.save();
    spiele.save();
    klassen.save();
}

void add_largest_tournament(const Arbeitsordner& ordner)
{
    for (int i = 0; i < 18; ++i) {
        const QString ak = i == 0 ? QString("Herren") : QString("Klasse %1").arg(i);
        add_sample_class(ordner, ak, i == 0 ? 128 : i <= 4 ? 52 : 51);
        for (int runde = 1; runde <= (i < 6 ? 9 : 8); ++runde)
            add_sample_round(ordner, ak);
    }
}
