/*
 * Offers the classes or clubs that occur among the participants as filter values and tests records
 * against a chosen one. filter_combo1_erz collects and counts the values, filterwerte_ablegen
 * writes them to a work table, and Filter::laesst_durch applies one. Collecting and testing both
 * read the field through wert_von, so blanks around a participant's text matter in neither.
 */
#include "participants/filter.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/code_page.h"
#include "platform_adapters/collation.h"
#include "platform_adapters/text.h"

#include <QHash>

namespace {

constexpr int anz_width = 3;

QString wert_von(const Teilnehmer& teilnehmer, Filterfeld feld)
{
    return (feld == Filterfeld::ak ? teilnehmer.ak : teilnehmer.verein).trimmed();
}

xbase::Field tabellenfeld(Filterfeld feld)
{
    if (feld == Filterfeld::ak)
        return {"ak", xbase::Type::text, Teilnehmer::ak_width};
    return {"verein", xbase::Type::text, Teilnehmer::verein_width};
}

} // namespace

bool Filter::laesst_durch(const Teilnehmer& teilnehmer) const
{
    return wert_von(teilnehmer, feld).compare(wert, Qt::CaseInsensitive) == 0;
}

QString filterwert_text(const QString& wert)
{
    return wert.isEmpty() ? "-ohne-" : wert;
}

std::vector<Filterwert> filter_combo1_erz(std::span<const Teilnehmer> teilnehmer, Filterfeld feld)
{
    QHash<QString, Filterwert> werte;
    for (const Teilnehmer& t : teilnehmer) {
        const QString wert = wert_von(t, feld);
        // The upper-case form is only the key. "TTC Nord" and "ttc nord" meet in one entry, which
        // starts at 0 and keeps the spelling that came first.
        Filterwert& eintrag = werte[cp1252::upper(wert)];
        if (++eintrag.anz == 1)
            eintrag.wert = wert;
    }
    return sorted_by(werte.values(), [](const Filterwert& eintrag) { return german_key(eintrag.wert); });
}

void filterwerte_ablegen(const Arbeitsordner& ordner, Filterfeld feld, std::span<const Filterwert> werte)
{
    xbase::Table tabelle(xbase::Layout({tabellenfeld(feld), {"Anz", xbase::Type::text, anz_width}}),
                         ordner.path_of("tmp_Filter1.dbf"));
    for (const auto& [wert, anz] : werte) {
        const int row = tabelle.append();
        // The table holds the display text, so an empty value is stored as "-ohne-".
        tabelle.set_text({row, 0}, filterwert_text(wert));
        tabelle.set_text({row, 1}, right_aligned(anz, anz_width));
    }
    tabelle.save_whole(files::Flush::no);
}
