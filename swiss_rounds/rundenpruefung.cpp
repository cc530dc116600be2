/*
 * Holds the checks before and after the pairing, which read their input and change nothing. The
 * first three refuse through unzulaessig, with a reason and a remedy in one text. spiele_pruefen
 * instead compares the finished round with the number of players present and names the kind of
 * gap. In each of them the first problem found ends the check.
 */
#include "swiss_rounds/rundenpruefung.h"

#include "data_store/dateinamen.h"
#include "platform_adapters/text.h"

#include <algorithm>

namespace {

constexpr int hoechste_spielnummer = 999;

Absage unzulaessig(const QString& grund, const QString& abhilfe)
{
    return {Absage::Grund::unzulaessig, grund + "\n\n" + abhilfe};
}

QString mit_klasse(const Teilnehmer& t)
{
    return t.name + " (" + t.ak + ")";
}

} // namespace

std::optional<Absage> startnummern_pruefen(std::span<const Teilnehmer> alle, const QString& ak)
{
    const QString abhilfe = "Bitte zuerst in der Eingabe der Teilnehmer berichtigen.";
    for (const Teilnehmer& t : alle) {
        if (t.ak != ak || t.fehlt)
            continue;
        if (t.lfd_nr == 0)
            return unzulaessig(mit_klasse(t) + " hat keine Startnummer !", abhilfe);

        // The search covers other classes and absent participants too. Comparing addresses leaves
        // out only `t` itself, so two entries with equal contents still count as a duplicate.
        const auto zweiter = std::ranges::find_if(
            alle, [&](const Teilnehmer& anderer) { return anderer.lfd_nr == t.lfd_nr && &anderer != &t; });
        if (zweiter != alle.end())
            return unzulaessig(mit_klasse(t) + " und " + mit_klasse(*zweiter) +
                                   " haben dieselbe Startnummer " + QString::number(t.lfd_nr) + " !",
                               abhilfe);
    }
    return std::nullopt;
}

std::optional<Absage> dateinamen_pruefen(std::span<const Altersklasse> klassen, const QString& ak)
{
    for (const Altersklasse& andere : klassen) {
        // Case is ignored because names that differ only in case are one file on Windows.
        const bool gleicher_name =
            Ak_Dateiname(andere.ak).compare(Ak_Dateiname(ak), Qt::CaseInsensitive) == 0;
        // A class without a current round doesn't block the name.
        if (gleicher_name && andere.ak != ak && andere.akt_runde > 0)
            return unzulaessig(
                QString("Die Runden von '%1' würden die Dateien von '%2' überschreiben !").arg(ak, andere.ak),
                QString("Bitte zuerst die Altersklasse '%1' umbenennen.").arg(ak));
    }
    return std::nullopt;
}

std::optional<Absage> spielnummern_pruefen(int letzte_spielnummer, int anwesende)
{
    // The bye needs no number. After game 995, 9 players reach 999 and pass; 10 would reach 1000
    // and are refused.
    const int danach = letzte_spielnummer + anwesende / 2;
    if (danach <= hoechste_spielnummer)
        return std::nullopt;
    return unzulaessig(
        QString("Diese Runde bräuchte Spielnummern bis %1 !").arg(danach),
        QString("Eine Altersklasse kann höchstens %1 Spiele haben.").arg(hoechste_spielnummer));
}

std::optional<Absage> spiele_pruefen(std::span<const Spiel> spiele, int anwesende)
{
    const auto freilose = std::ranges::count_if(spiele, &Spiel::ist_freilos);
    // Byes are rows as well and must not count as games: 11 players need 6 rows, 5 games and one
    // bye.
    const int ist = static_cast<int>(std::ssize(spiele) - freilose);
    const int soll = anwesende / 2;
    const QString zahlen =
        "Soll-Spiele =" + right_aligned(soll, 3) + " // Ist-Spiele = " + right_aligned(ist, 3);

    // Checked before the games, so that a missing bye is reported as such even if games are
    // missing too.
    if (anwesende % 2 == 1 && freilose != 1)
        return Absage{Absage::Grund::freilos_fehlt, "Freilos konnte nicht vergeben werden !\n\n" + zahlen};
    if (ist != soll)
        return Absage{Absage::Grund::zu_wenig_paarungen, zahlen};
    return std::nullopt;
}
